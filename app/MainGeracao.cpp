// O trabalho por trás de "Gerar": verificação, estimativa, diálogo, corrida com progresso e o PDF (com a capa
// para impressão, quando pedida);
// e os pedidos que o interrompem: "Cancelar", "Sair" e fechar a janela a meio.
#include "app/Main.hpp"

#include "app/Conversoes.hpp"
#include "book/Opcoes.hpp"
#include "book/Producao.hpp"
#include "core/Erro.hpp"
#include "core/Texto.hpp"
#include "layout/Pdf.hpp"
#include "storage/GravacaoLivro.hpp"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>
#include <exception>
#include <utility>

namespace zelta {
namespace {

// Qualquer erro vira uma frase: os nossos trazem-na em português, os outros só a do sistema.
std::u16string MensagemDoErro(const std::exception& e) {
    if (const auto* z = dynamic_cast<const EZelta*>(&e)) {
        return z->Mensagem();
    }
    return DeUtf8(e.what());
}

} // namespace

void TFormMain::MostrarErroDoLivro(const std::exception& e) {
    const std::u16string mensagem = MensagemDoErro(e);
    Estado(u"Erro: " + mensagem);
    FDialogos.Mensagem(TTipoMensagem::tmErro, u"Não foi possível gerar o livro.\r\n" + mensagem);
}

void TFormMain::DefinirGerando(bool gerando) {
    FTrabalho = gerando ? TTrabalho::tAGerar : TTrabalho::tAPreparar;
    FOpcoes->DefinirEditavel(!gerando);
    BitBtnImportar->setEnabled(!gerando);
    BitBtnGerar->setEnabled(!gerando);
    BitBtnCancelar->setEnabled(gerando);
    if (!gerando) {
        ProgressBarLote->setValue(0);
    }
}

void TFormMain::Progresso(std::int32_t indice, std::int32_t total, bool& cancelar) {
    ProgressBarLote->setMaximum(total);
    ProgressBarLote->setValue(indice);
    Estado(u"A gerar o puzzle " + Decimal(std::min(indice + 1, total)) + u" de " + Decimal(total) + u"…");
    // Aqui a janela respira: "Cancelar" e o pedido de fecho chegam por este caminho.
    QCoreApplication::processEvents();
    if (FParagem != TParagem::paNenhuma) {
        cancelar = true;
    }
}

void TFormMain::GerarLivroPdf() {
    // Da primeira linha até ao fim: um segundo clique em "Gerar" não abre outro trabalho.
    if (FTrabalho != TTrabalho::tLivre) {
        return;
    }
    FTrabalho = TTrabalho::tAPreparar;
    struct TFimDoTrabalho {
        TTrabalho& Trabalho;
        ~TFimDoTrabalho() { Trabalho = TTrabalho::tLivre; }
    } fim{FTrabalho};

    if (FLivroAberto) {
        ImprimirLivroAberto();
    } else if (const TLeituraOpcoes leitura = FOpcoes->LerOpcoes(); !leitura.Ok) {
        Estado(leitura.Mensagem);
        return;
    } else {
        // A semente da pré-visualização: o livro gravado é o que se viu.
        TConfigLivro config = leitura.Config;
        config.Semente = FSemente;
        // O catálogo não muda durante a corrida: "Importar" está desligado enquanto se gera.
        try {
            MostrarResultado(
                ProduzirLivro(config, FCatalogo, PassosDoLivro(config.NumPuzzles), leitura.Impressao, leitura.Autoria));
        } catch (const std::exception& e) {
            MostrarErroDoLivro(e);
        }
    }
    if (FTrabalho == TTrabalho::tAGerar) {
        DefinirGerando(false);
    }
    if (std::exchange(FParagem, TParagem::paNenhuma) == TParagem::paFechar) {
        close();
    }
}

TPassosLivro TFormMain::PassosDoLivro(std::int32_t numPuzzles) {
    TPassosLivro passos;
    passos.Fase = [this, numPuzzles](TFaseLivro fase, const std::u16string& frase) {
        if (fase == TFaseLivro::flGerar) {
            FParagem = TParagem::paNenhuma;
            DefinirGerando(true);
            ProgressBarLote->setMaximum(numPuzzles);
            ProgressBarLote->setValue(0);
            return;
        }
        Estado(frase);
        // Só para pintar a frase da verificação: cliques feitos agora esperam pela corrida, em que as opções
        // já estão fechadas. A gravação deixa passar tudo, como a geração.
        QCoreApplication::processEvents(fase == TFaseLivro::flVerificar ? QEventLoop::ExcludeUserInputEvents
                                                                        : QEventLoop::AllEvents);
    };
    passos.AceitarFalta = [this](std::int32_t estimados, std::int32_t pedidos) {
        return FDialogos.Confirmar(PerguntaEstimativa(estimados, pedidos));
    };
    passos.Destino = [this](const TConfigLivro& c) {
        return FDialogos.EscolherParaGuardar(PedidoGuardarPdf(NomeFicheiroPdf(c.Grupo, c.Mix, c.Lado, c.NumPuzzles)));
    };
    passos.Progresso = [this](std::int32_t i, std::int32_t total, bool& cancelar) { Progresso(i, total, cancelar); };
    // O assunto do PDF é a linha de resumo, como a janela a mostra.
    passos.Aceite = [this](const TAnalise& analise) { FNumTemas = analise.NumTemas; };
    passos.Gravar = [this](const std::filesystem::path& destino, const TDadosLivro& livro,
                           const TRelatorioLivro& relatorio) {
        return GravarFicheirosDoLivro(FicheirosDoLivro(destino, livro.Config, FNumTemas), livro, relatorio);
    };
    return passos;
}

TFicheirosDoLivro TFormMain::FicheirosDoLivro(const std::filesystem::path& pdf, const TConfigLivro& config,
                                              std::int32_t numTemas) const {
    TFicheirosDoLivro f;
    f.Pdf = pdf;
    const TGravacaoPedida gravacao = FOpcoes->LerGravacao();
    if (gravacao.Json) {
        f.Json = JsonAoLado(pdf);
    }
    if (gravacao.Capa) {
        f.Capa = CapaAoLado(pdf);
    }
    if (gravacao.Imagens) {
        f.Imagens = ImagensAoLado(pdf);
    }
    f.Entrada = config.Mix ? std::u16string(EntradaMix) : config.Grupo;
    if (FLivroAberto) {
        f.Origem = FFicheiroDoLivroAberto;
    }
    // O assunto do PDF é a linha de resumo, como a janela a mostra.
    f.Resumo = ResumoDasOpcoes(config, numTemas);
    return f;
}

void TFormMain::MostrarGravado(const std::u16string& frase, const std::filesystem::path& pdf, std::int32_t paginas) {
    std::u16string estado = frase + u" Gravado em " + DeUtf8(pdf.string()) + u".";
    if (FOpcoes->LerGravacao().Capa) {
        estado += u" Capa em " + DeUtf8(CapaAoLado(pdf).string()) + u".";
        if (const std::u16string aviso = AvisoDaCapa(paginas); !aviso.empty()) {
            estado += u" Aviso: " + aviso;
        }
    }
    if (FOpcoes->LerGravacao().Imagens) {
        estado += u" Imagens em " + DeUtf8(ImagensAoLado(pdf).string()) + u".";
    }
    Estado(estado);
    FUltimoLivro = pdf;
    BitBtnAbrirPasta->show();
}

void TFormMain::MostrarResultado(const TResultadoLivro& r) {
    switch (r.Fim) {
    case TFimLivro::fmSemDestino:
        // Nada começou: volta o aviso que estava antes de "Gerar".
        Estado(r.Analise.Aviso);
        return;
    case TFimLivro::fmDesistiu:
        Estado(ResumoDasOpcoes(r.Livro.Config, r.Analise.NumTemas));
        return;
    case TFimLivro::fmGravado:
        break;
    default:
        Estado(r.Mensagem);
        return;
    }
    MostrarGravado(r.Mensagem, r.Destino, r.Paginas);
    if (!r.Relatorio.Falhas.empty()) {
        std::u16string caixa = r.Mensagem + u"\r\n";
        const std::size_t n = std::min<std::size_t>(r.Relatorio.Falhas.size(), 5);
        for (std::size_t i = 0; i < n; ++i) {
            caixa += u"\r\n" + r.Relatorio.Falhas[i];
        }
        FDialogos.Mensagem(TTipoMensagem::tmAviso, caixa);
    }
    // Sem visualizador o livro fica gravado na mesma: a linha de estado di-lo, por baixo de onde ficou.
    if (FOpcoes->LerGravacao().AbrirPdf && !FDialogos.AbrirComAplicacaoPredefinida(r.Destino)) {
        Estado(U16(LabelEstado->text()) +
               u"\nNão foi possível abrir o PDF: não há nenhum programa para PDF instalado.");
    }
}

void TFormMain::BitBtnCancelarClick() {
    if (FTrabalho != TTrabalho::tAGerar) {
        return;
    }
    FParagem = TParagem::paCancelar;
    BitBtnCancelar->setEnabled(false);
    Estado(u"A cancelar…");
}

void TFormMain::closeEvent(QCloseEvent* evento) {
    if (FTrabalho != TTrabalho::tAGerar) {
        evento->accept();
        return;
    }
    // A corrida está na pilha por baixo deste evento: fecha-se só quando ela voltar.
    evento->ignore();
    if (FDialogos.Confirmar(PerguntaFecharAGerar())) {
        FParagem = TParagem::paFechar;
    }
}

} // namespace zelta
