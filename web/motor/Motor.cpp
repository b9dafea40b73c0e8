// As funções que a página do navegador chama, em JSON: o catálogo, a análise das opções, o livro, a reimpressão de
// um livro gravado, o desenho de cada página e a leitura de um ficheiro de palavras. O pedido da página são as
// opções do zelta-livro pelos nomes longos; passa pelo mesmo leitor de argumentos e pelas mesmas regras das opções,
// e o livro sai pela mesma produção, com o JSON que o zelta-livro --json grava.
#include "book/Dificuldade.hpp"
#include "book/Opcoes.hpp"
#include "book/Producao.hpp"
#include "book/Reimpressao.hpp"
#include "cli/Argumentos.hpp"
#include "cli/ConfigDoLivro.hpp"
#include "core/Erro.hpp"
#include "core/Recursos.hpp"
#include "core/Texto.hpp"
#include "layout/Capa.hpp"
#include "layout/Paginas.hpp"
#include "print/Autoria.hpp"
#include "storage/LivroJson.hpp"
#include "themes/Catalogo.hpp"
#include "themes/Importacao.hpp"
#include "themes/LeituraTema.hpp"
#include "themes/ListaPropria.hpp"
#include "web/motor/CanvasGravado.hpp"

#include <emscripten.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <memory>
#include <new>
#include <optional>
#include <sstream>

EM_JS(void, zelta_js_progresso, (int feitos, int total), {
    if (Module.zeltaProgresso) {
        Module.zeltaProgresso(feitos, total);
    }
});

