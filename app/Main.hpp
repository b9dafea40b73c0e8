// A janela única do programa: as opções do livro, a pré-visualização, as linhas de resumo e de estado, e os
// botões.
// A lógica fala com o ambiente só pela costura IDialogos, para se poder testar sem ninguém a clicar.
#pragma once

#include "app/Dialogos.hpp"
#include "app/PainelOpcoes.hpp"
#include "book/Config.hpp"
#include "book/Producao.hpp"
#include "book/Reimpressao.hpp"
#include "storage/GravacaoLivro.hpp"
#include "storage/LivroJson.hpp"
#include "themes/Catalogo.hpp"

#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QGridLayout;
class QVBoxLayout;

namespace zelta {

class TPainelOpcoes;
class TPainelVista;
struct TTemaLido;

// O que a janela está a fazer com "Gerar": nada, um livro a preparar-se ou a gravar (verificação, diálogos,
// gravação) ou a gerar os puzzles, a fase em que as opções ficam fechadas e "Cancelar" e o fecho pedem paragem.
enum class TTrabalho : std::uint8_t { tLivre, tAPreparar, tAGerar };
// O que se pediu ao livro em curso: nada, que pare, ou que pare e a janela feche.
enum class TParagem : std::uint8_t { paNenhuma, paCancelar, paFechar };

// A janela: as opções à esquerda (o painel), a pré-visualização do livro à direita (ou por baixo, num ecrã
// estreito), e entre elas o trabalho de "Gerar", o livro aberto e a importação.
class TFormMain final : public QWidget {
public:
    // A pasta dos temas vem de fora: o programa dá a de PastaDosTemas, os testes uma temporária.
    TFormMain(IDialogos& dialogos, std::filesystem::path pastaDosTemas, QWidget* pai = nullptr);
    ~TFormMain() override;

    void RecarregarTemas(const std::u16string& selecionar);
    void PreencherLivros(const std::u16string& selecionar);
    TLeituraOpcoes LerOpcoes() const;
    void OpcoesAlteradas();

    // De onde vem a semente de cada livro; por omissão, NovaSemente. Os testes fixam-na, e a pré-visualização
    // passa logo a usar uma semente dela.
    void DefinirFonteDeSementes(std::function<std::uint32_t()> fonte);
    // Põe a pré-visualização ao lado das opções ou por baixo delas, e a janela dentro da área disponível do ecrã.
    void AjustarAoEcra(const QRect& disponivel);
    // Refaz já a pré-visualização com as opções escritas (as mudanças pedem-no com um pequeno atraso).
    void AtualizarVista();
    // A semente do livro que a pré-visualização mostra e que "Gerar" usa.
    std::uint32_t Semente() const { return FSemente; }

    const TCatalogo& Catalogo() const { return FCatalogo; }
    bool Gerando() const { return FTrabalho == TTrabalho::tAGerar; }

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    void CriarControlos();
    QWidget* CriarMarca();
    QWidget* CriarEstado();
    QWidget* CriarBotoes();
    void DefinirDicas();
    void LigarEventos();
    void NovoSorteio();
    void Estado(const std::u16string& texto);
    void MostrarAnalise(const TLeituraOpcoes& leitura);

    // "Gerar" (MainGeracao).
    void GerarLivroPdf();
    TPassosLivro PassosDoLivro(std::int32_t numPuzzles);
    void DefinirGerando(bool gerando);
    void Progresso(std::int32_t indice, std::int32_t total, bool& cancelar);
    void MostrarResultado(const TResultadoLivro& r);
    void MostrarGravado(const std::u16string& frase, const std::filesystem::path& pdf, std::int32_t paginas);
    void MostrarErroDoLivro(const std::exception& e);
    TFicheirosDoLivro FicheirosDoLivro(const std::filesystem::path& pdf, const TConfigLivro& config,
                                       std::int32_t numTemas) const;
    void BitBtnCancelarClick();

