#include "print/Isbn.hpp"

#include <gtest/gtest.h>

#include <string>

namespace zelta {
namespace {

TEST(Isbn, AceitaOsSeparadoresDeQuemEscreveOuCola) {
    // Livros portugueses verdadeiros, com o algarismo de controlo conferido à mão; o de 979 só tem a forma certa.
    const struct {
        const char16_t* Escrito;
        const char16_t* Isbn;
    } casos[] = {
        {u"978-972-778-464-6", u"9789727784646"},                     // Gramática Básica de Barranquenho
        {u"9789727784608", u"9789727784608"},                         // Dicionário de Barranquenho
        {u"978 972 44 1574 1", u"9789724415741"},                     // As Primeiras Civilizações
        {u"  978-972-31-0623-7\t", u"9789723106237"},                 // Crítica da Razão Pura
        {u"978\u2011972\u201199396\u20111\u20117", u"9789729939617"}, // hífenes inquebráveis de uma página
        {u"978\u00A0972\u2013608\u2013467\u20139", u"9789726084679"},
        {u"979-8-8123456-7-9", u"9798812345679"},
    };
    for (const auto& c : casos) {
        const auto lido = LerIsbn(c.Escrito);
        EXPECT_EQ(lido.Isbn, c.Isbn) << std::u16string(c.Escrito).size();
        EXPECT_TRUE(lido.Motivo.empty());
    }
    // Nada escrito é um livro sem ISBN, não um erro.
    for (const char16_t* vazio : {u"", u"   ", u"\u00A0"}) {
        const auto lido = LerIsbn(vazio);
        EXPECT_TRUE(lido.Isbn.empty());
        EXPECT_TRUE(lido.Motivo.empty());
    }
    EXPECT_EQ(LinhaDoIsbn(u"9789727784646"), u"ISBN 9789727784646");
}

TEST(Isbn, DizOQueEstaErrado) {
    const struct {
        const char16_t* Escrito;
        const char16_t* Motivo;
    } casos[] = {
        {u"978-972-778-464-5", u"O último algarismo do ISBN não confere com os outros: tem de ser 6, não 5."},
        {u"978-972-778-464", u"O ISBN tem 13 algarismos; este tem 12."},
        {u"978-972-778-464-66", u"O ISBN tem 13 algarismos; este tem 14."},
        {u"--", u"O ISBN tem 13 algarismos; este tem 0."},
        {u"972-44-0574-5",
         u"Este ISBN tem 10 algarismos, como os antigos; o código de barras pede o de 13, que começa por 978."},
        {u"977-1234-5670-03", u"O ISBN começa por 978 ou 979; este começa por 977."},
        {u"ISBN 978-972-778-464-6", u"O ISBN só leva algarismos, hífenes e espaços: «I» não é nenhum deles."},
        {u"978.972.778.464.6", u"O ISBN só leva algarismos, hífenes e espaços: «.» não é nenhum deles."},
        {u"978-972-778-46\U0001D7DC-6",
         u"O ISBN só leva algarismos, hífenes e espaços: «\U0001D7DC» não é nenhum deles."},
    };
    for (const auto& c : casos) {
        const auto lido = LerIsbn(c.Escrito);
        EXPECT_EQ(lido.Motivo, c.Motivo);
        EXPECT_TRUE(lido.Isbn.empty());
    }
}

TEST(Isbn, QualquerAlgarismoTrocadoSeDeteta) {
    // O controlo do EAN-13 apanha toda a troca de um só algarismo, seja qual for a posição.
    const std::u16string certo = u"9789723106237";
    for (std::size_t i = 3; i < certo.size(); ++i) {
        for (char16_t d = u'0'; d <= u'9'; ++d) {
            std::u16string trocado = certo;
            trocado[i] = d;
            EXPECT_EQ(LerIsbn(trocado).Motivo.empty(), d == certo[i]) << i << ' ' << static_cast<int>(d);
        }
    }
}

} // namespace
} // namespace zelta
