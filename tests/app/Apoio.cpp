// Diálogos com guião e a janela de teste sobre uma pasta temporária.
#include "Apoio.hpp"

#include "app/Conversoes.hpp"
#include "core/Texto.hpp"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

// O fontconfig guarda caches até ao fim do processo: não são fugas nossas nem do Qt.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif

namespace zelta::teste {

// The statics make the QApplication get built once per process, on the first call, and it is never
// deleted. argc and argv are static because QApplication needs them to stay valid for as long as
// it lives.
void GarantirAplicacao() {
    static int argc = 1;
    static char nome[] = "testes_app";
    static char* argv[] = {nome, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
}

// Call this before the call that opens the modal, because that call blocks. The zero-delay timer
// runs inside the modal's own event loop, and the action gets the widget that is modal at that
// moment.
void NaProximaModal(std::function<void(QWidget*)> acao) {
    QTimer::singleShot(0, [acao = std::move(acao)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) {
            // If no modal is up yet, the timer is posted again with the same action. It keeps
            // checking once per pass of the event loop, with no limit, until a modal appears.
            NaProximaModal(acao);
            return;
        }
        acao(modal);
    });
}

void TDialogosGuiao::Mensagem(TTipoMensagem tipo, const std::u16string& texto) { Mensagens.push_back({tipo, texto}); }

// Answers are used in the order they were queued. The question is recorded even when the script
// has no answer left. In that case the test fails, but the call still returns false ("no"), so the
// window goes on as if the user had declined.
bool TDialogosGuiao::Confirmar(const std::u16string& texto) {
    Perguntas.push_back(texto);
    if (Respostas.empty()) {
        ADD_FAILURE() << "pergunta fora do guião: " << ParaUtf8(texto);
        return false;
    }
    const bool r = Respostas.front();
    Respostas.pop_front();
    return r;
}

std::optional<std::filesystem::path> TDialogosGuiao::EscolherParaAbrir(const TPedidoFicheiro& pedido) {
    PedidosAbrir.push_back(pedido);
    return FicheiroAAbrir;
}

std::optional<std::filesystem::path> TDialogosGuiao::EscolherParaGuardar(const TPedidoFicheiro& pedido) {
    PedidosGuardar.push_back(pedido);
    // With no AoGuardar set, every save request acts as if the user cancelled.
    return AoGuardar ? AoGuardar(pedido) : std::nullopt;
}

bool TDialogosGuiao::AbrirComAplicacaoPredefinida(const std::filesystem::path& caminho) {
    Abertos.push_back(caminho);
    return HaVisualizador;
}

// The groups are not recorded. Each call returns the same scripted ListaEscrita.
TListaEscrita TDialogosGuiao::EscreverLista(const std::u16string& texto, const std::vector<std::u16string>&) {
    ListasMostradas.push_back(texto);
    return ListaEscrita;
}

TJanelaDeTeste::TJanelaDeTeste() : TJanelaDeTeste([](const std::filesystem::path&) {}) {}

// The application must exist before any widget is made. The folder is prepared before TFormMain is
// built from it, so the window sees whatever prepararPasta left in the Temas folder inside the
// temporary directory.
TJanelaDeTeste::TJanelaDeTeste(const std::function<void(const std::filesystem::path&)>& prepararPasta) {
    GarantirAplicacao();
    FPasta = FTemp.Caminho() / "Temas";
    prepararPasta(FPasta);
    FJanela = std::make_unique<TFormMain>(Dialogos, FPasta);
    FJanela->show();
}

QStringList TJanelaDeTeste::Entradas() {
    QStringList r;
    for (int i = 0; i < Livros()->count(); ++i) {
        r << Livros()->itemText(i);
    }
    return r;
}

void TJanelaDeTeste::Clicar(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

void TJanelaDeTeste::EscolherRadio(const char* grupo, int indice) {
    // Sobre a bola: o meio do botão pode ficar para lá de um texto curto, onde o clique não conta.
    QRadioButton* item = Controlo<TGrupoRadio>(grupo)->Item(indice);
    QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(8, item->height() / 2));
}

// Throws if the entry is missing, because the loop below would otherwise never reach the target.
void TJanelaDeTeste::EscolherLivro(const QString& entrada) {
    const int i = Livros()->findText(entrada);
    if (i < 0) {
        throw std::runtime_error("sem a entrada " + entrada.toStdString());
    }
    // Como quem usa o teclado na lista fechada: o índice muda e o evento de mudança dispara.
    Livros()->setFocus();
    // The index moves one key at a time. For example, going from index 0 to index 2 takes two
    // Key_Down presses, and each press fires its own change signal.
    while (Livros()->currentIndex() != i) {
        QTest::keyClick(Livros(), Livros()->currentIndex() < i ? Qt::Key_Down : Qt::Key_Up);
    }
}

// Select-all plus Delete clears the old text. keyClicks then types one character at a time, so
// each edit signal fires as it would for a real user.
void TJanelaDeTeste::Escrever(const char* campo, const QString& texto) {
    QLineEdit* e = Controlo<QLineEdit>(campo);
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, texto);
}

} // namespace zelta::teste
