// A gravação conjunta do PDF e do JSON de um livro.
#include "storage/GravacaoLivro.hpp"

#include "core/Erro.hpp"
#include "core/Ficheiros.hpp"
#include "core/Fios.hpp"
#include "core/Texto.hpp"
#include "layout/Imagens.hpp"
#include "layout/Pdf.hpp"
#include "storage/LivroJson.hpp"

#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace zelta {

namespace {

std::optional<TMedidasCapa> MedidasDaCapa(const TFicheirosDoLivro& ficheiros, const TDadosLivro& livro) {
    if (!ficheiros.Capa) {
        return std::nullopt;
    }
    const std::int32_t paginas = PaginasDoLivro(livro);
    const TGeometriaCapa g = GeometriaDaCapa(livro.Impressao.Formato, paginas, ficheiros.Papel);
    return TMedidasCapa{ficheiros.Papel == TPapel::ppCreme ? "creme" : "branco",
                        paginas,
                        g.Largura,
                        g.Altura,
                        g.LarguraLombada,
                        SangriaMm};
}

// As imagens compõem-se quatro a quatro em dois fios, cada um com o seu compositor e as suas fontes: este compõe a
// segunda e a terceira, o outro a primeira e a quarta, e assim cada um leva um PNG e um SVG, que custam muito menos.
// Cada imagem vai logo para o seu temporário na pasta, pela ordem do livro, e o livro inteiro nunca está em memória.
// Só este fio grava e pergunta pelo cancelamento, antes de cada quatro.
TGravacaoConjunta::TFalha GravarImagens(TGravacaoConjunta& gravacao, const std::filesystem::path& pasta,
                                        const TDadosLivro& livro, const std::function<bool()>& cancelado) {
    TImagensDoLivro aqui(livro);
    TImagensDoLivro ali(livro);
    const std::size_t n = aqui.Quantas();
    auto falha = gravacao.AcrescentarPasta(pasta);
    for (std::size_t i = 0; i < n && !falha; i += 4) {
        if (cancelado && cancelado()) {
            throw ECancelado(u"Gravação cancelada.");
        }
        auto outras = NoutroNucleo([&ali, i, n] {
            std::vector<TImagemDoLivro> r;
            for (const std::size_t j : {i, i + 3}) {
                if (j < n) {
                    r.push_back(ali.Imagem(j));
                }
            }
            return r;
        });
        std::vector<TImagemDoLivro> estas;
        for (const std::size_t j : {i + 1, i + 2}) {
            if (j < n) {
                estas.push_back(aqui.Imagem(j));
            }
        }
        std::vector<TImagemDoLivro> ordem = outras.get();
        ordem.insert(ordem.begin() + 1, std::make_move_iterator(estas.begin()), std::make_move_iterator(estas.end()));
        for (std::size_t k = 0; k < ordem.size() && !falha; ++k) {
            falha = gravacao.Acrescentar(pasta / ordem[k].Nome, ordem[k].Bytes);
        }
    }
    return falha;
}

} // namespace

std::optional<std::u16string> ConflitoDeDestinos(const TFicheirosDoLivro& f) {
    if (f.Json && MesmoFicheiro(*f.Json, f.Pdf)) {
        return u"O PDF e o JSON não podem ser o mesmo ficheiro.";
    }
    if (f.Capa && (MesmoFicheiro(*f.Capa, f.Pdf) || (f.Json && MesmoFicheiro(*f.Capa, *f.Json)))) {
        return u"A capa não pode ser o mesmo ficheiro que o PDF ou o JSON.";
    }
    if (f.Imagens) {
        for (const std::optional<std::filesystem::path>& destino : {std::optional(f.Pdf), f.Json, f.Capa, f.Origem}) {
            if (!destino) {
                continue;
            }
            // O destino é a pasta, ou é a imagem com o nome dele dentro da pasta.
            const std::string nome = destino->filename().string();
            if (MesmoFicheiro(*destino, *f.Imagens) ||
                (NomeDeImagemDoLivro(nome) && MesmoFicheiro(*destino, *f.Imagens / nome))) {
                return u"As imagens não podem ficar no lugar do PDF, do JSON, da capa ou do livro que se imprime "
                       u"outra vez.";
            }
        }
    }
    if (f.Origem) {
        for (const std::optional<std::filesystem::path>& destino : {std::optional(f.Pdf), f.Json, f.Capa}) {
            if (destino && MesmoFicheiro(*destino, *f.Origem)) {
                return u"O PDF, o JSON e a capa não podem ser o próprio livro que se imprime outra vez.";
            }
        }
    }
    return std::nullopt;
}

std::int32_t GravarFicheirosDoLivro(const TFicheirosDoLivro& ficheiros, const TDadosLivro& livro,
                                    const TRelatorioLivro& relatorio, const std::function<bool()>& cancelado) {
    if (auto conflito = ConflitoDeDestinos(ficheiros)) {
        throw EZelta(std::move(*conflito));
    }
    // O JSON só precisa do plano das páginas, não do desenho: escreve-se noutro fio enquanto o PDF se compõe, e
    // ocupa o núcleo que o fim do PDF, a juntar as partes num só fio, deixaria parado.
    std::optional<TNoutroNucleo<std::string>> json;
    if (ficheiros.Json) {
        json.emplace([&] { return LivroEmJson(livro, ficheiros.Entrada, relatorio, MedidasDaCapa(ficheiros, livro)); });
    }
    const TPdfDoLivro pdf = LivroEmPdf(livro, cancelado, ficheiros.Resumo);
    TGravacaoConjunta gravacao;
    auto falha = gravacao.Acrescentar(ficheiros.Pdf, pdf.Bytes);
    if (json && !falha) {
        const std::string texto = json->get();
        falha = gravacao.Acrescentar(*ficheiros.Json,
                                     std::span(reinterpret_cast<const std::uint8_t*>(texto.data()), texto.size()));
    }
    if (ficheiros.Capa && !falha) {
        // A lombada mede-se pelas páginas do PDF acabado de compor.
        falha = gravacao.Acrescentar(*ficheiros.Capa, CapaEmPdf(livro, pdf.Paginas, ficheiros.Papel).Bytes);
    }
    if (ficheiros.Imagens && !falha) {
        falha = GravarImagens(gravacao, *ficheiros.Imagens, livro, cancelado);
    }
    if (!falha) {
        falha = gravacao.Confirmar();
    }
    if (falha) {
        throw EZelta(falha.Frase());
    }
    return pdf.Paginas;
}

std::filesystem::path JsonAoLado(const std::filesystem::path& pdf) {
    std::filesystem::path json = pdf;
    return json.replace_extension(".json");
}

std::filesystem::path CapaAoLado(const std::filesystem::path& pdf) {
    std::filesystem::path capa = pdf;
    return capa.replace_filename(pdf.stem().string() + "_capa.pdf");
}

std::filesystem::path ImagensAoLado(const std::filesystem::path& pdf) {
    std::filesystem::path pasta = pdf;
    return pasta.replace_filename(pdf.stem().string() + "_imagens");
}

std::u16string AvisoDaCapa(std::int32_t paginas) {
    if (paginas >= PaginasMinimasDaGrafica) {
        return {};
    }
    return u"o livro tem " + Decimal(paginas) + u" páginas; as gráficas costumam pedir pelo menos " +
           Decimal(PaginasMinimasDaGrafica) + u" para imprimir com capa.";
}

} // namespace zelta
