// Uma página gravada em operações de desenho, para a página do navegador as repetir num PDF e num canvas: as
// mesmas posições inteiras a 300 por polegada que o TCanvasCairo usa, e as letras medidas nos mesmos ficheiros
// embutidos, com os mesmos arredondamentos, para que a composição tome as mesmas decisões de tamanho e de quebra.
// As medidas saem em pontos do PDF a partir do canto superior esquerdo; o texto já alinhado, na linha de base.
#pragma once

#include "layout/Canvas.hpp"
#include "print/Formato.hpp"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zelta {

// As duas letras (normal e negrito) de uma letra do livro, lidas dos recursos embutidos, com os avanços e a
// caixa da linha como o cairo sobre o FreeType os dá sem hinting.
class TLetrasGravadas {
public:
    explicit TLetrasGravadas(TFonteLivro fonte);
    ~TLetrasGravadas();
    TLetrasGravadas(const TLetrasGravadas&) = delete;
    TLetrasGravadas& operator=(const TLetrasGravadas&) = delete;

    TFonteLivro Fonte() const { return FFonte; }
    // O avanço do texto num em de emPx unidades, sem arredondar: a soma pela ordem, como o cairo a faz.
    double Avanco(std::u16string_view texto, bool negrito, std::int32_t emPx);
    std::int32_t Ascendente(bool negrito, std::int32_t emPx) const;
    std::int32_t Descendente(bool negrito, std::int32_t emPx) const;

private:
    struct TFace;
    double AvancoDoCarater(TFace& face, char32_t c, std::int32_t emPx);

    TFonteLivro FFonte;
    std::array<std::unique_ptr<TFace>, 2> FFaces;
};

class TCanvasGravado final : public ICanvasPagina {
public:
    TCanvasGravado(TLetrasGravadas& ALetras, double ALarguraMm, double AAlturaMm);

    void Linha(double x1, double y1, double x2, double y2, double AEspessuraPt, int ACinza) override;
    void Rectangulo(double x, double y, double ALargura, double AAltura, double AEspessuraPt, int AContorno,
                    int APreenchimento) override;
    void Poligono(std::span<const TPontoMm> APontos, double AEspessuraPt, int AContorno, int APreenchimento) override;
    void ContornoCapsula(double x1, double y1, double x2, double y2, double ARaio, double AEspessuraPt, int ACinza,
                         bool ATracejado) override;
    void Texto(double x, double y, std::u16string_view ATexto, double ATamanhoPt, bool ANegrito, int ACinza,
               TAlinhamento AAlinhamento) override;
    void TextoVertical(double x, double y, std::u16string_view ATexto, double ATamanhoPt, bool ANegrito, int ACinza,
                       TAlinhamento AAlinhamento) override;
    double LarguraTexto(std::u16string_view ATexto, double ATamanhoPt, bool ANegrito) override;
    double AlturaTexto(double ATamanhoPt) override;
    void Imagem(double x, double y, double ALargura, double AAltura, std::u16string_view ANome) override;
    void Fundo(double x, double y, double ALargura, double AAltura, const TCorRgb& ACor) override;

    // {"largura":pt,"altura":pt,"ops":[…]}
    std::string Json() const;

private:
    std::int32_t Px(double mm) const;
    std::int32_t LarguraPx(std::u16string_view texto, std::int32_t emPx, bool negrito);
    int IndiceDaLetra(bool negrito) const;
    void Numero(double v);
    void Unidades(std::int32_t px);
    void Separador();
    // O fim de uma operação de texto: o texto, o em, a letra e o cinzento.
    void FimDoTexto(std::u16string_view texto, std::int32_t em, bool negrito, int cinza);

    TLetrasGravadas& FLetras;
    double FLarguraMm;
    double FAlturaMm;
    std::string FOps;
};

} // namespace zelta
