// As opções do livro a partir dos argumentos, as mesmas para o zelta-livro e para quem lhe passa argumentos.
#include "cli/ConfigDoLivro.hpp"

#include "book/Dificuldade.hpp"
#include "book/FormaDoLivro.hpp"
#include "book/Opcoes.hpp"
#include "cli/Listagem.hpp"
#include "core/Erro.hpp"
#include "core/Random.hpp"
#include "core/Texto.hpp"
#include "storage/FormaFicheiro.hpp"
#include "themes/Importacao.hpp"
#include "themes/LeituraTema.hpp"
#include "themes/ListaPropria.hpp"
#include "themes/Mensagens.hpp"

namespace zelta::cli {

void Escrever(std::ostream& o, std::u16string_view linha) { o << ParaUtf8(TextoParaTerminal(linha)) << '\n'; }

namespace {

// A lista própria de --palavras ou de --palavras-de, com o relatório das linhas em stderr. Um ficheiro que não se
// lê é um erro; uma lista sem nenhuma palavra aceite, uma recusa.
TTema LerListaDada(const TArgumentos& a, const TAmbiente& amb) {
    TTemaLido lido;
    try {
        lido =
            a.ListaPropria ? LerListaPropria(*a.ListaPropria) : ComoListaPropria(LerTemaDeFicheiro(*a.ListaPropriaDe));
    } catch (const EZelta& e) {
        throw TFim{SaidaErro, u"Erro: " + e.Mensagem()};
    }
    for (const std::u16string& linha : LinhasDoRelatorio(lido.Relatorio)) {
        Escrever(amb.Erros, linha);
    }
    if (lido.Tema.Palavras.empty()) {
        throw TFim{SaidaRecusado, u"A lista não tem nenhuma palavra que sirva."};
    }
    return std::move(lido.Tema);
}

} // namespace

TConfigLivro ConfigDoLivro(const TArgumentos& a, TCatalogo& catalogo, const TAmbiente& amb, std::u16string& entrada) {
    const bool comListaPropria = a.ListaPropria || a.ListaPropriaDe;
    if (comListaPropria) {
        if (a.Livro) {
            throw TFim{SaidaErro,
                       u"As palavras dadas já são o livro: --palavras e --palavras-de não se juntam a --livro."};
        }
        catalogo.ListaPropria = LerListaDada(a, amb);
    }
    const std::vector<std::u16string> entradas = EntradasDoLivro(catalogo);
    if (comListaPropria) {
        entrada = NomeDaListaPropria;
    } else if (a.Livro) {
        const auto escolhida = EscolherEntrada(entradas, *a.Livro);
        if (!escolhida) {
            std::u16string m = u"Não há nenhum livro «" + *a.Livro + u"»; escolha um destes: ";
            for (std::size_t i = 0; i < entradas.size(); ++i) {
                m += (i == 0 ? u"" : u", ") + entradas[i];
            }
            m += u".";
            throw TFim{SaidaRecusado, m};
        }
        entrada = *escolhida;
    } else {
        entrada = entradas.front();
    }

    TConfigLivro c = ConfigPorOmissao();
    DefinirEntrada(c, entrada);
    CompletarTemas(catalogo, c.Grupo, c.Mix, amb.Interrompido);
    c.Lado = a.Lado.value_or(c.Lado);
    // O nível dá os valores por omissão das opções que nomeia; as dadas à parte vêm por cima.
    if (a.Dificuldade) {
        c.Dificuldade = *a.Dificuldade;
        c = OpcoesDaDificuldade(c);
    }
    c.Secretas = a.Secretas.value_or(c.Secretas);
    c.Modo = a.Modo.value_or(c.Modo);
    c.Forma = a.Forma.value_or(c.Forma);
    if (a.FormaFicheiro) {
        // Como o livro a reimprimir: um ficheiro que não se lê é um erro, uma forma que não serve é uma recusa.
        std::vector<std::uint8_t> bytes;
        try {
            bytes = LerFicheiroDeForma(*a.FormaFicheiro);
        } catch (const EZelta& e) {
            throw TFim{SaidaErro, u"Erro: " + e.Mensagem()};
        }
        try {
            c.Forma = FormaPropria;
            c.FormaPropria = FormaParaOLado(LerDesenhoDeForma(bytes), c.Lado);
        } catch (const EZelta& e) {
            throw TFim{SaidaRecusado, e.Mensagem()};
        }
    }
    if (a.Mensagem) {
        const bool proverbios = IguaisSemCaixaAscii(*a.Mensagem, u"auto");
        c.Mensagem = proverbios ? TModoMensagem::mmProverbios : TModoMensagem::mmFrase;
        // Uma frase vazia fica sem frases: a recusa pede a mensagem, em vez de contar zero letras.
        c.Frases = proverbios || a.Mensagem->empty() ? std::vector<std::u16string>{}
                                                     : std::vector<std::u16string>{*a.Mensagem};
    }
    if (a.Mensagens) {
        try {
            c.Frases = FrasesDoFicheiro(*a.Mensagens);
        } catch (const EZelta& e) {
            throw TFim{SaidaErro, u"Erro: " + e.Mensagem()};
        }
        c.Mensagem = TModoMensagem::mmFrases;
    }
    c = AjustarAosIntervalos(c, IntervalosDoLivro(c, TemasComDicionario(catalogo)));
    c.MaxLetras = a.MaxLetras.value_or(c.MaxLetras);
    c.MinLetras = a.MinLetras.value_or(c.MinLetras);
    c.NumPalavras = a.NumPalavras.value_or(c.NumPalavras);
    if (comListaPropria) {
        c.PalavrasProprias = TextosDoTema(catalogo.ListaPropria);
        for (const std::u16string& frase :
             AjustarALista(c, catalogo.ListaPropria, a.MinLetras.has_value(), a.NumPalavras.has_value())) {
            Escrever(amb.Erros, frase);
        }
    }
    // Uma ficha das palavras da aula é, por omissão, uma folha só.
    c.NumPuzzles = a.NumPuzzles.value_or(comListaPropria && a.Impressao.Ficha ? 1 : c.NumPuzzles);
    c.Acentos = a.Acentos;
    c.Titulo = a.Titulo;
    c.Semente = a.Semente ? *a.Semente : NovaSemente();
    return c;
}

TPedidoReimpressao PedidoDeReimpressao(const TArgumentos& a, const TAutoria& autoriaDoLivro) {
    TPedidoReimpressao pedido;
    if (a.TituloDado) {
        pedido.Titulo = a.Titulo;
    }
    if (a.ImpressaoDada) {
        pedido.Impressao = a.Impressao;
    }
    if (a.Autoria.Dada()) {
        pedido.Autoria = a.Autoria.Sobre(autoriaDoLivro);
    }
    return pedido;
}

} // namespace zelta::cli
