// As dicas da janela: o que cada controlo faz, e os limites de cada campo com as opções escolhidas. As da
// pré-visualização nascem com ela.
#include "app/Main.hpp"

#include "app/Controlos.hpp"
#include "app/Conversoes.hpp"
#include "app/PainelOpcoes.hpp"
#include "book/Opcoes.hpp"
#include "core/Texto.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace zelta {

// Kept as a free function declared in Main.hpp, so the text is not tied to one widget;
// TFormMain::DefinirDicas hands it to the "Importar" button as it stands.
QString DicaImportar() {
    // The encodings and the «# Tema: Nome» header listed here describe what an imported file may
    // hold, so a change to what the import accepts must be mirrored in this text.
    return QStringLiteral("Importar um tema: ficheiro de texto (.txt, em UTF-8, UTF-16 ou Windows-1252)\n"
                          "com uma palavra ou expressão por linha.\n"
                          "\n"
                          "A primeira linha pode ser «# Tema: Nome»; sem ela,\n"
                          "o tema fica com o nome do ficheiro.");
}

// Sets the panel's fixed hints, those whose text does not depend on the chosen options; the hints
// that quote ranges are rewritten by DicasDosCampos each time the limits change.
void TPainelOpcoes::DefinirDicas() {
    // fromUtf8 decodes the literals below, which carry accents, guillemets and the ellipsis, so
    // this source must stay saved as UTF-8 or the hints show garbled characters.
    const auto dica = [](QWidget* w, const char* texto) { w->setToolTip(QString::fromUtf8(texto)); };
    dica(RadioGroupTamanho, "O lado da grelha de cada puzzle, em letras.");
    // The embedded newlines break the plain-text tooltip into separate lines, keeping each one
    // short on screen.
    dica(RadioGroupDirecoes, "Simples: da esquerda para a direita e de cima para baixo.\n"
                             "Com diagonais: também nas diagonais descendentes.\n"
                             "Todas: as oito direções, também de trás para a frente.");
    // The 40-character limit is only stated here; if the field's real limit changes, this text has
    // to follow it.
    dica(EditTituloLivro, "O título na capa do livro, até 40 caracteres (pode ficar vazio).");
    dica(ComboBoxLivro, "De onde vêm as palavras: um grupo de temas (um tema por puzzle),\n"
                        "todos os temas misturados, o dicionário de palavras comuns,\n"
                        "ou a lista própria escrita em «Palavras próprias…».");
    dica(BitBtnPalavrasProprias, "Escreva as palavras do livro (as desta semana, por exemplo) sem fazer um ficheiro:\n"
                                 "«Usar» faz o livro delas enquanto o programa estiver aberto,\n"
                                 "«Guardar como tema…» junta-as aos temas, como «Importar».");
    dica(ComboBoxForma, "A forma das grelhas: o quadrado de sempre, uma das formas (coração, estrela, Portugal…),\n"
                        "uma diferente em cada puzzle, ou a sua, de um ficheiro de texto («#» casa, «.» sem casa)\n"
                        "ou de uma imagem PNG a preto e branco. As palavras e as letras seguem as casas da forma.");
    // The hint warns that «Máximo de palavras» is ignored with a hidden message, because the grid
    // fills with words until only the message letters remain.
    dica(ComboBoxMensagem, "Uma mensagem escondida: depois de encontrar as palavras, as letras que sobram formam uma\n"
                           "frase. Um provérbio diferente em cada puzzle, a sua frase em todos, ou uma por puzzle de\n"
                           "um ficheiro (uma por linha). A grelha enche-se de palavras até sobrarem só essas letras,\n"
                           "por isso o «Máximo de palavras» não conta.");
    dica(EditMensagem, "A frase a esconder em todos os puzzles (as letras contam; espaços e pontuação não).");
    dica(CheckBoxAcentos, "Com acentos, a grelha leva as letras acentuadas (Á, Ç, Õ…);\n"
                          "sem eles, as palavras escondem-se sem acentos.");
    dica(CheckBoxAbrirPDF, "Abre o PDF no visualizador predefinido depois de gravado.");
    dica(CheckBoxJson, "Grava também o livro em JSON ao lado do PDF (o mesmo nome, .json):\n"
                       "com «Abrir livro…» imprime-se outra vez, noutro formato ou com outro título.");
    dica(CheckBoxImagens, "Grava também cada puzzle e cada solução em PNG (cinzento, 300 ppp) e em SVG, e a frente\n"
                          "da capa em PNG, numa pasta ao lado do PDF com o nome dele acabado em _imagens.");
    dica(CheckBoxCapa, "Grava também a capa para impressão ao lado do PDF (…_capa.pdf): verso, lombada e frente,\n"
                       "com sangria, para as páginas do livro em papel branco.");
    dica(ComboBoxFormato, "O tamanho das páginas do livro: A4, A5, carta (8,5 × 11 pol.), 8 × 10 ou 6 × 9 pol.");
    dica(ComboBoxFonte, "A letra do livro: Liberation Sans, a de sempre; Andika, com as letras como se aprendem\n"
                        "a escrever, para quem começa a ler; ou OpenDyslexic, para leitores com dislexia.\n"
                        "Numa letra mais larga, a lista pode pedir menos palavras ou palavras mais curtas.");
    dica(CheckBoxEncadernar, "Para um livro encadernado: a margem de dentro alarga-se (mais num livro grosso)\n"
                             "e o número da página passa para o lado de fora.");
    dica(EditAutor, "Com um autor, o livro é dele: a capa, o rodapé, os direitos e o PDF levam o seu nome,\n"
                    "e o nome do programa não aparece em lado nenhum. Até 60 caracteres.");
    dica(EditEditora, "A editora ou chancela, na capa e na página dos direitos (opcional).");
    dica(EditIsbn, "O ISBN-13 do livro (com ou sem hífenes): vai para a página dos direitos e, como código\n"
                   "de barras, para o verso da capa para impressão.");
    dica(ComboBoxLicenca, "Os direitos de um livro de autor: todos reservados, ou uma licença Creative Commons\n"
                          "com o seu selo.");
    dica(EditAno, "O ano dos direitos; por omissão, o corrente.");
    dica(EditSinopse, "O texto do verso da capa para impressão, até 600 caracteres.");
    dica(ComboBoxCor, "A cor de fundo da capa para impressão, com o primeiro puzzle num painel na frente;\n"
                      "o miolo fica a preto e cinzento.");
    dica(ComboBoxDificuldade,
         "O nível dos puzzles: escolhe as direções, as letras e as palavras de cada puzzle, e decide\n"
         "quantas palavras ficam ao contrário, se se cruzam e os falsos começos na grelha.\n"
         "Os campos que mudar depois valem mais do que o nível, e a linha de estado diz quais são.\n"
         "Progressiva: do fácil ao muito difícil, em quatro partes iguais do livro.");
    dica(EditSecretas, "Mais palavras do tema escondidas em cada grelha, que não vêm na lista: um desafio a mais.\n"
                       "As soluções mostram-nas. De 0 a 5.");
    // The arrows take a copy of the field's tooltip, so this must run after the dica call above;
    // copied earlier, they would get an empty hint.
    EditSecretas->Setas()->setToolTip(EditSecretas->toolTip());
    dica(ComboBoxLista, "A lista de palavras de cada puzzle: impressa por baixo da grelha (Normal), trocada por uma\n"
                        "frase que diz quantas são e de que tema (Só quantas são), ou só nas páginas das soluções.");
    dica(CheckBoxMinusculas, "Para crianças pequenas, que ainda não leem as maiúsculas:\n"
                             "a grelha, a lista e as soluções em letras minúsculas.");
    dica(CheckBoxFicha, "Uma ficha para a aula em vez de um livro: cada puzzle numa página, com a linha do aluno\n"
                        "(nome, turma e data) e o título por cima, e depois as soluções de cada um, no mesmo tamanho.\n"
                        "Sem capa nem regras.");
    // The 12.7 mm figure and the rule that non-A4 layouts always use safe margins are promises to
    // the user, and must match what the layout code does.
    dica(ComboBoxGrafica,
         "Para imprimir numa gráfica: com «Margens seguras», nada fica a menos de 12,7 mm de uma aresta\n"
         "da página, números de página incluídos; com «PDF/X», além disso o PDF sai em PDF/X-1a,\n"
         "como as gráficas de impressão a pedido (IngramSpark e outras) pedem. Fora do A4 de sempre\n"
         "(noutro formato, para encadernar ou em letra grande), as margens são sempre as seguras.");
    dica(CheckBoxIndice, "Um índice depois da página dos direitos: cada puzzle com o tema e a página, e a página das\n"
                         "soluções. Cada puzzle diz também em que página está a solução. A ficha não o leva.");
    dica(CheckBoxLetraGrande, "Letras maiores em tudo: grelha de 18 pt, lista de 14 pt, soluções duas por página.\n"
                              "Só se oferecem os lados que cabem no formato.");
}

