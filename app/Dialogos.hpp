// A costura entre a janela e o que ela pede ao ambiente: caixas de mensagem, diálogos de ficheiro, a lista de
// palavras escrita à mão e abrir um ficheiro com a aplicação predefinida. Os testes trocam-na por uma versão com
// guião.
#pragma once

#include <QString>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace zelta {

enum class TTipoMensagem { tmInformacao, tmAviso, tmErro };

// O que o utilizador fez no diálogo das palavras próprias: desistiu, usou a lista neste livro, ou guardou-a como
// tema com o nome e o grupo que deu.
enum class TAcaoLista : std::uint8_t { alCancelar, alUsar, alGuardar };

struct TListaEscrita {
    TAcaoLista Acao = TAcaoLista::alCancelar;
    std::u16string Texto; // tal como se escreveu, com as linhas recusadas
    std::u16string Nome;  // o nome e o grupo do tema, só ao guardar
    std::u16string Grupo;
};

struct TPedidoFicheiro {
    std::u16string Titulo;
    std::vector<std::u16string> Filtros; // "Descrição (*.ext)", o primeiro é o escolhido
    std::u16string ExtensaoPorOmissao;   // sem ponto; vazia quando não há
    std::u16string NomeProposto;
    bool PerguntarSubstituir = false; // só faz sentido ao guardar
};

class IDialogos {
public:
    virtual ~IDialogos() = default;
    // Caixa com o botão OK.
    virtual void Mensagem(TTipoMensagem tipo, const std::u16string& texto) = 0;
    // Pergunta com Sim e Não; verdadeiro só com Sim.
    virtual bool Confirmar(const std::u16string& texto) = 0;
    // Caminho escolhido, ou nada quando o utilizador desiste.
    virtual std::optional<std::filesystem::path> EscolherParaAbrir(const TPedidoFicheiro& pedido) = 0;
    virtual std::optional<std::filesystem::path> EscolherParaGuardar(const TPedidoFicheiro& pedido) = 0;
    // Falso quando não há programa que o abra; o ficheiro gravado fica na mesma.
    virtual bool AbrirComAplicacaoPredefinida(const std::filesystem::path& caminho) = 0;
    // A lista escrita à mão, a partir do texto dado; os grupos são os que se oferecem para o tema.
    virtual TListaEscrita EscreverLista(const std::u16string& texto, const std::vector<std::u16string>& grupos) = 0;
};

// A implementação com Qt: QMessageBox, o diálogo de ficheiros do próprio Qt, TDialogoLista e QDesktopServices.
class TDialogosQt final : public IDialogos {
public:
    void DefinirJanela(QWidget* janela) { FJanela = janela; }

    void Mensagem(TTipoMensagem tipo, const std::u16string& texto) override;
    bool Confirmar(const std::u16string& texto) override;
    std::optional<std::filesystem::path> EscolherParaAbrir(const TPedidoFicheiro& pedido) override;
    std::optional<std::filesystem::path> EscolherParaGuardar(const TPedidoFicheiro& pedido) override;
    bool AbrirComAplicacaoPredefinida(const std::filesystem::path& caminho) override;
    TListaEscrita EscreverLista(const std::u16string& texto, const std::vector<std::u16string>& grupos) override;

private:
    QWidget* FJanela = nullptr;
    // A última pasta de cada diálogo, só enquanto o programa corre.
    QString FPastaAbrir;
    QString FPastaGuardar;
};

} // namespace zelta
