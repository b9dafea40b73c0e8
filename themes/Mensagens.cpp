// A leitura das frases segue a dos temas: a mesma deteção da codificação e as mesmas linhas.
#include "themes/Mensagens.hpp"

#include "core/Ficheiros.hpp"
#include "core/Recursos.hpp"
#include "core/Texto.hpp"
#include "generation/Mensagem.hpp"
#include "themes/Interno.hpp"

namespace zelta {

std::vector<std::u16string> FrasesDosBytes(std::span<const std::uint8_t> bytes) {
    std::vector<std::u16string> frases;
    detalhe::ParaCadaLinhaDosBytes(bytes, [&frases](std::u16string_view linha) {
        const std::u16string_view aparada = Aparar(linha);
        if (!aparada.empty() && aparada.front() != u'#') {
            frases.emplace_back(aparada);
        }
    });
    return frases;
}

std::vector<std::u16string> FrasesDoFicheiro(const std::filesystem::path& caminho) {
    // Nenhuma lista de mensagens precisa de mais: quinhentos puzzles de sessenta letras cabem em bem menos.
    constexpr std::uint64_t MaxBytesDasFrases = 1024U * 1024U;
    return FrasesDosBytes(
        LerFicheiro(caminho, {MaxBytesDasFrases, u"é demasiado grande para ser uma lista de mensagens"}));
}

const TColecaoDeMensagens& ColecaoDeMensagens() {
    static const TColecaoDeMensagens colecao = [] {
        TColecaoDeMensagens c;
        if (const auto bytes = VerRecurso(u"MENSAGENS")) {
            c.Frases = FrasesDosBytes(*bytes);
        }
        for (const std::u16string& frase : c.Frases) {
            c.LetrasComAcentos.push_back(LetrasDaMensagem(frase, true));
            c.LetrasSemAcentos.push_back(LetrasDaMensagem(frase, false));
        }
        return c;
    }();
    return colecao;
}

} // namespace zelta
