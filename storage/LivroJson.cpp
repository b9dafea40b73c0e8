// O livro em JSON com o nlohmann/json. A escrita guarda as chaves pela ordem em que se escrevem; a leitura
// confere a forma de cada campo e deixa a verificação dos puzzles a book/Verificacao, a mesma da janela.
#include "storage/LivroJson.hpp"

#include "book/FormaDoLivro.hpp"
#include "book/Opcoes.hpp"
#include "book/Verificacao.hpp"
#include "core/Erro.hpp"
#include "core/Ficheiros.hpp"
#include "core/Texto.hpp"

#include <nlohmann/json.hpp>

#include <cmath>

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace zelta {

namespace {

using TJson = nlohmann::ordered_json;
using TLido = nlohmann::json;

// Each table pairs an enum value with the name written to and read from the JSON. NomeDe searches
// it by value when writing, and Escolha searches it by name when reading, so renaming an entry
// here makes books already written with the old name unreadable.
constexpr std::array<std::pair<TModoDirecoes, std::string_view>, 3> NomesDosModos{{
    {TModoDirecoes::mdSimples, "simples"},
    {TModoDirecoes::mdDiagonais, "diagonais"},
    {TModoDirecoes::mdTodas, "todas"},
}};

// The format names are compared byte for byte with the stored text, so "8x10" and "6x9" are
// strings in the JSON, not numbers.
constexpr std::array<std::pair<TFormatoPagina, std::string_view>, 5> NomesDosFormatos{{
    {TFormatoPagina::fpA4, "a4"},
    {TFormatoPagina::fpA5, "a5"},
    {TFormatoPagina::fpCarta, "carta"},
    {TFormatoPagina::fp8x10, "8x10"},
    {TFormatoPagina::fp6x9, "6x9"},
}};

// LivroEmJson writes "fonte" only when the font is not flLiberation; LerLivro reads it only when
// the key is present.
constexpr std::array<std::pair<TFonteLivro, std::string_view>, 3> NomesDasFontes{{
    {TFonteLivro::flLiberation, "liberation"},
    {TFonteLivro::flAndika, "andika"},
    {TFonteLivro::flOpenDyslexic, "opendyslexic"},
}};

// The modes mmFrase and mmFrases also carry a "frases" list, both when writing and when reading;
// the other modes carry none.
constexpr std::array<std::pair<TModoMensagem, std::string_view>, 4> NomesDasMensagens{{
    {TModoMensagem::mmNenhuma, "nenhuma"},
    {TModoMensagem::mmProverbios, "proverbios"},
    {TModoMensagem::mmFrase, "frase"},
    {TModoMensagem::mmFrases, "frases"},
}};

// dfNenhuma has no name here because the writer leaves out "dificuldade" for it. "facil" also
// names nvFacil, but the two tables are never searched together, so the shared name does not
// clash.
constexpr std::array<std::pair<TDificuldade, std::string_view>, 5> NomesDasDificuldades{{
    {TDificuldade::dfFacil, "facil"},
    {TDificuldade::dfMedia, "media"},
    {TDificuldade::dfDificil, "dificil"},
    {TDificuldade::dfMuitoDificil, "muito-dificil"},
    {TDificuldade::dfProgressiva, "progressiva"},
}};

// nvNenhum has no entry: PuzzleEmJson leaves out "nivel" for it, and LerPuzzle reads the key only
// when it is present.
constexpr std::array<std::pair<TNivel, std::string_view>, 4> NomesDosNiveis{{
    {TNivel::nvFacil, "facil"},
    {TNivel::nvMedia, "media"},
    {TNivel::nvDificil, "dificil"},
    {TNivel::nvMuitoDificil, "muito-dificil"},
}};

// Only styles other than elNormal are written, under "lista".
constexpr std::array<std::pair<TEstiloLista, std::string_view>, 3> NomesDasListas{{
    {TEstiloLista::elNormal, "normal"},
    {TEstiloLista::elContagem, "contagem"},
    {TEstiloLista::elEscondida, "escondida"},
}};

// Sem gráfica, o livro não grava o campo.
constexpr std::array<std::pair<TGrafica, std::string_view>, 2> NomesDasGraficas{{
    {TGrafica::grMargens, "margens"},
    {TGrafica::grPdfX, "pdfx"},
}};

// Os nomes das licenças e das cores, os mesmos da linha de comando.
template <typename T, std::size_t N>
std::array<std::pair<T, std::string_view>, N> NomesDe(std::span<const TNomeDeOpcao> nomes) {
    // Every entry starts value-initialised, so any position past the end of nomes keeps enum value
    // 0 and an empty name.
    std::array<std::pair<T, std::string_view>, N> r{};
    // The i-th option name is paired with enum value i, so the order of NomesDasLicencas and
    // NomesDasCores must follow the order of the enums. The loop stops at whichever is shorter, N
    // or nomes.size().
    for (std::size_t i = 0; i < N && i < nomes.size(); ++i) {
        r[i] = {static_cast<T>(i), nomes[i].Opcao};
    }
    return r;
}
// Built once at static initialisation from the command-line option tables, with 5 licences and 8
// colours.
const auto NomesDasLicencasJson = NomesDe<TLicenca, 5>(NomesDasLicencas());
const auto NomesDasCoresJson = NomesDe<TCorCapa, 8>(NomesDasCores());

// A linear search by value. A value with no entry writes the first name: NomeDe(NomesDosNiveis,
// nvNenhum) would give "facil". This is why every caller skips the "none" values before calling.
template <typename T, std::size_t N>
std::string NomeDe(const std::array<std::pair<T, std::string_view>, N>& nomes, T valor) {
    for (const auto& [v, nome] : nomes) {
        if (v == valor) {
            return std::string(nome);
        }
    }
    return std::string(nomes.front().second);
}

// Every authorship field is written, empty ones included. LerAutoria requires all seven of them
// once "autoria" is present.
TJson AutoriaEmJson(const TAutoria& a) {
    return {{"autor", ParaUtf8(a.Autor)},
            {"editora", ParaUtf8(a.Editora)},
            {"isbn", ParaUtf8(a.Isbn)},
            {"licenca", NomeDe(NomesDasLicencasJson, a.Licenca)},
            {"ano", a.Ano},
            {"sinopse", ParaUtf8(a.Sinopse)},
            {"cor", NomeDe(NomesDasCoresJson, a.Cor)}};
}

// The strings are converted from UTF-16 to UTF-8 in order; an empty vector gives [].
TJson TextosEmJson(const std::vector<std::u16string>& textos) {
    TJson lista = TJson::array();
    for (const std::u16string& t : textos) {
        lista.push_back(ParaUtf8(t));
    }
    return lista;
}

// The rows come from LinhasDaMascara and are moved into the array. LerMascara reads the same rows
// back and accepts only '#' and '.' in them.
TJson MascaraEmJson(const TMascara& mascara) {
    TJson linhas = TJson::array();
    for (std::string& linha : LinhasDaMascara(mascara)) {
        linhas.push_back(std::move(linha));
    }
    return linhas;
}

// The grid is one row-major string of Lado × Lado UTF-16 units. It is written as Lado strings, one
// per row.
TJson PuzzleEmJson(std::size_t numero, const TPuzzle& p) {
    TJson linhas = TJson::array();
    const auto lado = static_cast<std::size_t>(p.Lado);
    // The loop stops as soon as a full row no longer fits. With Lado 5 and a grid of 20 units,
    // rows 0 to 3 are written; row 4 would need 25 units, so it is left out and nothing past the
    // end is read.
    for (std::size_t l = 0; l < lado && (l + 1) * lado <= p.Grelha.size(); ++l) {
        linhas.push_back(ParaUtf8(std::u16string_view(p.Grelha).substr(l * lado, lado)));
    }
    TJson palavras = TJson::array();
    for (const auto& w : p.Palavras) {
        // Each placed word stores its displayed text, its letters, its start row and column, and
        // its direction as the stored integer.
        palavras.push_back({{"texto", ParaUtf8(w.Texto)},
                            {"letras", ParaUtf8(w.Palavra)},
                            {"linha", w.Linha},
                            {"coluna", w.Coluna},
                            {"direcao", w.Direcao}});
        // "secreta" is written only when it is true; LerPalavra reads a missing key as false.
        if (w.Secreta) {
            palavras.back()["secreta"] = true;
        }
    }
    // The number is the 1-based position in the book. ordered_json keeps insertion order, so the
    // keys always come out as numero, tema, lado, then forma and mascara, grelha, palavras,
    // mensagem and nivel.
    TJson j = {{"numero", numero}, {"tema", ParaUtf8(p.Tema)}, {"lado", p.Lado}};
    // Só um puzzle em forma a guarda: os quadrados gravam-se como sempre.
    if (!p.Forma.empty()) {
        j["forma"] = ParaUtf8(p.Forma);
        // The mask is derived from the grid itself through MascaraDaGrelha. When reading,
        // ConferirGrelhaNaForma checks that the grid's letters agree with it.
        j["mascara"] = MascaraEmJson(MascaraDaGrelha(p.Grelha, p.Lado));
    }
    j["grelha"] = std::move(linhas);
    j["palavras"] = std::move(palavras);
    // Optional fields are left out when they are empty or at their "none" value, and the reader
    // keeps its defaults when they are missing.
    if (!p.Mensagem.empty()) {
        j["mensagem"] = ParaUtf8(p.Mensagem);
    }
    if (p.Nivel != TNivel::nvNenhum) {
        j["nivel"] = NomeDe(NomesDosNiveis, p.Nivel);
    }
    return j;
}

// A leitura.

// Um livro tem 5 níveis (livro, puzzles, puzzle, palavras, palavra); isto só trava listas encaixadas sem fim.
constexpr int MaxProfundidade = 32;

// Onde está o que se lê, para a frase: no livro (Puzzle 0), num puzzle, numa palavra de um puzzle.
struct TLugar {
    // Puzzle 0 means the book level, because puzzles are numbered from 1. Palavra 0 means the
    // field is not inside a word.
    std::size_t Puzzle = 0;
    std::size_t Palavra = 0;
    std::string_view Prefixo; // «opcoes.» para os campos das opções
};

// Formats a count as decimal text through long long, for error messages.
std::u16string Numero(std::size_t n) { return Decimal(static_cast<long long>(n)); }

// frase começa em minúscula e não tem ponto: fora dos puzzles ganha a maiúscula, dentro o número do puzzle.
[[noreturn]] void Falha(const TLugar& lugar, std::u16string frase) {
    // At book level the message is capitalised and stands alone. Inside a puzzle it gets a prefix:
    // "falta o campo «tema»" in puzzle 3 becomes "No puzzle 3, falta o campo «tema»."
    if (lugar.Puzzle == 0) {
        frase[0] = MaiusculaSimples(frase[0]);
        throw EZelta(frase + u".");
    }
    throw EZelta(u"No puzzle " + Numero(lugar.Puzzle) + u", " + frase + u".");
}

std::u16string Campo(const TLugar& lugar, std::string_view nome) {
    // For example, Prefixo "opcoes." with nome "tamanho" gives «opcoes.tamanho». Inside word 2, "
    // da palavra 2" is added.
    std::u16string r = u"o campo «" + DeUtf8(lugar.Prefixo) + DeUtf8(nome) + u"»";
    if (lugar.Palavra > 0) {
        r += u" da palavra " + Numero(lugar.Palavra);
    }
    return r;
}

// Always throws through Falha, with a message of the form "<field> devia ser <expected>".
[[noreturn]] void TipoErrado(const TLugar& lugar, std::string_view nome, std::u16string_view esperado) {
    Falha(lugar, Campo(lugar, nome) + u" devia ser " + std::u16string(esperado));
}

// A missing key throws "falta <field>". The reference returned points into objeto's tree and stays
// valid as long as that tree does.
const TLido& Membro(const TLido& objeto, std::string_view nome, const TLugar& lugar) {
    const auto i = objeto.find(std::string(nome));
    if (i == objeto.end()) {
        Falha(lugar, u"falta " + Campo(lugar, nome));
    }
    return *i;
}

// Floats, strings and other types are rejected before the range check. nlohmann reads non-negative
// integers as unsigned, so those are only compared with Max. Example: "lado": 3000000000 exceeds
// 2147483647 and fails with "um número inteiro de -2147483648 a 2147483647".
template <typename T> T Inteiro(const TLido& objeto, std::string_view nome, const TLugar& lugar) {
    const TLido& v = Membro(objeto, nome, lugar);
    if (!v.is_number_integer()) {
        TipoErrado(lugar, nome, u"um número inteiro");
    }
    constexpr auto Min = static_cast<std::int64_t>(std::numeric_limits<T>::min());
    constexpr auto Max = static_cast<std::int64_t>(std::numeric_limits<T>::max());
    // Os inteiros sem sinal vêm como uint64; os com sinal como int64.
    const bool cabe = v.is_number_unsigned() ? v.get<std::uint64_t>() <= static_cast<std::uint64_t>(Max)
                                             : v.get<std::int64_t>() >= Min && v.get<std::int64_t>() <= Max;
    if (!cabe) {
        TipoErrado(lugar, nome, u"um número inteiro de " + Decimal(Min) + u" a " + Decimal(Max));
    }
    // The conversion happens only after the range check has passed, so the static_cast never
    // truncates.
    return v.is_number_unsigned() ? static_cast<T>(v.get<std::uint64_t>()) : static_cast<T>(v.get<std::int64_t>());
}

// The text is normalised to NFC, so composed and decomposed accents give the same UTF-16 text in
// every later comparison.
std::u16string Texto(const TLido& objeto, std::string_view nome, const TLugar& lugar) {
    const TLido& v = Membro(objeto, nome, lugar);
    if (!v.is_string()) {
        TipoErrado(lugar, nome, u"texto");
    }
    return NormalizarNfc(DeUtf8(v.get_ref<const std::string&>()));
}

// Only JSON true or false is accepted; 0 and 1 are rejected.
bool Booleano(const TLido& objeto, std::string_view nome, const TLugar& lugar) {
    const TLido& v = Membro(objeto, nome, lugar);
    if (!v.is_boolean()) {
        TipoErrado(lugar, nome, u"true ou false");
    }
    return v.get<bool>();
}

// An empty list passes here. Any limit on the number of items is left to the callers or to the
// verification.
const TLido& Lista(const TLido& objeto, std::string_view nome, const TLugar& lugar) {
    const TLido& v = Membro(objeto, nome, lugar);
    if (!v.is_array()) {
        TipoErrado(lugar, nome, u"uma lista");
    }
    return v;
}

// Uma lista de textos, cada um na forma composta; a frase de um que não é texto diz qual («a frase 2 das mensagens»).
std::vector<std::u16string> Textos(const TLido& objeto, std::string_view nome, const TLugar& lugar,
                                   std::u16string_view oQue, std::u16string_view deQue) {
    // Items are numbered from 1 in the message, for example "a frase 2 das mensagens devia ser
    // texto".
    const TLido& lista = Lista(objeto, nome, lugar);
    std::vector<std::u16string> textos;
    for (std::size_t i = 0; i < lista.size(); ++i) {
        if (!lista[i].is_string()) {
            Falha(lugar,
                  std::u16string(oQue) + u" " + Numero(i + 1) + u" " + std::u16string(deQue) + u" devia ser texto");
        }
        textos.push_back(NormalizarNfc(DeUtf8(lista[i].get_ref<const std::string&>())));
    }
    return textos;
}

// A string equal to one of the names gives that name's value. Anything else, a wrong type
// included, fails with every accepted name listed. For NomesDosNiveis the list reads «facil»,
// «media», «dificil» ou «muito-dificil».
template <typename T, std::size_t N>
T Escolha(const TLido& objeto, std::string_view nome, const TLugar& lugar,
          const std::array<std::pair<T, std::string_view>, N>& nomes) {
    const TLido& v = Membro(objeto, nome, lugar);
    if (v.is_string()) {
        for (const auto& [valor, n] : nomes) {
            if (v.get_ref<const std::string&>() == n) {
                return valor;
            }
        }
    }
    std::u16string lista;
    for (std::size_t i = 0; i < N; ++i) {
        lista += (i == 0 ? u"" : i + 1 == N ? u" ou " : u", ") + (u"«" + DeUtf8(nomes[i].second) + u"»");
    }
    // TipoErrado is [[noreturn]], so no return statement is needed after it.
    TipoErrado(lugar, nome, lista);
}

// A word that is not an object is reported with Palavra 0, so the " da palavra k" suffix is not
// added and the number goes into the sentence itself instead. Whether row, column and direction
// fit the grid is left to the book verification.
TPalavraColocada LerPalavra(const TLido& j, const TLugar& lugar) {
    if (!j.is_object()) {
        Falha({lugar.Puzzle, 0, {}}, u"a palavra " + Numero(lugar.Palavra) + u" devia ser um objeto");
    }
    TPalavraColocada w;
    w.Texto = Texto(j, "texto", lugar);
    w.Palavra = Texto(j, "letras", lugar);
    w.Linha = Inteiro<std::int32_t>(j, "linha", lugar);
    w.Coluna = Inteiro<std::int32_t>(j, "coluna", lugar);
    w.Direcao = Inteiro<std::int32_t>(j, "direcao", lugar);
    // The key is optional, but when it is present it must be a boolean.
    w.Secreta = j.contains("secreta") && Booleano(j, "secreta", lugar);
    return w;
}

// As linhas de «#» e «.» de uma máscara de lado × lado.
TMascara LerMascara(const TLido& objeto, const TLugar& lugar, std::size_t lado) {
    // Each row is checked for its length and its characters before the row count is checked. With
    // lado 4, a first row "##." fails as "devia ter 4 casas"; three valid rows fail on the count.
    const TLido& linhas = Lista(objeto, "mascara", lugar);
    std::vector<std::string> lidas;
    for (std::size_t l = 0; l < linhas.size(); ++l) {
        if (!linhas[l].is_string()) {
            Falha(lugar, u"a linha " + Numero(l + 1) + u" da máscara devia ser texto");
        }
        const std::string& linha = linhas[l].get_ref<const std::string&>();
        if (linha.size() != lado || linha.find_first_not_of("#.") != std::string::npos) {
            Falha(lugar, u"a linha " + Numero(l + 1) + u" da máscara devia ter " + Numero(lado) +
                             u" casas, cada uma «#» (casa da forma) ou «.» (fora da forma)");
        }
        lidas.push_back(linha);
    }
    if (lidas.size() != lado) {
        Falha(lugar, u"a máscara tem " + Numero(lidas.size()) + u" linhas em vez de " + Numero(lado));
    }
    // The rows have already passed all the checks above, so MascaraDasLinhas always receives
    // exactly lado rows of lado characters, each '#' or '.'.
    return MascaraDasLinhas(lidas);
}

// Cada casa da grelha tem letra se e só se é da forma.
void ConferirGrelhaNaForma(const std::u16string& grelha, const TMascara& forma, const TLugar& lugar) {
    // LerPuzzle calls this only after the grid has lado rows of lado units and the mask has passed
    // LerMascara, so the index l * lado + c stays inside the grid.
    const std::int32_t lado = forma.Lado();
    for (std::int32_t l = 0; l < lado; ++l) {
        for (std::int32_t c = 0; c < lado; ++c) {
            // CasaForaDaForma marks a cell outside the shape. Both mismatches are checked, and the
            // first bad cell in row-major order is the one reported.
            const char16_t letra = grelha[static_cast<std::size_t>(l * lado + c)];
            const std::u16string casa = u"a casa da linha " + Decimal(l + 1) + u", coluna " + Decimal(c + 1);
            if (forma.Contem(l, c) && letra == CasaForaDaForma) {
                Falha(lugar, casa + u" é da forma e não tem letra");
            }
            if (!forma.Contem(l, c) && letra != CasaForaDaForma) {
                Falha(lugar, casa + u" fica fora da forma e tem uma letra");
            }
        }
    }
}

// The read order matters. Lado comes before the grid so the rows can be checked against it, the
// mask is checked only when "forma" is present, and the words come last, each with its 1-based
// number.
TPuzzle LerPuzzle(const TLido& j, std::size_t numero) {
    const TLugar lugar{numero, 0, {}};
    if (!j.is_object()) {
        throw EZelta(u"O puzzle " + Numero(numero) + u" devia ser um objeto.");
    }
    TPuzzle p;
    p.Tema = Texto(j, "tema", lugar);
    p.Lado = Inteiro<std::int32_t>(j, "lado", lugar);
    // As linhas só se conferem contra um lado possível; um lado impossível diz-se na verificação.
    const bool conferir = TamanhoValido(p.Lado);
    const auto lado = static_cast<std::size_t>(p.Lado);
    const TLido& linhas = Lista(j, "grelha", lugar);
    if (conferir && linhas.size() != lado) {
        Falha(lugar, u"a grelha tem " + Numero(linhas.size()) + u" linhas em vez de " + Numero(lado));
    }
    for (std::size_t l = 0; l < linhas.size(); ++l) {
        if (!linhas[l].is_string()) {
            Falha(lugar, u"a linha " + Numero(l + 1) + u" da grelha devia ser texto");
        }
        // Normalising before measuring makes "e" followed by a combining acute count as a single
        // unit, "é".
        const std::u16string linha = NormalizarNfc(DeUtf8(linhas[l].get_ref<const std::string&>()));
        if (conferir && linha.size() != lado) {
            Falha(lugar, u"a linha " + Numero(l + 1) + u" da grelha tem " + Numero(linha.size()) +
                             u" letras em vez de " + Numero(lado));
        }
        p.Grelha += linha;
    }
    if (j.contains("forma")) {
        p.Forma = Texto(j, "forma", lugar);
        // A "forma" key that is present but empty is rejected. Square puzzles leave the key out
        // entirely, just as PuzzleEmJson writes them.
        if (p.Forma.empty()) {
            Falha(lugar, u"o campo «forma» está vazio; um puzzle quadrado não o tem");
        }
        if (conferir) {
            ConferirGrelhaNaForma(p.Grelha, LerMascara(j, lugar, lado), lugar);
        }
    }
    if (j.contains("mensagem")) {
        p.Mensagem = Texto(j, "mensagem", lugar);
    }
    if (j.contains("nivel")) {
        p.Nivel = Escolha(j, "nivel", lugar, NomesDosNiveis);
    }
    const TLido& palavras = Lista(j, "palavras", lugar);
    for (std::size_t k = 0; k < palavras.size(); ++k) {
        // Each word gets its own TLugar holding its 1-based index, so messages say "da palavra k".
        p.Palavras.push_back(LerPalavra(palavras[k], {numero, k + 1, {}}));
    }
    return p;
}

// A linha e a coluna (em caracteres) do byte em que o nlohmann parou; posicao conta a partir de 1.
std::pair<std::size_t, std::size_t> LinhaEColuna(std::string_view bytes, std::size_t posicao) {
    // posicao is nlohmann's 1-based byte count. Bytes up to posicao − 1 are scanned, clamped to
    // the input size. Columns advance only on bytes that are not UTF-8 continuation bytes
    // (10xxxxxx), so the two bytes of "é" move the column once.
    const std::size_t fim = std::min(posicao > 0 ? posicao - 1 : 0, bytes.size());
    std::size_t linha = 1;
    std::size_t coluna = 1;
    for (std::size_t i = 0; i < fim; ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b == '\n') {
            ++linha;
            coluna = 1;
        } else if ((b & 0xC0) != 0x80) {
            ++coluna;
        }
    }
    return {linha, coluna};
}

// Um livro de 500 puzzles de 20 × 20 tem uns 100 000 valores; isto trava a memória da árvore (cada valor custa
// dezenas de bytes) sem tocar em nenhum livro verdadeiro.
constexpr std::size_t MaxValores = 250000;
// Nenhum campo de um livro passa de umas dezenas de caracteres (o tema tem no máximo 80).
constexpr std::size_t MaxBytesDoTexto = 1024;

// Uma passagem sem construir nada antes da árvore: trava as listas encaixadas sem fim, os valores sem conta,
// os textos sem fim e as chaves repetidas (que a árvore calaria, ficando com a última), e guarda onde a leitura
// parou, que a construção da árvore não diz (num número grande de mais, nem a posição).
class TValidador final : public nlohmann::json_sax<TLido> {
public:
    // Every scalar counts towards MaxValores, and so do every object and every array.
    bool null() override { return Valor(); }
    bool boolean(bool) override { return Valor(); }
    bool number_integer(number_integer_t) override { return Valor(); }
    bool number_unsigned(number_unsigned_t) override { return Valor(); }
    bool number_float(number_float_t, const string_t&) override { return Valor(); }
    // Only string values are limited here; object keys arrive through key().
    bool string(string_t& s) override {
        if (s.size() > MaxBytesDoTexto) {
            return Recusar(u"O livro tem um texto com mais de " + Numero(MaxBytesDoTexto) +
                           u" bytes; nenhum campo de um livro é tão comprido.");
        }
        return Valor();
    }
    bool binary(binary_t&) override { return Valor(); }
    // FChaves.back() holds the keys of the innermost open object; start_object pushed that list
    // before any key() call. {"a":1,"a":2} is refused here instead of silently keeping the second
    // value.
    bool key(string_t& chave) override {
        std::vector<std::string>& chaves = FChaves.back();
        if (std::find(chaves.begin(), chaves.end(), chave) != chaves.end()) {
            return Recusar(u"O livro tem o campo «" + DeUtf8(chave) + u"» repetido no mesmo objeto.");
        }
        chaves.push_back(chave);
        return true;
    }
    // Opening an object counts as a value and as one level. The && stops Entrar from running once
    // Valor has refused.
    bool start_object(std::size_t) override {
        FChaves.emplace_back();
        return Valor() && Entrar();
    }
    // Popping the list drops the keys of the object that just closed, so a later sibling object
    // may reuse the same keys.
    bool end_object() override {
        FChaves.pop_back();
        return Sair();
    }
    bool start_array(std::size_t) override { return Valor() && Entrar(); }
    bool end_array() override { return Sair(); }
    // Returning false stops sax_parse. The error whose id is 406 is reported as a number too
    // large; any other error is reported as invalid JSON at the recorded position.
    bool parse_error(std::size_t posicao, const std::string&, const TLido::exception& e) override {
        FPosicao = posicao;
        FNumeroGrande = e.id == 406;
        return false;
    }

    // A frase da falta, depois de sax_parse devolver falso.
    std::u16string Frase(std::string_view bytes) const {
        if (!FRecusa.empty()) {
            return FRecusa;
        }
        const auto [linha, coluna] = LinhaEColuna(bytes, FPosicao);
        return (FNumeroGrande ? u"O livro tem um número grande de mais (linha "
                              : u"O livro não é JSON válido (linha ") +
               Numero(linha) + u", coluna " + Numero(coluna) + u").";
    }

private:
    // Any handler that returns false makes sax_parse stop and return false, so the first refusal
    // is the one kept.
    bool Recusar(std::u16string frase) {
        FRecusa = std::move(frase);
        return false;
    }
    bool Valor() {
        if (++FValores > MaxValores) {
            return Recusar(u"O livro tem mais de " + Numero(MaxValores) + u" valores; nenhum livro tem tantos.");
        }
        return true;
    }
    bool Entrar() {
        // The counter increases before the check, so the 33rd nested list or object is the one
        // refused.
        if (++FProfundidade > MaxProfundidade) {
            return Recusar(u"O livro não é JSON de um livro: tem mais de " + Decimal(MaxProfundidade) +
                           u" listas e objetos uns dentro dos outros.");
        }
        return true;
    }
    // Sair never refuses; closing objects and arrays cannot fail.
    bool Sair() {
        --FProfundidade;
        return true;
    }

    // The current nesting depth, raised by Entrar and lowered by Sair.
    int FProfundidade = 0;
    // The total count of values seen so far, whatever their nesting.
    std::size_t FValores = 0;
    std::vector<std::vector<std::string>> FChaves; // as chaves já lidas de cada objeto aberto
    std::u16string FRecusa;
    bool FNumeroGrande = false;
    // The 1-based byte offset from parse_error; it stays 0 when no parse error was reported.
    std::size_t FPosicao = 0;
};

// Two passes over the same bytes: the SAX pass enforces the limits without building anything, and
// only if it succeeds is the full tree built.
TLido Analisar(std::string_view bytes) {
    // A árvore só se constrói depois de a passagem sem memória dizer que o livro a pode ter.
    TValidador validador;
    if (!TLido::sax_parse(bytes.begin(), bytes.end(), &validador)) {
        throw EZelta(validador.Frase(bytes));
    }
    return TLido::parse(bytes.begin(), bytes.end());
}

// Um livro gravado com puzzles em falta diz no assunto do PDF e no JSON os que se pediram: se não foi mexido
// (presentes mais falhas dão os pedidos), a reimpressão diz o mesmo. Senão estes campos não contam.
void LerFalhas(const TLido& raiz, const TLido& opcoes, TLivroLido& r) {
    // Every condition must hold. If any fails, NumPuzzles stays at the number of puzzles present
    // and Falhas stays empty.
    const auto pedidos = opcoes.find("puzzles");
    const auto falhas = raiz.find("falhas");
    if (pedidos == opcoes.end() || !pedidos->is_number_unsigned() || falhas == raiz.end() || !falhas->is_array() ||
        falhas->empty() || !std::all_of(falhas->begin(), falhas->end(), [](const TLido& f) { return f.is_string(); })) {
        return;
    }
    const std::size_t presentes = r.Livro.Puzzles.size();
    // Example: opcoes.puzzles 50, 48 puzzles and 2 failure strings give NumPuzzles 50 and keep
    // both failures. With a puzzle removed by hand, 47 + 2 ≠ 50, so the failures are ignored.
    if (pedidos->get<std::uint64_t>() != presentes + falhas->size()) {
        return;
    }
    r.Livro.Config.NumPuzzles = static_cast<std::int32_t>(presentes + falhas->size());
    for (const TLido& f : *falhas) {
        r.Falhas.push_back(NormalizarNfc(DeUtf8(f.get_ref<const std::string&>())));
    }
}

// A autoria que o livro gravou; a verificação do livro confere-a depois como a de um livro novo.
TAutoria LerAutoria(const TLido& autoria, const TLugar& noLivro) {
    // Once the key is present, all seven fields are required, and they are named with the prefix
    // "autoria." in messages.
    if (!autoria.is_object()) {
        TipoErrado(noLivro, "autoria", u"um objeto");
    }
    const TLugar naAutoria{0, 0, "autoria."};
    TAutoria a;
    a.Autor = Texto(autoria, "autor", naAutoria);
    a.Editora = Texto(autoria, "editora", naAutoria);
    a.Isbn = Texto(autoria, "isbn", naAutoria);
    a.Licenca = Escolha(autoria, "licenca", naAutoria, NomesDasLicencasJson);
    a.Ano = Inteiro<std::int32_t>(autoria, "ano", naAutoria);
    a.Sinopse = Texto(autoria, "sinopse", naAutoria);
    a.Cor = Escolha(autoria, "cor", naAutoria, NomesDasCoresJson);
    return a;
}

// The version is checked before anything else, so a book of another version fails with that
// message alone.
TLivroLido LerLivro(const TLido& raiz) {
    if (!raiz.is_object()) {
        throw EZelta(u"O livro devia ser um objeto JSON.");
    }
    const TLugar noLivro;
    const auto versao = Inteiro<std::int32_t>(raiz, "versao", noLivro);
    if (versao != VersaoLivroJson) {
        throw EZelta(u"O livro é da versão " + Decimal(versao) +
                     u" do formato, que este programa não conhece; só lê a versão " + Decimal(VersaoLivroJson) + u".");
    }
    TLivroLido r;
    TConfigLivro& c = r.Livro.Config;
    const TLido& opcoes = Membro(raiz, "opcoes", noLivro);
    if (!opcoes.is_object()) {
        TipoErrado(noLivro, "opcoes", u"um objeto");
    }
    const TLugar nasOpcoes{0, 0, "opcoes."};
    r.Entrada = Texto(opcoes, "livro", nasOpcoes);
    // The entry string is applied to the config before the remaining options are read into it.
    DefinirEntrada(c, r.Entrada);
    c.Lado = Inteiro<std::int32_t>(opcoes, "tamanho", nasOpcoes);
    c.Modo = Escolha(opcoes, "direcoes", nasOpcoes, NomesDosModos);
    c.MinLetras = Inteiro<std::int32_t>(opcoes, "minLetras", nasOpcoes);
    c.MaxLetras = Inteiro<std::int32_t>(opcoes, "maxLetras", nasOpcoes);
    c.NumPalavras = Inteiro<std::int32_t>(opcoes, "palavras", nasOpcoes);
    c.Titulo = Texto(opcoes, "titulo", nasOpcoes);
    c.Acentos = Booleano(opcoes, "acentos", nasOpcoes);
    r.Livro.Impressao.Formato = Escolha(opcoes, "formato", nasOpcoes, NomesDosFormatos);
    r.Livro.Impressao.Encadernar = Booleano(opcoes, "encadernar", nasOpcoes);
    r.Livro.Impressao.LetraGrande = Booleano(opcoes, "letraGrande", nasOpcoes);
    // Só um livro noutra letra a grava; sem ela, a de sempre.
    if (opcoes.contains("fonte")) {
        r.Livro.Impressao.Fonte = Escolha(opcoes, "fonte", nasOpcoes, NomesDasFontes);
    }
    if (opcoes.contains("lista")) {
        r.Livro.Impressao.Lista = Escolha(opcoes, "lista", nasOpcoes, NomesDasListas);
    }
    // An absent key and an explicit false both give false.
    r.Livro.Impressao.Minusculas = opcoes.contains("minusculas") && Booleano(opcoes, "minusculas", nasOpcoes);
    r.Livro.Impressao.Ficha = opcoes.contains("ficha") && Booleano(opcoes, "ficha", nasOpcoes);
    if (opcoes.contains("grafica")) {
        r.Livro.Impressao.Grafica = Escolha(opcoes, "grafica", nasOpcoes, NomesDasGraficas);
    }
    r.Livro.Impressao.Indice = opcoes.contains("indice") && Booleano(opcoes, "indice", nasOpcoes);
    if (opcoes.contains("dificuldade")) {
        c.Dificuldade = Escolha(opcoes, "dificuldade", nasOpcoes, NomesDasDificuldades);
    }
    if (opcoes.contains("secretas")) {
        c.Secretas = Inteiro<std::int32_t>(opcoes, "secretas", nasOpcoes);
    }
    if (opcoes.contains("palavrasProprias")) {
        c.PalavrasProprias = Textos(opcoes, "palavrasProprias", nasOpcoes, u"a palavra", u"da lista própria");
    }
    if (opcoes.contains("mensagem")) {
        c.Mensagem = Escolha(opcoes, "mensagem", nasOpcoes, NomesDasMensagens);
        if (c.Mensagem == TModoMensagem::mmFrase || c.Mensagem == TModoMensagem::mmFrases) {
            // "frases" is required only for the phrase modes; for the other modes the key is not
            // read.
            c.Frases = Textos(opcoes, "frases", nasOpcoes, u"a frase", u"das mensagens");
        }
    }
    if (opcoes.contains("forma")) {
        c.Forma = Texto(opcoes, "forma", nasOpcoes);
        // The mask is read only for FormaPropria and only when the side is valid; named shapes
        // carry no mask.
        if (c.Forma == FormaPropria && TamanhoValido(c.Lado)) {
            c.FormaPropria = LerMascara(opcoes, nasOpcoes, static_cast<std::size_t>(c.Lado));
        }
    }
    // Inteiro<std::uint32_t> enforces the range 0 to 4294967295.
    c.Semente = Inteiro<std::uint32_t>(raiz, "semente", noLivro);
    if (raiz.contains("autoria")) {
        r.Livro.Autoria = LerAutoria(raiz["autoria"], noLivro);
    }
    const TLido& puzzles = Lista(raiz, "puzzles", noLivro);
    // The reservation is capped, so a long list alone does not decide the allocation; the vector
    // still grows if more puzzles are listed.
    r.Livro.Puzzles.reserve(std::min<std::size_t>(puzzles.size(), MaximoDePuzzles + 1));
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
        r.Livro.Puzzles.push_back(LerPuzzle(puzzles[i], i + 1));
    }
    // Um puzzle tirado à mão não é falta: o livro tem os que lá estão.
    c.NumPuzzles = static_cast<std::int32_t>(puzzles.size());
    LerFalhas(raiz, opcoes, r);
    return r;
}

} // namespace

