// Limites e valores iniciais, análise das opções antes de uma corrida e as frases: resumo, nome do
// ficheiro, mensagens da corrida.
#include "book/Opcoes.hpp"

#include "book/Dificuldade.hpp"
#include "book/FormaDoLivro.hpp"
#include "book/Livro.hpp"
#include "book/MensagemDoLivro.hpp"
#include "book/Verificacao.hpp"
#include "core/Texto.hpp"
#include "print/Plano.hpp"
#include "themes/Biblioteca.hpp"
#include "themes/ListaPropria.hpp"

#include <algorithm>
#include <limits>

namespace zelta {

namespace {

// Quantas palavras tem cada fonte do livro, contadas até ate: o pool único do Mix, ou o de cada tema do grupo.
std::vector<std::int32_t> PalavrasPorFonte(const TConfigLivro& config, const TRefsTemas& escolhidos,
                                           TTrabalhoDoPool& trabalho, std::int32_t ate) {
    // The counts follow the order of escolhidos, so index s matches escolhidos[s] in
    // AnalisarOpcoes. Counting stops at ate.
    if (config.Mix) {
        return {TamanhoDoPool(escolhidos, config, trabalho, ate)};
    }
    std::vector<std::int32_t> contagens;
    for (const TTema* tema : escolhidos) {
        const TTema* so[] = {tema};
        contagens.push_back(TamanhoDoPool(so, config, trabalho, ate));
    }
    return contagens;
}

// A medianiz do livro de config.NumPuzzles puzzles deste lado, pelo plano de páginas com que vai sair.
double MedianizDoLado(const TConfigLivro& config, const TOpcoesImpressao& impressao, std::int32_t lado) {
    return MedianizDoLivro(impressao, NumPaginasLivro(config.NumPuzzles, impressao, lado));
}

} // namespace

// The title is normalised to NFC before being trimmed.
std::u16string TituloDoLivro(std::u16string_view escrito) { return std::u16string(Aparar(NormalizarNfc(escrito))); }

TConfigLivro ConfigPorOmissao() {
    TConfigLivro c;
    c.Lado = 15;
    c.Modo = TModoDirecoes::mdTodas;
    c.MinLetras = 4;
    c.MaxLetras = 12;
    c.NumPalavras = 20;
    c.NumPuzzles = 30;
    return c;
}

// The order is: groups, then Mix, then the dictionary if it has words, then the user's own list if
// it has words.
std::vector<std::u16string> EntradasDoLivro(const TCatalogo& catalogo) {
    std::vector<std::u16string> entradas = GruposDosTemas(catalogo.Temas);
    entradas.emplace_back(EntradaMix);
    if (!catalogo.Dicionario.Palavras.empty()) {
        entradas.push_back(catalogo.Dicionario.Nome);
    }
    if (!catalogo.ListaPropria.Palavras.empty()) {
        entradas.emplace_back(NomeDaListaPropria);
    }
    return entradas;
}

// Any entry other than Mix is kept as a group name, including the dictionary and the own list.
// Choosing Mix clears the group.
void DefinirEntrada(TConfigLivro& config, std::u16string_view entrada) {
    config.Mix = entrada == EntradaMix;
    config.Grupo = config.Mix ? std::u16string() : std::u16string(entrada);
}

// MinPuzzles is the number of themes, capped at MaximoDePuzzles and never below 1, so a group of 7
// themes needs at least 7 puzzles. Mix always allows 1.
TIntervalos IntervalosDasOpcoes(std::int32_t lado, std::span<const TTema* const> escolha, bool mix) {
    const std::int32_t limite = LimiteMaxLetras(lado, escolha);
    const auto temas = static_cast<std::int32_t>(std::min<std::size_t>(escolha.size(), MaximoDePuzzles));
    TIntervalos r;
    r.MaxMinLetras = std::min(limite, MaximoDoMinimoDeLetras);
    r.MaxMaxLetras = limite;
    r.MaxPalavras = MaxPalavrasDoLado(lado);
    r.MinPuzzles = mix ? 1 : std::max(temas, 1);
    return r;
}

// The ranges narrow only when a shape is named and FaltaNaEscolhaDaForma finds nothing wrong with
// it.
TIntervalos IntervalosDoLivro(const TConfigLivro& config, std::span<const TTema* const> temas) {
    TIntervalos r = IntervalosDasOpcoes(config.Lado, TemasDaEscolha(temas, config.Grupo, config.Mix), config.Mix);
    if (config.Forma.empty() || FaltaNaEscolhaDaForma(config)) {
        return r;
    }
    // Uma forma encurta as linhas e tira casas; uma forma do ficheiro que não serve não mexe nos limites (a
    // análise diz porquê).
    const TLimitesDaForma forma = LimitesDaForma(config);
    // A line never counts as shorter than MinimoDeLetras, so the letter limits cannot drop below
    // it.
    const std::int32_t linha = std::max(forma.LinhaMaisComprida, MinimoDeLetras);
    r.MaxMinLetras = std::min(r.MaxMinLetras, linha);
    r.MaxMaxLetras = std::min(r.MaxMaxLetras, linha);
    r.MaxPalavras = std::min(r.MaxPalavras, MaxPalavrasDasCasas(config.Lado, forma.Casas));
    r.MinPalavras = std::min(r.MinPalavras, MinPalavrasDaForma(config));
    // MinPalavras has just been lowered to what the shape allows; raising MaxPalavras to it keeps
    // the word range from inverting.
    r.MaxPalavras = std::max(r.MaxPalavras, r.MinPalavras);
    return r;
}

// Letters and words are only lowered and puzzles only raised, so a value already inside the ranges
// stays as it is. MaxMinLetras never exceeds MaxMaxLetras in the functions above, so MinLetras ≤
// MaxLetras still holds afterwards if it held before.
TConfigLivro AjustarAosIntervalos(TConfigLivro config, const TIntervalos& limites) {
    config.MinLetras = std::min(config.MinLetras, limites.MaxMinLetras);
    config.MaxLetras = std::min(config.MaxLetras, limites.MaxMaxLetras);
    config.NumPalavras = std::min(config.NumPalavras, limites.MaxPalavras);
    config.NumPuzzles = std::max(config.NumPuzzles, limites.MinPuzzles);
    return config;
}

TRefsTemas TemasDaEscolha(std::span<const TTema* const> temas, std::u16string_view grupo, bool mix) {
    return mix ? TemasSemDicionario(temas) : TemasDoGrupo(temas, grupo);
}

std::int32_t LimiteMaxLetras(std::int32_t lado, std::span<const TTema* const> temas) {
    // Uma palavra do comprimento do lado já decide: não é preciso procurar a maior de todas.
    const std::int32_t maior = MaiorPalavra(temas, lado);
    // The limit is the longest word when it fits the side, and the side otherwise. For example,
    // side 12 with a longest word of 9 gives 9; with no words, MaiorPalavra gives 0 and the limit
    // is 12.
    const std::int32_t limite = (maior != 0 && lado >= maior) ? maior : lado;
    return std::max(limite, MinimoDeLetras);
}

double MaiorLarguraDaLista(const TConfigLivro& config, std::span<const TTema* const> temas, TFonteLivro fonte,
                           bool minusculas) {
    // Only words inside the book's letter range count. With none, the width is 0.
    double maior = 0;
    for (const TTema* tema : temas) {
        for (const auto& p : tema->Palavras) {
            const auto letras = static_cast<std::int32_t>(p.Letras.size());
            if (letras >= config.MinLetras && letras <= config.MaxLetras) {
                maior = std::max(maior, LarguraEmDaLista(p.Texto, fonte, minusculas));
            }
        }
    }
    return maior;
}

std::u16string RecusaDoFormatoParaLivro(const TDadosLivro& livro) {
    // As palavras do livro fazem de temas, um por nome (a frase da contagem escreve-o): a mesma conta que antes de
    // gerar, agora sobre o que saiu.
    std::vector<TTema> temas;
    TConfigLivro config = livro.Config;
    // As páginas (e a medianiz) são as dos puzzles que o livro tem, também quando lhe faltam alguns.
    config.NumPuzzles = static_cast<std::int32_t>(livro.Puzzles.size());
    config.MinLetras = std::numeric_limits<std::int32_t>::max();
    config.MaxLetras = 0;
    config.NumPalavras = 0;
    config.Secretas = 0;
    for (const TPuzzle& pz : livro.Puzzles) {
        const auto secretas = static_cast<std::int32_t>(
            std::count_if(pz.Palavras.begin(), pz.Palavras.end(), [](const auto& w) { return w.Secreta; }));
        config.NumPalavras = std::max(config.NumPalavras, static_cast<std::int32_t>(pz.Palavras.size()) - secretas);
        config.Secretas = std::max(config.Secretas, secretas);
        auto tema = std::find_if(temas.begin(), temas.end(), [&](const TTema& t) { return t.Nome == pz.Tema; });
        if (tema == temas.end()) {
            // Themes are grouped by the name each puzzle carries, in order of first appearance.
            tema = temas.insert(temas.end(), TTema{pz.Tema, {}, {}, {}});
        }
        for (const TPalavraColocada& w : pz.Palavras) {
            const auto letras = static_cast<std::int32_t>(w.Palavra.size());
            config.MinLetras = std::min(config.MinLetras, letras);
            config.MaxLetras = std::max(config.MaxLetras, letras);
            tema->Palavras.push_back({w.Texto, w.Palavra});
        }
    }
    // The pointers are taken only after every insert, because an insert can move the vector's
    // elements.
    std::vector<const TTema*> refs;
    for (const TTema& t : temas) {
        refs.push_back(&t);
    }
    return RecusaDoFormato(config, livro.Impressao, refs);
}

// Mix counts as one theme; otherwise each distinct theme name among the puzzles counts once.
std::int32_t TemasDoLivro(const TDadosLivro& livro) {
    if (livro.Config.Mix) {
        return 1;
    }
    std::vector<std::u16string> nomes;
    for (const TPuzzle& pz : livro.Puzzles) {
        if (std::find(nomes.begin(), nomes.end(), pz.Tema) == nomes.end()) {
            nomes.push_back(pz.Tema);
        }
    }
    return static_cast<std::int32_t>(nomes.size());
}

bool LadoCabeNoFormato(const TConfigLivro& config, const TOpcoesImpressao& impressao, std::int32_t lado) {
    return GrelhaCabeNoFormato(impressao, MedianizDoLado(config, impressao, lado), lado);
}

// An empty string means the grid fits. Otherwise the sentence names the format, and the options
// that change the answer, and gives the largest side that does fit.
std::u16string RecusaDoFormato(const TConfigLivro& config, const TOpcoesImpressao& impressao,
                               std::span<const TTema* const> escolhidos) {
    // Num lado menor, as palavras também ficam mais curtas: a largura conta-se outra vez.
    const auto cabe = [&](const TOpcoesImpressao& imp, std::int32_t lado) {
        TConfigLivro c = config;
        c.MaxLetras = std::min(config.MaxLetras, lado);
        // Com mensagem, a lista tem as palavras que enchem a grelha, e a mensagem por encontrar fica por baixo.
        const bool comMensagem = config.Mensagem != TModoMensagem::mmNenhuma;
        TTextosDoPuzzle textos;
        textos.Lista = imp.Lista;
        textos.Fonte = imp.Fonte;
        // With a message, the word count comes from the full lado × lado square, not from a shape.
        // Without one, it is the book's count capped by the side's maximum.
        textos.Palavras = comMensagem ? PalavrasDeUmPuzzleComMensagem(lado * lado)
                                      : std::min(config.NumPalavras, MaxPalavrasDoLado(lado));
        textos.LarguraEm = MaiorLarguraDaLista(c, escolhidos, imp.Fonte, imp.Minusculas);
        textos.Secretas = config.Secretas;
        for (const TTema* t : escolhidos) {
            textos.Temas.push_back(t->Nome);
        }
        const std::int32_t maisLetras = comMensagem ? LetrasQueCabem(lado * lado).Maximo : 0;
        // As soluções podem ir menos por página com texto por baixo: as páginas, e a medianiz, contam-no.
        TTextosDoPuzzle dasPaginas = textos;
        if (maisLetras > 0) {
            dasPaginas.Mensagens = {MensagemMaisLarga(maisLetras)};
        }
        // The page count, and with it the gutter, uses the texts with the widest message. The fit
        // test itself is given the message letters separately, through maisLetras.
        const double medianiz = MedianizDoLivro(imp, NumPaginasLivro(config.NumPuzzles, imp, lado, dasPaginas));
        return CabeNoFormato(imp, medianiz, lado, textos, maisLetras);
    };
    // O maior lado abaixo do pedido que cabe; 0 quando nenhum cabe.
    const auto maiorQueCabe = [&](const TOpcoesImpressao& imp) -> std::int32_t {
        for (auto it = Tamanhos.rbegin(); it != Tamanhos.rend(); ++it) {
            if (*it < config.Lado && cabe(imp, *it)) {
                return *it;
            }
        }
        return 0;
    };
    if (cabe(impressao, config.Lado)) {
        return {};
    }
    const std::int32_t maior = maiorQueCabe(impressao);
    std::u16string onde = u"Em " + std::u16string(Folha(impressao.Formato).Nome);
    if (impressao.LetraGrande) {
        onde += u" em letra grande";
    }
    if (impressao.Encadernar) {
        onde += impressao.LetraGrande ? u" e para encadernar" : u" para encadernar";
    }
    // A letra só se diz quando é ela que não deixa caber: na de sempre, a resposta seria outra.
    TOpcoesImpressao deSempre = impressao;
    deSempre.Fonte = TFonteLivro::flLiberation;
    // The font is named only if the default font would make the requested side fit, or would
    // change the largest side that fits.
    if (impressao.Fonte != deSempre.Fonte && (cabe(deSempre, config.Lado) || maiorQueCabe(deSempre) != maior)) {
        onde += u", com a letra " + std::u16string(DadosFonte(impressao.Fonte).Rotulo);
    }
    // As minúsculas também, pela mesma razão: numa letra há minúsculas mais largas do que as maiúsculas.
    TOpcoesImpressao emMaiusculas = impressao;
    emMaiusculas.Minusculas = false;
    if (impressao.Minusculas && (cabe(emMaiusculas, config.Lado) || maiorQueCabe(emMaiusculas) != maior)) {
        onde += u", em minúsculas";
    }
    // E a ficha para a aula, cujo cabeçalho tira altura à grelha.
    TOpcoesImpressao semFicha = impressao;
    semFicha.Ficha = false;
    if (impressao.Ficha && (cabe(semFicha, config.Lado) || maiorQueCabe(semFicha) != maior)) {
        onde += u", na ficha para a aula";
    }
    // When some smaller side fits, the message points to it. Otherwise it suggests a way out that
    // depends on whether a message is hidden.
    if (maior != 0) {
        return onde + u", a maior grelha que cabe é " + RotuloTamanho(maior) + u".";
    }
    if (config.Mensagem != TModoMensagem::mmNenhuma) {
        return onde + u", nenhuma grelha cabe com a mensagem escondida e as palavras que enchem a grelha: escolha um "
                      u"formato maior ou tire a letra grande.";
    }
    return onde + u", nenhuma grelha cabe com " + Decimal(config.NumPalavras) + u" palavras de até " +
           Decimal(config.MaxLetras) + u" letras: peça menos palavras ou palavras mais curtas.";
}

TAnalise AnalisarOpcoes(const TConfigLivro& config, std::span<const TTema* const> temas,
                        const TOpcoesImpressao& impressao) {
    TTrabalhoDoPool trabalho;
    // A fresh work buffer for this call only; the other overload lets callers reuse one.
    return AnalisarOpcoes(config, temas, trabalho, impressao);
}

TAnalise AnalisarOpcoes(const TConfigLivro& config, std::span<const TTema* const> temas, TTrabalhoDoPool& trabalho,
                        const TOpcoesImpressao& impressao) {
    // Each check that fails returns at once with its Motivo and PodeGerar false. NumTemas is set
    // before the first check, so every refusal after it still carries it.
    TAnalise a;
    const TRefsTemas escolhidos = TemasDaEscolha(temas, config.Grupo, config.Mix);
    if (escolhidos.empty()) {
        a.Motivo = u"Não há temas neste grupo.";
        return a;
    }
    a.NumTemas = config.Mix ? 1 : static_cast<std::int32_t>(escolhidos.size());
    const auto recusar = [&a](std::u16string motivo) {
        a.Motivo = std::move(motivo);
        return a;
    };
    if (auto falta = FaltaNoTitulo(config.Titulo)) {
        return recusar(std::move(*falta));
    }
    if (!TamanhoValido(config.Lado)) {
        return recusar(u"Escolha o tamanho da grelha.");
    }
    if (config.MinLetras < MinimoDeLetras || config.MinLetras > MaximoDoMinimoDeLetras) {
        return recusar(u"O mínimo de letras tem de estar entre " + Decimal(MinimoDeLetras) + u" e " +
                       Decimal(MaximoDoMinimoDeLetras) + u".");
    }
    if (config.MaxLetras < config.MinLetras) {
        return recusar(u"O máximo de letras não pode ser menor que o mínimo.");
    }
    const std::int32_t limite = LimiteMaxLetras(config.Lado, escolhidos);
    if (config.MaxLetras > limite) {
        return recusar(u"O máximo de letras não pode passar de " + Decimal(limite) +
                       u" (o lado da grelha ou a palavra mais comprida).");
    }
    // A forma diz-se antes das palavras: é ela que dá o mínimo delas.
    if (auto falta = FaltaNaEscolhaDaForma(config)) {
        return recusar(std::move(*falta));
    }
    const std::int32_t maxPalavras = MaxPalavrasDoLado(config.Lado);
    const std::int32_t minPalavras = MinPalavrasDaForma(config);
    if (config.NumPalavras < minPalavras || config.NumPalavras > maxPalavras) {
        return recusar(u"O número de palavras tem de estar entre " + Decimal(minPalavras) + u" e " +
                       Decimal(maxPalavras) + u" para esta grelha.");
    }
    if (config.Secretas < 0 || config.Secretas > MaximoDeSecretas) {
        return recusar(u"As palavras secretas vão de 0 a " + Decimal(MaximoDeSecretas) + u" por puzzle.");
    }
    if (auto falta = FaltaNaForma(config)) {
        return recusar(std::move(*falta));
    }
    if (config.NumPuzzles < 1 || config.NumPuzzles > MaximoDePuzzles) {
        return recusar(u"Indique um número de puzzles entre " + Decimal(1) + u" e " + Decimal(MaximoDePuzzles) + u".");
    }
    if (config.NumPuzzles < a.NumTemas) {
        return recusar(u"O grupo " + config.Grupo + u" tem " + Decimal(a.NumTemas) + u" temas: peça pelo menos " +
                       Decimal(a.NumTemas) + u" puzzles.");
    }
    // The print format is checked only when the options differ from a default-built
    // TOpcoesImpressao.
    if (impressao != TOpcoesImpressao{}) {
        if (auto recusa = RecusaDoFormato(config, impressao, escolhidos); !recusa.empty()) {
            return recusar(std::move(recusa));
        }
    }
    // Só se pergunta se cada fonte tem as palavras de um puzzle e se há as do livro inteiro: contar além das
    // pedidas não muda nenhuma resposta, e num livro pequeno poupa percorrer o dicionário todo.
    // Um puzzle com mensagem leva as palavras que enchem a grelha, quantas o máximo de palavras disser.
    const std::int32_t porPuzzle = PalavrasPorPuzzle(config, LimitesDaForma(config).Casas) + config.Secretas;
    // The product is taken in 64 bits: for example, 500 puzzles × 30 words = 15000. Only the
    // counting limit is capped at the int32 maximum.
    const std::int64_t pedidas = std::int64_t{config.NumPuzzles} * porPuzzle;
    const auto ate =
        static_cast<std::int32_t>(std::min<std::int64_t>(pedidas, std::numeric_limits<std::int32_t>::max()));
    const std::vector<std::int32_t> porFonte = PalavrasPorFonte(config, escolhidos, trabalho, ate);
    // The first source that cannot fill one puzzle refuses the options.
    for (std::size_t s = 0; s < porFonte.size(); ++s) {
        if (porFonte[s] >= porPuzzle) {
            continue;
        }
        const std::u16string pedido = config.Mensagem == TModoMensagem::mmNenhuma
                                          ? u"peça menos palavras ou alargue as letras."
                                          : u"um puzzle com mensagem precisa de cerca de " + Decimal(porPuzzle) +
                                                u" para encher a grelha; alargue as letras ou escolha mais temas.";
        const std::u16string comLetras =
            u" palavras com " + Decimal(config.MinLetras) + u" a " + Decimal(config.MaxLetras) + u" letras";
        // Da lista própria diz-se o maior livro que ela dá: puzzles de tantas palavras quantas tem.
        if (escolhidos[s]->Origem == TOrigemTema::otPropria) {
            return recusar(porFonte[s] < MinimoDePalavras
                               ? u"A lista só tem " + Decimal(porFonte[s]) + comLetras +
                                     u"; um puzzle precisa de pelo menos " + Decimal(MinimoDePalavras) + u"."
                               : u"A lista só tem " + Decimal(porFonte[s]) + comLetras +
                                     u": o maior livro que dá tem puzzles de " + Decimal(porFonte[s]) +
                                     u" palavras; peça no máximo essas por puzzle.");
        }
        const std::u16string letras = comLetras + u"; " + pedido;
        return recusar(config.Mix ? u"Só há " + Decimal(porFonte[s]) + letras
                                  : u"O tema " + escolhidos[s]->Nome + u" só tem " + Decimal(porFonte[s]) + letras);
    }
    // Um pool só (Mix, ou um grupo de um tema) já está contado; senão juntam-se os temas do grupo.
    const std::int32_t total = porFonte.size() == 1 ? porFonte[0] : TamanhoDoPool(escolhidos, config, trabalho, ate);
    if (pedidas > total) {
        a.Aviso = u"Aviso: o livro pede " + Decimal(pedidas) + u" palavras e só há " + Decimal(total) +
                  u" com estas letras; algumas repetem-se e pode faltar algum puzzle.";
    }
    a.PodeGerar = true;
    return a;
}

// MinLetras drops first, to the shortest word of at least MinimoDeLetras, unless the user gave a
// minimum. The words in the letter range are then counted with that new minimum. NumPalavras drops
// to this count only when the user gave none and at least MinimoDePalavras words fit. Each change
// adds one sentence to the result.
std::vector<std::u16string> AjustarALista(TConfigLivro& config, const TTema& lista, bool minimoDado,
                                          bool palavrasDadas) {
    std::vector<std::u16string> frases;
    const auto letras = [](const auto& p) { return static_cast<std::int32_t>(p.Letras.size()); };
    std::int32_t menor = config.MinLetras;
    for (const auto& p : lista.Palavras) {
        if (letras(p) >= MinimoDeLetras) {
            menor = std::min(menor, letras(p));
        }
    }
    if (!minimoDado && menor < config.MinLetras) {
        config.MinLetras = menor;
        frases.push_back(u"A lista tem palavras de " + Decimal(menor) + u" letras: o mínimo de letras desce para " +
                         Decimal(menor) + u".");
    }
    const auto cabem =
        static_cast<std::int32_t>(std::count_if(lista.Palavras.begin(), lista.Palavras.end(), [&](const auto& p) {
            return letras(p) >= config.MinLetras && letras(p) <= config.MaxLetras;
        }));
    if (!palavrasDadas && cabem < config.NumPalavras && cabem >= MinimoDePalavras) {
        config.NumPalavras = cabem;
        frases.push_back(u"A lista tem " + Decimal(cabem) + u" palavras: cada puzzle leva até " + Decimal(cabem) +
                         u".");
    }
    return frases;
}

// The singular is used only for exactly 1, so 0 takes the plural.
std::u16string Contagem(std::int64_t n, std::u16string_view singular, std::u16string_view plural) {
    return Decimal(n) + u" " + std::u16string(n == 1 ? singular : plural);
}

std::u16string FraseAVerificar() { return u"A verificar as palavras disponíveis\u2026"; }

std::u16string FraseAGravar() { return u"A gravar o PDF\u2026"; }

std::u16string FraseEstimativa(std::int32_t estimados, std::int32_t pedidos) {
    // Zero puzzles gets its own sentence instead of «cerca de 0 puzzles».
    return estimados > 0
               ? u"Com estas opções, o livro só deve dar cerca de " + Contagem(estimados, u"puzzle", u"puzzles") +
                     u" dos " + Decimal(pedidos) + u" pedidos: faltam palavras novas nos temas."
               : u"Com estas opções não há palavras novas que cheguem para nenhum dos " + Decimal(pedidos) +
                     u" puzzles pedidos.";
}

std::u16string PerguntaEstimativa(std::int32_t estimados, std::int32_t pedidos) {
    return FraseEstimativa(estimados, pedidos) +
           u"\r\n\r\nPode pedir menos puzzles ou menos palavras por puzzle. Gerar mesmo assim?";
}

std::u16string NomeDoModo(TModoDirecoes modo) {
    switch (modo) {
    case TModoDirecoes::mdSimples:
        return u"Simples";
    case TModoDirecoes::mdDiagonais:
        return u"Com diagonais";
    case TModoDirecoes::mdTodas:
        return u"Todas";
    }
    // A value outside the three modes gives an empty name.
    return {};
}

std::u16string ResumoDasOpcoes(const TConfigLivro& config, std::int32_t numTemas) {
    const std::u16string separador = u" · ";
    // The summary joins its parts with « · ». Secret words, shape and difficulty are added only
    // when they are set.
    const std::u16string livro =
        config.Mix ? u"Mix" : config.Grupo + u" (" + Contagem(numTemas, u"tema", u"temas") + u")";
    const std::u16string letras = u" de " + Decimal(config.MinLetras) + u" a " + Decimal(config.MaxLetras) + u" letras";
    // Com mensagem, as palavras são as que enchem a grelha: o máximo não conta.
    const std::u16string palavras =
        config.Mensagem == TModoMensagem::mmNenhuma
            ? u"até " + Contagem(config.NumPalavras, u"palavra", u"palavras") + letras
            : u"palavras" + letras + u" até encher a grelha" + separador + u"mensagem escondida";
    return Contagem(config.NumPuzzles, u"puzzle", u"puzzles") + separador + RotuloTamanho(config.Lado) + separador +
           livro + separador + NomeDoModo(config.Modo) + separador + palavras +
           (config.Secretas == 0
                ? u""
                : separador + u"mais " + Contagem(config.Secretas, u"palavra secreta", u"palavras secretas")) +
           (config.Forma.empty() ? u"" : separador + NomeDaFormaDoLivro(config)) +
           (config.Dificuldade == TDificuldade::dfNenhuma ? u"" : separador + RotuloDaDificuldade(config.Dificuldade));
}

std::u16string NomeBreveDoLivro(std::u16string_view grupo, bool mix) {
    if (mix) {
        return u"Mix";
    }
    // These two group names have fixed short forms, compared ignoring ASCII case.
    if (IguaisSemCaixaAscii(grupo, u"Cultura e Lazer")) {
        return u"CulturaLazer";
    }
    if (IguaisSemCaixaAscii(grupo, u"Os meus temas")) {
        return u"MeusTemas";
    }
    // Cada sequência de letras e algarismos vira uma palavra com maiúscula inicial, tudo junto.
    std::u16string nome;
    bool inicioDePalavra = true;
    // The text is upper-cased and its accents removed. Each run of A–Z letters and digits keeps
    // its first character and lowers the letters after it by adding 32. Anything else ends the run
    // and is dropped. For example, «Fauna e flora» gives «FaunaEFlora», and «Ano 2B» gives
    // «Ano2b».
    for (const char16_t c : SemAcentos(MaiusculasCompletas(grupo))) {
        const bool algarismo = c >= u'0' && c <= u'9';
        const bool letra = c >= u'A' && c <= u'Z';
        if (!algarismo && !letra) {
            inicioDePalavra = true;
            continue;
        }
        nome.push_back(letra && !inicioDePalavra ? static_cast<char16_t>(c + 32) : c);
        inicioDePalavra = false;
    }
    return nome.empty() ? u"Livro" : nome;
}

// For example, group «Fauna e flora», side 15 and 30 puzzles give
// «Zelta_FaunaEFlora_15x15_30.pdf».
std::u16string NomeFicheiroPdf(std::u16string_view grupo, bool mix, std::int32_t lado, std::int32_t numPuzzles) {
    return u"Zelta_" + NomeBreveDoLivro(grupo, mix) + u"_" + Decimal(lado) + u"x" + Decimal(lado) + u"_" +
           Decimal(numPuzzles) + u".pdf";
}

std::u16string MensagemLivroGerado(std::int32_t puzzles, std::int32_t paginas) {
    return u"Livro gerado: " + Contagem(puzzles, u"puzzle", u"puzzles") + u", " +
           Contagem(paginas, u"página", u"páginas") + u".";
}

std::u16string MensagemCancelada(std::int32_t gerados, std::int32_t pedidos) {
    return u"Geração cancelada aos " + Decimal(gerados) + u" de " + Decimal(pedidos) + u" puzzles. Nada foi gravado.";
}

std::u16string MensagemGravacaoCancelada() { return u"Livro cancelado durante a gravação. Nada foi gravado."; }

std::u16string MensagemSemPuzzles() { return u"Não foi possível gerar nenhum puzzle com estas opções."; }

std::u16string MensagemDoLivro(std::int32_t puzzles, std::int32_t paginas, std::int32_t faltam) {
    std::u16string texto = MensagemLivroGerado(puzzles, paginas);
    // The missing puzzles are mentioned only when there are some.
    if (faltam > 0) {
        texto += u" Faltam " + Decimal(faltam) + u" puzzles que não foi possível gerar.";
    }
    return texto;
}

std::u16string PerguntaFecharAGerar() { return u"Está a ser gerado um livro. Cancelar e sair?"; }

} // namespace zelta
