// "Palavras próprias…": a lista escrita à mão passa a ser o livro desta corrida ("Usar"), como --palavras no
// zelta-livro, ou vira um tema da pasta ("Guardar como tema…") pelo caminho de "Importar".
#include "app/Main.hpp"

#include "app/Conversoes.hpp"
#include "app/PainelOpcoes.hpp"
#include "book/Opcoes.hpp"
#include "core/Ficheiros.hpp"
#include "core/Texto.hpp"
#include "themes/Biblioteca.hpp"
#include "themes/ListaPropria.hpp"

#include <QLabel>
#include <QTemporaryDir>

#include <cerrno>
#include <fstream>
#include <utility>

namespace zelta {

void TFormMain::PalavrasPropriasClick() {
    if (FTrabalho != TTrabalho::tLivre) {
        return;
    }
    const TListaEscrita escrita = FDialogos.EscreverLista(FTextoDaLista, GruposDosTemas(FCatalogo.Temas));
    if (escrita.Acao == TAcaoLista::alUsar) {
        UsarLista(escrita.Texto);
    } else if (escrita.Acao == TAcaoLista::alGuardar && !GuardarListaComoTema(escrita)) {
        // O que não se guardou volta ao diálogo da próxima vez, para não se escrever outra vez.
        FTextoDaLista = escrita.Texto;
    }
}

void TFormMain::UsarLista(const std::u16string& texto) {
    TTemaLido lido = LerListaPropria(NormalizarNfc(texto));
    if (lido.Tema.Palavras.empty()) {
        return;
    }
    FTextoDaLista = texto;
    FCatalogo.ListaPropria = std::move(lido.Tema);
    FOpcoes->DefinirPalavrasProprias(TextosDoTema(FCatalogo.ListaPropria));
    PreencherLivros(std::u16string(NomeDaListaPropria));
    // Primeiro os limites da lista, como em qualquer livro escolhido; depois o mínimo de letras e as palavras à
    // medida dela, como o zelta-livro faz quando não os dão.
    OpcoesAlteradas();
    FAtualizando = true;
    const std::vector<std::u16string> frases = FOpcoes->AjustarCamposALista(FCatalogo.ListaPropria);
    FAtualizando = false;
    OpcoesAlteradas();
    std::u16string estado = U16(LabelEstado->text());
    for (const std::u16string& frase : frases) {
        estado += estado.empty() ? frase : u"\n" + frase;
    }
    Estado(estado);
}

bool TFormMain::GuardarListaComoTema(const TListaEscrita& escrita) {
    const TTemaLido lido = LerListaPropria(NormalizarNfc(escrita.Texto));
    // Um ficheiro de tema como outro qualquer, numa pasta temporária, com o nome que a pasta dos temas vai ter.
    QTemporaryDir temporaria;
    if (!temporaria.isValid()) {
        FDialogos.Mensagem(TTipoMensagem::tmErro,
                           u"Não foi possível importar o tema.\r\n" + U16(temporaria.errorString()));
        return false;
    }
    const std::u16string nomeDoFicheiro = NomeBreveDoLivro(escrita.Nome, false);
    const std::filesystem::path origem =
        Caminho(temporaria.path()) / (ParaUtf8(nomeDoFicheiro.empty() ? u"Lista" : nomeDoFicheiro) + ".txt");
    {
        std::ofstream ficheiro(origem, std::ios::binary);
        // Um cabeçalho acaba no fim da linha: o nome e o grupo não podem trazer outra.
        ficheiro << ParaUtf8(u"# Tema: " + ControlosParaEspacos(escrita.Nome) + u"\r\n# Grupo: " +
                             ControlosParaEspacos(escrita.Grupo) + u"\r\n");
        for (const std::u16string& palavra : TextosDoTema(lido.Tema)) {
            ficheiro << ParaUtf8(palavra) << "\r\n";
        }
        if (!ficheiro.flush()) {
            FDialogos.Mensagem(TTipoMensagem::tmErro,
                               u"Não foi possível importar o tema.\r\n" + FraseFalhaGravar(origem, errno));
            return false;
        }
    }
    return ImportarDe(origem);
}

} // namespace zelta
