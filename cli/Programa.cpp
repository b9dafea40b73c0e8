// O caminho de um livro sem janela, pela ordem do botão «Gerar»: análise, estimativa, geração, PDF.
// Tudo o que a janela mostra na linha de estado vai para o terminal; os erros, uma linha em stderr.
#include "cli/Programa.hpp"

#include "book/Dificuldade.hpp"
#include "book/FormaDoLivro.hpp"
#include "book/Opcoes.hpp"
#include "book/Producao.hpp"
#include "book/Reimpressao.hpp"
#include "cli/Argumentos.hpp"
#include "cli/ConfigDoLivro.hpp"
#include "cli/Listagem.hpp"
#include "core/Erro.hpp"
#include "core/Ficheiros.hpp"
#include "core/Fios.hpp"
#include "core/Random.hpp"
#include "core/Texto.hpp"
#include "layout/Pdf.hpp"
#include "storage/FormaFicheiro.hpp"
#include "storage/GravacaoLivro.hpp"
#include "storage/LivroJson.hpp"
#include "themes/Biblioteca.hpp"
#include "themes/Dicionario.hpp"
#include "themes/Importacao.hpp"
#include "themes/LeituraTema.hpp"
#include "themes/ListaPropria.hpp"
#include "themes/Mensagens.hpp"

#include <algorithm>
#include <new>
#include <optional>

namespace zelta::cli {

namespace {

constexpr std::int32_t LarguraDaBarra = 30;

// O pedido de paragem do ambiente como pergunta, para quem pergunta entre passos.
std::function<bool()> Pedido(const TAmbiente& amb) {
    if (amb.Interrompido == nullptr) {
        return {};
    }
    return [flag = amb.Interrompido] { return flag->load(); };
}

std::u16string CaminhoParaMostrar(const std::filesystem::path& p) {
    std::error_code ec;
    const auto absoluto = std::filesystem::absolute(p, ec);
    return DeUtf8((ec ? p : absoluto).lexically_normal().string());
}

// A barra de progresso em stderr, só quando é um terminal.
class TBarra {
public:
    TBarra(std::ostream& erros, bool ativa) : FErros(erros), FAtiva(ativa) {}
    ~TBarra() { Limpar(); }

    void Estado(std::u16string_view texto) {
        if (FAtiva) {
            Limpar();
            FErros << ParaUtf8(texto) << std::flush;
            FLargura = static_cast<std::int32_t>(texto.size());
        }
    }

    void Puzzle(std::int32_t indice, std::int32_t total) {
        // A corrida chama de cinco em cinco tentativas com o mesmo índice; só se redesenha quando muda.
        if (!FAtiva || total <= 0 || indice == FUltimo) {
            return;
        }
        FUltimo = indice;
        const std::int32_t atual = std::min(indice + 1, total);
        const std::int32_t cheio = LarguraDaBarra * std::min(indice, total) / total;
        std::string linha = "\r[";
        linha.append(static_cast<std::size_t>(cheio), '#');
        linha.append(static_cast<std::size_t>(LarguraDaBarra - cheio), ' ');
        linha += "] puzzle " + std::to_string(atual) + " de " + std::to_string(total);
        FErros << linha << std::flush;
        FLargura = static_cast<std::int32_t>(linha.size());
    }