namespace zelta::web {

namespace {

using nlohmann::json;
using namespace zelta::cli;

// Não há pasta de temas no navegador: só os temas embutidos.
const std::filesystem::path PastaSemTemas = "/zelta/sem-temas";

std::string Utf8(std::u16string_view s) { return ParaUtf8(s); }

// O catálogo embutido, lido uma vez; cada pedido trabalha numa cópia, porque as opções lhe juntam a lista própria.
const TCatalogo& CatalogoBase() {
    static const TCatalogo catalogo = CarregarCatalogo(PastaSemTemas);
    return catalogo;
}

// O pedido da página como a linha de comando do zelta-livro: cada chave é uma opção longa; falso, texto vazio e
// ano 0 são a omissão. As palavras próprias vão em --palavras, como na linha de comando.
std::vector<std::string> ArgumentosDoPedido(const json& pedido) {
    std::vector<std::string> args;
    if (!pedido.is_object()) {
        throw EArgumentos("O pedido não é um objeto JSON.", 1);
    }
    const bool proprias = pedido.contains("palavrasProprias") && pedido["palavrasProprias"].is_string() &&
                          !pedido["palavrasProprias"].get<std::string>().empty();
    for (const auto& [chave, valor] : pedido.items()) {
        if (chave == "palavrasProprias" || (proprias && chave == "palavras")) {
            continue;
        }
        if (valor.is_boolean()) {
            if (valor.get<bool>()) {
                args.push_back("--" + chave);
            }
        } else if (valor.is_string()) {
            if (!valor.get<std::string>().empty()) {
                args.push_back("--" + chave);
                args.push_back(valor.get<std::string>());
            }
        } else if (valor.is_number()) {
            if (!(chave == "ano" && valor == 0)) {
                args.push_back("--" + chave);
                args.push_back(valor.dump());
            }
        } else if (!valor.is_null()) {
            throw EArgumentos("A opção «" + chave + "» não tem um valor que se leia.", 1);
        }
    }
    if (proprias) {
        args.push_back("--palavras");
        args.push_back(pedido["palavrasProprias"].get<std::string>());
    }
    return args;
}

std::vector<std::string> Linhas(const std::string& texto) {
    std::vector<std::string> r;
    std::istringstream s(texto);
    for (std::string linha; std::getline(s, linha);) {
        if (!linha.empty()) {
            r.push_back(linha);
        }
    }
    return r;
}

const char* NomeDoFim(TFimLivro fim) {
    switch (fim) {
    case TFimLivro::fmRecusado:
        return "recusado";
    case TFimLivro::fmDesistiu:
        return "desistiu";
    case TFimLivro::fmSemDestino:
        return "semDestino";
    case TFimLivro::fmCancelado:
        return "cancelado";
    case TFimLivro::fmSemPuzzles:
        return "semPuzzles";
    case TFimLivro::fmGravado:
        return "gravado";
    }
    return "recusado";
}

// O último livro feito ou reimpresso, para desenhar as suas páginas e a sua capa a pedido.
struct TUltimoLivro {
    std::unique_ptr<TDadosLivro> Livro;
    std::unique_ptr<TCompositorLivro> Compositor;
    std::unique_ptr<TLetrasGravadas> Letras;
    double LarguraMm = 0;
    double AlturaMm = 0;
};
TUltimoLivro Ultimo;

// A resposta da última chamada: vale até à seguinte.
std::string Resposta;

const char* Responder(const json& r) {
    Resposta = r.dump();
    return Resposta.c_str();
}

// Um fim sem livro (recusado ou erro), com a frase que a página mostra.
json SemLivro(std::string_view fim, std::string mensagem, json avisos = json::array()) {
    return {
        {"fim", fim}, {"mensagem", std::move(mensagem)}, {"paginas", 0}, {"livro", ""}, {"avisos", std::move(avisos)}};
}

// Uma falha que não é do pedido: a página mostra a frase.
const char* ResponderErro(std::u16string_view mensagem) { return Responder(SemLivro("erro", Utf8(mensagem))); }

// Guarda o livro para as páginas e devolve quantas tem.
std::int32_t GuardarLivro(const TDadosLivro& livro) {
    Ultimo.Livro = std::make_unique<TDadosLivro>(livro);
    Ultimo.Compositor = std::make_unique<TCompositorLivro>(livro);
    if (!Ultimo.Letras || Ultimo.Letras->Fonte() != livro.Impressao.Fonte) {
        Ultimo.Letras = std::make_unique<TLetrasGravadas>(livro.Impressao.Fonte);
    }
    const TFolha& folha = Folha(livro.Impressao.Formato);
    Ultimo.LarguraMm = folha.Largura;
    Ultimo.AlturaMm = folha.Altura;
    return Ultimo.Compositor->NumPaginas();
}

// O caminho do livro do zelta-livro, com um destino que não é um ficheiro: gravar é escrever o JSON e guardar o
// compositor. Com soAnalisar, para depois da estimativa, sem gerar.
json FazerLivro(const json& pedido, bool soAnalisar) {
    std::ostringstream erros;
    std::ostringstream saida;
    const TAmbiente amb{saida, erros};
    json avisos = json::array();
    try {
        const TArgumentos a = LerArgumentos(ArgumentosDoPedido(pedido));
        TCatalogo catalogo = CatalogoBase();
        std::u16string entrada;
        const TConfigLivro config = ConfigDoLivro(a, catalogo, amb, entrada);

        std::u16string resumo;
        std::string livroJson;
        TPassosLivro passos;
        passos.Aceite = [&](const TAnalise& analise) {
            resumo = ResumoDasOpcoes(config, analise.NumTemas);
            for (const std::u16string& frase :
                 OpcoesForaDaDificuldade(config, IntervalosDoLivro(config, TemasComDicionario(catalogo)))) {
                Escrever(erros, frase);
            }
            if (!analise.Aviso.empty()) {
                Escrever(erros, analise.Aviso);
            }
        };
        passos.AceitarFalta = [&](std::int32_t estimados, std::int32_t pedidos) {
            if (!a.Estrito) {
                Escrever(erros, FraseEstimativa(estimados, pedidos));
            }
            return !a.Estrito;
        };
        passos.Destino = [&](const TConfigLivro&) -> std::optional<std::filesystem::path> {
            if (soAnalisar) {
                return std::nullopt;
            }
            return std::filesystem::path("livro.pdf");
        };
        passos.Progresso = [](std::int32_t indice, std::int32_t total, bool&) { zelta_js_progresso(indice, total); };
        passos.Gravar = [&](const std::filesystem::path&, const TDadosLivro& livro, const TRelatorioLivro& relatorio) {
            livroJson = LivroEmJson(livro, entrada, relatorio);
            return GuardarLivro(livro);
        };
        const TResultadoLivro r = ProduzirLivro(config, catalogo, passos, a.Impressao, a.Autoria.Sobre({}));
        for (const std::u16string& f : r.Relatorio.Falhas) {
            Escrever(erros, f);
        }
        for (const std::string& linha : Linhas(erros.str())) {
            avisos.push_back(linha);
        }
        if (soAnalisar) {
            const bool pode = r.Fim == TFimLivro::fmSemDestino;
            return {{"podeGerar", pode},
                    {"motivo", pode ? "" : Utf8(r.Mensagem)},
                    {"resumo", Utf8(resumo)},
                    {"avisos", avisos}};
        }
        return {{"fim", NomeDoFim(r.Fim)}, {"mensagem", Utf8(r.Mensagem)},
                {"paginas", r.Paginas},    {"livro", livroJson},
                {"avisos", avisos},        {"semente", r.Livro.Config.Semente}};
    } catch (const EArgumentos& e) {
        if (soAnalisar) {
            return {{"podeGerar", false}, {"motivo", e.what()}, {"resumo", ""}, {"avisos", avisos}};
        }
        return SemLivro("recusado", e.what(), avisos);
    } catch (const TFim& f) {
        for (const std::string& linha : Linhas(erros.str())) {
            avisos.push_back(linha);
        }
        if (soAnalisar) {
            return {{"podeGerar", false}, {"motivo", Utf8(f.Mensagem)}, {"resumo", ""}, {"avisos", avisos}};
        }
        return SemLivro(f.Estado == SaidaRecusado ? "recusado" : "erro", Utf8(f.Mensagem), avisos);
    }
}

json Reimprimir(std::string_view livroJson, const json& impressao) {
    const TArgumentos a = LerArgumentos(ArgumentosDoPedido(impressao));
    TLivroLido lido;
    try {
        lido = LerLivroJson(livroJson, CatalogoBase().ListaNegra);
    } catch (const EZelta& e) {
        return SemLivro("recusado", Utf8(e.Mensagem()));
    }
    const TPedidoReimpressao pedido = PedidoDeReimpressao(a, lido.Livro.Autoria);
    std::string texto;
    TPassosLivro passos;
    passos.Destino = [](const TConfigLivro&) { return std::optional(std::filesystem::path("livro.pdf")); };
    passos.Gravar = [&](const std::filesystem::path&, const TDadosLivro& livro, const TRelatorioLivro& relatorio) {
        texto = LivroEmJson(livro, lido.Entrada, relatorio);
        return GuardarLivro(livro);
    };
    const TResultadoLivro r = ReimprimirLivro(lido.Livro, lido.Falhas, pedido, passos);
    return {{"fim", NomeDoFim(r.Fim)},
            {"mensagem", Utf8(r.Mensagem)},
            {"paginas", r.Paginas},
            {"livro", texto},
            {"avisos", json::array()}};
}

// Cada página nova é um canvas gravado do tamanho da folha; fica a última, que é a pedida.
class TDestinoGravado final : public IDestinoPaginas {
public:
    std::shared_ptr<ICanvasPagina> NovaPagina() override {
        FPagina = std::make_shared<TCanvasGravado>(*Ultimo.Letras, Ultimo.LarguraMm, Ultimo.AlturaMm);
        return FPagina;
    }
    std::shared_ptr<TCanvasGravado> FPagina;
};

template <class F> const char* Proteger(F&& f) {
    try {
        return f();
    } catch (const EArgumentos& e) {
        return Responder(SemLivro("recusado", e.what()));
    } catch (const EZelta& e) {
        return ResponderErro(u"Erro: " + e.Mensagem());
    } catch (const json::exception& e) {
        return ResponderErro(u"O pedido não é JSON válido: " + DeUtf8(e.what()));
    } catch (const std::bad_alloc&) {
        return ResponderErro(u"Erro: falta de memória.");
    } catch (const std::exception& e) {
        // Qualquer outra falha acaba numa resposta: uma exceção por apanhar pararia o módulo inteiro.
        return ResponderErro(u"Erro: " + DeUtf8(e.what()));
    }
}

} // namespace

} // namespace zelta::web

