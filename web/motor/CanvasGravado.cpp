// As operações de uma página em JSON e as letras medidas pelo stb_truetype nos ficheiros embutidos.
#include "web/motor/CanvasGravado.hpp"

#include "core/Erro.hpp"
#include "core/Recursos.hpp"
#include "core/Texto.hpp"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

#include <cmath>
#include <cstdio>
#include <unordered_map>

namespace zelta {

namespace {

constexpr double Dpi = 300;

// std::nearbyint segue o modo corrente, que é o mais próximo com empates para o par.
std::int32_t Arredondar(double v) { return static_cast<std::int32_t>(std::nearbyint(v)); }

} // namespace

struct TLetrasGravadas::TFace {
    stbtt_fontinfo Info{};
    std::int64_t UnidadesPorEm = 1000;
    std::int32_t Ascendente = 0; // em unidades da letra
    std::int32_t Descendente = 0;
    std::unordered_map<std::uint64_t, double> Avancos; // (em, carácter) → avanço
};

TLetrasGravadas::TLetrasGravadas(TFonteLivro fonte) : FFonte(fonte) {
    const TDadosFonte& dados = DadosFonte(fonte);
    const std::u16string_view nomes[2] = {dados.RecursoNormal, dados.RecursoNegrito};
    for (int i = 0; i < 2; ++i) {
        const auto bytes = VerRecurso(nomes[i]);
        if (!bytes) {
            throw EZelta(u"TLetrasGravadas: falta a fonte " + std::u16string(nomes[i]));
        }
        auto face = std::make_unique<TFace>();
        if (stbtt_InitFont(&face->Info, bytes->data(), stbtt_GetFontOffsetForIndex(bytes->data(), 0)) == 0) {
            throw EZelta(u"TLetrasGravadas: a fonte " + std::u16string(nomes[i]) + u" não se deixa ler");
        }
        const unsigned char* head = face->Info.data + face->Info.head;
        face->UnidadesPorEm = head[18] << 8 | head[19];
        int asc = 0;
        int desc = 0;
        int entre = 0;
        stbtt_GetFontVMetrics(&face->Info, &asc, &desc, &entre);
        face->Ascendente = asc;
        face->Descendente = -desc;
        FFaces[static_cast<std::size_t>(i)] = std::move(face);
    }
}

TLetrasGravadas::~TLetrasGravadas() = default;

// O avanço como o cairo o dá sem hinting: o do desenho da letra, em unidades dela, levado a 1 em
// (× 1/unidades por em) e depois ao tamanho (× em), por esta ordem, para que a soma de uma linha dê o mesmo até ao
// último bit e arredonde para o mesmo lado.
double TLetrasGravadas::AvancoDoCarater(TFace& face, char32_t c, std::int32_t emPx) {
    const std::uint64_t chave = static_cast<std::uint64_t>(emPx) << 32 | c;
    if (const auto it = face.Avancos.find(chave); it != face.Avancos.end()) {
        return it->second;
    }
    int avanco = 0;
    int apoio = 0;
    stbtt_GetGlyphHMetrics(&face.Info, stbtt_FindGlyphIndex(&face.Info, static_cast<int>(c)), &avanco, &apoio);
    const double r = emPx * (avanco * (1.0 / static_cast<double>(face.UnidadesPorEm)));
    face.Avancos.emplace(chave, r);
    return r;
}

double TLetrasGravadas::Avanco(std::u16string_view texto, bool negrito, std::int32_t emPx) {
    TFace& face = *FFaces[negrito ? 1 : 0];
    double x = 0;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        char32_t c = texto[i];
        if (detalhe::PrimeiraDoPar(texto[i]) && i + 1 < texto.size() && detalhe::SegundaDoPar(texto[i + 1])) {
            c = 0x10000 + ((c - 0xD800) << 10) + (texto[++i] - 0xDC00);
        } else if (detalhe::Substituto(texto[i])) {
            c = 0xFFFD; // como o UTF-8 que o cairo recebe
        }
        x += AvancoDoCarater(face, c, emPx);
    }
    return x;
}

std::int32_t TLetrasGravadas::Ascendente(bool negrito, std::int32_t emPx) const {
    const TFace& f = *FFaces[negrito ? 1 : 0];
    return Arredondar(f.Ascendente / static_cast<double>(f.UnidadesPorEm) * emPx);
}

std::int32_t TLetrasGravadas::Descendente(bool negrito, std::int32_t emPx) const {
    const TFace& f = *FFaces[negrito ? 1 : 0];
    return Arredondar(f.Descendente / static_cast<double>(f.UnidadesPorEm) * emPx);
}

