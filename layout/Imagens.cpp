// As imagens do livro: cada uma é um TCanvasCairo sobre um contexto do cairo com a unidade de 1/300 de polegada,
// como o do PDF, com a origem no canto do que se recorta. Um PNG cinzento compõe-se numa superfície A8 com o cinzento
// no alfa, que é já a imagem, um byte por ponto: um RGB24 passado a cinzento escreveria e leria quatro vezes mais
// memória. Grava-o o libpng, o mesmo que o cairo usa: o cairo gravaria uma superfície A8 como cinzento de 8 bits, mas
// sem o bloco pHYs da resolução e com a compressão mais lenta.
#include "layout/Imagens.hpp"

#include "core/Erro.hpp"
#include "core/Texto.hpp"
#include "layout/CanvasCairo.hpp"
#include "layout/Capa.hpp"
#include "layout/FontesCairo.hpp"
#include "layout/Paginas.hpp"

#include <cairo-svg.h>
#include <cairo.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <new>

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

// O que se desenha num contexto já com a unidade e a origem da página, e com que tinta.
struct TContexto {
    cairo_t* Cairo = nullptr;
    TFontesCairo& Fontes;
    TTintaCairo Tinta = TTintaCairo::tcCor;
};
using TDesenho = std::function<void(const TContexto&)>;

