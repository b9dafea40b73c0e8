// As caixas de mensagem e os diálogos de ficheiros com Qt, com os textos em português europeu.
#include "app/Dialogos.hpp"

#include "app/Conversoes.hpp"
#include "app/DialogoLista.hpp"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>

namespace zelta {
namespace {

// As frases do domínio separam linhas com CR LF; numa caixa o CR sobraria.
QString ParaCaixa(const std::u16string& texto) {
    return QTexto(texto).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// If the box does not have that standard button, there is nothing to rename and the call does
// nothing.
void TextoDoBotao(QMessageBox& caixa, QMessageBox::StandardButton botao, const char* texto) {
    if (QAbstractButton* b = caixa.button(botao)) {
        b->setText(QString::fromUtf8(texto));
    }
}

// O modelo dos ficheiros do diálogo escreve o tamanho e a data com a língua do sistema, que fora de um ambiente
// português é inglesa ("13 Dec 2026", "1 bytes"): escrevem-se aqui com a da aplicação.
class TFicheirosEmPortugues final : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    // In QFileSystemModel, column 1 holds the size and column 3 holds the modification date. Only
    // their display text is replaced, and every other column and role passes straight through.
    QVariant data(const QModelIndex& indice, int papel) const override {
        const auto* ficheiros = qobject_cast<const QFileSystemModel*>(sourceModel());
        constexpr int Tamanho = 1;
        constexpr int Data = 3;
        if (papel != Qt::DisplayRole || ficheiros == nullptr ||
            (indice.column() != Tamanho && indice.column() != Data)) {
            return QIdentityProxyModel::data(indice, papel);
        }
        // The index belongs to the proxy, so it must be mapped back to the source model before
        // asking for the file information.
        const QFileInfo info = ficheiros->fileInfo(mapToSource(indice));
        if (indice.column() == Data) {
            return QLocale().toString(info.lastModified(), QLocale::ShortFormat);
        }
        // Folders show no size.
        if (info.isDir()) {
            return QString();
        }
        // Abaixo de um KiB o Qt escreve «bytes» sem plural nem tradução.
        const qint64 bytes = info.size();
        // For example, 1 gives "1 byte", 512 gives "512 bytes", and 2048 goes through
        // formattedDataSize in the application's locale.
        return bytes >= 1024 ? QLocale().formattedDataSize(bytes)
                             : (bytes == 1 ? QStringLiteral("1 byte") : QStringLiteral("%1 bytes").arg(bytes));
    }
};

// A proxy model and the fixed labels only take effect in Qt's own dialog, not the native one. The
// overwrite question is turned off because EscolherParaGuardar asks it itself.
QFileDialog::Options OpcoesComuns() { return QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite; }

void PrepararDialogo(QFileDialog& dialogo, const TPedidoFicheiro& pedido, bool guardar) {
    dialogo.setOptions(OpcoesComuns());
    // The proxy is a child of the dialog, so it is destroyed with it.
    dialogo.setProxyModel(new TFicheirosEmPortugues(&dialogo));
    dialogo.setAcceptMode(guardar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // When opening, only an existing file can be accepted; when saving, any name is allowed.
    dialogo.setFileMode(guardar ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!pedido.Titulo.empty()) {
        dialogo.setWindowTitle(QTexto(pedido.Titulo));
    }
    QStringList filtros;
    for (const auto& f : pedido.Filtros) {
        filtros << QTexto(f);
    }
    dialogo.setNameFilters(filtros);
    // The default suffix is added when the user types a name without an extension.
    dialogo.setDefaultSuffix(QTexto(pedido.ExtensaoPorOmissao));
    // As etiquetas ficam fixadas aqui para não dependerem da tradução instalada.
    dialogo.setLabelText(QFileDialog::LookIn, QStringLiteral("Procurar em:"));
    dialogo.setLabelText(QFileDialog::FileName, QStringLiteral("Nome do ficheiro:"));
    dialogo.setLabelText(QFileDialog::FileType, QStringLiteral("Tipo de ficheiro:"));
    dialogo.setLabelText(QFileDialog::Accept, guardar ? QStringLiteral("Guardar") : QStringLiteral("Abrir"));
    dialogo.setLabelText(QFileDialog::Reject, QStringLiteral("Cancelar"));
}

QString PastaInicial(QStandardPaths::StandardLocation local) {
    const QString pasta = QStandardPaths::writableLocation(local);
    // The home folder is used when the standard location is unknown or does not exist on disk.
    return !pasta.isEmpty() && QDir(pasta).exists() ? pasta : QDir::homePath();
}

} // namespace

void TDialogosQt::Mensagem(TTipoMensagem tipo, const std::u16string& texto) {
    // Any type other than tmAviso and tmErro is shown with the information icon.
    QMessageBox::Icon icone = QMessageBox::Information;
    if (tipo == TTipoMensagem::tmAviso) {
        icone = QMessageBox::Warning;
    } else if (tipo == TTipoMensagem::tmErro) {
        icone = QMessageBox::Critical;
    }
    QMessageBox caixa(icone, QStringLiteral("ZELTA"), ParaCaixa(texto), QMessageBox::Ok, FJanela);
    // Nomes de temas e de ficheiros vêm do utilizador: nunca são lidos como HTML.
    caixa.setTextFormat(Qt::PlainText);
    TextoDoBotao(caixa, QMessageBox::Ok, "OK");
    caixa.exec();
}

bool TDialogosQt::Confirmar(const std::u16string& texto) {
    QMessageBox caixa(QMessageBox::Question, QStringLiteral("ZELTA"), ParaCaixa(texto),
                      QMessageBox::Yes | QMessageBox::No, FJanela);
    caixa.setTextFormat(Qt::PlainText);
    // Yes is the default button, so Enter confirms.
    caixa.setDefaultButton(QMessageBox::Yes);
    TextoDoBotao(caixa, QMessageBox::Yes, "Sim");
    TextoDoBotao(caixa, QMessageBox::No, "Não");
    return caixa.exec() == QMessageBox::Yes;
}

std::optional<std::filesystem::path> TDialogosQt::EscolherParaAbrir(const TPedidoFicheiro& pedido) {
    QFileDialog dialogo(FJanela);
    PrepararDialogo(dialogo, pedido, false);
    // The folder of the last successful choice is remembered for the next call. Opening and saving
    // each keep their own folder.
    dialogo.setDirectory(FPastaAbrir.isEmpty() ? PastaInicial(QStandardPaths::DocumentsLocation) : FPastaAbrir);
    if (!pedido.NomeProposto.empty()) {
        dialogo.selectFile(QTexto(pedido.NomeProposto));
    }
    // A cancelled dialog or an empty selection returns nullopt and leaves the remembered folder as
    // it was.
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    const QString escolhido = dialogo.selectedFiles().constFirst();
    FPastaAbrir = QFileInfo(escolhido).absolutePath();
    return Caminho(escolhido);
}

std::optional<std::filesystem::path> TDialogosQt::EscolherParaGuardar(const TPedidoFicheiro& pedido) {
    QFileDialog dialogo(FJanela);
    PrepararDialogo(dialogo, pedido, true);
    dialogo.setDirectory(FPastaGuardar.isEmpty() ? PastaInicial(QStandardPaths::DocumentsLocation) : FPastaGuardar);
    if (!pedido.NomeProposto.empty()) {
        dialogo.selectFile(QTexto(pedido.NomeProposto));
    }
    // The loop reopens the same dialog after the user refuses to replace a file, in that file's
    // folder and with its name already filled in.
    for (;;) {
        if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) {
            return std::nullopt;
        }
        // A pergunta é nossa e não a do diálogo, para ser dita em português europeu.
        const QString escolhido = dialogo.selectedFiles().constFirst();
        const QFileInfo info(escolhido);
        // The replace question is asked only when the request wants it and the file already
        // exists; otherwise the choice is returned at once.
        if (pedido.PerguntarSubstituir && info.exists() &&
            !Confirmar(u"O ficheiro " + U16(info.fileName()) + u" já existe.\r\nQuer substituí-lo?")) {
            dialogo.setDirectory(info.absolutePath());
            dialogo.selectFile(info.fileName());
            continue;
        }
        // The folder is remembered only once a choice is final.
        FPastaGuardar = info.absolutePath();
        return Caminho(escolhido);
    }
}

bool TDialogosQt::AbrirComAplicacaoPredefinida(const std::filesystem::path& caminho) {
    // The result is whether the system managed to hand the file to an application.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QCaminho(caminho)));
}

TListaEscrita TDialogosQt::EscreverLista(const std::u16string& texto, const std::vector<std::u16string>& grupos) {
    // The dialog is modal. Its result stays alCancelar unless it closed through Usar or Guardar
    // como tema.
    TDialogoLista dialogo(texto, grupos, FJanela);
    dialogo.exec();
    return dialogo.Resultado();
}

} // namespace zelta