TCanvasGravado::TCanvasGravado(TLetrasGravadas& ALetras, double ALarguraMm, double AAlturaMm)
    : FLetras(ALetras), FLarguraMm(ALarguraMm), FAlturaMm(AAlturaMm) {}

std::int32_t TCanvasGravado::Px(double mm) const { return MmParaPx(mm, Dpi); }

int TCanvasGravado::IndiceDaLetra(bool negrito) const {
    return static_cast<int>(FLetras.Fonte()) * 2 + (negrito ? 1 : 0);
}

void TCanvasGravado::Numero(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.4f", v);
    std::string s(b);
    // Sem zeros inúteis: as páginas de uma grelha grande têm milhares de números.
    while (s.back() == '0') {
        s.pop_back();
    }
    if (s.back() == '.') {
        s.pop_back();
    }
    if (s == "-0") {
        s = "0";
    }
    FOps += s;
}

void TCanvasGravado::Unidades(std::int32_t px) { Numero(px * 72.0 / Dpi); }

void TCanvasGravado::Separador() {
    if (!FOps.empty()) {
        FOps += ',';
    }
}

namespace {

void TextoJson(std::string& saida, std::u16string_view texto) {
    saida += '"';
    for (const char c : ParaUtf8(texto)) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            saida += '\\';
            saida += c;
        } else if (u < 0x20) {
            char b[8];
            std::snprintf(b, sizeof b, "\\u%04x", u);
            saida += b;
        } else {
            saida += c;
        }
    }
    saida += '"';
}

} // namespace

void TCanvasGravado::Linha(double x1, double y1, double x2, double y2, double AEspessuraPt, int ACinza) {
    if (ACinza == -1) {
        return;
    }
    Separador();
    FOps += "[\"L\",";
    for (const double v : {x1, y1, x2, y2}) {
        Unidades(Px(v));
        FOps += ',';
    }
    Unidades(CanetaPx(AEspessuraPt, Dpi));
    FOps += ',' + std::to_string(ACinza) + ']';
}

void TCanvasGravado::Rectangulo(double x, double y, double ALargura, double AAltura, double AEspessuraPt, int AContorno,
                                int APreenchimento) {
    const auto [x1, y1, x2, y2] = RectanguloPx(x, y, ALargura, AAltura, Dpi);
    // Sem contorno, a última coluna e a última linha também se pintam, como no PDF: barras finas não desaparecem.
    const std::int32_t mais = AContorno == -1 && APreenchimento != -1 ? 1 : 0;
    Separador();
    FOps += "[\"R\",";
    for (const std::int32_t v : {x1, y1, x2 + mais - x1, y2 + mais - y1, CanetaPx(AEspessuraPt, Dpi)}) {
        Unidades(v);
        FOps += ',';
    }
    FOps += std::to_string(AContorno) + ',' + std::to_string(APreenchimento) + ']';
}

void TCanvasGravado::Poligono(std::span<const TPontoMm> APontos, double AEspessuraPt, int AContorno,
                              int APreenchimento) {
    if (APontos.empty()) {
        return;
    }
    Separador();
    FOps += "[\"P\",[";
    for (std::size_t i = 0; i < APontos.size(); ++i) {
        FOps += i == 0 ? "" : ",";
        Unidades(Px(APontos[i].X));
        FOps += ',';
        Unidades(Px(APontos[i].Y));
    }
    FOps += "],";
    Unidades(CanetaPx(AEspessuraPt, Dpi));
    FOps += ',' + std::to_string(AContorno) + ',' + std::to_string(APreenchimento) + ']';
}

void TCanvasGravado::ContornoCapsula(double x1, double y1, double x2, double y2, double ARaio, double AEspessuraPt,
                                     int ACinza, bool ATracejado) {
    if (ACinza == -1) {
        return;
    }
    // Centros e raio sem arredondar, como os arcos do PDF.
    Separador();
    FOps += "[\"C\",";
    for (const double v : {x1, y1, x2, y2, ARaio}) {
        Numero(MmParaPt(v));
        FOps += ',';
    }
    Unidades(CanetaPx(AEspessuraPt, Dpi));
    FOps += ',' + std::to_string(ACinza) + ',';
    const TTracejado t = ATracejado ? TracejadoDaCapsula(ARaio) : TTracejado{};
    Numero(MmParaPt(t.Traco));
    FOps += ',';
    Numero(MmParaPt(t.Intervalo));
    FOps += ']';
}