// Keys come out in insertion order. Optional fields are written only when they differ from the
// defaults the reader keeps, "falhas" is always written even when empty, and "capa" is written
// only when measurements are given.
std::string LivroEmJson(const TDadosLivro& livro, std::u16string_view entrada, const TRelatorioLivro& relatorio,
                        const std::optional<TMedidasCapa>& capa) {
    const TConfigLivro& config = livro.Config;
    TJson j;
    j["versao"] = VersaoLivroJson;
    j["opcoes"] = {{"livro", ParaUtf8(entrada)},
                   {"tamanho", config.Lado},
                   {"direcoes", NomeDe(NomesDosModos, config.Modo)},
                   {"minLetras", config.MinLetras},
                   {"maxLetras", config.MaxLetras},
                   {"palavras", config.NumPalavras},
                   {"puzzles", config.NumPuzzles},
                   {"titulo", ParaUtf8(config.Titulo)},
                   {"acentos", config.Acentos},
                   {"formato", NomeDe(NomesDosFormatos, livro.Impressao.Formato)},
                   {"encadernar", livro.Impressao.Encadernar},
                   {"letraGrande", livro.Impressao.LetraGrande}};
    // Só noutra letra: um livro na de sempre fica igual, byte a byte, ao que se gravava antes da escolha.
    if (livro.Impressao.Fonte != TFonteLivro::flLiberation) {
        j["opcoes"]["fonte"] = NomeDe(NomesDasFontes, livro.Impressao.Fonte);
    }
    if (livro.Impressao.Lista != TEstiloLista::elNormal) {
        j["opcoes"]["lista"] = NomeDe(NomesDasListas, livro.Impressao.Lista);
    }
    if (livro.Impressao.Minusculas) {
        j["opcoes"]["minusculas"] = true;
    }
    if (livro.Impressao.Ficha) {
        j["opcoes"]["ficha"] = true;
    }
    if (livro.Impressao.Grafica != TGrafica::grNenhuma) {
        j["opcoes"]["grafica"] = NomeDe(NomesDasGraficas, livro.Impressao.Grafica);
    }
    if (livro.Impressao.Indice) {
        j["opcoes"]["indice"] = true;
    }
    if (config.Dificuldade != TDificuldade::dfNenhuma) {
        j["opcoes"]["dificuldade"] = NomeDe(NomesDasDificuldades, config.Dificuldade);
    }
    if (config.Secretas > 0) {
        j["opcoes"]["secretas"] = config.Secretas;
    }
    if (!config.PalavrasProprias.empty()) {
        j["opcoes"]["palavrasProprias"] = TextosEmJson(config.PalavrasProprias);
    }
    if (config.Mensagem != TModoMensagem::mmNenhuma) {
        j["opcoes"]["mensagem"] = NomeDe(NomesDasMensagens, config.Mensagem);
        if (config.Mensagem == TModoMensagem::mmFrase || config.Mensagem == TModoMensagem::mmFrases) {
            j["opcoes"]["frases"] = TextosEmJson(config.Frases);
        }
    }
    if (!config.Forma.empty()) {
        j["opcoes"]["forma"] = ParaUtf8(config.Forma);
        if (config.Forma == FormaPropria) {
            j["opcoes"]["mascara"] = MascaraEmJson(config.FormaPropria);
        }
    }
    j["semente"] = config.Semente;
    // Só um livro que a tem: os livros de sempre gravam-se como sempre.
    if (livro.Autoria != TAutoria{}) {
        j["autoria"] = AutoriaEmJson(livro.Autoria);
    }
    TJson lista = TJson::array();
    for (std::size_t i = 0; i < livro.Puzzles.size(); ++i) {
        lista.push_back(PuzzleEmJson(i + 1, livro.Puzzles[i]));
    }
    j["puzzles"] = std::move(lista);
    TJson falhas = TJson::array();
    for (const auto& f : relatorio.Falhas) {
        falhas.push_back(ParaUtf8(f));
    }
    j["falhas"] = std::move(falhas);
    if (capa) {
        // Ao centésimo de mm: a gráfica não precisa de mais, e o texto não depende dos arredondamentos do double.
        const auto mm = [](double v) { return std::round(v * 100) / 100; };
        j["capa"] = {{"papel", capa->Papel},           {"paginas", capa->Paginas},
                     {"larguraMm", mm(capa->Largura)}, {"alturaMm", mm(capa->Altura)},
                     {"lombadaMm", mm(capa->Lombada)}, {"sangriaMm", mm(capa->Sangria)}};
    }
    // Indented by two spaces, with a final newline.
    return j.dump(2) + "\n";
}