using namespace zelta;
using namespace zelta::web;

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* zelta_catalogo() {
    return Proteger([] {
        const TCatalogo& catalogo = CatalogoBase();
        json grupos = json::array();
        for (const std::u16string& entrada : EntradasDoLivro(catalogo)) {
            json temas = json::array();
            for (const TTema& t : catalogo.Temas) {
                if (t.Grupo == entrada) {
                    temas.push_back({{"nome", Utf8(t.Nome)}, {"palavras", PalavrasDoTema(catalogo, t)}});
                }
            }
            if (entrada == catalogo.Dicionario.Nome) {
                temas.push_back({{"nome", Utf8(entrada)}, {"palavras", PalavrasDoTema(catalogo, catalogo.Dicionario)}});
            }
            grupos.push_back({{"nome", Utf8(entrada)}, {"temas", temas}});
        }
        const TConfigLivro c = ConfigPorOmissao();
        static constexpr const char* Modos[] = {"simples", "diagonais", "todas"};
        const json omissao = {{"tamanho", c.Lado},
                              {"direcoes", Modos[static_cast<int>(c.Modo)]},
                              {"min-letras", c.MinLetras},
                              {"max-letras", c.MaxLetras},
                              {"palavras", c.NumPalavras},
                              {"puzzles", c.NumPuzzles},
                              {"livro", Utf8(EntradasDoLivro(catalogo).front())},
                              {"titulo", ""},
                              {"acentos", false},
                              {"formato", "a4"},
                              {"encadernar", false},
                              {"letra-grande", false},
                              {"fonte", "liberation"},
                              {"lista", "normal"},
                              {"minusculas", false},
                              {"ficha", false},
                              {"indice", false},
                              {"secretas", c.Secretas},
                              {"forma", "quadrado"},
                              {"grafica", ""},
                              {"dificuldade", ""},
                              {"mensagem", ""},
                              {"autor", ""},
                              {"editora", ""},
                              {"isbn", ""},
                              {"licenca", ""},
                              {"ano", 0},
                              {"sinopse", ""},
                              {"cor", ""}};
        const json limites = {{"tamanhos", {10, 12, 15, 20}},
                              {"puzzles", {1, MaximoDePuzzles}},
                              {"min-letras", {MinimoDeLetras, MaximoDoMinimoDeLetras}},
                              {"secretas", {0, MaximoDeSecretas}},
                              {"titulo", MaximoDoTitulo},
                              {"autor", MaximoDoAutor},
                              {"sinopse", MaximoDaSinopse}};
        return Responder({{"grupos", grupos}, {"omissao", omissao}, {"limites", limites}});
    });
}

