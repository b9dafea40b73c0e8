// A pré-visualização de uma página do livro: a capa, as regras, o primeiro puzzle ou a primeira página de soluções,
// desenhada pela composição do PDF sobre um QPainter; ou, quando as opções não dão livro, a página vazia com a
// frase.
#pragma once

#include "book/Config.hpp"
#include "layout/Canvas.hpp"
#include "print/Formato.hpp"
#include "print/Plano.hpp"

#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zelta {

class TVistaPagina final : public QWidget {
public:
    explicit TVistaPagina(QWidget* pai = nullptr);

    // O livro a mostrar; substitui a frase de recusa. A página mostrada fica a do mesmo lugar, se o houver.
    void MostrarLivro(TDadosLivro livro);
    // Sem livro: a página vazia com a frase que diz porquê.
    void MostrarRecusa(const std::u16string& frase);
    bool TemLivro() const { return FLivro.has_value(); }
    const std::optional<TDadosLivro>& Livro() const { return FLivro; }
    const std::u16string& Recusa() const { return FRecusa; }

    // As páginas que se mostram, pela ordem do livro: capa, regras, o primeiro puzzle, as primeiras soluções.
    std::size_t NumPaginas() const { return FPaginas.size(); }
    std::size_t PaginaAtual() const { return FAtual; }
    void MostrarPagina(std::size_t indice);
    // O nome da página mostrada ("Capa", "Regras", "Puzzle 1", "Soluções"); vazio sem livro.
    std::u16string NomeDaPagina() const;
    // O tamanho da folha à escala real do ecrã.
    QSize TamanhoReal() const;

    // A página mostrada, desenhada de novo a pxPorMm píxeis por milímetro (branca se não há livro).
    QImage Desenhar(double pxPorMm) const;

    std::function<void()> AoClicar;

protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;

private:
    QRectF AreaDaPagina() const;
    // A folha do livro mostrado (A4 sem livro), com as medidas da página da direita.
    TGeometriaPagina Folha() const;
    void Refazer();

    std::shared_ptr<ICanvasPagina> FMedidor; // mede na letra do livro mostrado
    TFonteLivro FFonteDoMedidor = TFonteLivro::flLiberation;
    std::optional<TDadosLivro> FLivro;
    std::u16string FRecusa;
    std::vector<TDescPagina> FPlano;
    std::vector<std::size_t> FPaginas; // os índices, no plano, das páginas que se mostram
    std::size_t FAtual = 0;
    QImage FImagem; // a página à escala do ecrã, refeita só quando algo muda
};

} // namespace zelta