// Uma só página do compositor, sobre um contexto já pronto.
class TDestinoUmaPagina final : public IDestinoPaginas {
public:
    explicit TDestinoUmaPagina(const TContexto& AContexto) : FContexto(AContexto) {}
    std::shared_ptr<ICanvasPagina> NovaPagina() override {
        return std::make_shared<TCanvasCairo>(FContexto.Cairo, Dpi, FContexto.Fontes, FContexto.Tinta);
    }

private:
    const TContexto& FContexto;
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
// No A8, o SOURCE põe cada cinzento em vez de o juntar ao que está por baixo, como faz a tinta opaca no RGB.
void PintarRecorte(const std::string& nome, cairo_t* cr, const TRecorte& r, TFontesCairo& fontes,
                   const TDesenho& desenhar, TTintaCairo tinta) {
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    if (tinta == TTintaCairo::tcCinzentoNoAlfa) {
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    }
    cairo_translate(cr, -r.X, -r.Y);
    desenhar({cr, fontes, tinta});
    const cairo_status_t estado = cairo_status(cr);
    cairo_destroy(cr);
    if (estado != CAIRO_STATUS_SUCCESS) {
        FalhaDoCairo(nome, estado);
    }
}

void EscreverPng(png_structp png, png_bytep dados, png_size_t n) {
    auto& bytes = *static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    bool semMemoria = false;
    try {
        bytes.insert(bytes.end(), dados, dados + n);
    } catch (const std::bad_alloc&) {
        semMemoria = true;
    }
    // Fora do catch: o png_error salta por cima das tramas até ao setjmp.
    if (semMemoria) {
        png_error(png, "sem memória");
    }
}

void DescarregarPng(png_structp) {}

[[noreturn]] void ErroDoPng(png_structp png, png_const_charp) { png_longjmp(png, 1); }

void AvisoDoPng(png_structp, png_const_charp) {}

// Uma linha RGB24 (xRGB em palavras de 32 bits) em RGB de 8 bits.
void LinhaRgb(const unsigned char* origem, int largura, png_byte* linha) {
    for (int x = 0; x < largura; ++x) {
        std::uint32_t p = 0;
        std::memcpy(&p, origem + static_cast<std::ptrdiff_t>(x) * 4, 4);
        linha[3 * x] = static_cast<png_byte>(p >> 16);
        linha[3 * x + 1] = static_cast<png_byte>(p >> 8);
        linha[3 * x + 2] = static_cast<png_byte>(p);
    }
}

// As linhas da superfície no PNG: as de um A8 tal e qual, em cinzento, e as de um RGB24 em RGB. Sem filtro e com a
// compressão mais rápida do zlib: a página é quase toda branca, e os filtros que o libpng experimenta linha a linha,
// com o nível normal do zlib, custam mais de cem milissegundos por página e não a encolhem a metade. Só tipos
// triviais entre o setjmp e o fim: o salto não chama destrutores.
bool EscreverLinhas(png_structp png, png_infop info, std::vector<std::uint8_t>* bytes, cairo_surface_t* superficie,
                    png_byte* linha) {
    if (setjmp(png_jmpbuf(png)) != 0) {
        return false;
    }
    const bool cinzento = cairo_image_surface_get_format(superficie) == CAIRO_FORMAT_A8;
    const int largura = cairo_image_surface_get_width(superficie);
    const int altura = cairo_image_surface_get_height(superficie);
    const int passo = cairo_image_surface_get_stride(superficie);
    unsigned char* dados = cairo_image_surface_get_data(superficie);
    const auto porMetro = static_cast<png_uint_32>(std::lround(Dpi / 0.0254));
    png_set_write_fn(png, bytes, EscreverPng, DescarregarPng);
    png_set_IHDR(png, info, static_cast<png_uint_32>(largura), static_cast<png_uint_32>(altura), 8,
                 cinzento ? PNG_COLOR_TYPE_GRAY : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_pHYs(png, info, porMetro, porMetro, PNG_RESOLUTION_METER);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 1);
    png_write_info(png, info);
    for (int y = 0; y < altura; ++y) {
        unsigned char* origem = dados + static_cast<std::ptrdiff_t>(y) * passo;
        if (cinzento) {
            png_write_row(png, origem);
        } else {
            LinhaRgb(origem, largura, linha);
            png_write_row(png, linha);
        }
    }
    png_write_end(png, info);
    return true;
}

// A superfície num PNG de 8 bits, com os 300 ppp no bloco pHYs.
std::vector<std::uint8_t> GravarPng(const std::string& nome, cairo_surface_t* superficie) {
    cairo_surface_flush(superficie);
    std::vector<std::uint8_t> bytes;
    std::vector<png_byte> linha(static_cast<std::size_t>(cairo_image_surface_get_width(superficie)) * 3);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, ErroDoPng, AvisoDoPng);
    png_infop info = png == nullptr ? nullptr : png_create_info_struct(png);
    const bool escrito = info != nullptr && EscreverLinhas(png, info, &bytes, superficie, linha.data());
    png_destroy_write_struct(&png, &info);
    if (!escrito) {
        FalhaDoCairo(nome, CAIRO_STATUS_PNG_ERROR);
    }
    return bytes;
}

// Compõe numa superfície pintada de branco, A8 a cinzento ou RGB24 a cores, do tamanho do recorte (a de antes, se é
// igual), e grava o PNG.
std::vector<std::uint8_t> EmPng(const std::string& nome, const TRecorte& r, TFontesCairo& fontes,
                                const TDesenho& desenhar, bool cores, TSuperficie& superficie) {
    const cairo_format_t formato = cores ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_A8;
    if (!superficie || cairo_image_surface_get_format(superficie.get()) != formato ||
        cairo_image_surface_get_width(superficie.get()) != r.Largura ||
        cairo_image_surface_get_height(superficie.get()) != r.Altura) {
        superficie.reset(cairo_image_surface_create(formato, r.Largura, r.Altura));
    }
    if (const cairo_status_t estado = cairo_surface_status(superficie.get()); estado != CAIRO_STATUS_SUCCESS) {
        superficie.reset();
        FalhaDoCairo(nome, estado);
    }
    PintarRecorte(nome, cairo_create(superficie.get()), r, fontes, desenhar,
                  cores ? TTintaCairo::tcCor : TTintaCairo::tcCinzentoNoAlfa);
    return GravarPng(nome, superficie.get());
}

