// O painel das opções: o grupo "Livro" e, por baixo, uma secção por tipo de opção ("Impressão" e "Autor"), com a
// leitura dos controlos e os limites que a janela lhes põe.
#pragma once

#include "book/Config.hpp"
#include "print/Formato.hpp"
#include "storage/FormaFicheiro.hpp"
#include "themes/Tema.hpp"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace zelta {

class TCampoNumero;
class TGrupoRadio;
struct TIntervalos;

struct TLeituraOpcoes {
    bool Ok = false;
    TConfigLivro Config;
    TOpcoesImpressao Impressao;
    TAutoria Autoria;
    std::u16string Mensagem;
};

// O que se grava além do PDF, e o que se faz depois.
struct TGravacaoPedida {
    bool Json = false;
    bool Capa = false;
    bool AbrirPdf = false;
    bool Imagens = false;
};

class TPainelOpcoes final : public QWidget {
public:
    explicit TPainelOpcoes(QWidget* pai);

    // As entradas do seletor; fica escolhida a primeira igual (sem caixa) à desejada, ou a primeira.
    void PreencherLivros(const std::vector<std::u16string>& entradas, const std::u16string& desejada);
    // O texto da entrada escolhida; vazio sem nenhuma.
    std::u16string LivroEscolhido() const;
    void DefinirIntervalo(TCampoNumero& campo, std::int32_t minimo, std::int32_t maximo);
    // Os valores por omissão de um livro novo, com os intervalos de partida.
    void PorOmissao();

    TLeituraOpcoes LerOpcoes() const;
    // A forma do utilizador lida de um ficheiro: fica escolhida, com o nome do ficheiro na lista.
    void DefinirFormaPropria(const TDesenhoDeForma& desenho, const std::u16string& nomeDoFicheiro);
    // Volta à forma que estava escolhida antes de se pedir um ficheiro (que não se escolheu ou não serviu).
    void DesfazerPedidoDeForma();
    TOpcoesImpressao LerImpressao() const;
    // Os campos do autor na forma em que o livro os guarda; sem autor, o ano não conta.
    TAutoria LerAutoria() const;
    void DefinirAutoria(const TAutoria& autoria);
    TGravacaoPedida LerGravacao() const;
    // O lado e a entrada do livro, quando ambos estão escolhidos: o que os limites dos campos pedem.
    std::optional<TConfigLivro> LadoEEntrada() const;
    std::u16string Titulo() const;
    void DefinirTitulo(const std::u16string& titulo);
    // As palavras da lista própria, que LerOpcoes põe no livro quando ele sai dela.
    void DefinirPalavrasProprias(std::vector<std::u16string> palavras) { FPalavrasProprias = std::move(palavras); }
    // O mínimo de letras e o máximo de palavras à medida da lista, a partir do que os campos têm: o utilizador
    // muda-os depois como quiser, e um puzzle se é uma ficha. Uma frase por campo de letras ou palavras que mudou.
    std::vector<std::u16string> AjustarCamposALista(const TTema& lista);

    // Os intervalos das opções escolhidas: um valor acima do máximo desce até ele, e um que a janela baixou volta
    // ao que o utilizador escolheu quando o intervalo o deixa outra vez. O número de puzzles só sobe quando o
    // mínimo muda. Com um nível, as direções, as letras e as palavras que ainda têm o que ele lá pôs passam às
    // que ele pede nestes limites; as que o utilizador mudou ficam.
    void AjustarCampos(const TIntervalos& limites);
    // Só se oferecem os lados que cabem; o escolhido fica, e a análise diz porquê.
    void OferecerLados(const std::function<bool(std::int32_t lado)>& cabe);
    // Desligado durante a corrida: as opções ficam fechadas.
    void DefinirEditavel(bool editavel);

