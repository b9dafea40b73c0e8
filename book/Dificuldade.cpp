// A tabela dos níveis e o que ela dá a cada livro e a cada puzzle.
#include "book/Dificuldade.hpp"

#include "core/Texto.hpp"

#include <algorithm>

namespace zelta {

namespace {

constexpr std::u16string_view NomeProgressiva = u"progressiva";

// As palavras que o nível põe numa grelha deste lado.
std::int32_t PalavrasDoNivel(const TLinhaDeNivel& linha, std::int32_t lado) {
    return std::max(MinimoDePalavras, (MaxPalavrasDoLado(lado) * linha.PalavrasPorCento + 50) / 100);
}

std::int32_t MaxLetrasDoNivel(const TLinhaDeNivel& linha, std::int32_t lado) {
    return linha.MaxLetras == 0 ? lado : std::min(linha.MaxLetras, lado);
}

// O nível cujas opções um livro desta dificuldade leva: o seu, ou o mais difícil no progressivo.
const TLinhaDeNivel& LinhaDasOpcoes(TDificuldade dificuldade) {
    return dificuldade == TDificuldade::dfProgressiva ? Niveis.back() : LinhaDoNivel(static_cast<TNivel>(dificuldade));
}

std::u16string Intervalo(std::int32_t de, std::int32_t a) { return Decimal(de) + u" a " + Decimal(a); }

} // namespace

const TLinhaDeNivel& LinhaDoNivel(TNivel nivel) {
    const auto i = static_cast<std::size_t>(std::clamp(DegrauDoNivel(nivel), 1, 4) - 1);
    return Niveis[i];
}

std::int32_t DegrauDoNivel(TNivel nivel) { return static_cast<std::int32_t>(nivel); }

std::u16string_view NomeDaDificuldade(TDificuldade dificuldade) {
    if (dificuldade == TDificuldade::dfNenhuma) {
        return {};
    }
    if (dificuldade == TDificuldade::dfProgressiva) {
        return NomeProgressiva;
    }
    return LinhaDoNivel(static_cast<TNivel>(dificuldade)).Opcao;
}

std::optional<TDificuldade> DificuldadeDoNome(std::u16string_view nome) {
    if (IguaisSemCaixaAscii(nome, NomeProgressiva)) {
        return TDificuldade::dfProgressiva;
    }
    for (const TLinhaDeNivel& linha : Niveis) {
        if (IguaisSemCaixaAscii(nome, linha.Opcao)) {
            return static_cast<TDificuldade>(linha.Nivel);
        }
    }
    return std::nullopt;
}

std::u16string RotuloDaDificuldade(TDificuldade dificuldade) {
    switch (dificuldade) {
    case TDificuldade::dfNenhuma:
        return u"Nenhuma";
    case TDificuldade::dfProgressiva:
        return u"Progressiva";
    default:
        return LinhaDoNivel(static_cast<TNivel>(dificuldade)).Rotulo;
    }
}

TNivel NivelDoPuzzle(TDificuldade dificuldade, std::int32_t indice, std::int32_t total) {
    if (dificuldade != TDificuldade::dfProgressiva) {
        return static_cast<TNivel>(dificuldade);
    }
    // Quatro partes iguais; com menos de quatro puzzles, os últimos níveis ficam de fora.
    const std::int32_t parte = total <= 0 ? 0 : std::clamp(indice * 4 / total, 0, 3);
    return Niveis[static_cast<std::size_t>(parte)].Nivel;
}

TConfigLivro OpcoesDaDificuldade(TConfigLivro config) {
    if (config.Dificuldade == TDificuldade::dfNenhuma) {
        return config;
    }
    const TLinhaDeNivel& linha = LinhaDasOpcoes(config.Dificuldade);
    // O progressivo começa nas letras do nível fácil.
    const TLinhaDeNivel& primeira = config.Dificuldade == TDificuldade::dfProgressiva ? Niveis.front() : linha;
    config.Modo = linha.Modo;
    config.MinLetras = primeira.MinLetras;
    config.MaxLetras = MaxLetrasDoNivel(linha, config.Lado);
    config.NumPalavras = PalavrasDoNivel(linha, config.Lado);
    return config;
}

std::vector<std::u16string> OpcoesForaDaDificuldade(const TConfigLivro& config, const TIntervalos& limites) {
    std::vector<std::u16string> frases;
    if (config.Dificuldade == TDificuldade::dfNenhuma) {
        return frases;
    }
    const TConfigLivro pedida = AjustarAosIntervalos(OpcoesDaDificuldade(config), limites);
    std::u16string nivel = u"«";
    nivel += RotuloDaDificuldade(config.Dificuldade);
    nivel += u"»";
    if (config.Modo != pedida.Modo) {
        frases.push_back(u"Direções: " + nivel + u" pede «" + NomeDoModo(pedida.Modo) + u"»; vale a opção dada, «" +
                         NomeDoModo(config.Modo) + u"».");
    }
    if (config.MinLetras != pedida.MinLetras || config.MaxLetras != pedida.MaxLetras) {
        frases.push_back(u"Letras: " + nivel + u" pede " + Intervalo(pedida.MinLetras, pedida.MaxLetras) +
                         u"; vale a opção dada, " + Intervalo(config.MinLetras, config.MaxLetras) + u".");
    }
    if (config.NumPalavras != pedida.NumPalavras) {
        frases.push_back(u"Palavras por puzzle: " + nivel + u" pede " + Decimal(pedida.NumPalavras) +
                         u"; vale a opção dada, " + Decimal(config.NumPalavras) + u".");
    }
    return frases;
}

TGrelhaDoNivel GrelhaDoNivel(const TConfigLivro& config, TNivel nivel) {
    TGrelhaDoNivel grelha{config.Modo, config.NumPalavras, {}};
    if (nivel == TNivel::nvNenhum) {
        return grelha;
    }
    const TLinhaDeNivel& linha = LinhaDoNivel(nivel);
    // No progressivo, as opções do livro são o teto; cada parte fica nas do seu nível quando são menos.
    if (config.Dificuldade == TDificuldade::dfProgressiva) {
        grelha.Modo = std::min(linha.Modo, config.Modo);
        grelha.NumPalavras = std::min(PalavrasDoNivel(linha, config.Lado), config.NumPalavras);
    }
    grelha.Dificuldade.AoContrarioPorCento = linha.AoContrarioPorCento;
    grelha.Dificuldade.PesoCruzamento = linha.PesoCruzamento;
    grelha.Dificuldade.Armadilhas = (grelha.NumPalavras * linha.ArmadilhasPorCento + 50) / 100;
    return grelha;
}

} // namespace zelta
