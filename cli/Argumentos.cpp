// Os argumentos do zelta-livro. O CLI11 só separa as opções; cada valor é convertido aqui para que os
// erros saiam numa frase portuguesa, como os da janela.
#include "cli/Argumentos.hpp"

#include "Versao.hpp"
#include "book/Dificuldade.hpp"
#include "book/FormaDoLivro.hpp"
#include "book/Opcoes.hpp"
#include "core/Texto.hpp"
#include "generation/Formas.hpp"
#include "print/Formato.hpp"
#include "print/Isbn.hpp"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>

namespace zelta::cli {

namespace {

// Exit state for text that cannot be read as the option asks, such as an unknown or missing
// argument, a value that is not a number or a name that is not on the list, or options that cannot
// go together. EstadoOpcoes (2) is kept for values that read fine but break a rule, such as a grid
// size other than 10, 12, 15 or 20 or an ISBN that fails its check.
constexpr int EstadoLinhaDeComando = 1;
constexpr int EstadoOpcoes = 2;

// Trims only spaces and tabs, so a newline inside the value stays. For example, "  12\t" gives
// "12". A text made only of blanks gives an empty view, because find_first_not_of returns npos and
// the substr arithmetic must not run on it.
std::string_view SemEspacos(std::string_view s) {
    const auto inicio = s.find_first_not_of(" \t");
    if (inicio == std::string_view::npos) {
        return {};
    }
    return s.substr(inicio, s.find_last_not_of(" \t") - inicio + 1);
}

// Um inteiro do tipo T, o texto todo (com espaços à volta); sem valor quando não é um número inteiro ou não
// cabe no tipo, com fora a dizer qual das duas.
template <class T> std::optional<T> Inteiro(std::string_view texto, bool* fora = nullptr) {
    // Trimming first lets "  15 " read as 15.
    texto = SemEspacos(texto);
    T valor{};
    // from_chars takes no leading '+' and, for an unsigned T, no '-'. So "+5" and "-1" are "not an
    // integer", not out of range.
    const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    // Three ways to fail: the text is empty, from_chars reports an error, or it stopped before the
    // end. For example, "12a" stops at 'a'.
    if (texto.empty() || erro != std::errc{} || fim != texto.data() + texto.size()) {
        if (fora != nullptr) {
            *fora = !texto.empty() && erro == std::errc::result_out_of_range && fim == texto.data() + texto.size();
        }
        return std::nullopt;
    }
    return valor;
}

// As frases da janela quando um campo numérico não tem um número, mais o que foi recebido. Um valor que
// não se lê é um erro da linha de comando, como uma opção desconhecida.
std::int32_t LerNumero(const std::string& texto, const char* pedido) {
    bool fora = false;
    // Each number typed on the command line goes through int32 here. A value that does not fit in
    // int32 is reported as out of range, not truncated.
    const auto valor = Inteiro<std::int32_t>(texto, &fora);
    if (!valor) {
        // The message is the prompt followed by the raw text, spaces included. For example,
        // "Indique o tamanho da grelha: «doze» não é um número inteiro."
        std::string m = pedido;
        m += ": «";
        m += texto;
        m += fora ? "» está fora do intervalo dos números aceites." : "» não é um número inteiro.";
        throw EArgumentos(m, EstadoLinhaDeComando);
    }
    return *valor;
}

// Os nomes de --direcoes, pela ordem dos modos.
constexpr std::array<const char*, 3> NomesDosModos{"simples", "diagonais", "todas"};

TModoDirecoes LerModo(const std::string& texto) {
    // The match ignores ASCII case after trimming, so "Diagonais" matches the name at index 1. The
    // index is then turned into the mode by ModoDoIndice, so the array order must follow the
    // modes.
    const std::u16string t = DeUtf8(SemEspacos(texto));
    for (std::size_t i = 0; i < NomesDosModos.size(); ++i) {
        if (IguaisSemCaixaAscii(t, DeUtf8(NomesDosModos[i]))) {
            return ModoDoIndice(static_cast<std::int32_t>(i));
        }
    }
    // The message quotes the value as typed, not the trimmed one.
    std::string m = "As direções são simples, diagonais ou todas, não «";
    m += texto;
    m += "».";
    throw EArgumentos(m, EstadoLinhaDeComando);
}

// Returns "--tamanho" from a message such as "--tamanho: …". If the message does not start with
// "--" or has no colon, it returns empty, and Separar then falls back to the generic message.
std::string NomeDaOpcao(const std::string& mensagem) {
    // O CLI11 começa as suas mensagens de falta de valor pelo nome da opção e dois pontos.
    const auto doisPontos = mensagem.find(':');
    if (mensagem.starts_with("--") && doisPontos != std::string::npos) {
        return mensagem.substr(0, doisPontos);
    }
    return {};
}

// Os valores como vieram na linha de comando, antes de convertidos.
struct TBrutos {
    std::string Tamanho, Direcoes, MinLetras, MaxLetras, Palavras, Puzzles, Livro, Titulo, Semente;
    std::string Saida, Json, Temas, Importar, Formato, Reimprimir, Capa, Papel, Fonte;
    std::string Imagens;
    std::string Autor, Editora, Isbn, Licenca, Ano, Sinopse, Cor, Forma, FormaFicheiro, Mensagem, Mensagens;
    std::string Dificuldade, Secretas, Lista, PalavrasDe;
    std::string Grafica;
    bool Acentos = false, Estrito = false, Listar = false, Substituir = false, Encadernar = false, LetraGrande = false;
    bool Minusculas = false, Ficha = false;
    bool Indice = false;
};

// «quadrado, circulo, …, portugal ou variada».
std::string NomesDasFormas() {
    // Each name is followed by ", ", and the last two characters are cut before " ou " and the
    // mixed-shape name are added. This gives "a, b, …, z ou variada".
    std::string nomes;
    for (const TDadosForma& f : FormasDeGrelha()) {
        nomes += ParaUtf8(f.Nome) + ", ";
    }
    return nomes.substr(0, nomes.size() - 2) + " ou " + ParaUtf8(FormaVariada);
}

// O nome de --forma como o livro o guarda (vazio no quadrado); como as outras listas de nomes, sem olhar a
// maiúsculas. «propria» não se pede pelo nome: vem de --forma-ficheiro.
std::u16string LerForma(const std::string& dado) {
    // A square shape returns an empty name, so a default-shaped book stores nothing for its shape.
    // The mixed shape is checked only after every listed shape.
    const std::u16string escrito = DeUtf8(SemEspacos(dado));
    for (const TDadosForma& f : FormasDeGrelha()) {
        if (IguaisSemCaixaAscii(escrito, f.Nome)) {
            return f.Forma == TForma::fmQuadrado ? std::u16string() : std::u16string(f.Nome);
        }
    }
    if (IguaisSemCaixaAscii(escrito, FormaVariada)) {
        return std::u16string(FormaVariada);
    }
    // The list of names in the error is built by the same NomesDasFormas as the help text, so the
    // two cannot drift apart.
    throw EArgumentos("A forma é " + NomesDasFormas() + ", não «" + dado + "».", EstadoLinhaDeComando);
}

// As opções do livro: qualquer delas faz um livro, e nenhuma se junta a --listar nem a --importar.
constexpr const char* OpcoesDoLivro[] = {
    "--tamanho",    "--direcoes",     "--min-letras",  "--max-letras", "--palavras", "--puzzles",    "--livro",
    "--titulo",     "--acentos",      "--semente",     "--saida",      "--json",     "--estrito",    "--formato",
    "--encadernar", "--letra-grande", "--capa",        "--papel",      "--autor",    "--editora",    "--isbn",
    "--licenca",    "--ano",          "--sinopse",     "--cor",        "--fonte",    "--forma",      "--forma-ficheiro",
    "--mensagem",   "--mensagens",    "--dificuldade", "--secretas",   "--lista",    "--minusculas", "--palavras-de",
    "--ficha",      "--imagens",      "--grafica",     "--indice"};
// As que não se juntam a --reimprimir, que imprime um livro já feito.
constexpr const char* OpcoesDeUmLivroNovo[] = {
    "--tamanho",        "--direcoes", "--min-letras", "--max-letras",  "--palavras", "--puzzles",
    "--livro",          "--acentos",  "--semente",    "--estrito",     "--importar", "--forma",
    "--forma-ficheiro", "--mensagem", "--mensagens",  "--dificuldade", "--secretas", "--palavras-de"};

// A tabela dos níveis de --dificuldade, no fim da ajuda: uma linha por nível, tirada da tabela do livro.
std::string TabelaDosNiveis() {
    // Maps a crossing weight to a word. Below 0 is "evita", 0 up to under 2 is "indiferente", 2 up
    // to under 4 is "procura", and 4 or more is "procura mais". For example, a weight of 3 gives
    // "procura".
    const auto cruzamentos = [](double peso) {
        return peso < 0 ? "evita" : peso < 2 ? "indiferente" : peso < 4 ? "procura" : "procura mais";
    };
    // Pads to a width counted in UTF-8 characters. It skips continuation bytes (10xxxxxx):
    // "direções" is 10 bytes but 8 characters, so at width 11 it gets 3 spaces. A text as wide as
    // the column or wider still gets one space.
    const auto coluna = [](std::string texto, std::size_t largura) {
        // A largura conta caracteres, não bytes: «Média» tem um acento.
        const auto caracteres = static_cast<std::size_t>(std::count_if(
            texto.begin(), texto.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
        return texto + std::string(largura > caracteres ? largura - caracteres : 1, ' ');
    };
    std::string t = "Níveis de --dificuldade (as palavras contam-se do máximo do lado; as armadilhas, das palavras):\n";
    t += "  " + coluna("nível", 15) + coluna("direções", 11) + coluna("ao contrário", 14) + coluna("letras", 10) +
         coluna("palavras", 10) + coluna("cruzamentos", 14) + "armadilhas\n";
    for (const TLinhaDeNivel& l : Niveis) {
        // A maximum of 0 in the level table is shown as "lado", the side of the grid.
        const std::string maximo = l.MaxLetras == 0 ? "lado" : std::to_string(l.MaxLetras);
        // Only a mode with 8 directions can read words backwards. Any other mode shows 0 %
        // whatever the table holds.
        const bool temAoContrario = NumDirecoes(l.Modo) == 8;
        // The mode value is cast straight to an index into NomesDosModos, so the enum order must
        // match "simples, diagonais, todas".
        t += "  " + coluna(ParaUtf8(l.Opcao), 15) + coluna(NomesDosModos[static_cast<std::size_t>(l.Modo)], 11) +
             coluna(std::to_string(temAoContrario ? l.AoContrarioPorCento : 0) + " %", 14) +
             coluna(std::to_string(l.MinLetras) + "-" + maximo, 10) +
             coluna(std::to_string(l.PalavrasPorCento) + " %", 10) + coluna(cruzamentos(l.PesoCruzamento), 14) +
             std::to_string(l.ArmadilhasPorCento) + " %\n";
    }
    t += "  progressiva: os quatro níveis por ordem, em quatro partes iguais do livro.\n";
    return t;
}

// O programa com as suas opções e a ajuda em português; os valores vão para b.
void DeclararOpcoes(CLI::App& app, TBrutos& b) {
    app.option_defaults()->group("Opções");
    app.set_help_flag("-h,--ajuda", "Mostra esta ajuda e sai.");
    app.set_version_flag("--versao,--version", std::string("zelta-livro ") + Versao, "Mostra a versão e sai.");
    // Unknown arguments do not make parse fail. They collect in app.remaining(), and Separar
    // reports the first one in Portuguese.
    app.allow_extras();
    app.get_formatter()->label("Usage", "Utilização");
    app.get_formatter()->label("OPTIONS", "OPÇÕES");
    app.get_formatter()->label("Options", "Opções");
    app.get_formatter()->column_width(28);
    app.footer(TabelaDosNiveis());

    // Every option is read as a string, and conversion happens later with Portuguese messages.
    // TakeLast means a repeated option keeps its last value: "--tamanho 10 --tamanho 15" gives 15.
    const auto opcao = [&app](const char* nome, std::string& destino, const char* tipo, const std::string& ajuda) {
        app.add_option(nome, destino, ajuda)->type_name(tipo)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    };
    // The default values shown in the help come from ConfigPorOmissao, so the help follows any
    // change to the defaults.
    const TConfigLivro omissao = ConfigPorOmissao();
    const auto n = [](std::int32_t v) { return std::to_string(v); };
    opcao("--tamanho", b.Tamanho, "N", "Lado da grelha: 10, 12, 15 ou 20 (" + n(omissao.Lado) + ").");
    opcao("--direcoes", b.Direcoes, "MODO", "simples, diagonais ou todas (todas).");
    opcao("--min-letras", b.MinLetras, "N",
          "Mínimo de letras de cada palavra, " + n(MinimoDeLetras) + " a " + n(MaximoDoMinimoDeLetras) + " (" +
              n(omissao.MinLetras) + ").");
    opcao("--max-letras", b.MaxLetras, "N", "Máximo de letras de cada palavra (" + n(omissao.MaxLetras) + ").");
    opcao("--palavras", b.Palavras, "N|LISTA",
          "Máximo de palavras por puzzle (" + n(omissao.NumPalavras) +
              "); ou, com letras, as palavras do livro: «GATO, CÃO, …», separadas por vírgulas, pontos e vírgulas "
              "ou linhas.");
    opcao("--palavras-de", b.PalavrasDe, "FICHEIRO",
          "As palavras do livro num ficheiro como os de um tema, lido sem o importar.");
    opcao("--puzzles", b.Puzzles, "N",
          "Número de puzzles, 1 a " + n(MaximoDePuzzles) + " (" + n(omissao.NumPuzzles) + ").");
    opcao("--livro", b.Livro, "NOME", "Um grupo de temas, «Mix de Temas» ou «Dicionário» (o primeiro grupo).");
    opcao("--titulo", b.Titulo, "TEXTO", "Título do livro, até " + n(MaximoDoTitulo) + " caracteres.");
    app.add_flag("--acentos", b.Acentos, "A grelha leva as letras acentuadas.");
    opcao("--forma", b.Forma, "NOME", "A forma das grelhas: " + NomesDasFormas() + " (quadrado).");
    opcao("--mensagem", b.Mensagem, "TEXTO",
          "Uma mensagem escondida nas letras que sobram: «auto» (um provérbio diferente em cada puzzle) ou a "
          "sua frase, a mesma em todos os puzzles.");
    opcao("--mensagens", b.Mensagens, "FICHEIRO",
          "As mensagens escondidas, uma por linha, uma por puzzle, pela ordem.");
    opcao("--dificuldade", b.Dificuldade, "NIVEL",
          "facil, media, dificil, muito-dificil ou progressiva (de fácil a muito difícil, em quatro partes): as "
          "direções, as letras e as palavras por omissão, e o que só o nível decide (veja a tabela no fim). As "
          "opções dadas à parte valem sobre as do nível.");
    opcao("--secretas", b.Secretas, "N",
          "Mais N palavras do tema escondidas em cada grelha, fora da lista (0 a " + n(MaximoDeSecretas) +
              "); as soluções mostram-nas.");
    opcao("--forma-ficheiro", b.FormaFicheiro, "FICHEIRO",
          "A sua forma: um texto de «#» (casa) e «.» (sem casa), uma linha por linha da grelha, ou um PNG a preto e "
          "branco.");
    opcao("--formato", b.Formato, "NOME", "Tamanho da página: a4, a5, carta, 8x10 ou 6x9 (a4).");
    app.add_flag("--encadernar", b.Encadernar, "Margens espelhadas com medianiz e números de página do lado de fora.");
    app.add_flag("--letra-grande", b.LetraGrande, "Letra grande em tudo; soluções duas por página.");
    opcao("--fonte", b.Fonte, "NOME", "A letra do livro: liberation, andika ou opendyslexic (liberation).");
    opcao("--lista", b.Lista, "ESTILO",
          "A lista de cada puzzle: normal; contagem (só quantas palavras há); escondida (só nas soluções) (normal).");
    app.add_flag("--minusculas", b.Minusculas, "A grelha, a lista e as soluções em letras minúsculas.");
    app.add_flag("--ficha", b.Ficha,
                 "Ficha para a aula: cada puzzle numa página com a linha do aluno (nome, turma, data) e o título, e "
                 "depois a chave de cada um, no mesmo tamanho; sem capa nem regras. Com --palavras, um puzzle.");
    opcao("--grafica", b.Grafica, "NOME",
          "Para uma gráfica: margens (nada a menos de 12,7 mm de uma aresta, números de página incluídos) ou pdfx "
          "(essas margens e o PDF em PDF/X-1a, como a IngramSpark pede).");
    app.add_flag(
        "--indice", b.Indice,
        "Um índice depois dos direitos (cada puzzle com o tema e a página, e as soluções) e, em cada puzzle, a "
        "página da solução. Não na ficha.");
    opcao("--capa", b.Capa, "FICHEIRO.pdf",
          "Grava também a capa para impressão (verso, lombada e frente, com sangria).");
    opcao("--imagens", b.Imagens, "PASTA",
          "Grava também cada puzzle e cada solução em PNG (cinzento, 300 ppp) e SVG, e a frente da capa em PNG, "
          "nesta pasta (criada se não existe).");
    opcao("--papel", b.Papel, "PAPEL", "O papel do miolo, que dá a largura da lombada: branco ou creme (branco).");
    opcao("--autor", b.Autor, "TEXTO",
          "O livro passa a ser do autor (até " + n(MaximoDoAutor) +
              " caracteres): a capa, o rodapé, os direitos e o "
              "PDF levam o seu nome, e o do programa não aparece.");
    opcao("--editora", b.Editora, "TEXTO", "Com --autor: a editora, na capa e nos direitos.");
    opcao("--isbn", b.Isbn, "ISBN", "Com --autor: o ISBN-13, nos direitos e em código de barras na capa.");
    opcao("--licenca", b.Licenca, "NOME",
          "Com --autor: todos-os-direitos, cc-by, cc-by-sa, cc-by-nc ou cc-by-nc-nd (todos-os-direitos).");
    opcao("--ano", b.Ano, "N", "Com --autor: o ano dos direitos (o corrente).");
    opcao("--sinopse", b.Sinopse, "TEXTO",
          "Com --autor: o texto do verso da capa para impressão, até " + n(MaximoDaSinopse) + " caracteres.");
    opcao("--cor", b.Cor, "NOME",
          "A cor de fundo da capa para impressão, com o primeiro puzzle na frente: branco, azul, verde, vermelho, "
          "roxo, amarelo, laranja ou celeste (branco).");
    opcao("--semente", b.Semente, "N", "Semente do livro; por omissão, uma nova.");
    opcao("--saida", b.Saida, "FICHEIRO.pdf", "O PDF a gravar (nome por omissão na pasta atual).");
    opcao("--json", b.Json, "FICHEIRO", "Grava também o livro em JSON.");
    app.add_flag("--estrito", b.Estrito, "Para, sem gravar, quando a estimativa diz que faltam palavras.");
    opcao("--temas", b.Temas, "PASTA", "A pasta dos temas do utilizador.");
    app.add_flag("--listar", b.Listar, "Lista os grupos e os seus temas, com o número de palavras.");
    opcao("--importar", b.Importar, "FICHEIRO", "Importa um tema para a pasta dos temas.");
    app.add_flag("--substituir", b.Substituir, "Com --importar: substitui um tema com o mesmo ficheiro.");
    opcao("--reimprimir", b.Reimprimir, "LIVRO.json",
          "Imprime outra vez um livro gravado em JSON, noutro formato ou com outro título, sem gerar nada.");
}

// Separa as opções; falso quando o pedido era a ajuda ou a versão, que ficam em r.
bool Separar(CLI::App& app, const std::vector<std::string>& args, TArgumentos& r) {
    // O CLI11 espera o nome do programa à cabeça, como no argv.
    std::vector<const char*> argv{"zelta-livro"};
    // The c_str pointers stay valid because args outlives the parse call.
    for (const auto& a : args) {
        argv.push_back(a.c_str());
    }
    try {
        // Help and version come back as exceptions, caught below.
        app.parse(static_cast<int>(argv.size()), argv.data());
    } catch (const CLI::CallForHelp&) {
        // The help text is kept in r and the function returns false. LerArgumentos then returns at
        // once, and every other field of r stays at its default.
        r.Ajuda = true;
        r.TextoAjuda = app.help();
        return false;
    } catch (const CLI::CallForVersion& e) {
        // A versão sai pelo caminho da ajuda: um texto no stdout e estado 0.
        r.Ajuda = true;
        r.TextoAjuda = std::string(e.what()) + '\n';
        return false;
    } catch (const CLI::ParseError& e) {
        // A missing value gives "Falta o valor da opção --x.". Any other parse error gives the
        // generic line pointing to --ajuda.
        const std::string opcaoEmFalta = NomeDaOpcao(e.what());
        if (!opcaoEmFalta.empty()) {
            throw EArgumentos("Falta o valor da opção " + opcaoEmFalta + ".", EstadoLinhaDeComando);
        }
        throw EArgumentos("Argumentos inválidos; veja zelta-livro --ajuda.", EstadoLinhaDeComando);
    }
    // Only the first leftover argument is named, even when there are several.
    if (const auto resto = app.remaining(); !resto.empty()) {
        std::string m = "Argumento desconhecido: «";
        m += resto.front();
        m += "»; veja zelta-livro --ajuda.";
        throw EArgumentos(m, EstadoLinhaDeComando);
    }
    return true;
}

// O valor de uma lista de nomes (licença, cor), sem distinguir maiúsculas; a frase diz quais há.
template <typename T> T LerNome(const std::string& dado, std::span<const TNomeDeOpcao> nomes, const char* oQue) {
    // The value is trimmed and compared ignoring ASCII case. The result is the index cast to T, so
    // the order of nomes must follow the enum.
    const std::u16string escrito = DeUtf8(SemEspacos(dado));
    std::string lista;
    for (std::size_t i = 0; i < nomes.size(); ++i) {
        if (IguaisSemCaixaAscii(escrito, DeUtf8(nomes[i].Opcao))) {
            return static_cast<T>(i);
        }
        // The list of names is built while searching, so it is complete only when nothing matched,
        // which is the only time it is used. With three names it reads "a, b ou c"; with one name
        // it is just that name.
        lista += (i == 0 ? "" : i + 1 == nomes.size() ? " ou " : ", ") + std::string(nomes[i].Opcao);
    }
    throw EArgumentos(std::string(oQue) + " é " + lista + ", não «" + dado + "».", EstadoLinhaDeComando);
}

// A autoria: os textos como os campos da janela os guardam, o ISBN conferido.
void LerAutoria(const CLI::App& app, const TBrutos& b, TArgumentos& r) {
    // Each field is filled only when its option was given. The others stay empty optionals, so
    // Sobre keeps what the book already has.
    const auto dada = [&app](const char* nome) { return app.count(nome) > 0; };
    TAutoriaPedida& a = r.Autoria;
    // Pairs each raw string with the optional it fills, so the three free texts share one loop and
    // the same TituloDoLivro treatment as the window's fields.
    const std::pair<const char*, std::pair<const std::string*, std::optional<std::u16string>*>> textos[] = {
        {"--autor", {&b.Autor, &a.Autor}},
        {"--editora", {&b.Editora, &a.Editora}},
        {"--sinopse", {&b.Sinopse, &a.Sinopse}}};
    for (const auto& [nome, campo] : textos) {
        if (dada(nome)) {
            *campo.second = TituloDoLivro(DeUtf8(*campo.first));
        }
    }
    if (dada("--isbn")) {
        const TIsbnLido isbn = LerIsbn(DeUtf8(b.Isbn));
        if (!isbn.Motivo.empty()) {
            // An ISBN that reads as text but fails LerIsbn leaves with EstadoOpcoes and the reason
            // from LerIsbn.
            throw EArgumentos(ParaUtf8(isbn.Motivo), EstadoOpcoes);
        }
        a.Isbn = isbn.Isbn;
    }
    if (dada("--licenca")) {
        a.Licenca = LerNome<TLicenca>(b.Licenca, NomesDasLicencas(), "A licença");
    }
    if (dada("--cor")) {
        a.Cor = LerNome<TCorCapa>(b.Cor, NomesDasCores(), "A cor");
    }
    if (dada("--ano")) {
        // This reads only a number; no range of years is checked here.
        a.Ano = LerNumero(b.Ano, "Indique o ano");
    }
}

// As opções do livro (as dele e as de impressão), cada uma só quando foi dada.
void LerOpcoesDoLivro(const CLI::App& app, const TBrutos& b, TArgumentos& r) {
    // Each option is read only when given, so the optionals in r stay empty and later code decides
    // the defaults.
    const auto dada = [&app](const char* nome) { return app.count(nome) > 0; };
    if (dada("--tamanho")) {
        r.Lado = LerNumero(b.Tamanho, "Indique o tamanho da grelha");
        // Of the numbers, only the grid size is checked against its allowed values here, with
        // EstadoOpcoes. The letter and puzzle counts pass through as read.
        if (!TamanhoValido(*r.Lado)) {
            throw EArgumentos("O tamanho da grelha tem de ser 10, 12, 15 ou 20.", EstadoOpcoes);
        }
    }
    if (dada("--direcoes")) {
        r.Modo = LerModo(b.Direcoes);
    }
    if (dada("--min-letras")) {
        r.MinLetras = LerNumero(b.MinLetras, "Indique o mínimo de letras");
    }
    if (dada("--max-letras")) {
        r.MaxLetras = LerNumero(b.MaxLetras, "Indique o máximo de letras");
    }
    if (dada("--palavras")) {
        // Um número é o máximo de palavras por puzzle; um texto com letras (ou com bytes de fora do ASCII, que só
        // uma letra acentuada dá aqui) é a lista própria.
        const bool lista = std::any_of(b.Palavras.begin(), b.Palavras.end(), [](char c) {
            // "12" is a count, while "GATO, CÃO" or even "1O" with a letter O is a list. The list
            // is NFC-normalised so decomposed accents compare equal.
            return std::isalpha(static_cast<unsigned char>(c)) != 0 || static_cast<unsigned char>(c) >= 0x80;
        });
        if (lista) {
            r.ListaPropria = NormalizarNfc(DeUtf8(b.Palavras));
        } else {
            r.NumPalavras = LerNumero(b.Palavras, "Indique o número de palavras");
        }
    }
    if (dada("--palavras-de")) {
        // This needs --palavras to have been read first. It conflicts only when --palavras was a
        // list; a numeric --palavras together with --palavras-de is accepted.
        if (r.ListaPropria) {
            throw EArgumentos("Escolha a lista de --palavras ou --palavras-de, não as duas.", EstadoLinhaDeComando);
        }
        r.ListaPropriaDe = std::filesystem::path(b.PalavrasDe);
    }
    if (dada("--puzzles")) {
        r.NumPuzzles = LerNumero(b.Puzzles, "Indique o número de puzzles");
    }
    if (dada("--forma")) {
        r.Forma = LerForma(b.Forma);
    }
    if (dada("--forma-ficheiro")) {
        // The check sits on --forma-ficheiro, after --forma has already been read, so giving both
        // always throws.
        if (dada("--forma")) {
            throw EArgumentos("Escolha --forma ou --forma-ficheiro, não as duas.", EstadoLinhaDeComando);
        }
        r.FormaFicheiro = std::filesystem::path(b.FormaFicheiro);
    }
    if (dada("--mensagem")) {
        if (dada("--mensagens")) {
            throw EArgumentos("Escolha --mensagem ou --mensagens, não as duas.", EstadoLinhaDeComando);
        }
        // The message is trimmed and NFC-normalised; "auto" is passed on as typed.
        r.Mensagem = NormalizarNfc(DeUtf8(SemEspacos(b.Mensagem)));
    }
    if (dada("--mensagens")) {
        r.Mensagens = std::filesystem::path(b.Mensagens);
    }
    if (dada("--livro")) {
        // Um terminal de Mac escreve os acentos decompostos: compara-se na forma composta.
        r.Livro = NormalizarNfc(DeUtf8(b.Livro));
    }
    // Como o campo da janela; a análise (ou a reimpressão) diz se serve.
    r.Titulo = TituloDoLivro(DeUtf8(b.Titulo));
    r.TituloDado = dada("--titulo");
    r.Acentos = b.Acentos;
    r.Estrito = b.Estrito;
    if (dada("--formato")) {
        // Each printing name goes to its own lookup, which returns an empty optional when the name
        // is unknown. The error quotes the raw value.
        const auto f = FormatoDoNome(DeUtf8(SemEspacos(b.Formato)));
        if (!f) {
            throw EArgumentos("O formato é a4, a5, carta, 8x10 ou 6x9, não «" + b.Formato + "».", EstadoLinhaDeComando);
        }
        r.Impressao.Formato = *f;
    }
    if (dada("--fonte")) {
        const auto f = FonteDoNome(DeUtf8(SemEspacos(b.Fonte)));
        if (!f) {
            throw EArgumentos("A letra é liberation, andika ou opendyslexic, não «" + b.Fonte + "».",
                              EstadoLinhaDeComando);
        }
        r.Impressao.Fonte = *f;
    }
    if (dada("--lista")) {
        const auto lista = EstiloDaListaDoNome(DeUtf8(SemEspacos(b.Lista)));
        if (!lista) {
            throw EArgumentos("A lista é normal, contagem ou escondida, não «" + b.Lista + "».", EstadoLinhaDeComando);
        }
        r.Impressao.Lista = *lista;
    }
    if (dada("--grafica")) {
        const auto grafica = GraficaDoNome(DeUtf8(SemEspacos(b.Grafica)));
        if (!grafica) {
            throw EArgumentos("A gráfica é margens ou pdfx, não «" + b.Grafica + "».", EstadoLinhaDeComando);
        }
        r.Impressao.Grafica = *grafica;
    }
    if (dada("--dificuldade")) {
        r.Dificuldade = DificuldadeDoNome(DeUtf8(SemEspacos(b.Dificuldade)));
        if (!r.Dificuldade) {
            throw EArgumentos("A dificuldade é facil, media, dificil, muito-dificil ou progressiva, não «" +
                                  b.Dificuldade + "».",
                              EstadoLinhaDeComando);
        }
    }
    if (dada("--secretas")) {
        r.Secretas = LerNumero(b.Secretas, "Indique o número de palavras secretas");
    }
    // These flags are copied whether or not they were given. They default to false.
    r.Impressao.Encadernar = b.Encadernar;
    r.Impressao.LetraGrande = b.LetraGrande;
    r.Impressao.Minusculas = b.Minusculas;
    r.Impressao.Ficha = b.Ficha;
    r.Impressao.Indice = b.Indice;
    // Records whether any printing option was given. --papel, --capa and the authorship options
    // are not counted here.
    r.ImpressaoDada = dada("--formato") || dada("--encadernar") || dada("--letra-grande") || dada("--fonte") ||
                      dada("--lista") || dada("--minusculas") || dada("--ficha") || dada("--grafica") ||
                      dada("--indice");
    if (dada("--papel")) {
        const std::u16string p = DeUtf8(SemEspacos(b.Papel));
        // Only "creme" changes r.Papel. "branco" leaves the field as it was, and any other word is
        // refused.
        if (IguaisSemCaixaAscii(p, u"creme")) {
            r.Papel = TPapel::ppCreme;
        } else if (!IguaisSemCaixaAscii(p, u"branco")) {
            throw EArgumentos("O papel é branco ou creme, não «" + b.Papel + "».", EstadoLinhaDeComando);
        }
    }
    if (dada("--semente")) {
        // Inteiro is called without fora, so a value that is not a number and one too large for
        // uint32 share one message.
        r.Semente = Inteiro<std::uint32_t>(b.Semente);
        if (!r.Semente) {
            throw EArgumentos("A semente tem de ser um número inteiro de 0 a 4294967295.", EstadoLinhaDeComando);
        }
    }
    // The authorship is read before the flag below, which also counts --autor and the other
    // authorship options as book options.
    LerAutoria(app, b, r);
    // The dada lambda serves directly as the any_of predicate over the option names.
    r.TemOpcoesDoLivro = std::any_of(std::begin(OpcoesDoLivro), std::end(OpcoesDoLivro), dada);
}

// Os ficheiros e as pastas.
void LerFicheiros(const CLI::App& app, const TBrutos& b, TArgumentos& r) {
    const auto caminho = [&app](const char* nome, const std::string& valor) -> std::optional<std::filesystem::path> {
        // An option that is absent gives no path. One given with an empty value gives an empty
        // path, which RecusarJuntas later refuses for --saida, --json and --capa.
        if (app.count(nome) == 0) {
            return std::nullopt;
        }
        return std::filesystem::path(valor);
    };
    r.Saida = caminho("--saida", b.Saida);
    r.Json = caminho("--json", b.Json);
    r.Capa = caminho("--capa", b.Capa);
    r.Imagens = caminho("--imagens", b.Imagens);
    r.PastaTemas = caminho("--temas", b.Temas);
    r.Importar = caminho("--importar", b.Importar);
    r.Reimprimir = caminho("--reimprimir", b.Reimprimir);
    r.Listar = b.Listar;
    r.Substituir = b.Substituir;
}

// As opções que não se juntam umas às outras, e destinos que nomeiam uma pasta em vez de um ficheiro.
void RecusarJuntas(const CLI::App& app, const TArgumentos& r) {
    // This needs the values already read into r, so it runs after LerOpcoesDoLivro and
    // LerFicheiros. The first rule broken throws and the rest are not checked.
    const auto dada = [&app](const char* nome) { return app.count(nome) > 0; };
    if (r.Reimprimir &&
        (r.Listar || std::any_of(std::begin(OpcoesDeUmLivroNovo), std::end(OpcoesDeUmLivroNovo), dada))) {
        throw EArgumentos(
            "--reimprimir imprime um livro já feito: só se junta a --formato, --encadernar, --letra-grande, --fonte, "
            "--lista, --minusculas, --ficha, --grafica, --indice, --titulo, --autor, --editora, --isbn, --licenca, "
            "--ano, --sinopse, --cor, --saida, --json, --capa, --imagens, --papel e --temas.",
            EstadoLinhaDeComando);
    }
    // --substituir alone is refused rather than ignored.
    if (r.Substituir && !r.Importar) {
        throw EArgumentos("A opção --substituir só serve com --importar.", EstadoLinhaDeComando);
    }
    if ((r.Listar || r.Importar) && r.TemOpcoesDoLivro) {
        throw EArgumentos("--listar e --importar não fazem livro: não se juntam às opções do livro.",
                          EstadoLinhaDeComando);
    }
    // A destination whose filename is empty, such as "livros/", names a folder. Only these three
    // files are checked; --imagens is meant to be a folder.
    for (const auto& [destino, nome] : {std::pair{&r.Saida, "--saida"}, {&r.Json, "--json"}, {&r.Capa, "--capa"}}) {
        if (*destino && (*destino)->filename().empty()) {
            throw EArgumentos(std::string("Indique um ficheiro em ") + nome + ", não uma pasta.", EstadoLinhaDeComando);
        }
    }
}

} // namespace

// Overlays only the fields the user gave on a copy of the stored authorship. With only --autor,
// the name changes and the publisher, ISBN, licence, year, blurb and colour stay as they were.
TAutoria TAutoriaPedida::Sobre(TAutoria autoria) const {
    autoria.Autor = Autor.value_or(autoria.Autor);
    autoria.Editora = Editora.value_or(autoria.Editora);
    autoria.Isbn = Isbn.value_or(autoria.Isbn);
    autoria.Licenca = Licenca.value_or(autoria.Licenca);
    autoria.Ano = Ano.value_or(autoria.Ano);
    autoria.Sinopse = Sinopse.value_or(autoria.Sinopse);
    autoria.Cor = Cor.value_or(autoria.Cor);
    return autoria;
}

TArgumentos LerArgumentos(const std::vector<std::string>& args) {
    CLI::App app{"Faz um livro de Sopa de Letras em PDF, sem janela, pelo mesmo caminho do botão «Gerar».",
                 "zelta-livro"};
    // The options hold references into brutos, so brutos must live as long as app, as it does here
    // in the same scope.
    TBrutos brutos;
    DeclararOpcoes(app, brutos);
    TArgumentos r;
    // When help or version was asked for, r goes back with Ajuda set and nothing else read or
    // checked.
    if (!Separar(app, args, r)) {
        return r;
    }
    // The order matters: options, then files, then the refusals, which read what the first two
    // filled in.
    LerOpcoesDoLivro(app, brutos, r);
    LerFicheiros(app, brutos, r);
    RecusarJuntas(app, r);
    return r;
}

} // namespace zelta::cli
