// A descodificação dos PNG embutidos e a redução deles por médias de área.
#include "layout/ImagemCairo.hpp"
#include "layout/ImagemDeForma.hpp"

#include "core/Recursos.hpp"
#include "core/Texto.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

namespace zelta {

namespace {

struct TLeituraPng {
    std::span<const std::uint8_t> Bytes;
    std::size_t Posicao = 0;
};

cairo_status_t LerPng(void* fecho, unsigned char* dados, unsigned int n) {
    auto* l = static_cast<TLeituraPng*>(fecho);
    if (l->Bytes.size() - l->Posicao < n) {
        return CAIRO_STATUS_READ_ERROR;
    }
    std::memcpy(dados, l->Bytes.data() + l->Posicao, n);
    l->Posicao += n;
    return CAIRO_STATUS_SUCCESS;
}

// Os pesos de uma redução por médias de área num eixo, em 1/65536: cada ponto de destino cobre n / m pontos
// de origem, e os pesos de cada destino somam 65536.
struct TPeso {
    int Origem;
    int Destino;
    std::uint32_t Peso;
};

std::vector<TPeso> PesosDaReducao(int origem, int destino) {
    std::vector<TPeso> pesos;
    const double passo = static_cast<double>(origem) / destino;
    for (int d = 0; d < destino; ++d) {
        const double a = d * passo;
        const double b = (d + 1) * passo;
        const std::size_t primeiro = pesos.size();
        std::uint32_t soma = 0;
        for (int o = static_cast<int>(a); o < origem && o < b; ++o) {
            const double cobre = std::min<double>(o + 1, b) - std::max<double>(o, a);
            const auto peso = static_cast<std::uint32_t>(std::lround(cobre / passo * 65536));
            if (peso > 0) {
                pesos.push_back({o, d, peso});
                soma += peso;
            }
        }
        // O arredondamento de cada peso não pode clarear nem escurecer o ponto.
        if (pesos.size() > primeiro) {
            pesos.back().Peso += 65536U - soma;
        }
    }
    return pesos;
}

} // namespace

// Redução suave, como o esticar em meio-tom: cada ponto é a média da área da origem que cobre. A origem já vem
// assente sobre branco (RGB24). Numa ampliação (que o livro não faz) a média de área é a repetição do ponto
// mais próximo.
TSuperficie ReduzirImagem(cairo_surface_t* origem, int largura, int altura) {
    const int passoO = cairo_image_surface_get_stride(origem);
    const unsigned char* o = cairo_image_surface_get_data(origem);
    const auto horizontais = PesosDaReducao(cairo_image_surface_get_width(origem), largura);
    const auto verticais = PesosDaReducao(cairo_image_surface_get_height(origem), altura);
    const std::size_t linha = static_cast<std::size_t>(largura) * 3;
    // Uma linha da origem reduzida na horizontal, em pontos de três canais em 1/256.
    std::vector<std::uint32_t> reduzidaNaHorizontal(linha);
    const auto reduzirLinha = [&](int y) {
        const auto* px = reinterpret_cast<const std::uint32_t*>(o + static_cast<std::ptrdiff_t>(y) * passoO);
        std::uint32_t* l = reduzidaNaHorizontal.data();
        std::uint32_t soma[3] = {0, 0, 0};
        int destino = 0;
        for (const TPeso& p : horizontais) {
            if (p.Destino != destino) {
                for (int k = 0; k < 3; ++k) {
                    l[static_cast<std::size_t>(destino) * 3 + static_cast<std::size_t>(k)] = soma[k] >> 8U;
                    soma[k] = 0;
                }
                destino = p.Destino;
            }
            const std::uint32_t c = px[p.Origem];
            soma[0] += p.Peso * ((c >> 16U) & 0xFFU);
            soma[1] += p.Peso * ((c >> 8U) & 0xFFU);
            soma[2] += p.Peso * (c & 0xFFU);
        }
        for (int k = 0; k < 3; ++k) {
            l[static_cast<std::size_t>(destino) * 3 + static_cast<std::size_t>(k)] = soma[k] >> 8U;
        }
    };
    TSuperficie reduzida(cairo_image_surface_create(CAIRO_FORMAT_RGB24, largura, altura));
    cairo_surface_flush(reduzida.get());
    unsigned char* r = cairo_image_surface_get_data(reduzida.get());
    const int passoR = cairo_image_surface_get_stride(reduzida.get());
    // De 1/256 × 1/65536 para um tom inteiro, arredondado.
    const auto canal = [](std::uint64_t v) {
        return static_cast<std::uint32_t>(std::min<std::uint64_t>((v + (1ULL << 23U)) >> 24U, 255));
    };
    // A linha de destino que se está a somar, em 1/256 × 1/65536.
    std::vector<std::uint64_t> soma(linha, 0);
    const auto escreverLinha = [&](int y) {
        auto* px = reinterpret_cast<std::uint32_t*>(r + static_cast<std::ptrdiff_t>(y) * passoR);
        for (int x = 0; x < largura; ++x) {
            const auto k = static_cast<std::size_t>(x) * 3;
            px[x] = (canal(soma[k]) << 16U) | (canal(soma[k + 1]) << 8U) | canal(soma[k + 2]);
        }
        std::fill(soma.begin(), soma.end(), 0);
    };
    // Linha a linha, pela ordem dos pesos verticais: uma linha da origem que cai em dois destinos reduz-se uma
    // só vez, e a memória de trabalho são duas linhas em vez da imagem inteira.
    int linhaReduzida = -1;
    int destino = 0;
    for (const TPeso& p : verticais) {
        if (p.Destino != destino) {
            escreverLinha(destino);
            destino = p.Destino;
        }
        if (p.Origem != linhaReduzida) {
            reduzirLinha(p.Origem);
            linhaReduzida = p.Origem;
        }
        for (std::size_t k = 0; k < linha; ++k) {
            soma[k] += std::uint64_t{p.Peso} * reduzidaNaHorizontal[k];
        }
    }
    if (!verticais.empty()) {
        escreverLinha(destino);
    }
    cairo_surface_mark_dirty(reduzida.get());
    return reduzida;
}

TSuperficie ImagemSobreBranco(std::span<const std::uint8_t> png) {
    TLeituraPng leitura{png, 0};
    TSuperficie original(cairo_image_surface_create_from_png_stream(LerPng, &leitura));
    if (cairo_surface_status(original.get()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("Imagem: os dados não são uma imagem PNG válida");
    }
    const cairo_format_t formato = cairo_image_surface_get_format(original.get());
    if (formato == CAIRO_FORMAT_RGB24) {
        return original;
    }
    if (formato != CAIRO_FORMAT_ARGB32) {
        throw std::runtime_error("Imagem: formato de pontos inesperado");
    }
    // Em ARGB pré-multiplicado, cada canal c de um ponto de opacidade a fica c + 255 − a sobre branco, tal e qual
    // como pintado por cima de branco. Assenta-se na própria memória da descodificação, que a superfície RGB24
    // partilha e guarda: a imagem do selo é grande, e uma segunda cópia dela custava mais do que as contas.
    const int w = cairo_image_surface_get_width(original.get());
    const int h = cairo_image_surface_get_height(original.get());
    const int passo = cairo_image_surface_get_stride(original.get());
    cairo_surface_flush(original.get());
    unsigned char* dados = cairo_image_surface_get_data(original.get());
    for (int y = 0; y < h; ++y) {
        auto* px = reinterpret_cast<std::uint32_t*>(dados + static_cast<std::ptrdiff_t>(y) * passo);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t transparencia = 255U - (px[x] >> 24U);
            px[x] += transparencia * 0x010101U;
        }
    }
    TSuperficie plana(cairo_image_surface_create_for_data(dados, CAIRO_FORMAT_RGB24, w, h, passo));
    static const cairo_user_data_key_t MemoriaDaOriginal{};
    cairo_surface_t* memoria = original.release();
    if (cairo_surface_set_user_data(plana.get(), &MemoriaDaOriginal, memoria, [](void* s) {
            cairo_surface_destroy(static_cast<cairo_surface_t*>(s));
        }) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(memoria);
        throw std::bad_alloc();
    }
    return plana;
}

TMascara MascaraDaImagem(std::span<const std::uint8_t> png) {
    const TSuperficie imagem = ImagemSobreBranco(png);
    const int w = cairo_image_surface_get_width(imagem.get());
    const int h = cairo_image_surface_get_height(imagem.get());
    if (w != h) {
        throw std::length_error("Imagem: não é quadrada");
    }
    const int passo = cairo_image_surface_get_stride(imagem.get());
    cairo_surface_flush(imagem.get());
    const unsigned char* dados = cairo_image_surface_get_data(imagem.get());
    std::vector<bool> casas;
    for (int y = 0; y < h; ++y) {
        const auto* px = reinterpret_cast<const std::uint32_t*>(dados + static_cast<std::ptrdiff_t>(y) * passo);
        for (int x = 0; x < w; ++x) {
            // A luminância de Rec. 601, em inteiros: 299 R + 587 G + 114 B, de 0 a 255 000.
            const std::uint32_t r = (px[x] >> 16U) & 0xFFU;
            const std::uint32_t g = (px[x] >> 8U) & 0xFFU;
            const std::uint32_t b = px[x] & 0xFFU;
            casas.push_back(299 * r + 587 * g + 114 * b < 127500);
        }
    }
    return {w, std::move(casas)};
}

cairo_surface_t* ImagemDoRecurso(std::u16string_view nome) {
    static std::mutex trinco;
    static std::map<std::u16string, TSuperficie, std::less<>> imagens;
    const std::lock_guard guarda(trinco);
    if (auto it = imagens.find(nome); it != imagens.end()) {
        return it->second.get();
    }
    const auto bytes = VerRecurso(nome);
    if (!bytes) {
        throw std::runtime_error("Imagem: o recurso " + ParaUtf8(nome) + " não existe no executável");
    }
    return imagens.emplace(std::u16string(nome), ImagemSobreBranco(*bytes)).first->second.get();
}

TSuperficie CinzentoNoAlfa(cairo_surface_t* rgb) {
    const int largura = cairo_image_surface_get_width(rgb);
    const int altura = cairo_image_surface_get_height(rgb);
    TSuperficie cinza{cairo_image_surface_create(CAIRO_FORMAT_A8, largura, altura)};
    if (cairo_surface_status(cinza.get()) != CAIRO_STATUS_SUCCESS) {
        return cinza;
    }
    cairo_surface_flush(rgb);
    cairo_surface_flush(cinza.get());
    const int passoO = cairo_image_surface_get_stride(rgb);
    const int passoD = cairo_image_surface_get_stride(cinza.get());
    const unsigned char* o = cairo_image_surface_get_data(rgb);
    unsigned char* d = cairo_image_surface_get_data(cinza.get());
    for (int y = 0; y < altura; ++y) {
        for (int x = 0; x < largura; ++x) {
            std::uint32_t p = 0;
            std::memcpy(&p, o + static_cast<std::ptrdiff_t>(y) * passoO + static_cast<std::ptrdiff_t>(x) * 4, 4);
            d[static_cast<std::ptrdiff_t>(y) * passoD + x] = Luminancia((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
        }
    }
    cairo_surface_mark_dirty(cinza.get());
    return cinza;
}

} // namespace zelta
