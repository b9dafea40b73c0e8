// Um PDF lido pelo libqpdf, para os testes conferirem o que o documento diz de si (páginas, caixas, metadados,
// língua) e a verificação do qpdf, sem correrem programas de fora.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace zelta::teste {

// [x0, y0, x1, y1] em pontos; vazio quando a página não tem a caixa.
using TCaixa = std::vector<double>;

struct TPaginaLida {
    TCaixa MediaBox;
    TCaixa TrimBox;
};

// Um marcador do documento: o título em UTF-8, a página para onde leva (a partir de 0; −1 sem página) e o nível.
struct TMarcadorLido {
    std::string Titulo;
    int Pagina = -1;
    int Nivel = 0;
    friend bool operator==(const TMarcadorLido&, const TMarcadorLido&) = default;
};

struct TPdfLido {
    std::vector<TPaginaLida> Paginas;
    std::vector<TMarcadorLido> Marcadores;   // pela ordem da árvore, pai antes dos filhos
    std::map<std::string, std::string> Info; // Title, Author, Subject…, em UTF-8
    std::string Lingua;                      // /Lang do catálogo
};

TPdfLido LerPdf(const std::filesystem::path& pdf);

// O PDF em modo QDF (fluxos descomprimidos, sem fluxos de objetos, identificador determinista), como texto.
std::string QdfDoPdf(const std::filesystem::path& pdf);

// O que o «qpdf --check» faz, no mesmo processo: 0 quando não há erros, e o relatório dele.
int VerificarPdf(const std::filesystem::path& pdf, std::string& relatorio);

} // namespace zelta::teste