// Rewrites the hints of the four numeric fields with the ranges allowed by the current options. It
// must be called again whenever the limits change, or the hints quote stale ranges.
void TPainelOpcoes::DicasDosCampos(const TIntervalos& limites) {
    // Builds the range text with two chained arg calls: with a = 3 and b = 8, "%1" becomes 3 and
    // then "%2" becomes 8, giving "de 3 a 8".
    const auto intervalo = [](std::int32_t a, std::int32_t b) { return QStringLiteral("de %1 a %2").arg(a).arg(b); };
    // The already formatted range fills the single %1 of the outer text, so the minimum-length
    // hint reads, for example, "O menor comprimento das palavras escondidas: de 3 a 8."
    EditMinLetras->setToolTip(QStringLiteral("O menor comprimento das palavras escondidas: %1.")
                                  .arg(intervalo(limites.MinMinLetras, limites.MaxMinLetras)));
    EditMaxLetras->setToolTip(QStringLiteral("O maior comprimento das palavras escondidas: %1 nesta grelha.")
                                  .arg(intervalo(limites.MinMaxLetras, limites.MaxMaxLetras)));
    EditNumPalavras->setToolTip(QStringLiteral("Quantas palavras, no máximo, esconde cada puzzle: %1 nesta grelha.")
                                    .arg(intervalo(limites.MinPalavras, limites.MaxPalavras)));
    // The lower bound comes from limites.MinPuzzles; the note about one puzzle per theme of the
    // group is only wording and is not computed here.
    EditNumPuzzles->setToolTip(QStringLiteral("Quantos puzzles tem o livro: %1 (um por tema do grupo, pelo menos).")
                                   .arg(intervalo(limites.MinPuzzles, limites.MaxPuzzles)));
    // As setas dizem o mesmo que o campo a que pertencem.
    for (TCampoNumero* c : {EditMinLetras, EditMaxLetras, EditNumPalavras, EditNumPuzzles}) {
        // Copied after every field has its new text, so each arrow pair shows exactly the range
        // its field shows.
        c->Setas()->setToolTip(c->toolTip());
    }
}

// Runs at the end of CriarControlos, after CriarEstado and CriarBotoes have filled the button
// pointers; those members start as nullptr, so an earlier call would dereference null.
void TFormMain::DefinirDicas() {
    const auto dica = [](QWidget* w, const char* texto) { w->setToolTip(QString::fromUtf8(texto)); };
    dica(BitBtnAbrirLivro, "Abre um livro gravado em JSON para o imprimir outra vez\n"
                           "com o formato e as opções de impressão escolhidos, sem gerar nada.");
    // This button uses DicaImportar rather than the dica lambda, because that function already
    // returns a QString and the same text is shared through Main.hpp.
    BitBtnImportar->setToolTip(DicaImportar());
    dica(BitBtnGerar, "Faz o livro da pré-visualização com estas opções e grava-o em PDF.");
    dica(BitBtnCancelar, "Para a geração do livro; nada é gravado.");
    dica(BitBtnSair, "Fecha o programa.");
    // BitBtnAbrirPasta starts hidden in CriarEstado, but its hint is set now, so it is already in
    // place whenever the button is shown.
    dica(BitBtnAbrirPasta, "Abre a pasta onde o último livro foi gravado.");
}

} // namespace zelta
