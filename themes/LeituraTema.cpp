// Leitura de um tema: linhas, cabeçalhos e palavras validadas, com o relatório do que foi aceite, repetido e
// rejeitado; o texto vem de themes/Codificacao.
#include "themes/LeituraTema.hpp"

#include "core/Erro.hpp"
#include "core/Ficheiros.hpp"
#include "core/Texto.hpp"
#include "themes/Interno.hpp"

#include <algorithm>
#include <functional>
#include <memory>

namespace zelta {

namespace {

using detalhe::TextoDoCaminho;

constexpr std::size_t MaxDetalhe = 30;
// Uma linha rejeitada mostra-se no relatório até aqui (caracteres): uma linha de quilobytes não se lê.
constexpr std::size_t MaximoDaLinhaNoRelatorio = 60;

bool ComecaPorSemCaixa(std::u16string_view s, std::u16string_view chave) {
    return s.size() >= chave.size() && IguaisSemCaixaAscii(s.substr(0, chave.size()), chave);
}

[[noreturn]] void FalhaDeLeitura(const std::filesystem::path& caminho, std::u16string_view razao) {
    throw EZelta(FraseFalhaLer(caminho, razao));
}

void VerCancelar(const std::atomic<bool>* cancelar) {
    if (cancelar != nullptr && cancelar->load(std::memory_order_relaxed)) {
        throw ELeituraCancelada();
    }
}

// Bytes de uma palavra aceite escrita em UTF-8 com CR LF: as letras do alfabeto têm dois bytes no máximo.
std::size_t BytesEscritos(std::u16string_view texto) {
    std::size_t n = 2;
    for (const char16_t c : texto) {
        n += c < 0x80 ? 1 : 2;
    }
    return n;
}

// Palavras prováveis: as linhas com alguma coisa que não começam por #. Conta-se antes de ler para reservar de
// uma vez, sem as cópias do crescimento do vetor, que num tema enorme pesam mais do que as palavras. Conta-se
// também nos bytes, sem descodificar: os brancos das pontas e o # são os mesmos bytes em UTF-8 e em
// Windows-1252, e o byte zero que o UTF-16 põe ao lado de cada um também é branco.
template <typename C> std::size_t LinhasDePalavras(std::basic_string_view<C> texto) {
    std::size_t n = 0;
    detalhe::ParaCadaLinha<C>(texto, [&n](std::basic_string_view<C> l) {
        const auto primeiro = std::find_if(l.begin(), l.end(), [](C c) { return c > C(' '); });
        n += (primeiro != l.end() && *primeiro != C('#')) ? 1U : 0U;
    });
    return n;
}

} // namespace

std::vector<std::u16string> CortarLinhas(std::u16string_view texto) {
    std::vector<std::u16string> linhas;
    detalhe::ParaCadaLinha(texto, [&linhas](std::u16string_view l) { linhas.emplace_back(l); });
    return linhas;
}

namespace detalhe {

TLeitorTema::TLeitorTema(std::u16string_view nomePorOmissao, bool soContar) : FSoContar(soContar) {
    FLido.Tema.Nome = std::u16string(nomePorOmissao);
    FLido.Tema.Grupo = u"Os meus temas";
    FLido.Tema.Origem = TOrigemTema::otPasta;
    if (FSoContar) {
        FInicio.push_back(0);
    }
}

void TLeitorTema::Reservar(std::size_t palavras, std::size_t letras) {
    // Num ficheiro de lixo (milhões de linhas repetidas) a contagem das linhas engana: a reserva tem teto, e
    // acima dele o vetor e o conjunto crescem como de costume. Só a contar, as casas são pequenas e o teto mais
    // alto poupa o pico do crescimento num tema enorme, que é o que o resumo tem de aguentar.
    palavras = std::min<std::size_t>(palavras, FSoContar ? 1U << 22 : 1U << 20);
    if (FSoContar) {
        FInicio.reserve(palavras + 1);
        FLetras.reserve(letras);
    } else {
        FLido.Tema.Palavras.reserve(palavras, letras);
    }
    FVistas.Reiniciar(palavras);
}

bool TLeitorTema::Nova() {
    if (FSoContar) {
        const auto forma = [this](std::uint32_t i) -> std::u16string_view {
            return std::u16string_view(FLetras).substr(FInicio[i], FInicio[i + 1] - FInicio[i]);
        };
        return FVistas.Inserir(forma(static_cast<std::uint32_t>(FInicio.size() - 2)),
                               static_cast<std::uint32_t>(FInicio.size() - 2), forma);
    }
    const auto& palavras = FLido.Tema.Palavras;
    return FVistas.Inserir(palavras.back().Letras, static_cast<std::uint32_t>(palavras.size() - 1),
                           [&palavras](std::uint32_t i) -> std::u16string_view { return palavras[i].Letras; });
}

void TLeitorTema::Escrita(std::size_t bytes) {
    FEscritos += bytes;
    if (FLimiteEscrita != 0 && FEscritos > FLimiteEscrita) {
        throw EZelta(u"O tema ficaria com mais de " + Decimal(static_cast<long long>(FLimiteEscrita >> 20)) +
                     u" MiB, o limite que a leitura dos temas aceita; divida a lista em vários ficheiros.");
    }
}

void TLeitorTema::Cabecalho(std::u16string_view resto) {
    TTema& tema = FLido.Tema;
    TRelatorioTema& rel = FLido.Relatorio;
    // Um nome ou grupo com caracteres de controlo mudaria o terminal de quem o lista, ou partiria o cabeçalho
    // que a importação escreve.
    const auto valor = [](std::u16string_view v) { return NomeCortado(Aparar(ControlosParaEspacos(v))); };
    if (ComecaPorSemCaixa(resto, u"Tema:")) {
        if (auto v = valor(resto.substr(5)); !v.empty()) {
            tema.Nome = std::move(v);
            rel.TemNome = true;
        }
    } else if (ComecaPorSemCaixa(resto, u"Grupo:")) {
        if (auto v = valor(resto.substr(6)); !v.empty()) {
            tema.Grupo = std::move(v);
            rel.TemGrupo = true;
        }
    }
}

void TLeitorTema::Linha(std::u16string_view linha) { Linha(linha, FNumero + 1); }

void TLeitorTema::Linha(std::u16string_view linha, std::size_t numero) {
    FNumero = numero;
    if ((FNumero & 0x3FFF) == 0) {
        VerCancelar(FCancelar);
    }
    linha = Aparar(linha);
    if (linha.empty()) {
        return;
    }
    if (linha.front() == u'#') {
        Cabecalho(Aparar(linha.substr(1)));
    } else if (linha.size() > TPalavrasTema::MaiorTexto) {
        Rejeitar(linha, u"é demasiado comprida para ser uma palavra");
    } else if (FSoContar) {
        Contar(linha);
    } else {
        Aceitar(linha);
    }
}

void TLeitorTema::Rejeitar(std::u16string_view linha, std::u16string_view motivo) {
    TRelatorioTema& rel = FLido.Relatorio;
    ++rel.Rejeitadas;
    if (rel.Detalhe.size() < MaxDetalhe) {
        // O que vem do ficheiro pode ter controlos: o detalhe chega a um terminal já seguro.
        rel.Detalhe.push_back(u"linha " + Decimal(static_cast<long long>(FNumero)) + u": «" +
                              TextoParaTerminal(Cortado(linha, MaximoDaLinhaNoRelatorio)) + u"» - " +
                              TextoParaTerminal(motivo));
    }
}

void TLeitorTema::Aceitar(std::u16string_view linha) {
    TRelatorioTema& rel = FLido.Relatorio;
    auto& palavras = FLido.Tema.Palavras;
    if (const std::size_t letras = JaLimpa(linha); letras != 0) {
        FLetrasDaLinha.clear();
        FLetrasDaLinha.reserve(letras);
        for (const char16_t c : linha) {
            if (LetraValida(c)) {
                FLetrasDaLinha.push_back(c);
            }
        }
        palavras.push_back({linha, FLetrasDaLinha});
    } else {
        const TLinhaValidada v = ValidarLinha(linha);
        if (!v.Aceite) {
            Rejeitar(linha, v.Motivo);
            return;
        }
        palavras.push_back({v.Texto, v.Letras});
    }
    if (FMaxLetras != 0 && palavras.back().Letras.size() > FMaxLetras) {
        const auto letras = static_cast<long long>(palavras.back().Letras.size());
        palavras.pop_back();
        Rejeitar(linha, u"tem " + Decimal(letras) + u" letras e a maior grelha tem " +
                            Decimal(static_cast<long long>(FMaxLetras)) + u" de lado");
        return;
    }
    // O conjunto das vistas guarda índices das palavras aceites, sem copiar as letras: a candidata entra
    // nas palavras e sai se já lá estava.
    if (Nova()) {
        ++rel.Aceites;
        Escrita(BytesEscritos(palavras.back().Texto));
    } else {
        palavras.pop_back();
        ++rel.Repetidas;
    }
}

void TLeitorTema::Contar(std::u16string_view linha) {
    TRelatorioTema& rel = FLido.Relatorio;
    const std::size_t antes = FLetras.size();
    std::size_t escritos = 0;
    if (JaLimpa(linha) != 0) {
        for (const char16_t c : linha) {
            if (LetraValida(c)) {
                FLetras.push_back(c);
            }
        }
        escritos = BytesEscritos(linha);
    } else {
        const TLinhaValidada v = ValidarLinha(linha);
        if (!v.Aceite) {
            ++rel.Rejeitadas;
            return;
        }
        FLetras += v.Letras;
        escritos = BytesEscritos(v.Texto);
    }
    FInicio.push_back(static_cast<std::uint32_t>(FLetras.size()));
    if (Nova()) {
        ++rel.Aceites;
        FMaior = std::max(FMaior, static_cast<std::int32_t>(FLetras.size() - antes));
        Escrita(escritos);
    } else {
        FInicio.pop_back();
        FLetras.resize(antes);
        ++rel.Repetidas;
    }
}

// Assim poupam-se as cópias da validação completa, que é o que pesa no dicionário.
std::size_t TLeitorTema::JaLimpa(std::u16string_view linha) {
    if (!LetraValida(linha.front()) || !LetraValida(linha.back())) {
        return 0;
    }
    std::size_t letras = 0;
    for (std::size_t i = 0; i < linha.size(); ++i) {
        const char16_t c = linha[i];
        if (LetraValida(c)) {
            ++letras;
        } else if (c == u' ') {
            if (linha[i - 1] == u' ') {
                return 0;
            }
        } else if (c != u'-' && c != u'\'') {
            return 0;
        }
    }
    return letras;
}

TTemaLido TLeitorTema::Fim() {
    FLetras = {};
    FInicio = {};
    return std::move(FLido);
}

std::u16string NomeDoFicheiro(const std::filesystem::path& caminho) {
    // O nome do ficheiro pode ter quebras de linha, controlos ou brancos nas pontas, e vir decomposto de um
    // Mac; como nome de tema vai para cabeçalhos e listagens.
    const std::u16string nome = NormalizarNfc(ControlosParaEspacos(TextoDoCaminho(caminho.filename())));
    return NomeCortado(Aparar(SemUltimaExtensao(nome)));
}

std::vector<std::uint8_t> BytesDeTema(const std::filesystem::path& caminho, const std::atomic<bool>* cancelar,
                                      std::uint64_t limite) {
    std::vector<std::uint8_t> bytes = LerFicheiro(caminho, {limite, RazaoGrandeDemais}, cancelar);
    const int sem = Utf16SemMarca(bytes);
    if (sem != 0 && !Utf16SemFalhas(bytes, sem == 2)) {
        FalhaDeLeitura(caminho, u"parece texto em UTF-16 sem a marca de ordem dos bytes, mas não se "
                                u"descodifica assim; grave-o em UTF-8");
    }
    if (sem == 0 && PareceBinario(bytes)) {
        FalhaDeLeitura(caminho, u"não parece um ficheiro de texto");
    }
    return bytes;
}

TTemaLido LerTemaDosBytes(std::span<const std::uint8_t> bytes, std::u16string_view nomePorOmissao,
                          const std::atomic<bool>* cancelar, const TOpcoesLeitura& opcoes) {
    TLeitorTema leitor(nomePorOmissao, opcoes.SoContar);
    leitor.Cancelar(cancelar);
    leitor.LimitarEscrita(opcoes.LimiteEscrita);
    leitor.LimitarLetras(opcoes.MaxLetras);
    // Quase sempre cada byte dá no máximo uma unidade de texto: reservar os bytes chega para as letras.
    leitor.Reservar(LinhasDePalavras(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())),
                    bytes.size());
    ParaCadaLinhaDosBytes(bytes, [&leitor](std::u16string_view l) { leitor.Linha(l); });
    if (opcoes.Maior != nullptr) {
        *opcoes.Maior = leitor.MaiorPalavra();
    }
    return leitor.Fim();
}

TTemaLido LerTemaDeFicheiro(const std::filesystem::path& caminho, const std::atomic<bool>* cancelar,
                            const TOpcoesLeitura& opcoes) {
    const std::uint64_t limiteEscrita = opcoes.LimiteEscrita;
    const std::vector<std::uint8_t> bytes =
        BytesDeTema(caminho, cancelar, limiteEscrita == 0 ? MaxBytesTema : std::min(limiteEscrita, MaxBytesTema));
    return LerTemaDosBytes(bytes, NomeDoFicheiro(caminho), cancelar, opcoes);
}

} // namespace detalhe

std::u16string NomeCortado(std::u16string_view nome) { return Cortado(nome, MaximoDoNome); }

TTemaLido LerTema(const std::vector<std::u16string>& linhas, std::u16string_view nomePorOmissao) {
    detalhe::TLeitorTema leitor(nomePorOmissao);
    leitor.Reservar(linhas.size());
    for (const auto& l : linhas) {
        leitor.Linha(l);
    }
    return leitor.Fim();
}

TTemaLido LerTemaDeFicheiro(const std::filesystem::path& caminho, const std::atomic<bool>* cancelar) {
    return detalhe::LerTemaDeFicheiro(caminho, cancelar, {});
}

} // namespace zelta
