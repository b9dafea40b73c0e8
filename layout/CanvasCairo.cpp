// Tradução das operações em milímetros para o cairo, em unidades inteiras do dispositivo; as letras e os
// traços juntam-se em poucas operações, porque o PDF analisa e escreve cada uma à parte.
#include "layout/CanvasCairo.hpp"

#include "core/Erro.hpp"
#include "core/Texto.hpp"
#include "layout/ImagemCairo.hpp"
#include "layout/Medida.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

namespace zelta {

namespace {

// std::nearbyint segue o modo corrente, que é o mais próximo com empates para o par.
std::int32_t Arredondar(double v) { return static_cast<std::int32_t>(std::nearbyint(v)); }

} // namespace

TCanvasCairo::TCanvasCairo(cairo_t* ACanvas, std::int32_t ADpi, TFontesCairo& AFontes, TTintaCairo ATinta)
    : FCanvas(cairo_reference(ACanvas)), FDpi(ADpi), FFontes(AFontes), FTinta(ATinta) {}

TCanvasCairo::~TCanvasCairo() {
    Descarregar();
    cairo_destroy(FCanvas);
}

void TCanvasCairo::Descarregar() {
    DescarregarTexto();
    DescarregarTracos();
}

// O PDF posiciona os glifos seguidos de uma linha por avanços relativos, que a largura inteira de cada glifo
// no PDF vai desviando; um glifo numa linha nova leva uma posição absoluta. Saindo cada troço a seguir a um
// troço de outra linha, cada um recomeça numa posição exata, como quando cada texto saía sozinho.
void TCanvasCairo::OrdenarTrocos(const TCorridaGlifos& c) {
    const std::size_t n = c.Trocos.size();
    const auto fim = [&](std::size_t t) { return t + 1 < n ? c.Trocos[t + 1] : c.Glifos.size(); };
    const auto primeiraY = [&](std::size_t t) { return c.Glifos[c.Trocos[t]].y; };
    const auto ultimaY = [&](std::size_t t) { return c.Glifos[fim(t) - 1].y; };
    // Cabe entre a e b (troços já postos; n = nenhum) sem partilhar a linha com nenhum deles.
    const auto cabe = [&](std::size_t a, std::size_t t, std::size_t b) {
        return (a == n || ultimaY(a) != primeiraY(t)) && (b == n || ultimaY(t) != primeiraY(b));
    };
    std::vector<std::size_t> ordem;
    ordem.reserve(n);
    std::vector<bool> posto(n, false);
    std::size_t primeiro = 0; // o primeiro troço que ainda não foi posto
    while (ordem.size() < n) {
        while (posto[primeiro]) {
            ++primeiro;
        }
        std::size_t t = primeiro;
        const std::size_t anterior = ordem.empty() ? n : ordem.back();
        while (t < n && (posto[t] || !cabe(anterior, t, n))) {
            ++t;
        }
        if (t < n) {
            posto[t] = true;
            ordem.push_back(t);
            continue;
        }
        // Só restam troços da linha do último: o primeiro vai para onde caiba entre outros dois.
        t = primeiro;
        posto[t] = true;
        std::size_t onde = 0;
        while (onde < ordem.size() && !cabe(onde == 0 ? n : ordem[onde - 1], t, ordem[onde])) {
            ++onde;
        }
        ordem.insert(ordem.begin() + static_cast<std::ptrdiff_t>(onde), t);
    }
    FSaida.clear();
    for (const std::size_t t : ordem) {
        FSaida.insert(FSaida.end(), c.Glifos.begin() + static_cast<std::ptrdiff_t>(c.Trocos[t]),
                      c.Glifos.begin() + static_cast<std::ptrdiff_t>(fim(t)));
    }
}

void TCanvasCairo::DescarregarTexto() {
    for (const TCorridaGlifos& c : FCorridas) {
        OrdenarTrocos(c);
        cairo_set_scaled_font(FCanvas, c.Fonte);
        DefinirCinza(c.Cinza);
        cairo_show_glyphs(FCanvas, FSaida.data(), static_cast<int>(FSaida.size()));
    }
    FCorridas.clear();
    FUltimaCorrida = 0;
}

void TCanvasCairo::DescarregarTracos() {
    if (!FTracos) {
        return;
    }
    DefinirCinza(FTracos->Cinza);
    cairo_set_line_width(FCanvas, FTracos->LarguraPx);
    cairo_set_line_cap(FCanvas, FTracos->Ponta);
    cairo_set_line_join(FCanvas, FTracos->Juncao);
    const bool tracejado = FTracos->TracoPx > 0;
    if (tracejado) {
        // O tracejado recomeça em cada sub-caminho: cada cápsula começa com um traço.
        const double tracos[] = {FTracos->TracoPx, FTracos->IntervaloPx};
        cairo_set_dash(FCanvas, tracos, 2, 0);
    }
    cairo_stroke(FCanvas);
    if (tracejado) {
        cairo_set_dash(FCanvas, nullptr, 0, 0);
    }
    FTracos.reset();
}

void TCanvasCairo::Tracar(const TCaneta& caneta) {
    DescarregarTexto();
    if (FTracos && *FTracos == caneta) {
        return;
    }
    DescarregarTracos();
    cairo_new_path(FCanvas);
    FTracos = caneta;
}

void TCanvasCairo::DefinirCinza(int cinza) {
    const double v = cinza / 255.0;
    if (FTinta == TTintaCairo::tcCinzentoNoAlfa) {
        cairo_set_source_rgba(FCanvas, 0, 0, 0, v);
    } else {
        cairo_set_source_rgb(FCanvas, v, v, v);
    }
}

void TCanvasCairo::Pintar(double espessuraPt, int contorno, int preenchimento) {
    if (preenchimento != -1) {
        DefinirCinza(preenchimento);
        cairo_fill_preserve(FCanvas);
    }
    if (contorno != -1) {
        DefinirCinza(contorno);
        cairo_set_line_width(FCanvas, CanetaPx(espessuraPt, FDpi));
        cairo_stroke_preserve(FCanvas);
    }
    cairo_new_path(FCanvas);
}

void TCanvasCairo::Linha(double x1, double y1, double x2, double y2, double AEspessuraPt, int ACinza) {
    if (ACinza == -1) {
        return;
    }
    Tracar({CanetaPx(AEspessuraPt, FDpi), ACinza, CAIRO_LINE_CAP_BUTT, CAIRO_LINE_JOIN_MITER});
    cairo_move_to(FCanvas, Px(x1), Px(y1));
    cairo_line_to(FCanvas, Px(x2), Px(y2));
}

void TCanvasCairo::ContornoCapsula(double x1, double y1, double x2, double y2, double ARaio, double AEspessuraPt,
                                   int ACinza, bool ATracejado) {
    if (ACinza == -1) {
        return;
    }
    const double k = FDpi / 25.4;
    TCaneta caneta{CanetaPx(AEspessuraPt, FDpi), ACinza, CAIRO_LINE_CAP_BUTT, CAIRO_LINE_JOIN_ROUND};
    if (ATracejado) {
        const TTracejado t = TracejadoDaCapsula(ARaio);
        caneta.TracoPx = t.Traco * k;
        caneta.IntervaloPx = t.Intervalo * k;
    }
    Tracar(caneta);
    // Centros e raio sem arredondar: o polígono de antes arredondava cada vértice desta mesma circunferência.
    const double a = std::atan2(y2 - y1, x2 - x1);
    const double pi = std::numbers::pi;
    cairo_new_sub_path(FCanvas);
    cairo_arc(FCanvas, x2 * k, y2 * k, ARaio * k, a - pi / 2, a + pi / 2);
    cairo_arc(FCanvas, x1 * k, y1 * k, ARaio * k, a + pi / 2, a + 3 * pi / 2);
    cairo_close_path(FCanvas);
}

void TCanvasCairo::Rectangulo(double x, double y, double ALargura, double AAltura, double AEspessuraPt, int AContorno,
                              int APreenchimento) {
    const auto [x1, y1, x2, y2] = RectanguloPx(x, y, ALargura, AAltura, FDpi);
    Descarregar();
    cairo_new_path(FCanvas);
    if (AContorno == -1 && APreenchimento != -1) {
        // Sem contorno, a última coluna e a última linha também se pintam: barras finas não desaparecem.
        cairo_rectangle(FCanvas, x1, y1, x2 + 1 - x1, y2 + 1 - y1);
        Pintar(0, -1, APreenchimento);
        return;
    }
    cairo_rectangle(FCanvas, x1, y1, x2 - x1, y2 - y1);
    cairo_set_line_join(FCanvas, CAIRO_LINE_JOIN_MITER);
    Pintar(AEspessuraPt, AContorno, APreenchimento);
}

void TCanvasCairo::Fundo(double x, double y, double ALargura, double AAltura, const TCorRgb& ACor) {
    const auto [x1, y1, x2, y2] = RectanguloPx(x, y, ALargura, AAltura, FDpi);
    Descarregar();
    cairo_save(FCanvas);
    cairo_new_path(FCanvas);
    cairo_rectangle(FCanvas, x1, y1, x2 - x1, y2 - y1);
    if (FTinta == TTintaCairo::tcCinzentoNoAlfa) {
        const auto canal = [](double c) { return static_cast<std::uint32_t>(std::lround(c * 255)); };
        DefinirCinza(Luminancia(canal(ACor.R), canal(ACor.G), canal(ACor.B)));
    } else {
        cairo_set_source_rgb(FCanvas, ACor.R, ACor.G, ACor.B);
    }
    cairo_fill(FCanvas);
    cairo_restore(FCanvas);
}

void TCanvasCairo::Poligono(std::span<const TPontoMm> APontos, double AEspessuraPt, int AContorno, int APreenchimento) {
    Descarregar();
    cairo_new_path(FCanvas);
    if (APontos.empty()) {
        return;
    }
    for (const auto& p : APontos) {
        cairo_line_to(FCanvas, Px(p.X), Px(p.Y));
    }
    cairo_close_path(FCanvas);
    cairo_set_fill_rule(FCanvas, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_line_join(FCanvas, CAIRO_LINE_JOIN_ROUND);
    Pintar(AEspessuraPt, AContorno, APreenchimento);
}

double TCanvasCairo::Glifos(TFonteMedida& f, std::u16string_view texto) {
    FGlifos.clear();
    const bool pares = std::any_of(texto.begin(), texto.end(), [](char16_t c) { return c >= 0xD800 && c < 0xE000; });
    if (!pares) {
        // As posições somam os avanços pela ordem, como o cairo faz: a mesma largura, até ao último bit.
        double x = 0;
        for (const char16_t c : texto) {
            const TGlifo& g = f.Glifo(c);
            FGlifos.push_back({g.Indice, x, 0});
            x += g.Avanco;
        }
        return x;
    }
    // Raro: letras fora do plano básico passam pelo cairo.
    const std::string utf8 = ParaUtf8(texto);
    cairo_glyph_t* glifos = nullptr;
    int n = 0;
    if (cairo_scaled_font_text_to_glyphs(f.Fonte, 0, 0, utf8.data(), static_cast<int>(utf8.size()), &glifos, &n,
                                         nullptr, nullptr, nullptr) != CAIRO_STATUS_SUCCESS) {
        return -1;
    }
    cairo_text_extents_t e;
    cairo_scaled_font_glyph_extents(f.Fonte, glifos, n, &e);
    FGlifos.assign(glifos, glifos + n);
    cairo_glyph_free(glifos);
    return e.x_advance;
}

TFonteMedida* TCanvasCairo::PrepararTexto(std::u16string_view texto, double tamanhoPt, bool negrito, int cinza,
                                          std::int32_t& largura) {
    if (texto.empty() || cinza == -1) {
        return nullptr;
    }
    auto& f = FFontes.Fonte(negrito, EmPx(tamanhoPt, FDpi));
    const double avanco = Glifos(f, texto);
    if (avanco < 0) {
        return nullptr;
    }
    // A largura em unidades inteiras, a mesma que LarguraTexto devolve.
    largura = Arredondar(avanco);
    return &f;
}

void TCanvasCairo::Texto(double x, double y, std::u16string_view ATexto, double ATamanhoPt, bool ANegrito, int ACinza,
                         TAlinhamento AAlinhamento) {
    std::int32_t w = 0;
    TFonteMedida* medida = PrepararTexto(ATexto, ATamanhoPt, ANegrito, ACinza, w);
    if (medida == nullptr) {
        return;
    }
    const TFonteMedida& f = *medida;
    const std::int32_t x0 = InicioAlinhado(Px(x), w, AAlinhamento);
    const double base = Px(y) + f.Ascendente;
    DescarregarTracos();
    std::size_t i = 0;
    while (i < FCorridas.size() && (FCorridas[i].Fonte != f.Fonte || FCorridas[i].Cinza != ACinza)) {
        ++i;
    }
    if (i == FCorridas.size()) {
        FCorridas.push_back({f.Fonte, ACinza, {}, {}});
    }
    TCorridaGlifos* corrida = &FCorridas[i];
    if (i != FUltimaCorrida || corrida->Trocos.empty()) {
        corrida->Trocos.push_back(corrida->Glifos.size());
    }
    FUltimaCorrida = i;
    for (cairo_glyph_t g : FGlifos) {
        g.x += x0;
        g.y += base;
        corrida->Glifos.push_back(g);
    }
}

void TCanvasCairo::TextoVertical(double x, double y, std::u16string_view ATexto, double ATamanhoPt, bool ANegrito,
                                 int ACinza, TAlinhamento AAlinhamento) {
    // Os mesmos glifos e avanços do texto deitado; só a matriz da letra roda, e a linha de base fica ao meio da
    // caixa da linha menos metade da diferença entre o ascendente e o descendente.
    std::int32_t w = 0;
    TFonteMedida* medida = PrepararTexto(ATexto, ATamanhoPt, ANegrito, ACinza, w);
    if (medida == nullptr) {
        return;
    }
    const TFonteMedida& f = *medida;
    const std::int32_t y0 = InicioAlinhado(Px(y), w, AAlinhamento);
    const double base = Px(x) - (f.Ascendente - f.Descendente) / 2.0;
    Descarregar();
    cairo_save(FCanvas);
    cairo_set_font_face(FCanvas, cairo_scaled_font_get_font_face(f.Fonte));
    cairo_font_options_t* opcoes = cairo_font_options_create();
    cairo_scaled_font_get_font_options(f.Fonte, opcoes);
    cairo_set_font_options(FCanvas, opcoes);
    cairo_font_options_destroy(opcoes);
    cairo_matrix_t m;
    cairo_matrix_init_rotate(&m, std::numbers::pi / 2);
    const double em = EmPx(ATamanhoPt, FDpi);
    cairo_matrix_scale(&m, em, em);
    cairo_set_font_matrix(FCanvas, &m);
    for (cairo_glyph_t& g : FGlifos) {
        g.y = y0 + g.x;
        g.x = base;
    }
    DefinirCinza(ACinza);
    cairo_show_glyphs(FCanvas, FGlifos.data(), static_cast<int>(FGlifos.size()));
    cairo_restore(FCanvas);
}

double TCanvasCairo::LarguraTexto(std::u16string_view ATexto, double ATamanhoPt, bool ANegrito) {
    if (ATexto.empty()) {
        return 0;
    }
    const double avanco = Glifos(FFontes.Fonte(ANegrito, EmPx(ATamanhoPt, FDpi)), ATexto);
    return avanco < 0 ? 0 : PxParaMm(Arredondar(avanco));
}

double TCanvasCairo::AlturaTexto(double ATamanhoPt) {
    const auto& f = FFontes.Fonte(false, EmPx(ATamanhoPt, FDpi));
    return PxParaMm(f.Ascendente + f.Descendente);
}

void TCanvasCairo::Imagem(double x, double y, double ALargura, double AAltura, std::u16string_view ANome) {
    const auto [x1, y1, x2, y2] = RectanguloPx(x, y, ALargura, AAltura, FDpi);
    cairo_surface_t* img = FFontes.Imagem(ANome, x2 - x1, y2 - y1);
    if (img == nullptr) {
        return;
    }
    Descarregar();
    cairo_save(FCanvas);
    cairo_new_path(FCanvas);
    // Um ponto da imagem por unidade do dispositivo: nada a escalar aqui.
    const TSuperficie cinza = FTinta == TTintaCairo::tcCinzentoNoAlfa ? CinzentoNoAlfa(img) : TSuperficie{};
    cairo_set_source_surface(FCanvas, cinza ? cinza.get() : img, x1, y1);
    cairo_rectangle(FCanvas, x1, y1, x2 - x1, y2 - y1);
    cairo_fill(FCanvas);
    cairo_restore(FCanvas);
}

// O canvas de medida de layout/Medida.hpp: um TCanvasCairo sobre uma superfície de imagem mínima, com as
// suas próprias fontes.
namespace {

// A superfície, o contexto e as fontes vivem tanto como o canvas que os usa.
struct TMedidor {
    TSuperficie Superficie{cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1)};
    cairo_t* Contexto = cairo_create(Superficie.get());
    TFontesCairo Fontes;
    TCanvasCairo Canvas{Contexto, 300, Fontes};

    explicit TMedidor(TFonteLivro fonte) : Fontes(fonte) {}
    TMedidor(const TMedidor&) = delete;
    TMedidor& operator=(const TMedidor&) = delete;
    ~TMedidor() { cairo_destroy(Contexto); }
};

} // namespace

std::shared_ptr<ICanvasPagina> CanvasDeMedida(TFonteLivro fonte) {
    auto medidor = std::make_shared<TMedidor>(fonte);
    return std::shared_ptr<ICanvasPagina>(medidor, &medidor->Canvas);
}

} // namespace zelta
