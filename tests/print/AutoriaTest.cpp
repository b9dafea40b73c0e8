#include "print/Autoria.hpp"

#include "core/Recursos.hpp"

#include <gtest/gtest.h>

#include <cstdint>

namespace zelta {
namespace {

TEST(Autoria, SeloEFraseDeCadaLicenca) {
    const struct {
        TLicenca Licenca;
        const char16_t* Selo;
        const char16_t* Frase;
    } casos[] = {
        {TLicenca::lcTodosOsDireitos, u"", u"Todos os direitos reservados."},
        {TLicenca::lcCcBy, u"CC_BY", u"Licença Creative Commons Atribuição 4.0 Internacional."},
        {TLicenca::lcCcBySa, u"CC_BY_SA", u"Licença Creative Commons Atribuição-CompartilhaIgual 4.0 Internacional."},
        {TLicenca::lcCcByNc, u"CC_BY_NC", u"Licença Creative Commons Atribuição-NãoComercial 4.0 Internacional."},
        // A frase de sempre do verso: os livros antigos saem iguais.
        {TLicenca::lcCcByNcNd, u"CC_BY_NC_ND",
         u"Licença Creative Commons Atribuição-NãoComercial-SemDerivações 4.0 Internacional."},
    };
    for (const auto& c : casos) {
        const auto t = TextoDaLicenca(c.Licenca);
        EXPECT_EQ(t.Selo, c.Selo);
        EXPECT_EQ(t.Frase, c.Frase);
        if (t.Selo.empty()) {
            continue;
        }
        // O selo vai embutido: um PNG de 1280 × 450, com a largura e a altura no cabeçalho IHDR.
        const auto png = VerRecurso(t.Selo);
        ASSERT_TRUE(png.has_value()) << static_cast<int>(c.Licenca);
        ASSERT_GT(png->size(), 24U);
        const auto be32 = [&](std::size_t i) {
            return std::uint32_t{(*png)[i]} << 24U | std::uint32_t{(*png)[i + 1]} << 16U |
                   std::uint32_t{(*png)[i + 2]} << 8U | (*png)[i + 3];
        };
        EXPECT_EQ((*png)[1], 'P');
        EXPECT_EQ(be32(16), 1280U);
        EXPECT_EQ(be32(20), 450U);
    }
}

// Cada fundo da capa tem um nome para a linha de comando e o texto que se lê nele com contraste de 7:1 ou mais.
TEST(Autoria, CadaCorDaCapaLeSeComContrasteDeSetePorUm) {
    ASSERT_GE(NomesDasCores().size(), 7U);
    for (std::size_t i = 0; i < NomesDasCores().size(); ++i) {
        const TCoresDaCapa cores = CoresDaCapa(static_cast<TCorCapa>(i));
        EXPECT_TRUE(cores.Texto == (TCorRgb{1, 1, 1}) || cores.Texto == (TCorRgb{0, 0, 0})) << i;
        EXPECT_GE(Contraste(cores.Fundo, cores.Texto), 7.0) << NomesDasCores()[i].Opcao;
    }
    EXPECT_DOUBLE_EQ(Contraste({1, 1, 1}, {0, 0, 0}), 21.0);
}

} // namespace
} // namespace zelta