EMSCRIPTEN_KEEPALIVE const char* zelta_analisar(const char* pedido) {
    return Proteger([pedido] { return Responder(FazerLivro(json::parse(pedido), true)); });
}

EMSCRIPTEN_KEEPALIVE const char* zelta_fazer_livro(const char* pedido) {
    return Proteger([pedido] { return Responder(FazerLivro(json::parse(pedido), false)); });
}

EMSCRIPTEN_KEEPALIVE const char* zelta_reimprimir(const char* livroJson, const char* impressao) {
    return Proteger([livroJson, impressao] {
        const std::string_view texto(livroJson);
        return Responder(Reimprimir(texto, json::parse(*impressao == '\0' ? "{}" : impressao)));
    });
}

EMSCRIPTEN_KEEPALIVE const char* zelta_pagina(int indice) {
    return Proteger([indice] {
        if (!Ultimo.Compositor || indice < 0 || indice >= Ultimo.Compositor->NumPaginas()) {
            return ResponderErro(u"Não há essa página.");
        }
        TDestinoGravado destino;
        Ultimo.Compositor->Compor(destino, static_cast<std::size_t>(indice), static_cast<std::size_t>(indice) + 1);
        Resposta = destino.FPagina->Json();
        return Resposta.c_str();
    });
}