// O cairo nomeia os grupos das superfícies e das imagens de um SVG (surface1547, image12) pelo número de cada
// superfície no processo inteiro, que depende do que se compôs antes e, com dois fios, da vez de cada um. Numerados
// pela ordem em que aparecem no ficheiro, o mesmo livro dá sempre o mesmo SVG.
void RenumerarSuperficies(std::vector<std::uint8_t>& svg) {
    std::string texto(svg.begin(), svg.end());
    std::string saida;
    saida.reserve(texto.size());
    std::map<std::string, std::string> novos;
    std::size_t i = 0;
    while (i < texto.size()) {
        std::size_t prefixo = 0;
        for (const std::string_view p : {std::string_view("surface"), std::string_view("image")}) {
            if (texto.compare(i, p.size(), p) == 0) {
                prefixo = p.size();
            }
        }
        std::size_t fim = i + prefixo;
        while (prefixo > 0 && fim < texto.size() && texto[fim] >= '0' && texto[fim] <= '9') {
            ++fim;
        }
        if (prefixo == 0 || fim == i + prefixo) {
            saida += texto[i++];
            continue;
        }
        const std::string nome = texto.substr(i, fim - i);
        const std::string tipo = texto.substr(i, prefixo);
        auto [novo, inserido] = novos.try_emplace(nome);
        if (inserido) {
            const auto seguinte = std::count_if(novos.begin(), novos.end(), [&tipo](const auto& n) {
                return n.first.starts_with(tipo) && !n.second.empty();
            });
            novo->second = tipo + std::to_string(seguinte + 1);
        }
        saida += novo->second;
        i = fim;
    }
    svg.assign(saida.begin(), saida.end());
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
    PintarRecorte(nome, cr, r, fontes, desenhar, TTintaCairo::tcCor);
    cairo_surface_finish(svg.get());
    if (const cairo_status_t estado = cairo_surface_status(svg.get()); estado != CAIRO_STATUS_SUCCESS) {
        FalhaDoCairo(nome, estado);
    }
    RenumerarSuperficies(bytes);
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
    TSuperficie Superficie; // a do último PNG, que serve ao seguinte do mesmo tamanho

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
        const TDesenho desenho = [&](const TContexto& c) {
            TCanvasCairo canvas(c.Cairo, Dpi, c.Fontes, c.Tinta);
            DesenharCapaImpressao(canvas, capa, d.Livro);
        };
        imagem.Bytes = EmPng(imagem.Nome, RecorteDe(capa.Frente), d.Fontes, desenho,
                             d.Livro.Autoria.Cor != TCorCapa::ccBranco, d.Superficie);
        return imagem;
    }
    const std::size_t puzzle = (i % (2 * n)) / 2;
    TRecorte recorte;
    TDesenho desenho;
    if (i < 2 * n) {
        const std::size_t j = d.PaginaDoPuzzle[puzzle];
        const TFolha& folha = Folha(d.Livro.Impressao.Formato);
        recorte = RecorteDe({0, 0, folha.Largura, folha.Altura});
        desenho = [&d, j](const TContexto& c) {
            TDestinoUmaPagina destino(c);
            d.Compositor.Compor(destino, j, j + 1);
        };
    } else {
        TRectMm area = d.Compositor.AreaDaSolucao(puzzle);
        area = {area.X - MargemDaSolucaoMm, area.Y - MargemDaSolucaoMm, area.Largura + 2 * MargemDaSolucaoMm,
                area.Altura + 2 * MargemDaSolucaoMm};
        recorte = RecorteDe(area);
        desenho = [&d, puzzle](const TContexto& c) {
            TCanvasCairo canvas(c.Cairo, Dpi, c.Fontes, c.Tinta);
            d.Compositor.DesenharSolucao(canvas, puzzle);
        };
    }
    imagem.Bytes = i % 2 == 0 ? EmPng(imagem.Nome, recorte, d.Fontes, desenho, false, d.Superficie)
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