std::int32_t TCanvasGravado::LarguraPx(std::u16string_view texto, std::int32_t emPx, bool negrito) {
    return Arredondar(FLetras.Avanco(texto, negrito, emPx));
}

void TCanvasGravado::FimDoTexto(std::u16string_view texto, std::int32_t em, bool negrito, int cinza) {
    FOps += ',';
    TextoJson(FOps, texto);
    FOps += ',';
    Unidades(em);
    FOps += ',' + std::to_string(IndiceDaLetra(negrito)) + ',' + std::to_string(cinza) + ']';
}

void TCanvasGravado::Texto(double x, double y, std::u16string_view ATexto, double ATamanhoPt, bool ANegrito, int ACinza,
                           TAlinhamento AAlinhamento) {
    if (ATexto.empty() || ACinza == -1) {
        return;
    }
    const std::int32_t em = EmPx(ATamanhoPt, Dpi);
    const std::int32_t x0 = InicioAlinhado(Px(x), LarguraPx(ATexto, em, ANegrito), AAlinhamento);
    const std::int32_t base = Px(y) + FLetras.Ascendente(ANegrito, em);
    Separador();
    FOps += "[\"T\",";
    Unidades(x0);
    FOps += ',';
    Unidades(base);
    FimDoTexto(ATexto, em, ANegrito, ACinza);
}

void TCanvasGravado::TextoVertical(double x, double y, std::u16string_view ATexto, double ATamanhoPt, bool ANegrito,
                                   int ACinza, TAlinhamento AAlinhamento) {
    if (ATexto.empty() || ACinza == -1) {
        return;
    }
    // A linha de base fica ao meio da caixa da linha menos metade da diferença entre o ascendente e o descendente.
    const std::int32_t em = EmPx(ATamanhoPt, Dpi);
    const std::int32_t y0 = InicioAlinhado(Px(y), LarguraPx(ATexto, em, ANegrito), AAlinhamento);
    const double base = Px(x) - (FLetras.Ascendente(ANegrito, em) - FLetras.Descendente(ANegrito, em)) / 2.0;
    Separador();
    FOps += "[\"V\",";
    Numero(base * 72.0 / Dpi);
    FOps += ',';
    Unidades(y0);
    FimDoTexto(ATexto, em, ANegrito, ACinza);
}

double TCanvasGravado::LarguraTexto(std::u16string_view ATexto, double ATamanhoPt, bool ANegrito) {
    if (ATexto.empty()) {
        return 0;
    }
    return LarguraPx(ATexto, EmPx(ATamanhoPt, Dpi), ANegrito) / Dpi * 25.4;
}

double TCanvasGravado::AlturaTexto(double ATamanhoPt) {
    const std::int32_t em = EmPx(ATamanhoPt, Dpi);
    return (FLetras.Ascendente(false, em) + FLetras.Descendente(false, em)) / Dpi * 25.4;
}

void TCanvasGravado::Imagem(double x, double y, double ALargura, double AAltura, std::u16string_view ANome) {
    const auto [x1, y1, x2, y2] = RectanguloPx(x, y, ALargura, AAltura, Dpi);
    if (x2 <= x1 || y2 <= y1) {
        return;
    }
    Separador();
    FOps += "[\"I\",";
    for (const std::int32_t v : {x1, y1, x2 - x1, y2 - y1}) {
        Unidades(v);
        FOps += ',';
    }
    TextoJson(FOps, ANome);
    FOps += ']';
}

void TCanvasGravado::Fundo(double x, double y, double ALargura, double AAltura, const TCorRgb& ACor) {
    const auto [x1, y1, x2, y2] = RectanguloPx(x, y, ALargura, AAltura, Dpi);
    Separador();
    FOps += "[\"F\",";
    for (const std::int32_t v : {x1, y1, x2 - x1, y2 - y1}) {
        Unidades(v);
        FOps += ',';
    }
    const auto canal = [](double c) { return std::to_string(std::lround(c * 255)); };
    FOps += canal(ACor.R) + ',' + canal(ACor.G) + ',' + canal(ACor.B) + ']';
}

std::string TCanvasGravado::Json() const {
    std::string r = "{\"largura\":";
    char b[32];
    std::snprintf(b, sizeof b, "%.4f", MmParaPt(FLarguraMm));
    r += b;
    r += ",\"altura\":";
    std::snprintf(b, sizeof b, "%.4f", MmParaPt(FAlturaMm));
    r += b;
    r += ",\"ops\":[";
    r += FOps;
    r += "]}";
    return r;
}

} // namespace zelta