// A capa para impressão do último livro, como a do zelta-livro --capa: verso, lombada (da largura que as páginas
// do livro dão no papel do pedido) e frente, com a sangria à volta; a sangria vai em pontos para a página pôr as
// caixas do corte no PDF. A cor e a sinopse são do livro; o pedido só traz o papel.
EMSCRIPTEN_KEEPALIVE const char* zelta_capa(const char* pedido) {
    return Proteger([pedido] {
        const TArgumentos a = LerArgumentos(ArgumentosDoPedido(json::parse(*pedido == '\0' ? "{}" : pedido)));
        if (!Ultimo.Compositor || Ultimo.Livro->Puzzles.empty()) {
            return ResponderErro(u"Ainda não há livro para fazer a capa.");
        }
        const TGeometriaCapa capa =
            GeometriaDaCapa(Ultimo.Livro->Impressao.Formato, Ultimo.Compositor->NumPaginas(), a.Papel);
        TCanvasGravado canvas(*Ultimo.Letras, capa.Largura, capa.Altura);
        DesenharCapaImpressao(canvas, capa, *Ultimo.Livro);
        char sangria[48];
        std::snprintf(sangria, sizeof sangria, "{\"sangria\":%.4f,", MilimetrosParaPt(SangriaMm));
        Resposta = sangria + canvas.Json().substr(1);
        return Resposta.c_str();
    });
}

EMSCRIPTEN_KEEPALIVE const char* zelta_pedido_de_ficheiro(const char* texto) {
    return Proteger([texto] {
        // O mesmo leitor de --palavras-de, sobre um ficheiro na memória do módulo.
        const std::filesystem::path caminho = "/tmp/palavras.txt";
        {
            std::ofstream f(caminho, std::ios::binary | std::ios::trunc);
            f << texto;
        }
        TTemaLido lido = ComoListaPropria(LerTemaDeFicheiro(caminho));
        std::filesystem::remove(caminho);
        std::u16string palavras;
        for (const std::u16string& p : TextosDoTema(lido.Tema)) {
            palavras += (palavras.empty() ? u"" : u", ") + p;
        }
        // As linhas que não servem, cada uma com o porquê; o resumo é a primeira linha do relatório do zelta-livro.
        json rejeitadas = json::array();
        for (const std::u16string& linha : lido.Relatorio.Detalhe) {
            rejeitadas.push_back(Utf8(linha));
        }
        return Responder({{"palavras", Utf8(palavras)},
                          {"aceites", TextosDoTema(lido.Tema).size()},
                          {"rejeitadas", rejeitadas},
                          {"resumo", Utf8(LinhasDoRelatorio(lido.Relatorio).front())}});
    });
}

// Os bytes de um recurso embutido (as letras do livro, o selo da licença), sem cópia: a página lê-os daqui para o
// PDF e para a pré-visualização em vez de os trazer outra vez no site. O tamanho vai para *tamanho; sem o recurso,
// devolve nulo e tamanho 0.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* zelta_recurso(const char* nome, std::int32_t* tamanho) {
    const auto bytes = VerRecurso(DeUtf8(nome));
    *tamanho = bytes ? static_cast<std::int32_t>(bytes->size()) : 0;
    return bytes ? bytes->data() : nullptr;
}

} // extern "C"
