// As imagens do livro: cada uma é um TCanvasCairo sobre um contexto do cairo com a unidade de 1/300 de polegada,
// como o do PDF, com a origem no canto do que se recorta. O PNG sai de uma superfície RGB24 pintada de branco,
// passada a cinzento numa superfície A8 (que o cairo grava como cinzento de 8 bits) e com o bloco pHYs, que o
// cairo não escreve, acrescentado a seguir ao cabeçalho.
#include "layout/Imagens.hpp"

#include "core/Erro.hpp"
#include "core/Texto.hpp"
#include "layout/CanvasCairo.hpp"
#include "layout/Capa.hpp"
#include "layout/FontesCairo.hpp"
#include "layout/Paginas.hpp"

#include <cairo-svg.h>
#include <cairo.h>

#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <span>

namespace zelta {

namespace {

constexpr std::int32_t Dpi = PontosPorPolegadaDasImagens;
constexpr double PtPorUnidade = 72.0 / Dpi;
// O branco à volta de uma solução recortada da sua página, para o título e os contornos não tocarem na aresta.
constexpr double MargemDaSolucaoMm = 4;

// O que se recorta, em unidades inteiras do dispositivo: a imagem começa em (X, Y) da página.
struct TRecorte {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t Largura = 0;
    std::int32_t Altura = 0;
};

// O tamanho arredonda-se por si, não a partir dos cantos: a frente da capa tem os pontos de uma página.
TRecorte RecorteDe(const TRectMm& r) {
    return {MmParaPx(r.X, Dpi), MmParaPx(r.Y, Dpi), MmParaPx(r.Largura, Dpi), MmParaPx(r.Altura, Dpi)};
}

// Desenha num contexto já com a unidade e a origem da página.
using TDesenho = std::function<void(cairo_t*, TFontesCairo&)>;

// Uma só página do compositor, sobre um contexto já pronto.
class TDestinoUmaPagina final : public IDestinoPaginas {
public:
    TDestinoUmaPagina(cairo_t* AContexto, TFontesCairo& AFontes) : FContexto(AContexto), FFontes(AFontes) {}
    std::shared_ptr<ICanvasPagina> NovaPagina() override {
        return std::make_shared<TCanvasCairo>(FContexto, Dpi, FFontes);
    }

private:
    cairo_t* FContexto;
    TFontesCairo& FFontes;
};

[[noreturn]] void FalhaDoCairo(const std::string& nome, cairo_status_t estado) {
    throw EZelta(u"A imagem «" + DeUtf8(nome) + u"» não se deixou compor (" + DeUtf8(cairo_status_to_string(estado)) +
                 u").");
}

cairo_status_t Escrever(void* fecho, const unsigned char* dados, unsigned int n) {
    auto& bytes = *static_cast<std::vector<std::uint8_t>*>(fecho);
    bytes.insert(bytes.end(), dados, dados + n);
    return CAIRO_STATUS_SUCCESS;
}

// Pinta de branco, põe a origem no canto do recorte e desenha; o canvas descarrega antes de o contexto acabar.
void PintarRecorte(const std::string& nome, cairo_t* cr, const TRecorte& r, TFontesCairo& fontes,
                   const TDesenho& desenhar) {
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_translate(cr, -r.X, -r.Y);
    desenhar(cr, fontes);
    const cairo_status_t estado = cairo_status(cr);
    cairo_destroy(cr);
    if (estado != CAIRO_STATUS_SUCCESS) {
        FalhaDoCairo(nome, estado);
    }
}

std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
    static const auto tabela = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) {
                c = (c & 1) != 0 ? 0xEDB88320U ^ (c >> 1) : c >> 1;
            }
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFU;
    for (const std::uint8_t b : bytes) {
        c = tabela[(c ^ b) & 0xFF] ^ (c >> 8);
    }
    return c ^ 0xFFFFFFFFU;
}

void Acrescentar32(std::vector<std::uint8_t>& v, std::uint32_t n) {
    for (int s = 24; s >= 0; s -= 8) {
        v.push_back(static_cast<std::uint8_t>(n >> s));
    }
}

// O bloco pHYs (pontos por metro, nos dois sentidos) logo a seguir ao IHDR, que é sempre o primeiro: tem de vir
// antes dos dados da imagem.
void AcrescentarResolucao(const std::string& nome, std::vector<std::uint8_t>& png) {
    constexpr std::size_t FimDoCabecalho = 8 + 4 + 4 + 13 + 4;
    if (png.size() < FimDoCabecalho || std::memcmp(png.data() + 12, "IHDR", 4) != 0) {
        FalhaDoCairo(nome, CAIRO_STATUS_PNG_ERROR);
    }
    const auto porMetro = static_cast<std::uint32_t>(std::lround(Dpi / 0.0254));
    std::vector<std::uint8_t> bloco;
    Acrescentar32(bloco, 9);
    for (const char c : {'p', 'H', 'Y', 's'}) {
        bloco.push_back(static_cast<std::uint8_t>(c));
    }
    Acrescentar32(bloco, porMetro);
    Acrescentar32(bloco, porMetro);
    bloco.push_back(1); // a unidade é o metro
    Acrescentar32(bloco, Crc32(std::span(bloco).subspan(4)));
    png.insert(png.begin() + FimDoCabecalho, bloco.begin(), bloco.end());
}

