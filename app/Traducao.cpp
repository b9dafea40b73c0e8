// Tradutor que põe em português europeu os textos do Qt que o utilizador vê.
#include "app/Traducao.hpp"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <array>
#include <cstring>
#include <utility>

namespace zelta {
namespace {

// One fixed translation, found only when both the Qt context and the English source text match
// exactly, byte for byte.
struct TEntrada {
    const char* Contexto;
    const char* Origem;
    const char* Texto;
};

// Os textos dos botões e dos diálogos que a janela mostra; têm prioridade sobre tudo o resto.
constexpr std::array Tabela{
    TEntrada{"QPlatformTheme", "OK", "OK"},
    TEntrada{"QPlatformTheme", "Save", "Guardar"},
    TEntrada{"QPlatformTheme", "Open", "Abrir"},
    TEntrada{"QPlatformTheme", "Cancel", "Cancelar"},
    TEntrada{"QPlatformTheme", "&Yes", "&Sim"},
    TEntrada{"QPlatformTheme", "&No", "&Não"},
    TEntrada{"QPlatformTheme", "Close", "Fechar"},
    TEntrada{"QFileDialog", "Look in:", "Procurar em:"},
    TEntrada{"QFileDialog", "File &name:", "&Nome do ficheiro:"},
    TEntrada{"QFileDialog", "Files of type:", "Tipo de ficheiro:"},
    TEntrada{"QFileDialog", "&Open", "&Abrir"},
    TEntrada{"QFileDialog", "&Save", "&Guardar"},
    TEntrada{"QFileDialog", "&Choose", "&Escolher"},
    TEntrada{"QFileDialog", "Open", "Abrir"},
    TEntrada{"QFileDialog", "Save As", "Guardar como"},
    TEntrada{"QFileDialog", "File", "Ficheiro"},
    TEntrada{"QFileDialog", "File Folder", "Pasta"},
    TEntrada{"QFileDialog", "All Files (*)", "Todos os ficheiros (*)"},
    TEntrada{"QFileDialog", "Back", "Recuar"},
    TEntrada{"QFileDialog", "Forward", "Avançar"},
    TEntrada{"QFileDialog", "Parent Directory", "Pasta acima"},
    TEntrada{"QFileDialog", "List View", "Vista em lista"},
    TEntrada{"QFileDialog", "Detail View", "Vista em detalhe"},
    TEntrada{"QFileDialog", "My Computer", "O meu computador"},
    TEntrada{"QFileDialog", "&Rename", "&Mudar o nome"},
    TEntrada{"QFileDialog", "&Delete", "&Eliminar"},
    TEntrada{"QFileDialog", "Show &hidden files", "Mostrar ficheiros &ocultos"},
    TEntrada{"QFileDialog", "%1 already exists.\nDo you want to replace it?", "%1 já existe.\nQuer substituí-lo?"},
    TEntrada{"QFileDialog", "Are you sure you want to delete '%1'?", "Quer mesmo eliminar '%1'?"},
    TEntrada{"QFileDialog", "%1\nFile not found.\nPlease verify the correct file name was given.",
             "%1\nFicheiro não encontrado.\nVerifique se o nome do ficheiro está correto."},
    TEntrada{"QFileSystemModel", "Date Modified", "Data de modificação"},
    TEntrada{"QFileSystemModel", "Computer", "Computador"},
    TEntrada{"QAbstractFileIconProvider", "Folder", "Pasta"},
    TEntrada{"QAbstractFileIconProvider", "Drive", "Unidade"},
    TEntrada{"QAbstractFileIconProvider", "File", "Ficheiro"},
    TEntrada{"QFileSystemModel", "My Computer", "O meu computador"},
    TEntrada{"QFileSystemModel", "Invalid filename", "Nome de ficheiro inválido"},
    TEntrada{"QLineEdit", "Cu&t", "Cor&tar"},
    TEntrada{"QLineEdit", "Delete", "Eliminar"},
    TEntrada{"QLineEdit", "Select All", "Selecionar tudo"},
};

// Palavras brasileiras que sobram no resto da tradução, trocadas pelas nossas.
constexpr std::array<std::pair<const char*, const char*>, 12> Trocas{{
    {"arquivos", "ficheiros"},
    {"Arquivos", "Ficheiros"},
    {"arquivo", "ficheiro"},
    {"Arquivo", "Ficheiro"},
    {"Salvar", "Guardar"},
    {"salvar", "guardar"},
    {"Excluir", "Eliminar"},
    {"excluir", "eliminar"},
    {"Renomear", "Mudar o nome"},
    {"Exibição", "Vista"},
    {"Meu computador", "O meu computador"},
    {"Deseja", "Quer"},
}};

// The lookup order is: the table first, then Qt's Brazilian translation with its words swapped,
// then an empty result so Qt keeps its English.
class TTradutorPt final : public QTranslator {
public:
    // Sem a tradução brasileira instalada ficam os textos da tabela e, no resto, o inglês do Qt.
    TTradutorPt()
        : FTemBrasileira(
              FBrasileira.load(QStringLiteral("qtbase_pt_BR"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {}

    // This translator has no loaded file of its own. Returning false keeps it from reporting
    // itself as empty.
    bool isEmpty() const override { return false; }

    // An empty QString means "no translation", and Qt then shows the source text. That is also
    // what comes back for a null context or source.
    QString translate(const char* contexto, const char* origem, const char* desambiguacao, int n) const override {
        if (contexto == nullptr || origem == nullptr) {
            return {};
        }
        // This is a linear scan over a few dozen entries. The disambiguation and the plural count
        // are ignored here, so one entry serves every form.
        for (const TEntrada& e : Tabela) {
            if (std::strcmp(e.Contexto, contexto) == 0 && std::strcmp(e.Origem, origem) == 0) {
                return QString::fromUtf8(e.Texto);
            }
        }
        // No Brazilian file was found, so everything outside the table stays in Qt's English.
        if (!FTemBrasileira) {
            return {};
        }
        // When the Brazilian file has no entry, t is empty, the swaps below change nothing, and
        // the English remains.
        QString t = FBrasileira.translate(contexto, origem, desambiguacao, n);
        // QString::replace is case-sensitive by default, which is why each word appears in both
        // capitalisations. Example: "Salvar arquivo" becomes "Guardar ficheiro".
        for (const auto& [de, para] : Trocas) {
            t.replace(QString::fromUtf8(de), QString::fromUtf8(para));
        }
        return t;
    }

private:
    // FBrasileira must stay declared before FTemBrasileira. Members are initialised in declaration
    // order, and the constructor loads FBrasileira while initialising the flag.
    QTranslator FBrasileira;
    bool FTemBrasileira;
};

} // namespace

// This needs an existing QCoreApplication, since installTranslator works on the running instance.
void InstalarTraducoes() {
    // Vive tanto como a aplicação; o Qt não toma posse do tradutor.
    static TTradutorPt tradutor;
    // Translators installed later are consulted first, so this one takes precedence over any
    // installed before it.
    QCoreApplication::installTranslator(&tradutor);
    // This makes QLocale's number and date formatting Portuguese by default.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
}

} // namespace zelta
