// Mostra a janela com o estilo do programa num servidor X e grava a imagem dela em PNG; com --lista, a do diálogo
// das palavras próprias com uma lista que tem uma linha recusada.
// Uso: xvfb-run -s "-screen 0 1024x768x24" zelta_captura [--lista] saida.png
#include "app/DialogoLista.hpp"
#include "app/Dialogos.hpp"
#include "app/Estilo.hpp"
#include "app/Main.hpp"
#include "app/Traducao.hpp"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <filesystem>

namespace {

// O diálogo como o utilizador o vê depois de escrever a lista, ao lado da janela.
int CapturarLista(const QString& saida) {
    zelta::TDialogoLista dialogo(u"gato, cão, uva\npera\nmaçã\nlápis\nx1\nmochila", {});
    dialogo.show();
    int codigo = 1;
    QTimer::singleShot(400, [&] {
        codigo = dialogo.grab().save(saida) ? 0 : 1;
        QApplication::quit();
    });
    QApplication::exec();
    return codigo;
}

} // namespace

int main(int argc, char** argv) {
    const bool lista = argc == 3 && std::strcmp(argv[1], "--lista") == 0;
    if (argc != 2 && !lista) {
        std::fprintf(stderr, "uso: zelta_captura [--lista] saida.png\n");
        return 2;
    }
    QApplication app(argc, argv);
    zelta::InstalarTraducoes();
    zelta::AplicarEstiloSky(app);
    if (lista) {
        return CapturarLista(QString::fromLocal8Bit(argv[2]));
    }
    zelta::TDialogosQt dialogos;
    // Uma pasta que não existe: só os temas embutidos, como num primeiro arranque.
    zelta::TFormMain janela(dialogos, std::filesystem::path(QDir::tempPath().toStdString()) / "zelta-sem-temas");
    dialogos.DefinirJanela(&janela);
    janela.show();
    int codigo = 1;
    // A página do primeiro puzzle, depois da capa e das regras: é a que mostra o que o livro é.
    QTimer::singleShot(400, [&] {
        for (int i = 0; i < 2; ++i) {
            janela.findChild<QPushButton*>(QStringLiteral("BitBtnPaginaSeguinte"))->click();
        }
    });
    QTimer::singleShot(600, [&] {
        codigo = janela.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
        QApplication::quit();
    });
    QApplication::exec();
    return codigo;
}
