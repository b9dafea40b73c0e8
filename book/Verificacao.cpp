// As procuras são as do verificador do gerador; aqui só se decide a ordem das perguntas e a frase de cada falta.
// O texto citado numa frase vem de fora: sem controlos e curto, para a frase se poder mostrar num terminal.
#include "book/Verificacao.hpp"

#include "book/Dificuldade.hpp"
#include "book/FormaDoLivro.hpp"
#include "book/Opcoes.hpp"
#include "core/Fios.hpp"
#include "core/Texto.hpp"
#include "generation/Mensagem.hpp"
#include "generation/Verificador.hpp"
#include "print/Isbn.hpp"
#include "themes/LeituraTema.hpp"

#include <algorithm>

namespace zelta {

namespace {

// This caps how many UTF-16 units of outside text a message quotes; anything longer is cut and
// followed by an ellipsis.
constexpr std::size_t MaxCitado = 40;

// U+0007: o código de um carácter que não se pode mostrar tal qual.
std::u16string Codigo(char16_t c) {
    // The unit is written as four hex digits, high nibble first, by shifting 12, 8, 4 and 0. For
    // example, 0x001B gives "U+001B".
    static constexpr char16_t Hexa[] = u"0123456789ABCDEF";
    std::u16string r = u"U+";
    for (int d = 12; d >= 0; d -= 4) {
        r += Hexa[(c >> d) & 0xF];
    }
    return r;
}

// O texto com os controlos trocados por U+FFFD e cortado a MaxCitado unidades.
std::u16string Visivel(std::u16string_view s) {
    // Each control unit becomes U+FFFD so a terminal shows a mark instead of acting on it. A
    // 45-unit string keeps its first 40 units plus the ellipsis.
    std::u16string r;
    for (std::size_t i = 0; i < s.size() && i < MaxCitado; ++i) {
        r += CaracterDeControlo(s[i]) ? u'\uFFFD' : s[i];
    }
    return s.size() > MaxCitado ? r + u"…" : r;
}

std::u16string Aspas(std::u16string_view s) {
    std::u16string r = u"«";
    r += Visivel(s);
    r += u"»";
    return r;
}

// A lone control or surrogate unit cannot be shown by itself, so it is named by its code. Any
// other character is quoted between guillemets.
std::u16string Citar(char16_t c) {
    const bool visivel = !CaracterDeControlo(c) && !(c >= 0xD800 && c <= 0xDFFF);
    return visivel ? u"«" + std::u16string(1, c) + u"»" : Codigo(c);
}

const char16_t* PrimeiroControlo(std::u16string_view s) {
    // This returns a pointer into s, not a copy, so it is valid only while s is; null means no
    // control unit.
    const auto i = std::find_if(s.begin(), s.end(), CaracterDeControlo);
    return i == s.end() ? nullptr : &*i;
}

// As letras que o gerador pode pôr numa grelha: sem acentos, só A–Z.
bool LetraDaGrelha(char16_t c, bool acentos) { return acentos ? LetraValida(c) : (c >= u'A' && c <= u'Z'); }

std::u16string Posicao(std::int32_t linha, std::int32_t coluna) {
    // Positions are zero-based inside and one-based in messages: row 0, column 4 reads "linha 1,
    // coluna 5".
    return u"linha " + Decimal(linha + 1) + u", coluna " + Decimal(coluna + 1);
}

// A palavra está na grelha a partir da sua posição, na sua direção (já dentro do modo)?
bool LeSeNaPosicao(const TPuzzle& p, const TPalavraColocada& w) {
    // The word is walked cell by cell along its direction. The arithmetic is done in 64 bits, so
    // steps before the grid stay negative and fail the bounds test. Any step off the grid or any
    // mismatched letter gives false.
    const TDirecao d = Direcoes[static_cast<std::size_t>(w.Direcao)];
    for (std::size_t k = 0; k < w.Palavra.size(); ++k) {
        const auto passo = static_cast<std::int64_t>(k);
        const std::int64_t l = w.Linha + passo * d.DLinha;
        const std::int64_t c = w.Coluna + passo * d.DColuna;
        if (l < 0 || l >= p.Lado || c < 0 || c >= p.Lado ||
            p.Grelha[static_cast<std::size_t>(l * p.Lado + c)] != w.Palavra[k]) {
            return false;
        }
    }
    return true;
}

// A primeira casa da palavra (já dentro do modo) que fica na grelha mas fora da forma.
std::optional<TCelula> CasaForaDaFormaNaPalavra(const TPuzzle& p, const TPalavraColocada& w) {
    // Cells off the grid are skipped here and left to LeSeNaPosicao. Only an in-grid cell marked
    // CasaForaDaForma is reported, the first along the word.
    const TDirecao d = Direcoes[static_cast<std::size_t>(w.Direcao)];
    for (std::size_t k = 0; k < w.Palavra.size(); ++k) {
        const auto passo = static_cast<std::int64_t>(k);
        const std::int64_t l = w.Linha + passo * d.DLinha;
        const std::int64_t c = w.Coluna + passo * d.DColuna;
        if (l >= 0 && l < p.Lado && c >= 0 && c < p.Lado &&
            p.Grelha[static_cast<std::size_t>(l * p.Lado + c)] == CasaForaDaForma) {
            return TCelula{static_cast<std::int32_t>(l), static_cast<std::int32_t>(c)};
        }
    }
    return std::nullopt;
}

// A forma do puzzle tem de ser a do livro (na variada, uma das que o programa traz) e as casas dela uma só peça;
// no quadrado não há casas fora da forma.
std::optional<std::u16string> FaltaNaFormaDoPuzzle(const TPuzzle& p, const TConfigLivro& config) {
    // In a varied book a puzzle may carry any named valid form except the file's own or the varied
    // marker itself. An empty form name means the square grid.
    const bool variada = config.Forma == FormaVariada;
    const bool daVariada = variada && p.Forma != FormaPropria && p.Forma != FormaVariada && NomeDeFormaValido(p.Forma);
    if (p.Forma != config.Forma && !daVariada) {
        const auto nome = [](const std::u16string& f) { return f.empty() ? std::u16string(u"quadrada") : Aspas(f); };
        return u"a grelha tem a forma " + nome(p.Forma) + u" e o livro " +
               (variada ? std::u16string(u"é de forma variada") : u"tem a forma " + nome(config.Forma));
    }
    // A square grid has no mask, so nothing more is checked.
    if (p.Forma.empty()) {
        return std::nullopt;
    }
    // The own form must match the mask the book stores exactly, and any non-square mask must be a
    // single connected piece.
    const TMascara mascara = MascaraDaGrelha(p.Grelha, p.Lado);
    if (p.Forma == FormaPropria && mascara != config.FormaPropria) {
        return std::u16string(u"as casas da grelha não são as da forma do ficheiro que o livro guarda");
    }
    if (!mascara.NumaSoPeca()) {
        return std::u16string(u"as casas da forma estão em várias peças");
    }
    return std::nullopt;
}

std::optional<std::u16string> FaltaNaPalavra(const TPuzzle& p, std::size_t i, const TConfigLivro& config,
                                             const TIndiceDeLetras& indice, std::vector<TOcorrencia>& achadas) {
    // The checks go from the written text to the grid: validity, spelling, letters, length,
    // direction, clashes with earlier words, cells outside the shape, reading in place, and
    // finally uniqueness.
    const std::int32_t numDirecoes = NumDirecoes(config.Modo);
    const bool acentos = config.Acentos;
    const TPalavraColocada& w = p.Palavras[i];
    const std::u16string nome = u"a palavra " + Aspas(w.Texto);
    // A forma escrita é a da leitura dos temas, e as letras da grelha saem dela.
    const TLinhaValidada v = ValidarLinha(w.Texto);
    if (!v.Aceite) {
        return nome + u" não é válida (" + Visivel(v.Motivo) + u")";
    }
    if (v.Texto != w.Texto) {
        return nome + u" devia estar escrita " + Aspas(v.Texto);
    }
    // The grid letters must be what LetrasParaGrelha makes of the validated letters. An accented
    // word left in a book without accents gets its own message.
    if (LetrasParaGrelha(v.Letras, acentos) != w.Palavra) {
        if (!acentos && v.Letras == w.Palavra) {
            return nome + u" tem as letras " + Aspas(w.Palavra) + u", com acentos, num livro sem acentos";
        }
        return u"as letras " + Aspas(w.Palavra) + u" não são as da palavra " + Aspas(w.Texto);
    }
    // As palavras de um livro têm as letras que as opções dele pedem.
    if (const auto letras = static_cast<std::int32_t>(w.Palavra.size());
        letras < config.MinLetras || letras > config.MaxLetras) {
        return nome + u" tem " + Decimal(letras) + u" letras, e as palavras deste livro têm de " +
               Decimal(config.MinLetras) + u" a " + Decimal(config.MaxLetras);
    }
    if (w.Direcao < 0 || w.Direcao >= numDirecoes) {
        return nome + u" tem a direção " + Decimal(w.Direcao) + u", mas as direções deste livro vão de 0 a " +
               Decimal(numDirecoes - 1);
    }
    // Como na escolha das candidatas: nenhuma palavra dentro de outra (nem ao contrário, com todas as direções).
    const bool comInversoes = numDirecoes == NumDirecoes(TModoDirecoes::mdTodas);
    // Each word is compared only with the ones before it, so each pair is checked once and the
    // later word is the one named.
    for (std::size_t j = 0; j < i; ++j) {
        const TPalavraColocada& outra = p.Palavras[j];
        if (outra.Palavra == w.Palavra) {
            return outra.Texto == w.Texto ? nome + u" está repetida na lista"
                                          : nome + u" tem as mesmas letras que a palavra " + Aspas(outra.Texto);
        }
        if (!PalavrasCompativeis(outra.Palavra, w.Palavra, comInversoes)) {
            // The shorter word is the one said to be read inside the other.
            const bool dentro = w.Palavra.size() < outra.Palavra.size();
            return u"a palavra " + Aspas(dentro ? w.Texto : outra.Texto) + u" lê-se dentro da palavra " +
                   Aspas(dentro ? outra.Texto : w.Texto);
        }
    }
    // The shape is checked before the reading, so the message can name the exact cell.
    if (const auto fora = CasaForaDaFormaNaPalavra(p, w)) {
        return nome + u" passa pela casa da " + Posicao(fora->Linha, fora->Coluna) + u", que fica fora da forma";
    }
    if (!LeSeNaPosicao(p, w)) {
        return nome + u" não se lê na grelha na posição e na direção que o livro diz";
    }
    // The occurrence buffer is shared across all words to keep its memory, so it is cleared each
    // time. More than one hit means the word can be found in two places.
    achadas.clear();
    ProcurarOcorrencias(indice, p.Grelha, p.Lado, w.Palavra, numDirecoes, achadas);
    if (achadas.size() > 1) {
        return nome + u" lê-se " + Decimal(static_cast<long long>(achadas.size())) + u" vezes na grelha";
    }
    return std::nullopt;
}

// O nível do puzzle tem de ser o do livro; num progressivo, um dos quatro (um livro com puzzles em falta já não diz
// em que parte cada um caiu).
std::optional<std::u16string> FaltaNoNivel(const TPuzzle& p, const TConfigLivro& config) {
    const bool comNivel = config.Dificuldade != TDificuldade::dfNenhuma;
    // A level must be present exactly when the book has a difficulty. Only a non-progressive book
    // also requires the level, cast to a difficulty, to equal the book's one.
    if (comNivel != (p.Nivel != TNivel::nvNenhum)) {
        return comNivel ? u"falta o nível que o livro pede" : u"há um nível num livro sem dificuldade";
    }
    if (config.Dificuldade != TDificuldade::dfProgressiva && comNivel &&
        static_cast<TDificuldade>(p.Nivel) != config.Dificuldade) {
        return u"o nível é «" + std::u16string(LinhaDoNivel(p.Nivel).Opcao) + u"» e o livro é «" +
               std::u16string(NomeDaDificuldade(config.Dificuldade)) + u"»";
    }
    return std::nullopt;
}

} // namespace

std::optional<std::u16string> FaltaNoPuzzle(const TPuzzle& p, const TConfigLivro& config,
                                            const std::vector<std::u16string>& listaNegra) {
    const bool acentos = config.Acentos;
    const std::int32_t lado = p.Lado;
    // The side is checked first, so lado * lado below is small (20 gives 400 cells) and the grid
    // can be indexed safely by the later checks.
    if (!TamanhoValido(lado)) {
        return u"a grelha é de " + RotuloTamanho(lado) + u", que não é um dos tamanhos possíveis (10, 12, 15 ou 20)";
    }
    const auto celulas = static_cast<std::size_t>(lado * lado);
    if (p.Grelha.size() != celulas) {
        return u"a grelha tem " + Decimal(static_cast<long long>(p.Grelha.size())) + u" letras em vez de " +
               Decimal(static_cast<long long>(celulas));
    }
    if (const char16_t* c = PrimeiroControlo(p.Tema)) {
        return u"o nome do tema tem um carácter de controlo (" + Codigo(*c) + u")";
    }
    if (p.Tema.size() > MaximoDoNome) {
        return u"o nome do tema tem " + Decimal(static_cast<long long>(p.Tema.size())) + u" caracteres; o máximo são " +
               Decimal(static_cast<long long>(MaximoDoNome));
    }
    if (auto falta = FaltaNaFormaDoPuzzle(p, config)) {
        return falta;
    }
    for (std::size_t i = 0; i < celulas; ++i) {
        // A cell outside the shape is allowed only in a shaped grid. Every other cell must be a
        // grid letter under the book's accent rule.
        if (!LetraDaGrelha(p.Grelha[i], acentos) && (p.Forma.empty() || p.Grelha[i] != CasaForaDaForma)) {
            const auto n = static_cast<std::int32_t>(i);
            return u"a grelha tem " + Citar(p.Grelha[i]) + u" na " + Posicao(n / lado, n % lado) +
                   u", que não é uma letra das grelhas" + (acentos ? u"" : u" sem acentos");
        }
    }
    if (auto falta = FaltaNoNivel(p, config)) {
        return falta;
    }
    const auto secretas =
        std::count_if(p.Palavras.begin(), p.Palavras.end(), [](const TPalavraColocada& w) { return w.Secreta; });
    if (secretas != config.Secretas) {
        return u"há " + Contagem(secretas, u"palavra secreta", u"palavras secretas") + u" e o livro pede " +
               Decimal(config.Secretas);
    }
    // Secret words don't count as words to find: for example, 12 listed with 2 secret leaves 10.
    const auto numPalavras = static_cast<long long>(p.Palavras.size()) - secretas;
    if (numPalavras == 0) {
        return u"não há palavras para encontrar";
    }
    const bool comMensagem = config.Mensagem != TModoMensagem::mmNenhuma;
    // A mismatch either way is a fault: a message the book doesn't ask for, or a missing one it
    // does.
    if (comMensagem == p.Mensagem.empty()) {
        return comMensagem ? u"falta a mensagem escondida que o livro pede"
                           : u"há uma mensagem escondida num livro sem elas";
    }
    // Um puzzle com mensagem leva as palavras que enchem a grelha: os máximos de palavras não contam.
    if (!comMensagem && numPalavras > MaxPalavrasDoLado(lado)) {
        return u"há " + Decimal(numPalavras) + u" palavras e uma grelha de " + RotuloTamanho(lado) +
               u" leva no máximo " + Decimal(MaxPalavrasDoLado(lado));
    }
    if (!comMensagem && numPalavras > config.NumPalavras) {
        return u"há " + Decimal(numPalavras) + u" palavras e o livro pede no máximo " + Decimal(config.NumPalavras);
    }
    // The letter index is built once per grid and serves every word's occurrence search.
    TIndiceDeLetras indice;
    indice.Construir(p.Grelha, lado);
    std::vector<TOcorrencia> achadas;
    for (std::size_t i = 0; i < p.Palavras.size(); ++i) {
        if (auto falta = FaltaNaPalavra(p, i, config, indice, achadas)) {
            return falta;
        }
    }
    // The message check comes after the words, because the leftover letters depend on the words
    // being placed correctly.
    if (comMensagem && LetrasQueSobram(p) != LetrasDaMensagem(p.Mensagem, acentos)) {
        return u"as letras que sobram não formam a mensagem " + Aspas(p.Mensagem);
    }
    // Só depois de as palavras estarem certas: as ocorrências dentro de uma palavra escondida não contam.
    achadas.clear();
    ProcurarListaNegra(p.Grelha, lado, listaNegra, p.Palavras, achadas);
    if (!achadas.empty()) {
        const TOcorrencia& o = achadas.front();
        std::u16string lida;
        // The blacklisted word is rebuilt from its grid cells without accents, so the message
        // quotes what is actually read.
        for (std::int32_t k = 0; k < o.Comprimento; ++k) {
            const TCelula c = CelulaDaOcorrencia(o, k);
            lida += LetraSemAcento(p.Grelha[static_cast<std::size_t>(c.Linha * lado + c.Coluna)]);
        }
        return u"a palavra " + Aspas(lida) + u" da lista negra lê-se na grelha a partir da " +
               Posicao(o.Linha, o.Coluna) + u", fora das palavras escondidas";
    }
    return std::nullopt;
}

// The fields are checked in order, and the first out of range is reported with its allowed range.
std::optional<std::u16string> FaltaNasOpcoes(const TConfigLivro& config) {
    // Os limites que a análise põe antes de gerar, e que um livro gerado cumpre sempre.
    const auto fora = [](std::u16string_view campo, std::int32_t valor, std::int32_t minimo, std::int32_t maximo) {
        return u"O campo «opcoes." + std::u16string(campo) + u"» é " + Decimal(valor) + u"; num livro destes vai de " +
               Decimal(minimo) + u" a " + Decimal(maximo) + u".";
    };
    if (config.MinLetras < MinimoDeLetras || config.MinLetras > MaximoDoMinimoDeLetras) {
        return fora(u"minLetras", config.MinLetras, MinimoDeLetras, MaximoDoMinimoDeLetras);
    }
    // MaxLetras must lie between MinLetras and the grid side, so for a 12 grid with MinLetras 4 it
    // ranges from 4 to 12.
    if (config.MaxLetras < config.MinLetras || config.MaxLetras > config.Lado) {
        return fora(u"maxLetras", config.MaxLetras, config.MinLetras, config.Lado);
    }
    if (auto falta = FaltaNaEscolhaDaForma(config)) {
        return falta;
    }
    const std::int32_t maxPalavras = MaxPalavrasDoLado(config.Lado);
    // The word range depends on both the side and the shape, through MaxPalavrasDoLado and
    // MinPalavrasDaForma.
    const std::int32_t minPalavras = MinPalavrasDaForma(config);
    if (config.NumPalavras < minPalavras || config.NumPalavras > maxPalavras) {
        return fora(u"palavras", config.NumPalavras, minPalavras, maxPalavras);
    }
    if (config.Secretas < 0 || config.Secretas > MaximoDeSecretas) {
        return fora(u"secretas", config.Secretas, 0, MaximoDeSecretas);
    }
    return FaltaNaForma(config);
}

std::optional<std::u16string> FaltaNoTitulo(std::u16string_view titulo) {
    // Control units are looked for in the raw title, but the length is measured after trimming, so
    // surrounding spaces don't count toward MaximoDoTitulo.
    if (const char16_t* c = PrimeiroControlo(titulo)) {
        return u"O título tem um carácter de controlo (" + Codigo(*c) + u").";
    }
    const std::u16string_view aparado = Aparar(titulo);
    if (aparado.size() > static_cast<std::size_t>(MaximoDoTitulo)) {
        return u"O título tem " + Decimal(static_cast<long long>(aparado.size())) + u" caracteres; o máximo são " +
               Decimal(MaximoDoTitulo) + u".";
    }
    return std::nullopt;
}

std::optional<std::u16string> FaltaNaAutoria(const TAutoria& autoria) {
    // The three free texts share the same two checks, each with its own maximum, and are checked
    // in the order listed.
    const struct {
        const std::u16string& Texto;
        const char16_t* Nome;
        std::size_t Maximo;
    } textos[] = {{autoria.Autor, u"O autor", MaximoDoAutor},
                  {autoria.Editora, u"A editora", MaximoDaEditora},
                  {autoria.Sinopse, u"A sinopse", MaximoDaSinopse}};
    for (const auto& t : textos) {
        if (const char16_t* c = PrimeiroControlo(t.Texto)) {
            return std::u16string(t.Nome) + u" tem um carácter de controlo (" + Codigo(*c) + u").";
        }
        if (t.Texto.size() > t.Maximo) {
            return std::u16string(t.Nome) + u" tem " + Decimal(static_cast<long long>(t.Texto.size())) +
                   u" caracteres; o máximo são " + Decimal(static_cast<long long>(t.Maximo)) + u".";
        }
    }
    // The licence and cover colour are indices into the known name lists; a value past either list
    // is refused.
    if (static_cast<std::size_t>(autoria.Licenca) >= NomesDasLicencas().size() ||
        static_cast<std::size_t>(autoria.Cor) >= NomesDasCores().size()) {
        return u"A licença ou a cor da capa não é nenhuma das que o programa conhece.";
    }
    // Without an author, every other authorship field must be empty or default. An authorship with
    // nothing filled in is accepted.
    if (!autoria.DoAutor()) {
        const bool deAutor = !autoria.Editora.empty() || !autoria.Isbn.empty() || !autoria.Sinopse.empty() ||
                             autoria.Licenca != TLicenca::lcTodosOsDireitos || autoria.Ano != 0;
        if (deAutor) {
            return u"A editora, o ISBN, a licença, a sinopse e o ano são de um livro de autor: indique também o autor.";
        }
        return std::nullopt;
    }
    if (!autoria.Isbn.empty()) {
        const TIsbnLido isbn = LerIsbn(autoria.Isbn);
        if (!isbn.Motivo.empty()) {
            return isbn.Motivo;
        }
        // The ISBN must be stored exactly as LerIsbn normalises it, so a valid one written with
        // hyphens is still refused.
        if (isbn.Isbn != autoria.Isbn) {
            return u"O ISBN guarda-se só com os 13 algarismos, sem hífenes nem espaços.";
        }
    }
    // Only author books reach this point, so an author book must always carry a year.
    if (autoria.Ano < 1 || autoria.Ano > 9999) {
        return u"O ano dos direitos é " + Decimal(autoria.Ano) + u"; tem de estar entre 1 e 9999.";
    }
    return std::nullopt;
}

// Book-level checks come first: title, authorship, name, side and options. Only after them are the
// puzzles checked.
std::optional<std::u16string> FaltaNoLivro(const TDadosLivro& livro, const std::vector<std::u16string>& listaNegra) {
    const TConfigLivro& config = livro.Config;
    if (auto falta = FaltaNoTitulo(config.Titulo)) {
        return falta;
    }
    if (auto falta = FaltaNaAutoria(livro.Autoria)) {
        return falta;
    }
    if (const char16_t* c = PrimeiroControlo(config.Grupo)) {
        return u"O nome do livro tem um carácter de controlo (" + Codigo(*c) + u").";
    }
    if (config.Grupo.size() > MaximoDoNome) {
        return u"O nome do livro tem " + Decimal(static_cast<long long>(config.Grupo.size())) +
               u" caracteres; o máximo são " + Decimal(static_cast<long long>(MaximoDoNome)) + u".";
    }
    if (!TamanhoValido(config.Lado)) {
        return u"O livro é de " + RotuloTamanho(config.Lado) +
               u", que não é um dos tamanhos possíveis (10, 12, 15 ou 20).";
    }
    if (auto falta = FaltaNasOpcoes(config)) {
        return falta;
    }
    const auto numPuzzles = static_cast<long long>(livro.Puzzles.size());
    if (numPuzzles == 0) {
        return u"O livro não tem nenhum puzzle.";
    }
    if (numPuzzles > MaximoDePuzzles) {
        return u"O livro tem " + Decimal(numPuzzles) + u" puzzles; o máximo são " + Decimal(MaximoDePuzzles) + u".";
    }
    // The side mismatch is reported here only for a valid size; an invalid one is left to
    // FaltaNoPuzzle's own message.
    const auto faltaEntre = [&](std::size_t primeiro, std::size_t fim) -> std::optional<std::u16string> {
        for (std::size_t i = primeiro; i < fim; ++i) {
            const TPuzzle& p = livro.Puzzles[i];
            const std::u16string no = u"No puzzle " + Decimal(static_cast<long long>(i + 1)) + u", ";
            // A capa e as regras dizem um só tamanho para o livro inteiro.
            if (TamanhoValido(p.Lado) && p.Lado != config.Lado) {
                return no + u"a grelha é de " + RotuloTamanho(p.Lado) + u" e o livro é de " +
                       RotuloTamanho(config.Lado) + u".";
            }
            if (const auto falta = FaltaNoPuzzle(p, config, listaNegra)) {
                return no + *falta + u".";
            }
        }
        return std::nullopt;
    };
    // Cada puzzle verifica-se sozinho: a segunda metade noutro fio, e a falta dita é a primeira pela ordem do
    // livro, como se fossem todos verificados um a um.
    const std::size_t meio = livro.Puzzles.size() / 2;
    auto segunda = NoutroNucleo([&] { return faltaEntre(meio, livro.Puzzles.size()); });
    if (auto falta = faltaEntre(0, meio)) {
        return falta;
    }
    return segunda.get();
}

} // namespace zelta