    // Qualquer mudança de uma opção que a análise lê (o título e "Abrir PDF" não contam).
    std::function<void()> AoMudar;
    // As mensagens de um ficheiro, uma por puzzle: ficam escolhidas, com o nome do ficheiro na lista.
    void DefinirMensagens(std::vector<std::u16string> frases, const std::u16string& nomeDoFicheiro);
    void DesfazerPedidoDeMensagens();
    std::function<void()> AoPedirMensagens;
    // A escolha «Do ficheiro…» da forma: quem tem os diálogos pede o ficheiro e chama DefinirFormaPropria.
    std::function<void()> AoPedirFormaDoFicheiro;
    // O título mudou: só a capa da pré-visualização muda com ele.
    std::function<void()> AoMudarTitulo;
    // "Palavras próprias…": quem tem os diálogos pede a lista.
    std::function<void()> AoPedirLista;

private:
    // O valor que o utilizador escolheu para um campo que a janela pode baixar, e o último que a janela lá pôs.
    struct TEscolha {
        std::optional<std::int32_t> DoUtilizador;
        std::optional<std::int32_t> Posto;
    };
    // Os campos que o nível escolhido ainda decide.
    struct TSegueNivel {
        bool Modo = false;
        bool MinLetras = false;
        bool MaxLetras = false;
        bool Palavras = false;
        bool Todos() const { return Modo && MinLetras && MaxLetras && Palavras; }
    };
    void CriarGrupoLivro();
    void CriarImpressao();
    void CriarAutoria();
    void CriarMensagem();
    void LerMensagem(TConfigLivro& config) const;
    // Liga o campo da frase só para a frase, e o máximo de palavras só sem mensagem.
    void LigarCamposDaMensagem(int indice);
    void DefinirDicas();
    void DicasDosCampos(const TIntervalos& limites);
    void LigarEventos();
    void LerForma(TConfigLivro& config) const;
    void AjustarValor(TCampoNumero& campo, TEscolha& escolha);
    TDificuldade DificuldadeEscolhida() const;
    TSegueNivel CamposQueSeguemONivel() const;
    void SeguirONivel(const TIntervalos& limites, const TSegueNivel& segue);
    // Com a ficha e a lista própria, um puzzle.
    void UmaFolhaNaFicha();

    std::int32_t FMinPuzzlesAnterior = 1;
    TEscolha FEscolhaMaxLetras;
    TEscolha FEscolhaMinLetras;
    TEscolha FEscolhaPalavras;
    // O que o nível pôs nos campos da última vez; um nível acabado de escolher põe em todos.
    std::optional<TConfigLivro> FPedidoDoNivel;
    bool FNivelNovo = false;

    QGroupBox* GroupBoxLivro = nullptr;
    TGrupoRadio* RadioGroupTamanho = nullptr;
    TGrupoRadio* RadioGroupDirecoes = nullptr;
    TCampoNumero* EditMinLetras = nullptr;
    TCampoNumero* EditMaxLetras = nullptr;
    TCampoNumero* EditNumPalavras = nullptr;
    TCampoNumero* EditNumPuzzles = nullptr;
    QComboBox* ComboBoxDificuldade = nullptr;
    TCampoNumero* EditSecretas = nullptr;
    QLineEdit* EditTituloLivro = nullptr;
    QComboBox* ComboBoxLivro = nullptr;
    QCheckBox* CheckBoxAcentos = nullptr;
    QCheckBox* CheckBoxAbrirPDF = nullptr;
    QTabWidget* Seccoes = nullptr;
    QComboBox* ComboBoxFormato = nullptr;
    QCheckBox* CheckBoxEncadernar = nullptr;
    QCheckBox* CheckBoxLetraGrande = nullptr;
    QComboBox* ComboBoxLista = nullptr;
    QCheckBox* CheckBoxMinusculas = nullptr;
    QCheckBox* CheckBoxFicha = nullptr;
    QComboBox* ComboBoxGrafica = nullptr;
    QCheckBox* CheckBoxIndice = nullptr;
    QCheckBox* CheckBoxCapa = nullptr;
    QCheckBox* CheckBoxJson = nullptr;
    QCheckBox* CheckBoxImagens = nullptr;
    QLineEdit* EditAutor = nullptr;
    QLineEdit* EditEditora = nullptr;
    QLineEdit* EditIsbn = nullptr;
    QComboBox* ComboBoxLicenca = nullptr;
    TCampoNumero* EditAno = nullptr;
    QPlainTextEdit* EditSinopse = nullptr;
    QComboBox* ComboBoxCor = nullptr;
    QComboBox* ComboBoxFonte = nullptr;
    QComboBox* ComboBoxForma = nullptr;
    QComboBox* ComboBoxMensagem = nullptr;
    QLineEdit* EditMensagem = nullptr;
    std::vector<std::u16string> FMensagensDoFicheiro;
    int FMensagemAnterior = 0;
    std::optional<TDesenhoDeForma> FDesenhoProprio;
    int FFormaAnterior = 0;
    QPushButton* BitBtnPalavrasProprias = nullptr;
    std::vector<std::u16string> FPalavrasProprias;
};

} // namespace zelta