TLivroLido LerLivroJson(std::string_view bytes, const std::vector<std::u16string>& listaNegra) {
    // The size is checked before any parsing. The limit is shown in whole MiB, using integer
    // division.
    if (bytes.size() > MaxBytesLivroJson) {
        throw EZelta(u"O livro tem mais de " + Decimal(MaxBytesLivroJson / (1024 * 1024)) +
                     u" MiB; nenhum livro é tão grande.");
    }
    // Parse, then read, then verify against listaNegra with FaltaNoLivro. Any problem at any step
    // throws EZelta with its message.
    TLivroLido r = LerLivro(Analisar(bytes));
    if (const auto falta = FaltaNoLivro(r.Livro, listaNegra)) {
        throw EZelta(*falta);
    }
    // Como o campo da janela e o --titulo: aparado (as pontas já passaram pela verificação dos controlos).
    r.Livro.Config.Titulo = std::u16string(Aparar(r.Livro.Config.Titulo));
    return r;
}

std::string LerFicheiroLivroJson(const std::filesystem::path& caminho) {
    const std::u16string razao =
        u"tem mais de " + Decimal(MaxBytesLivroJson / (1024 * 1024)) + u" MiB, mais do que qualquer livro";
    // LerFicheiro receives the same limit and a reason, so a file too large is refused while it is
    // read, before any JSON check.
    const std::vector<std::uint8_t> bytes = LerFicheiro(caminho, {MaxBytesLivroJson, razao});
    return std::string(bytes.begin(), bytes.end());
}

// Reads the file, then goes through the same checks as bytes that come from anywhere else.
TLivroLido LerLivroJsonDeFicheiro(const std::filesystem::path& caminho, const std::vector<std::u16string>& listaNegra) {
    return LerLivroJson(LerFicheiroLivroJson(caminho), listaNegra);
}

} // namespace zelta
