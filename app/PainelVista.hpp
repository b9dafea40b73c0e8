// A coluna da pré-visualização: a página do livro, o folhear entre as páginas que se mostram, o tamanho real e um
// novo sorteio dos puzzles.
#pragma once

#include "book/Config.hpp"

#include <QWidget>

#include <functional>
#include <string>

class QLabel;
class QPushButton;
class QScrollArea;

namespace zelta {

class TVistaPagina;

class TPainelVista final : public QWidget {
public:
    explicit TPainelVista(QWidget* pai);

    void MostrarLivro(TDadosLivro livro);
    void MostrarRecusa(const std::u16string& frase);
    // "Novo sorteio" só faz sentido num livro novo: um livro aberto já tem os seus puzzles.
    void PermitirSorteio(bool permitir);
    TVistaPagina& Vista() const { return *FVista; }

    std::function<void()> AoSortear;

private:
    void Folhear(int passo);
    void DefinirTamanhoReal(bool real);
    void MostrarNavegacao();

    TVistaPagina* FVista;
    QScrollArea* FRolagem;
    QPushButton* FAnterior;
    QPushButton* FSeguinte;
    QLabel* FPagina;
    QPushButton* FTamanhoReal;
    QPushButton* FSorteio;
};

} // namespace zelta