// A mesma imagem num A8, um byte de cinzento por ponto, que o cairo grava como cinzento de 8 bits (com 255, o
// opaco, a branco). Os pesos da luminância somam 256: um cinzento do canvas (R = G = B) fica exatamente o mesmo.
TSuperficie EmCinzento(cairo_surface_t* rgb) {
    const int largura = cairo_image_surface_get_width(rgb);
    const int altura = cairo_image_surface_get_height(rgb);
    TSuperficie cinza{cairo_image_surface_create(CAIRO_FORMAT_A8, largura, altura)};
    if (cairo_surface_status(cinza.get()) != CAIRO_STATUS_SUCCESS) {
        return cinza;
    }
    cairo_surface_flush(rgb);
    cairo_surface_flush(cinza.get());
    const unsigned char* origem = cairo_image_surface_get_data(rgb);
    unsigned char* destino = cairo_image_surface_get_data(cinza.get());
    const int passoOrigem = cairo_image_surface_get_stride(rgb);
    const int passoDestino = cairo_image_surface_get_stride(cinza.get());
    for (int y = 0; y < altura; ++y) {
        const unsigned char* linha = origem + static_cast<std::ptrdiff_t>(y) * passoOrigem;
        unsigned char* saida = destino + static_cast<std::ptrdiff_t>(y) * passoDestino;
        for (int x = 0; x < largura; ++x) {
            std::uint32_t p = 0;
            std::memcpy(&p, linha + static_cast<std::ptrdiff_t>(x) * 4, 4);
            const std::uint32_t r = (p >> 16) & 0xFF;
            const std::uint32_t g = (p >> 8) & 0xFF;
            const std::uint32_t b = p & 0xFF;
            saida[x] = static_cast<unsigned char>((77 * r + 150 * g + 29 * b + 128) >> 8);
        }
    }
    cairo_surface_mark_dirty(cinza.get());
    return cinza;
}

std::vector<std::uint8_t> EmPng(const std::string& nome, const TRecorte& r, TFontesCairo& fontes,
                                const TDesenho& desenhar, bool cores) {
    TSuperficie rgb{cairo_image_surface_create(CAIRO_FORMAT_RGB24, r.Largura, r.Altura)};
    if (const cairo_status_t estado = cairo_surface_status(rgb.get()); estado != CAIRO_STATUS_SUCCESS) {
        FalhaDoCairo(nome, estado);
    }
    PintarRecorte(nome, cairo_create(rgb.get()), r, fontes, desenhar);
    const TSuperficie cinza = cores ? TSuperficie{} : EmCinzento(rgb.get());
    cairo_surface_t* gravada = cores ? rgb.get() : cinza.get();
    std::vector<std::uint8_t> bytes;
    cairo_status_t estado = cairo_surface_status(gravada);
    if (estado == CAIRO_STATUS_SUCCESS) {
        estado = cairo_surface_write_to_png_stream(gravada, Escrever, &bytes);
    }
    if (estado != CAIRO_STATUS_SUCCESS) {
        FalhaDoCairo(nome, estado);
    }
    AcrescentarResolucao(nome, bytes);
    return bytes;
}

std::vector<std::uint8_t> EmSvg(const std::string& nome, const TRecorte& r, TFontesCairo& fontes,
                                const TDesenho& desenhar) {
    std::vector<std::uint8_t> bytes;
    TSuperficie svg{
        cairo_svg_surface_create_for_stream(Escrever, &bytes, r.Largura * PtPorUnidade, r.Altura * PtPorUnidade)};
    // Em pontos, o SVG diz o tamanho verdadeiro (width="595.28pt"); sem unidade, um visualizador lê píxeis de 1/96 pol.
    cairo_svg_surface_set_document_unit(svg.get(), CAIRO_SVG_UNIT_PT);
    cairo_t* cr = cairo_create(svg.get());
    cairo_scale(cr, PtPorUnidade, PtPorUnidade);
    PintarRecorte(nome, cr, r, fontes, desenhar);
    cairo_surface_finish(svg.get());
    if (const cairo_status_t estado = cairo_surface_status(svg.get()); estado != CAIRO_STATUS_SUCCESS) {
        FalhaDoCairo(nome, estado);
    }
    return bytes;
}

std::string NumeroComZeros(std::size_t n, std::size_t algarismos) {
    std::string s = std::to_string(n);
    return std::string(algarismos > s.size() ? algarismos - s.size() : 0, '0') + s;
}

} // namespace

