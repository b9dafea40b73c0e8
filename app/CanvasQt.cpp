// O canvas da pré-visualização: as mesmas regras de unidades, canetas e letra do canvas do PDF.
#include "app/CanvasQt.hpp"

#include "app/Conversoes.hpp"
#include "core/Recursos.hpp"
#include "layout/Grelhas.hpp"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtEndian>

#include <cmath>
#include <utility>
#include <vector>

namespace zelta {

namespace {

QColor Cinza(int cinza) { return QColor(cinza, cinza, cinza); }

// A letra aberta dos mesmos bytes embutidos que o PDF usa, sem hinting como no PDF. Pela família, o Qt podia
// escolher a letra do sistema com o mesmo nome, noutra versão e com outras medidas.
QRawFont LetraEmbutida(const char16_t* recurso) {
    const auto bytes = VerRecurso(recurso);
    if (!bytes) {
        return {};
    }
    // Os recursos vivem tanto como o programa: sem cópia.
    return QRawFont(
        QByteArray::fromRawData(reinterpret_cast<const char*>(bytes->data()), static_cast<qsizetype>(bytes->size())),
        100, QFont::PreferNoHinting);
}

// A subida e a descida da letra em em, como o cairo as conta: as da tabela hhea, que o FreeType lhe dá. O Qt
// prefere as da tabela OS/2, que nalgumas letras são outras: o texto sairia mais acima ou mais abaixo do que no PDF.
std::pair<double, double> SubidaEDescida(const QRawFont& letra) {
    const QByteArray hhea = letra.fontTable("hhea");
    if (hhea.size() < 8 || letra.unitsPerEm() <= 0) {
        return {letra.ascent() / letra.pixelSize(), letra.descent() / letra.pixelSize()};
    }
    // ascender e descender: inteiros de 16 bits com sinal, nos bytes 4 e 6.
    const auto ascendente = qFromBigEndian<qint16>(hhea.constData() + 4);
    const auto descendente = qFromBigEndian<qint16>(hhea.constData() + 6);
    return {ascendente / letra.unitsPerEm(), -descendente / letra.unitsPerEm()};
}

} // namespace

TCanvasQt::TCanvasQt(QPainter& pintor, double pxPorMm, std::shared_ptr<ICanvasPagina> medidor, TFonteLivro fonte)
    : FPintor(pintor), FMedidor(std::move(medidor)) {
    const TDadosFonte& dados = DadosFonte(fonte);
    FLetras[0] = LetraEmbutida(dados.RecursoNormal);
    FLetras[1] = LetraEmbutida(dados.RecursoNegrito);
    for (int i = 0; i < 2; ++i) {
        FSubidaEDescida[i] = SubidaEDescida(FLetras[i]);
    }
    FPintor.save();
    FPintor.setRenderHint(QPainter::Antialiasing);
    FPintor.setRenderHint(QPainter::TextAntialiasing);
    FPintor.setRenderHint(QPainter::SmoothPixmapTransform);
    const double escala = pxPorMm * 25.4 / Dpi;
    FPintor.scale(escala, escala);
}

// O pintor volta ao estado em que veio.
TCanvasQt::~TCanvasQt() { FPintor.restore(); }

void TCanvasQt::Pintar(double espessuraPt, int contorno, int preenchimento, bool juntasRedondas) {
    FPintor.setBrush(preenchimento == -1 ? QBrush(Qt::NoBrush) : QBrush(Cinza(preenchimento)));
    if (contorno == -1) {
        FPintor.setPen(Qt::NoPen);
    } else {
        FPintor.setPen(QPen(Cinza(contorno), CanetaPx(espessuraPt, Dpi), Qt::SolidLine, Qt::FlatCap,
                            juntasRedondas ? Qt::RoundJoin : Qt::MiterJoin));
    }
}

void TCanvasQt::Linha(double x1, double y1, double x2, double y2, double AEspessuraPt, int ACinza) {
    if (ACinza == -1) {
        return;
    }
    Pintar(AEspessuraPt, ACinza, -1, false);
    FPintor.drawLine(QPointF(Px(x1), Px(y1)), QPointF(Px(x2), Px(y2)));
}

void TCanvasQt::Rectangulo(double x, double y, double ALargura, double AAltura, double AEspessuraPt, int AContorno,
                           int APreenchimento) {
    const auto [x1, y1, x2, y2] = RectanguloPx(x, y, ALargura, AAltura, Dpi);
    if (AContorno == -1 && APreenchimento != -1) {
        // Como no PDF: sem contorno, a última coluna e a última linha também se pintam.
        FPintor.fillRect(QRectF(x1, y1, x2 + 1 - x1, y2 + 1 - y1), Cinza(APreenchimento));
        return;
    }
    Pintar(AEspessuraPt, AContorno, APreenchimento, false);
    FPintor.drawRect(QRectF(x1, y1, x2 - x1, y2 - y1));
}

void TCanvasQt::Fundo(double x, double y, double ALargura, double AAltura, const TCorRgb& ACor) {
    const auto [x1, y1, x2, y2] = RectanguloPx(x, y, ALargura, AAltura, Dpi);
    FPintor.fillRect(
        QRectF(x1, y1, x2 - x1, y2 - y1),
        QColor::fromRgbF(static_cast<float>(ACor.R), static_cast<float>(ACor.G), static_cast<float>(ACor.B)));
}

void TCanvasQt::Poligono(std::span<const TPontoMm> APontos, double AEspessuraPt, int AContorno, int APreenchimento) {
    if (APontos.empty()) {
        return;
    }
    QPolygonF poligono;
    for (const auto& p : APontos) {
        poligono << QPointF(Px(p.X), Px(p.Y));
    }
    Pintar(AEspessuraPt, AContorno, APreenchimento, true);
    FPintor.drawPolygon(poligono, Qt::OddEvenFill);
}

void TCanvasQt::ContornoCapsula(double x1, double y1, double x2, double y2, double ARaio, double AEspessuraPt,
                                int ACinza, bool ATracejado) {
    if (!ATracejado || ACinza == -1) {
        ICanvasPagina::ContornoCapsula(x1, y1, x2, y2, ARaio, AEspessuraPt, ACinza, ATracejado);
        return;
    }
    QPolygonF poligono;
    for (const auto& p : Capsula(x1, y1, x2, y2, ARaio, 12)) {
        poligono << QPointF(Px(p.X), Px(p.Y));
    }
    // O Qt conta os traços em larguras da caneta.
    const std::int32_t largura = CanetaPx(AEspessuraPt, Dpi);
    const TTracejado t = TracejadoDaCapsula(ARaio);
    QPen caneta(Cinza(ACinza), largura, Qt::CustomDashLine, Qt::FlatCap, Qt::RoundJoin);
    caneta.setDashPattern({t.Traco / 25.4 * Dpi / largura, t.Intervalo / 25.4 * Dpi / largura});
    FPintor.setPen(caneta);
    FPintor.setBrush(Qt::NoBrush);
    FPintor.drawPolygon(poligono, Qt::OddEvenFill);
}

QGlyphRun TCanvasQt::Glifos(std::u16string_view texto, double tamanhoPt, bool negrito, double& subida) {
    const int em = EmPx(tamanhoPt, Dpi);
    const auto chave = std::make_pair(negrito, em);
    auto it = FEscaladas.find(chave);
    if (it == FEscaladas.end()) {
        QRawFont escalada = FLetras[negrito ? 1 : 0];
        escalada.setPixelSize(em);
        it = FEscaladas.emplace(chave, escalada).first;
    }
    const QRawFont& letra = it->second;
    subida = std::nearbyint(FSubidaEDescida[negrito ? 1 : 0].first * em);
    const QList<quint32> indices = letra.glyphIndexesForString(QString::fromStdU16String(std::u16string(texto)));
    const QList<QPointF> avancos = letra.advancesForGlyphIndexes(indices, QRawFont::UseDesignMetrics);
    QList<QPointF> posicoes;
    posicoes.reserve(avancos.size());
    double x = 0;
    for (const QPointF& a : avancos) {
        posicoes.append(QPointF(x, 0));
        x += a.x();
    }
    QGlyphRun glifos;
    glifos.setRawFont(letra);
    glifos.setGlyphIndexes(indices);
    glifos.setPositions(posicoes);
    return glifos;
}

void TCanvasQt::Texto(double x, double y, std::u16string_view ATexto, double ATamanhoPt, bool ANegrito, int ACinza,
                      TAlinhamento AAlinhamento) {
    if (ATexto.empty() || ACinza == -1) {
        return;
    }
    // A largura vem do medidor, em unidades inteiras, para centrar e alinhar como o PDF.
    const std::int32_t w = Px(LarguraTexto(ATexto, ATamanhoPt, ANegrito));
    const std::int32_t x0 = InicioAlinhado(Px(x), w, AAlinhamento);
    double subida = 0;
    const QGlyphRun glifos = Glifos(ATexto, ATamanhoPt, ANegrito, subida);
    FPintor.setPen(Cinza(ACinza));
    FPintor.drawGlyphRun(QPointF(x0, Px(y) + subida), glifos);
}

void TCanvasQt::TextoVertical(double x, double y, std::u16string_view ATexto, double ATamanhoPt, bool ANegrito,
                              int ACinza, TAlinhamento AAlinhamento) {
    if (ATexto.empty() || ACinza == -1) {
        return;
    }
    // O texto deitado num referencial rodado: o X deitado corre ao longo do Y da página.
    const std::int32_t w = Px(LarguraTexto(ATexto, ATamanhoPt, ANegrito));
    const std::int32_t y0 = InicioAlinhado(Px(y), w, AAlinhamento);
    double subida = 0;
    const QGlyphRun glifos = Glifos(ATexto, ATamanhoPt, ANegrito, subida);
    const double descida = std::nearbyint(FSubidaEDescida[ANegrito ? 1 : 0].second * EmPx(ATamanhoPt, Dpi));
    FPintor.save();
    FPintor.translate(Px(x) - (subida - descida) / 2, y0);
    FPintor.rotate(90);
    FPintor.setPen(Cinza(ACinza));
    FPintor.drawGlyphRun(QPointF(0, 0), glifos);
    FPintor.restore();
}

double TCanvasQt::LarguraTexto(std::u16string_view ATexto, double ATamanhoPt, bool ANegrito) {
    return FMedidor->LarguraTexto(ATexto, ATamanhoPt, ANegrito);
}

double TCanvasQt::AlturaTexto(double ATamanhoPt) { return FMedidor->AlturaTexto(ATamanhoPt); }

void TCanvasQt::Imagem(double x, double y, double ALargura, double AAltura, std::u16string_view ANome) {
    const auto bytes = VerRecurso(ANome);
    if (!bytes) {
        return;
    }
    QImage imagem;
    imagem.loadFromData(bytes->data(), static_cast<int>(bytes->size()));
    // Assente sobre branco, como no PDF: o transparente nunca mostra o que está por baixo.
    QImage sobreBranco(imagem.size(), QImage::Format_RGB32);
    sobreBranco.fill(Qt::white);
    QPainter(&sobreBranco).drawImage(0, 0, imagem);
    const auto [x1, y1, x2, y2] = RectanguloPx(x, y, ALargura, AAltura, Dpi);
    FPintor.drawImage(QRectF(x1, y1, x2 - x1, y2 - y1), sobreBranco);
}

} // namespace zelta
