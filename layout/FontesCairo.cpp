// As faces FreeType da letra do livro embutida, as fontes escaladas e os glifos guardados.
#include "layout/FontesCairo.hpp"

#include "core/Erro.hpp"
#include "core/Recursos.hpp"
#include "core/Texto.hpp"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <memory>
#include <string>

namespace zelta {

namespace {

// std::nearbyint segue o modo corrente, que é o mais próximo com empates para o par.
std::int32_t Arredondar(double v) { return static_cast<std::int32_t>(std::nearbyint(v)); }

// A biblioteca FreeType tem de sobreviver a todas as faces; o cairo pode guardá-las em cache
// depois de o documento acabar, por isso cada face leva consigo uma referência à biblioteca.
struct TBibliotecaFt {
    FT_Library Lib = nullptr;
    TBibliotecaFt() {
        if (FT_Init_FreeType(&Lib) != 0) {
            throw EZelta(u"TFontesCairo: não foi possível iniciar o FreeType");
        }
    }
    ~TBibliotecaFt() { FT_Done_FreeType(Lib); }
    TBibliotecaFt(const TBibliotecaFt&) = delete;
    TBibliotecaFt& operator=(const TBibliotecaFt&) = delete;
};

struct TFaceFt {
    std::shared_ptr<TBibliotecaFt> Biblioteca;
    FT_Face Face = nullptr;
};

const cairo_user_data_key_t ChaveFace{};

void LibertarFace(void* p) {
    auto* f = static_cast<TFaceFt*>(p);
    FT_Done_Face(f->Face);
    delete f;
}

cairo_font_face_t* CriarFace(const std::shared_ptr<TBibliotecaFt>& biblioteca, std::u16string_view nome) {
    const auto bytes = VerRecurso(nome);
    if (!bytes) {
        throw EZelta(u"TFontesCairo: falta a fonte " + std::u16string(nome));
    }
    auto* f = new TFaceFt{biblioteca, nullptr};
    if (FT_New_Memory_Face(biblioteca->Lib, bytes->data(), static_cast<FT_Long>(bytes->size()), 0, &f->Face) != 0) {
        delete f;
        throw EZelta(u"TFontesCairo: a fonte " + std::u16string(nome) + u" não se deixa ler");
    }
    cairo_font_face_t* face = cairo_ft_font_face_create_for_ft_face(f->Face, 0);
    if (cairo_font_face_set_user_data(face, &ChaveFace, f, LibertarFace) != CAIRO_STATUS_SUCCESS) {
        cairo_font_face_destroy(face);
        LibertarFace(f);
        throw EZelta(u"TFontesCairo: a fonte " + std::u16string(nome) + u" não se deixa ler");
    }
    return face;
}

} // namespace

const TGlifo& TFonteMedida::Glifo(char16_t c) {
    TGlifo& g = c < FLatinos.size() ? FLatinos[c] : FOutros[c];
    if (!g.Conhecido) {
        // O mesmo caminho que o cairo segue para um texto inteiro, só que uma vez por letra e por tamanho.
        const std::string utf8 = ParaUtf8(std::u16string_view(&c, 1));
        cairo_glyph_t* glifos = nullptr;
        int n = 0;
        if (cairo_scaled_font_text_to_glyphs(Fonte, 0, 0, utf8.data(), static_cast<int>(utf8.size()), &glifos, &n,
                                             nullptr, nullptr, nullptr) == CAIRO_STATUS_SUCCESS &&
            n == 1) {
            cairo_text_extents_t e;
            cairo_scaled_font_glyph_extents(Fonte, glifos, 1, &e);
            g.Indice = glifos[0].index;
            g.Avanco = e.x_advance;
        }
        cairo_glyph_free(glifos);
        g.Conhecido = true;
    }
    return g;
}

TFontesCairo::TFontesCairo(TFonteLivro fonte) {
    auto biblioteca = std::make_shared<TBibliotecaFt>();
    const TDadosFonte& dados = DadosFonte(fonte);
    FFaces[0] = CriarFace(biblioteca, dados.RecursoNormal);
    try {
        FFaces[1] = CriarFace(biblioteca, dados.RecursoNegrito);
    } catch (...) {
        cairo_font_face_destroy(FFaces[0]);
        throw;
    }
    // Métricas sem hinting: as larguras escalam com o tamanho, tal como o PDF as mostra.
    FOpcoes = cairo_font_options_create();
    cairo_font_options_set_hint_style(FOpcoes, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(FOpcoes, CAIRO_HINT_METRICS_OFF);
}

TFontesCairo::~TFontesCairo() {
    for (auto& [chave, f] : FEscaladas) {
        cairo_scaled_font_destroy(f.Fonte);
    }
    cairo_font_options_destroy(FOpcoes);
    cairo_font_face_destroy(FFaces[0]);
    cairo_font_face_destroy(FFaces[1]);
}

TFonteMedida& TFontesCairo::Fonte(bool negrito, std::int32_t emPx) {
    const auto chave = std::make_pair(negrito, emPx);
    if (auto it = FEscaladas.find(chave); it != FEscaladas.end()) {
        return it->second;
    }
    cairo_matrix_t matriz;
    cairo_matrix_t identidade;
    cairo_matrix_init_scale(&matriz, emPx, emPx);
    cairo_matrix_init_identity(&identidade);
    TFonteMedida f;
    f.Fonte = cairo_scaled_font_create(FFaces[negrito ? 1 : 0], &matriz, &identidade, FOpcoes);
    cairo_font_extents_t e;
    cairo_scaled_font_extents(f.Fonte, &e);
    f.Ascendente = Arredondar(e.ascent);
    f.Descendente = Arredondar(e.descent);
    return FEscaladas.emplace(chave, f).first->second;
}

cairo_surface_t* TFontesCairo::Imagem(std::u16string_view nome, std::int32_t largura, std::int32_t altura) {
    auto chave = std::make_tuple(std::u16string(nome), largura, altura);
    if (auto it = FImagens.find(chave); it != FImagens.end()) {
        return it->second.get();
    }
    if (largura <= 0 || altura <= 0) {
        return nullptr;
    }
    // Reduzida uma vez aqui, o PDF leva só os pontos que a impressão usa em vez da imagem inteira.
    TSuperficie reduzida = ReduzirImagem(ImagemDoRecurso(nome), largura, altura);
    return FImagens.emplace(std::move(chave), std::move(reduzida)).first->second.get();
}

} // namespace zelta
