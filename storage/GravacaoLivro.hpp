// Os ficheiros de um livro feito: o PDF e, se pedido, o JSON, gravados juntos. O mesmo para a janela e para o
// zelta-livro.
#pragma once

#include "book/Livro.hpp"
#include "layout/Capa.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace zelta {

struct TFicheirosDoLivro {
    std::filesystem::path Pdf;
    std::optional<std::filesystem::path> Json;
    std::optional<std::filesystem::path> Capa; // a capa para impressão, com a lombada das páginas do PDF
    TPapel Papel = TPapel::ppBranco;
    std::u16string Entrada; // a entrada do seletor, que o JSON guarda
    std::u16string Resumo;  // a linha de resumo, assunto do PDF
    // O livro gravado que se imprime outra vez: nenhum destino o pode substituir.
    std::optional<std::filesystem::path> Origem;
    // A pasta das imagens de cada puzzle, de cada solução e da capa (TImagensDoLivro), criada se não existe.
    std::optional<std::filesystem::path> Imagens;
};

// A frase que impede estes destinos, ou nada: dois deles no mesmo ficheiro, ou um deles o livro que se imprime
// outra vez. Segue as ligações como a gravação as segue, também as que apontam para um ficheiro que ainda não
// existe.
std::optional<std::u16string> ConflitoDeDestinos(const TFicheirosDoLivro& ficheiros);

// Compõe o PDF e grava-o com o JSON, a capa e as imagens numa só gravação: ficam todos no lugar ou nenhum muda (uma
// pasta das imagens criada para elas também desaparece); destinos em
// conflito (ConflitoDeDestinos) recusam-se antes de compor, com EZelta. Devolve o
// número de páginas do livro; EZelta com a frase da falha; ECancelado, sem nada escrito, quando cancelado diz que
// sim entre páginas.
std::int32_t GravarFicheirosDoLivro(const TFicheirosDoLivro& ficheiros, const TDadosLivro& livro,
                                    const TRelatorioLivro& relatorio, const std::function<bool()>& cancelado = {});

// O JSON que acompanha um PDF na janela: o mesmo nome, com .json.
std::filesystem::path JsonAoLado(const std::filesystem::path& pdf);
// A capa que acompanha um PDF na janela: livro.pdf dá livro_capa.pdf.
std::filesystem::path CapaAoLado(const std::filesystem::path& pdf);
// As imagens que acompanham um PDF na janela: livro.pdf dá a pasta livro_imagens, ao lado dele.
std::filesystem::path ImagensAoLado(const std::filesystem::path& pdf);
// O aviso de uma capa para um livro com menos páginas do que as gráficas costumam pedir; vazio quando chegam.
std::u16string AvisoDaCapa(std::int32_t paginas);

} // namespace zelta