    // O livro aberto (MainEdicao): "Abrir livro…" lê um livro gravado em JSON para "Gerar" o imprimir outra vez;
    // com um livro aberto, fecha-o.
    void BitBtnAbrirLivroClick();
    void ImprimirLivroAberto();
    TPedidoReimpressao PedidoDeReimpressao() const;
    void MostrarLivroAberto();
    TDadosLivro LivroAbertoAImprimir() const;
    std::u16string RecusaDoLivroAberto() const;
    std::u16string FraseDoLivroAberto() const;

    // "Importar" (MainImportacao).
    void BitBtnImportarClick();
    // Importa a origem para a pasta dos temas, pergunta antes de substituir e recarrega com o grupo dela escolhido;
    // falso quando nada se importou (desistência ou erro, já mostrado).
    bool ImportarDe(const std::filesystem::path& origem);
    // Pede o ficheiro da forma do utilizador; um ficheiro que não serve diz porquê e deixa a forma que estava.
    void EscolherFormaDoFicheiro();
    // Pede o ficheiro das mensagens (uma por linha); um ficheiro que não se lê ou sem frases diz porquê.
    void EscolherMensagensDoFicheiro();
    void MostrarRelatorioImportacao(const TTemaLido& lido);

    // "Palavras próprias…" (MainLista): a lista escrita à mão é o livro desta corrida, ou um tema importado.
    void PalavrasPropriasClick();
    void UsarLista(const std::u16string& texto);
    bool GuardarListaComoTema(const TListaEscrita& escrita);

    IDialogos& FDialogos;

    TCatalogo FCatalogo;
    // A memória da contagem dos pools, guardada entre as análises que cada mudança de opção pede.
    TTrabalhoDoPool FTrabalhoDoPool;
    std::function<std::uint32_t()> FNovaSemente;
    // A semente do livro à vista: tirada quando as opções dos puzzles mudam, ou com "Novo sorteio".
    std::uint32_t FSemente = 1;
    std::optional<TConfigLivro> FConfigDaSemente;
    QTimer FTemporizadorVista;
    std::filesystem::path FUltimoLivro;
    // O livro gravado que "Abrir livro…" leu: "Gerar" imprime-o em vez de fazer um novo.
    std::optional<TLivroLido> FLivroAberto;
    std::filesystem::path FFicheiroDoLivroAberto; // que nenhum destino da reimpressão pode substituir
    // A janela a mudar os seus próprios controlos: as mudanças que isso provoca não pedem outra análise.
    bool FAtualizando = false;
    TTrabalho FTrabalho = TTrabalho::tLivre;
    TParagem FParagem = TParagem::paNenhuma;
    std::int32_t FNumTemas = 0; // os temas da corrida em curso, para o assunto do PDF
    // O texto da lista própria em uso (ou de uma que não se conseguiu guardar), com que o diálogo volta a abrir.
    std::u16string FTextoDaLista;

    QGridLayout* FDisposicao = nullptr;
    QScrollArea* FRolagem = nullptr;
    QVBoxLayout* FConteudo = nullptr; // o que desliza: as opções e, num ecrã estreito, a pré-visualização
    QWidget* FColunaOpcoes = nullptr;
    TPainelOpcoes* FOpcoes = nullptr;
    TPainelVista* FVista = nullptr;
    QLabel* LabelResumo = nullptr;
    QLabel* LabelEstado = nullptr;
    QProgressBar* ProgressBarLote = nullptr;
    QPushButton* BitBtnAbrirPasta = nullptr;
    QPushButton* BitBtnAbrirLivro = nullptr;
    QPushButton* BitBtnImportar = nullptr;
    QPushButton* BitBtnGerar = nullptr;
    QPushButton* BitBtnCancelar = nullptr;
    QPushButton* BitBtnSair = nullptr;
};

// Os pedidos dos dois diálogos de ficheiros da janela.
TPedidoFicheiro PedidoGuardarPdf(const std::u16string& nomeProposto);
TPedidoFicheiro PedidoAbrirTema();
TPedidoFicheiro PedidoAbrirLivro();
TPedidoFicheiro PedidoAbrirForma();
TPedidoFicheiro PedidoAbrirMensagens();

// O texto da dica de "Importar".
QString DicaImportar();

} // namespace zelta