    void Limpar() {
        if (FAtiva && FLargura > 0) {
            FErros << '\r' << std::string(static_cast<std::size_t>(FLargura), ' ') << '\r' << std::flush;
            FLargura = 0;
        }
        FUltimo = -1;
    }

private:
    std::ostream& FErros;
    bool FAtiva;
    std::int32_t FUltimo = -1;
    std::int32_t FLargura = 0;
};

// O fim da produção em texto e num estado de saída.
int Relatar(const TResultadoLivro& r, const TArgumentos& a, const TAmbiente& amb) {
    switch (r.Fim) {
    case TFimLivro::fmGravado:
        break;
    case TFimLivro::fmCancelado:
        Escrever(amb.Erros, r.Mensagem);
        return SaidaInterrompido;
    case TFimLivro::fmSemPuzzles:
        for (const auto& f : r.Relatorio.Falhas) {
            Escrever(amb.Erros, f);
        }
        [[fallthrough]];
    default:
        Escrever(amb.Erros, r.Mensagem);
        return SaidaRecusado;
    }
    Escrever(amb.Saida, r.Mensagem);
    for (const auto& f : r.Relatorio.Falhas) {
        Escrever(amb.Saida, u"  " + f);
    }
    Escrever(amb.Saida, u"PDF: " + CaminhoParaMostrar(r.Destino));
    if (a.Json) {
        Escrever(amb.Saida, u"JSON: " + CaminhoParaMostrar(*a.Json));
    }
    if (a.Capa) {
        Escrever(amb.Saida, u"Capa: " + CaminhoParaMostrar(*a.Capa));
    }
    if (a.Imagens) {
        Escrever(amb.Saida, u"Imagens: " + CaminhoParaMostrar(*a.Imagens));
    }
    amb.Saida << "Semente: " << r.Livro.Config.Semente << '\n';
    return r.Relatorio.Falhas.empty() ? SaidaOk : SaidaFaltamPuzzles;
}

// Os destinos que se pisam uns aos outros, ou que não se podem escrever.
void VerificarDestinos(const TFicheirosDoLivro& f) {
    if (auto conflito = ConflitoDeDestinos(f)) {
        throw TFim{SaidaErro, *conflito};
    }
    for (const auto& destino : {std::optional(f.Pdf), f.Json, f.Capa}) {
        if (!destino) {
            continue;
        }
        if (const int erro = VerificarDestino(*destino); erro != 0) {
            throw TFim{SaidaErro, u"Erro: " + FraseFalhaGravar(*destino, erro)};
        }
    }
    if (f.Imagens) {
        if (const int erro = VerificarPastaDeDestino(*f.Imagens); erro != 0) {
            throw TFim{SaidaErro, u"Erro: " + FraseFalhaGravar(*f.Imagens, erro)};
        }
    }
}

// Os ficheiros do livro: o PDF pedido (ou o nome por omissão), com --json o JSON e com --capa a capa; numa
// reimpressão, o livro lido, que nenhum deles pode substituir.
// Os destinos que não se podem escrever, ou que se pisam uns aos outros, dizem-se antes de qualquer trabalho;
// o resumo, assunto do PDF, fica para quando a análise o disser.
TFicheirosDoLivro FicheirosDoLivro(const TArgumentos& a, const TConfigLivro& config, const std::u16string& entrada) {
    TFicheirosDoLivro f{
        a.Saida.value_or(ParaUtf8(NomeFicheiroPdf(config.Grupo, config.Mix, config.Lado, config.NumPuzzles))),
        a.Json,
        a.Capa,
        a.Papel,
        entrada,
        {},
        a.Reimprimir,
        a.Imagens};
    VerificarDestinos(f);
    return f;
}

// O PDF do livro e, com --json, o JSON e, com --capa, a capa, numa só gravação: ficam todos no lugar ou nenhum.
std::int32_t GravarLivro(const TFicheirosDoLivro& ficheiros, const TAmbiente& amb, const TDadosLivro& livro,
                         const TRelatorioLivro& relatorio) {
    const std::int32_t paginas = GravarFicheirosDoLivro(ficheiros, livro, relatorio, Pedido(amb));
    if (const std::u16string aviso = AvisoDaCapa(paginas); ficheiros.Capa && !aviso.empty()) {
        Escrever(amb.Erros, u"Aviso: " + aviso);
    }
    return paginas;
}

int FazerLivro(const TArgumentos& a, TCatalogo& catalogo, const TAmbiente& amb) {
    std::u16string entrada;
    const TConfigLivro config = ConfigDoLivro(a, catalogo, amb, entrada);
    TFicheirosDoLivro ficheiros = FicheirosDoLivro(a, config, entrada);

    TBarra barra(amb.Erros, amb.Progresso);
    TPassosLivro passos;
    passos.Aceite = [&](const TAnalise& analise) {
        ficheiros.Resumo = ResumoDasOpcoes(config, analise.NumTemas);
        Escrever(amb.Saida, ficheiros.Resumo);
        for (const std::u16string& frase :
             OpcoesForaDaDificuldade(config, IntervalosDoLivro(config, TemasComDicionario(catalogo)))) {
            Escrever(amb.Erros, frase);
        }
        if (!analise.Aviso.empty()) {
            Escrever(amb.Erros, analise.Aviso);
        }
    };
    passos.Fase = [&barra](TFaseLivro, const std::u16string& frase) {
        frase.empty() ? barra.Limpar() : barra.Estado(frase);
    };
    passos.AceitarFalta = [&](std::int32_t estimados, std::int32_t pedidos) {
        barra.Limpar();
        if (!a.Estrito) {
            Escrever(amb.Erros,
                     FraseEstimativa(estimados, pedidos) + u" Continua-se assim mesmo (com --estrito, pararia aqui).");
        }
        return !a.Estrito;
    };
    passos.Destino = [&ficheiros](const TConfigLivro&) { return ficheiros.Pdf; };
    passos.Progresso = [&barra, &amb](std::int32_t indice, std::int32_t total, bool& cancelar) {
        barra.Puzzle(indice, total);
        cancelar = cancelar || (amb.Interrompido != nullptr && amb.Interrompido->load());
    };
    passos.Cancelado = Pedido(amb);
    passos.Gravar = [&](const std::filesystem::path&, const TDadosLivro& livro, const TRelatorioLivro& relatorio) {
        return GravarLivro(ficheiros, amb, livro, relatorio);
    };
    const TResultadoLivro r = ProduzirLivro(config, catalogo, passos, a.Impressao, a.Autoria.Sobre({}));
    barra.Limpar();
    return Relatar(r, a, amb);
}

// Um livro gravado, impresso outra vez: os mesmos puzzles, pela ordem do ficheiro, nas opções de impressão
// dadas (senão nas dele) e com o título dado. Nada se gera; um livro com faltas não se imprime. A lista negra
// é a do catálogo, como na janela.
// Um ficheiro que não se lê é um erro (1); um livro que se lê e não serve é recusado (2).
int Reimprimir(const TArgumentos& a, const std::filesystem::path& pasta, const TAmbiente& amb) {
    std::string bytes;
    try {
        bytes = LerFicheiroLivroJson(*a.Reimprimir);
    } catch (const EZelta& e) {
        throw TFim{SaidaErro, u"Erro: " + e.Mensagem()};
    }
    TLivroLido lido;
    try {
        lido = LerLivroJson(bytes, CarregarListaNegra(pasta));
    } catch (const EZelta& e) {
        throw TFim{SaidaRecusado, e.Mensagem()};
    }
    const TPedidoReimpressao pedido = PedidoDeReimpressao(a, lido.Livro.Autoria);
    TFicheirosDoLivro ficheiros;
    TPassosLivro passos;
    passos.Destino = [&](const TConfigLivro& config) {
        ficheiros = FicheirosDoLivro(a, config, lido.Entrada);
        return std::optional(ficheiros.Pdf);
    };
    passos.Aceite = [&](const TAnalise& analise) {
        ficheiros.Resumo = ResumoDasOpcoes(lido.Livro.Config, analise.NumTemas);
        Escrever(amb.Saida, ficheiros.Resumo);
    };
    passos.Gravar = [&](const std::filesystem::path&, const TDadosLivro& livro, const TRelatorioLivro& relatorio) {
        return GravarLivro(ficheiros, amb, livro, relatorio);
    };
    const TResultadoLivro r = ReimprimirLivro(lido.Livro, lido.Falhas, pedido, passos);
    switch (r.Fim) {
    case TFimLivro::fmGravado:
        break;
    case TFimLivro::fmCancelado:
        throw TFim{SaidaInterrompido, r.Mensagem};
    default:
        throw TFim{SaidaRecusado, r.Mensagem};
    }
    Escrever(amb.Saida, r.Mensagem);
    Escrever(amb.Saida, u"PDF: " + CaminhoParaMostrar(r.Destino));
    if (a.Json) {
        Escrever(amb.Saida, u"JSON: " + CaminhoParaMostrar(*a.Json));
    }
    if (a.Imagens) {
        Escrever(amb.Saida, u"Imagens: " + CaminhoParaMostrar(*a.Imagens));
    }
    return SaidaOk;
}

void Importar(const TArgumentos& a, const std::filesystem::path& pasta, const TAmbiente& amb) {
    TTemaLido lido;
    try {
        lido = ImportarTema(*a.Importar, pasta, a.Substituir);
    } catch (const ETemaJaExiste& e) {
        throw TFim{SaidaErro, e.Mensagem() + u" Use --substituir para o substituir."};
    } catch (const EZelta& e) {
        throw TFim{SaidaErro, u"Não foi possível importar o tema: " + e.Mensagem()};
    }
    for (const auto& linha : LinhasDoRelatorioImportacao(lido)) {
        Escrever(amb.Saida, linha);
    }
}

void Listar(const TCatalogo& catalogo, const TAmbiente& amb) {
    Escrever(amb.Saida, u"Pasta dos temas: " + CaminhoParaMostrar(catalogo.Pasta));
    for (const auto& linha : LinhasDaListagem(catalogo)) {
        Escrever(amb.Saida, linha);
    }
}

int ExecutarPedido(const std::vector<std::string>& args, const TAmbiente& amb) {
    try {
        const TArgumentos a = LerArgumentos(args);
        if (a.Ajuda) {
            amb.Saida << a.TextoAjuda;
            return SaidaOk;
        }
        // Um livro vai ser composto: o que todas as composições desenham descodifica-se no outro núcleo enquanto
        // este lê os temas (ou o livro gravado) e gera os puzzles. Espera-se por ele à saída.
        const bool vaiCompor = a.Reimprimir || (!a.Importar && !a.Listar);
        std::optional<TNoutroNucleo<void>> preparacao;
        if (vaiCompor) {
            preparacao.emplace(PrepararLivroEmPdf);
        }
        const std::filesystem::path pasta = a.PastaTemas ? *a.PastaTemas : PastaDosTemas();
        if (a.Reimprimir) {
            return Reimprimir(a, pasta, amb);
        }
        if (a.Importar) {
            Importar(a, pasta, amb);
            if (!a.Listar) {
                return SaidaOk;
            }
        }
        TCatalogo catalogo = CarregarCatalogo(pasta, TCargaCatalogo::ccResumos, amb.Interrompido);
        for (const auto& m : catalogo.Avisos) {
            Escrever(amb.Erros, u"Aviso: " + m);
        }
        if (a.Listar) {
            Listar(catalogo, amb);
            return SaidaOk;
        }
        return FazerLivro(a, catalogo, amb);
    } catch (const EArgumentos& e) {
        Escrever(amb.Erros, DeUtf8(e.what()));
        return e.Estado();
    } catch (const TFim& f) {
        Escrever(amb.Erros, f.Mensagem);
        return f.Estado;
    } catch (const ELeituraCancelada&) {
        Escrever(amb.Erros, u"Cancelado durante a leitura dos temas. Nada foi gravado.");
        return SaidaInterrompido;
    } catch (const EZelta& e) {
        Escrever(amb.Erros, u"Erro: " + e.Mensagem());
        return SaidaErro;
    } catch (const std::bad_alloc&) {
        // Os temporários já se apagaram ao desfazer a pilha.
        Escrever(amb.Erros, u"Erro: " + std::u16string(MensagemSemMemoria));
        return SaidaErro;
    }
}

} // namespace

int Executar(const std::vector<std::string>& args, const TAmbiente& amb) {
    const int estado = ExecutarPedido(args, amb);
    // Uma saída que não se escreveu (disco cheio, tubo fechado) não pode passar por sucesso.
    amb.Saida.flush();
    if (!amb.Saida) {
        Escrever(amb.Erros, u"Erro: não foi possível escrever na saída padrão.");
        return estado == SaidaOk || estado == SaidaFaltamPuzzles ? SaidaErro : estado;
    }
    return estado;
}

} // namespace zelta::cli
