// A página sobre um QPainter, para a pré-visualização: desenha com a letra embutida do livro, nas unidades e com
// os arredondamentos do PDF, e mede com o medidor do PDF para a composição decidir o mesmo.
#pragma once

#include "layout/Canvas.hpp"
#include "print/Formato.hpp"

#include <QGlyphRun>
#include <QRawFont>

#include <map>
#include <memory>
#include <utility>

class QPainter;

namespace zelta {

class TCanvasQt final : public ICanvasPagina {
public:
    // Não é dono do pintor, que tem de estar numa página de tamanho real à escala pxPorMm; medidor mede na mesma
    // letra fonte.
    TCanvasQt(QPainter& pintor, double pxPorMm, std::shared_ptr<ICanvasPagina> medidor,
              TFonteLivro fonte = TFonteLivro::flLiberation);
    ~TCanvasQt() override;
    TCanvasQt(const TCanvasQt&) = delete;
    TCanvasQt& operator=(const TCanvasQt&) = delete;

    void Linha(double x1, double y1, double x2, double y2, double AEspessuraPt, int ACinza) override;
    void Rectangulo(double x, double y, double ALargura, double AAltura, double AEspessuraPt, int AContorno,
                    int APreenchimento) override;
    void Poligono(std::span<const TPontoMm> APontos, double AEspessuraPt, int AContorno, int APreenchimento) override;
    void Texto(double x, double y, std::u16string_view ATexto, double ATamanhoPt, bool ANegrito, int ACinza,
               TAlinhamento AAlinhamento) override;
    void TextoVertical(double x, double y, std::u16string_view ATexto, double ATamanhoPt, bool ANegrito, int ACinza,
                       TAlinhamento AAlinhamento) override;
    double LarguraTexto(std::u16string_view ATexto, double ATamanhoPt, bool ANegrito) override;
    double AlturaTexto(double ATamanhoPt) override;
    void Imagem(double x, double y, double ALargura, double AAltura, std::u16string_view ANome) override;
    void Fundo(double x, double y, double ALargura, double AAltura, const TCorRgb& ACor) override;
    // O polígono de sempre; tracejado, com uma caneta aos traços do PDF.
    void ContornoCapsula(double x1, double y1, double x2, double y2, double ARaio, double AEspessuraPt, int ACinza,
                         bool ATracejado) override;

private:
    std::int32_t Px(double mm) const { return MmParaPx(mm, Dpi); }
    void Pintar(double espessuraPt, int contorno, int preenchimento, bool juntasRedondas);
    // Os glifos do texto na letra deste tamanho, postos a partir de X 0 na linha de base com os avanços sem
    // hinting, somados como o cairo os soma; e a subida da letra em unidades inteiras.
    QGlyphRun Glifos(std::u16string_view texto, double tamanhoPt, bool negrito, double& subida);

    // As unidades do PDF: desenha-se a 300 por polegada e o pintor escala para o ecrã.
    static constexpr double Dpi = 300;
    QPainter& FPintor;
    std::shared_ptr<ICanvasPagina> FMedidor;
    QRawFont FLetras[2];                          // a normal e o negrito, abertos dos bytes embutidos
    std::pair<double, double> FSubidaEDescida[2]; // em em
    std::map<std::pair<bool, int>, QRawFont> FEscaladas;
};

} // namespace zelta
