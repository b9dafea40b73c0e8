// O diálogo "Palavras próprias": a lista da semana escrita à mão, com as contagens e as linhas recusadas a cada
// tecla, para a usar neste livro ou a guardar como tema.
#pragma once

#include "app/Dialogos.hpp"
#include "themes/LeituraTema.hpp"

#include <QDialog>

#include <string>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace zelta {

class TDialogoLista final : public QDialog {
public:
    TDialogoLista(const std::u16string& texto, std::vector<std::u16string> grupos, QWidget* pai = nullptr);

    // O que o utilizador escolheu; alCancelar enquanto o diálogo não fechou por "Usar" ou "Guardar como tema…".
    const TListaEscrita& Resultado() const { return FResultado; }

private:
    void Reler();
    void Usar();
    void GuardarComoTema();
    std::u16string Texto() const;

    std::vector<std::u16string> FGrupos;
    TListaEscrita FResultado;
    QPlainTextEdit* EditLista = nullptr;
    QLabel* LabelContagem = nullptr;
    QLabel* LabelRecusas = nullptr;
    QPushButton* BitBtnUsar = nullptr;
    QPushButton* BitBtnGuardarTema = nullptr;
    QPushButton* BitBtnCancelarLista = nullptr;
};

// A linha das contagens de uma lista lida: «15 palavras aceites, 1 rejeitada.»
std::u16string ContagemDaLista(const TRelatorioTema& relatorio);

} // namespace zelta