struct TImagensDoLivro::TDados {
    TDadosLivro Livro;
    TCompositorLivro Compositor;
    TFontesCairo Fontes;
    std::vector<std::size_t> PaginaDoPuzzle; // o índice da página de cada puzzle no plano
    std::size_t Algarismos = 2;

    explicit TDados(const TDadosLivro& livro)
        : Livro(livro), Compositor(livro), Fontes(livro.Impressao.Fonte),
          PaginaDoPuzzle(livro.Puzzles.size(), SIZE_MAX),
          Algarismos(std::max<std::size_t>(2, std::to_string(livro.Puzzles.size()).size())) {
        const auto& paginas = Compositor.Paginas();
        for (std::size_t j = 0; j < paginas.size(); ++j) {
            const auto p = static_cast<std::size_t>(paginas[j].Primeiro);
            if (paginas[j].Tipo == TTipoPagina::pgPuzzle && p < PaginaDoPuzzle.size()) {
                PaginaDoPuzzle[p] = j;
            }
        }
    }
};

TImagensDoLivro::TImagensDoLivro(const TDadosLivro& livro) {
    if (livro.Puzzles.empty()) {
        throw EZelta(u"Não há puzzles para gravar.");
    }
    FDados = std::make_unique<TDados>(livro);
}

TImagensDoLivro::~TImagensDoLivro() = default;

std::size_t TImagensDoLivro::Quantas() const { return 4 * FDados->Livro.Puzzles.size() + 1; }

std::string TImagensDoLivro::Nome(std::size_t i) const {
    const std::size_t n = FDados->Livro.Puzzles.size();
    if (i >= 4 * n) {
        return "capa.png";
    }
    const std::size_t puzzle = (i % (2 * n)) / 2;
    return (i < 2 * n ? "puzzle-" : "solucao-") + NumeroComZeros(puzzle + 1, FDados->Algarismos) +
           (i % 2 == 0 ? ".png" : ".svg");
}

TImagemDoLivro TImagensDoLivro::Imagem(std::size_t i) {
    TDados& d = *FDados;
    const std::size_t n = d.Livro.Puzzles.size();
    TImagemDoLivro imagem{Nome(i), {}};
    if (i >= 4 * n) {
        const TGeometriaCapa capa =
            GeometriaDaCapa(d.Livro.Impressao.Formato, d.Compositor.NumPaginas(), TPapel::ppBranco);
        const TDesenho desenho = [&](cairo_t* cr, TFontesCairo& fontes) {
            TCanvasCairo canvas(cr, Dpi, fontes);
            DesenharCapaImpressao(canvas, capa, d.Livro);
        };
        imagem.Bytes =
            EmPng(imagem.Nome, RecorteDe(capa.Frente), d.Fontes, desenho, d.Livro.Autoria.Cor != TCorCapa::ccBranco);
        return imagem;
    }
    const std::size_t puzzle = (i % (2 * n)) / 2;
    TRecorte recorte;
    TDesenho desenho;
    if (i < 2 * n) {
        const std::size_t j = d.PaginaDoPuzzle[puzzle];
        const TFolha& folha = Folha(d.Livro.Impressao.Formato);
        recorte = RecorteDe({0, 0, folha.Largura, folha.Altura});
        desenho = [&d, j](cairo_t* cr, TFontesCairo& fontes) {
            TDestinoUmaPagina destino(cr, fontes);
            d.Compositor.Compor(destino, j, j + 1);
        };
    } else {
        TRectMm area = d.Compositor.AreaDaSolucao(puzzle);
        area = {area.X - MargemDaSolucaoMm, area.Y - MargemDaSolucaoMm, area.Largura + 2 * MargemDaSolucaoMm,
                area.Altura + 2 * MargemDaSolucaoMm};
        recorte = RecorteDe(area);
        desenho = [&d, puzzle](cairo_t* cr, TFontesCairo& fontes) {
            TCanvasCairo canvas(cr, Dpi, fontes);
            d.Compositor.DesenharSolucao(canvas, puzzle);
        };
    }
    imagem.Bytes = i % 2 == 0 ? EmPng(imagem.Nome, recorte, d.Fontes, desenho, false)
                              : EmSvg(imagem.Nome, recorte, d.Fontes, desenho);
    return imagem;
}

bool NomeDeImagemDoLivro(std::string_view nome) {
    if (nome == "capa.png") {
        return true;
    }
    for (const std::string_view prefixo : {"puzzle-", "solucao-"}) {
        if (!nome.starts_with(prefixo) || nome.size() < prefixo.size() + 4) {
            continue;
        }
        const std::string_view resto = nome.substr(prefixo.size());
        const std::string_view numero = resto.substr(0, resto.size() - 4);
        const std::string_view extensao = resto.substr(resto.size() - 4);
        if ((extensao == ".png" || extensao == ".svg") && numero.size() >= 2 && numero.size() <= 3 &&
            numero.find_first_not_of("0123456789") == std::string_view::npos) {
            return true;
        }
    }
    return false;
}

} // namespace zelta
