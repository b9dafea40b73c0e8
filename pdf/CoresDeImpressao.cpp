// Os cinzentos e as cores do cairo (sempre RGB) nas tintas de uma gráfica, por um filtro dos operadores das páginas,
// e as marcas de PDF/X no catálogo e na informação.
#include "pdf/CoresDeImpressao.hpp"

#include "core/Recursos.hpp"

#include <qpdf/Buffer.hh>
#include <qpdf/Pl_String.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace zelta {

namespace {

using TToken = QPDFTokenizer::Token;

// A luminância de uma cor RGB, com os pesos que a norma PDF dá para passar DeviceRGB a DeviceGray.
double Luminancia(double r, double g, double b) { return 0.3 * r + 0.59 * g + 0.11 * b; }

// Um número de cor com quatro casas, sem zeros à direita: o que o cairo também escreve.
std::string Numero(double v) {
    char texto[16];
    std::snprintf(texto, sizeof texto, "%.4f", std::clamp(v, 0.0, 1.0));
    std::string s = texto;
    while (s.back() == '0') {
        s.pop_back();
    }
    if (s.back() == '.') {
        s.pop_back();
    }
    return s;
}

// A conversão ingénua de RGB para CMYK, com o preto todo no K: sem perfil de origem não há melhor, e o texto e os
// traços pretos ficam só numa tinta.
std::array<double, 4> Cmyk(double r, double g, double b) {
    const double k = 1 - std::max({r, g, b});
    if (k >= 1) {
        return {0, 0, 0, 1};
    }
    return {(1 - r - k) / (1 - k), (1 - g - k) / (1 - k), (1 - b - k) / (1 - k), k};
}

enum class TEspaco : std::uint8_t { esOutro, esRgb };

// Reescreve os operadores de cor RGB de um fluxo de conteúdo; o resto passa tal e qual. Os operandos esperam
// pelo operador para se saber se são de uma cor.
class TFiltroCores final : public QPDFObjectHandle::TokenFilter {
public:
    explicit TFiltroCores(TModoCores AModo) : FModo(AModo) {}

    void handleToken(const TToken& t) override {
        if (t.getType() == QPDFTokenizer::tt_word) {
            if (!Substituir(t.getValue())) {
                Despejar();
                writeToken(t);
            }
        } else if (t.getType() == QPDFTokenizer::tt_eof) {
            Despejar();
            writeToken(t);
        } else {
            FPendentes.push_back(t);
        }
    }
    void handleEOF() override { Despejar(); }

    bool UsouCmyk() const { return FUsouCmyk; }

private:
    // O espaço de cor do preenchimento e do traço, guardado e reposto por q e Q como o estado gráfico.
    struct TEstado {
        TEspaco Preenchimento = TEspaco::esOutro;
        TEspaco Traco = TEspaco::esOutro;
    };

    void Despejar() {
        for (const auto& t : FPendentes) {
            writeToken(t);
        }
        FPendentes.clear();
    }

    // Os operandos pendentes, sem os espaços; os números vêm também em valores.
    std::vector<const TToken*> Operandos() const {
        std::vector<const TToken*> r;
        for (const auto& t : FPendentes) {
            if (t.getType() != QPDFTokenizer::tt_space && t.getType() != QPDFTokenizer::tt_comment) {
                r.push_back(&t);
            }
        }
        return r;
    }

    // Troca os operandos e o operador por texto novo, depois do espaço que os separava do operador anterior.
    void Escrever(const std::string& texto) {
        if (!FPendentes.empty() && FPendentes.front().getType() == QPDFTokenizer::tt_space) {
            writeToken(FPendentes.front());
        }
        FPendentes.clear();
        write(texto);
    }

    // Escreve a cor RGB dos três operandos na forma do modo; false quando não são três números.
    bool EscreverCorRgb(bool traco) {
        const auto ops = Operandos();
        if (ops.size() != 3) {
            return false;
        }
        std::array<double, 3> v{};
        for (std::size_t i = 0; i < 3; ++i) {
            const auto tipo = ops[i]->getType();
            if (tipo != QPDFTokenizer::tt_integer && tipo != QPDFTokenizer::tt_real) {
                return false;
            }
            const std::string& s = ops[i]->getValue();
            if (std::from_chars(s.data(), s.data() + s.size(), v[i]).ec != std::errc()) {
                return false;
            }
        }
        if (v[0] == v[1] && v[1] == v[2]) {
            // O valor escrito tal e qual: o cinzento é exatamente o mesmo.
            Escrever(ops[0]->getRawValue() + (traco ? " G" : " g"));
        } else if (FModo == TModoCores::mcTudoCinzento) {
            Escrever(Numero(Luminancia(v[0], v[1], v[2])) + (traco ? " G" : " g"));
        } else {
            const auto c = Cmyk(v[0], v[1], v[2]);
            Escrever(Numero(c[0]) + " " + Numero(c[1]) + " " + Numero(c[2]) + " " + Numero(c[3]) +
                     (traco ? " K" : " k"));
            FUsouCmyk = true;
        }
        return true;
    }

    // true quando o operador e os seus operandos já foram escritos de outra forma.
    bool Substituir(const std::string& op) {
        if (op == "q") {
            FPilha.push_back(FEstado);
        } else if (op == "Q") {
            if (!FPilha.empty()) {
                FEstado = FPilha.back();
                FPilha.pop_back();
            }
        } else if (op == "rg" || op == "RG") {
            return EscreverCorRgb(op == "RG");
        } else if (op == "cs" || op == "CS") {
            const bool traco = op == "CS";
            const auto ops = Operandos();
            const bool rgb =
                ops.size() == 1 && ops[0]->getType() == QPDFTokenizer::tt_name && ops[0]->getValue() == "/DeviceRGB";
            (traco ? FEstado.Traco : FEstado.Preenchimento) = rgb ? TEspaco::esRgb : TEspaco::esOutro;
            if (rgb) {
                // O preto inicial de DeviceRGB é o de DeviceGray; a cor a seguir vem por sc.
                Escrever(traco ? "/DeviceGray CS" : "/DeviceGray cs");
                return true;
            }
        } else if (op == "sc" || op == "scn" || op == "SC" || op == "SCN") {
            const bool traco = op == "SC" || op == "SCN";
            if ((traco ? FEstado.Traco : FEstado.Preenchimento) == TEspaco::esRgb) {
                return EscreverCorRgb(traco);
            }
        } else if (op == "g" || op == "k") {
            FEstado.Preenchimento = TEspaco::esOutro;
        } else if (op == "G" || op == "K") {
            FEstado.Traco = TEspaco::esOutro;
        }
        return false;
    }

    const TModoCores FModo;
    std::vector<TToken> FPendentes;
    TEstado FEstado;
    std::vector<TEstado> FPilha;
    bool FUsouCmyk = false;
};

// Tira o grupo de transparência de uma página ou de um formulário: tudo o que o cairo desenha num livro é opaco.
void TirarGrupoDeTransparencia(QPDFObjectHandle dicionario) {
    QPDFObjectHandle grupo = dicionario.getKey("/Group");
    if (grupo.isDictionary() && grupo.getKey("/S").isNameAndEquals("/Transparency")) {
        dicionario.removeKey("/Group");
    }
}

// Os bytes de um fluxo de imagem de 8 bits por componente com este número de componentes, ou vazio quando não
// é isso que lá está.
std::string BytesDaImagem(QPDFObjectHandle imagem, std::size_t componentes) {
    QPDFObjectHandle d = imagem.getDict();
    if (!d.getKey("/BitsPerComponent").isInteger() || d.getKey("/BitsPerComponent").getIntValue() != 8 ||
        !d.getKey("/Width").isInteger() || !d.getKey("/Height").isInteger() || d.hasKey("/Decode")) {
        return {};
    }
    const auto pixeis = static_cast<std::size_t>(d.getKey("/Width").getIntValue() * d.getKey("/Height").getIntValue());
    std::string bytes;
    try {
        const auto buffer = imagem.getStreamData(qpdf_dl_generalized);
        bytes.assign(reinterpret_cast<const char*>(buffer->getBuffer()), buffer->getSize());
    } catch (const std::exception&) {
        return {};
    }
    return bytes.size() == pixeis * componentes ? bytes : std::string();
}

// Uma imagem RGB ou cinzenta, com ou sem máscara suave, no modo pedido: assenta no branco e fica em DeviceGray ou
// DeviceCMYK.
// Devolve se ficou em CMYK.
bool ConverterImagem(QPDFObjectHandle imagem, TModoCores modo) {
    QPDFObjectHandle d = imagem.getDict();
    QPDFObjectHandle espaco = d.getKey("/ColorSpace");
    const std::size_t n = espaco.isNameAndEquals("/DeviceRGB") ? 3 : espaco.isNameAndEquals("/DeviceGray") ? 1 : 0;
    QPDFObjectHandle mascara = d.getKey("/SMask");
    const bool comMascara = mascara.isStream();
    if (n == 0 || (n == 1 && !comMascara)) {
        return false;
    }
    const std::string cor = BytesDaImagem(imagem, n);
    if (cor.empty()) {
        return false;
    }
    const auto pixeis = cor.size() / n;
    const auto byte = [&](std::size_t p, std::size_t c) { return static_cast<unsigned char>(cor[p * n + c]); };
    const auto cinzento = [&](std::size_t p) {
        return n == 1 || (byte(p, 0) == byte(p, 1) && byte(p, 1) == byte(p, 2));
    };
    bool toda = true;
    for (std::size_t p = 0; p < pixeis && toda; ++p) {
        toda = cinzento(p);
    }
    // A máscara pode ter outro tamanho: cada pixel da imagem lê o pixel da máscara que lhe fica por baixo.
    std::string alfa;
    std::size_t larguraAlfa = 0;
    std::size_t alturaAlfa = 0;
    const auto largura = static_cast<std::size_t>(d.getKey("/Width").getIntValue());
    const auto altura = pixeis / largura;
    if (comMascara) {
        alfa = BytesDaImagem(mascara, 1);
        if (alfa.empty()) {
            return false;
        }
        larguraAlfa = static_cast<std::size_t>(mascara.getDict().getKey("/Width").getIntValue());
        alturaAlfa = alfa.size() / larguraAlfa;
    }
    const bool cmyk = modo == TModoCores::mcCinzentoECmyk && !toda;
    std::string saida;
    saida.reserve(pixeis * (cmyk ? 4 : 1));
    for (std::size_t p = 0; p < pixeis; ++p) {
        unsigned a = 255;
        if (comMascara) {
            const std::size_t x = (p % largura) * larguraAlfa / largura;
            const std::size_t y = (p / largura) * alturaAlfa / altura;
            a = static_cast<unsigned char>(alfa[y * larguraAlfa + x]);
        }
        std::array<double, 3> v{};
        for (std::size_t c = 0; c < 3; ++c) {
            const unsigned b = byte(p, n == 1 ? 0 : c);
            v[c] = (b * a + 255 * (255 - a)) / (255.0 * 255.0);
        }
        if (cmyk) {
            for (const double t : Cmyk(v[0], v[1], v[2])) {
                saida.push_back(static_cast<char>(static_cast<int>(t * 255 + 0.5)));
            }
        } else {
            saida.push_back(static_cast<char>(static_cast<int>(Luminancia(v[0], v[1], v[2]) * 255 + 0.5)));
        }
    }
    imagem.replaceStreamData(saida, QPDFObjectHandle::newNull(), QPDFObjectHandle::newNull());
    d.replaceKey("/ColorSpace", QPDFObjectHandle::newName(cmyk ? "/DeviceCMYK" : "/DeviceGray"));
    d.removeKey("/SMask");
    d.removeKey("/SMaskInData");
    return cmyk;
}

// O conteúdo de uma página ou de um formulário depois do filtro das cores.
std::string Filtrado(const std::function<void(Pipeline*)>& filtrar) {
    std::string texto;
    Pl_String saida("cores", nullptr, texto);
    filtrar(&saida);
    return texto;
}

// Uma data PDF em UTC: D:AAAAMMDDhhmmss+00'00'.
std::string DataPdf(std::int64_t segundos) {
    const auto t = static_cast<std::time_t>(segundos);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char texto[32];
    std::strftime(texto, sizeof texto, "D:%Y%m%d%H%M%S+00'00'", &tm);
    return texto;
}

} // namespace

bool ConverterCores(QPDF& q, TModoCores modo) {
    bool cmyk = false;
    std::set<QPDFObjGen> vistos;
    for (QPDFPageObjectHelper pagina : QPDFPageDocumentHelper(q).getAllPages()) {
        TFiltroCores filtro(modo);
        const std::string conteudo = Filtrado([&](Pipeline* p) { pagina.filterContents(&filtro, p); });
        pagina.getObjectHandle().replaceKey("/Contents", q.newStream(conteudo));
        cmyk = cmyk || filtro.UsouCmyk();
        TirarGrupoDeTransparencia(pagina.getObjectHandle());
        pagina.forEachXObject(true, [&](QPDFObjectHandle& objeto, QPDFObjectHandle&, const std::string&) {
            if (!vistos.insert(objeto.getObjGen()).second) {
                return;
            }
            if (objeto.isFormXObject()) {
                TFiltroCores doFormulario(modo);
                const std::string texto = Filtrado([&](Pipeline* p) { objeto.filterAsContents(&doFormulario, p); });
                objeto.replaceStreamData(texto, QPDFObjectHandle::newNull(), QPDFObjectHandle::newNull());
                cmyk = cmyk || doFormulario.UsouCmyk();
                TirarGrupoDeTransparencia(objeto.getDict());
            } else if (objeto.isImage()) {
                cmyk = ConverterImagem(objeto, modo) || cmyk;
            }
        });
    }
    return cmyk;
}

void MarcarComoPdfX(QPDF& q, bool cmyk, std::int64_t data) {
    QPDFObjectHandle intencao = QPDFObjectHandle::newDictionary();
    intencao.replaceKey("/Type", QPDFObjectHandle::newName("/OutputIntent"));
    intencao.replaceKey("/S", QPDFObjectHandle::newName("/GTS_PDFX"));
    // O SWOP é uma condição registada no ICC: um PDF/X-1a nomeia-a sem levar o perfil, que a gráfica já tem (e os
    // perfis CMYK que o Debian traz não são livres de levar num programa fechado). O cinzento não tem condição
    // registada e leva o seu perfil.
    intencao.replaceKey("/OutputConditionIdentifier", QPDFObjectHandle::newString(cmyk ? "CGATS TR 001" : "Custom"));
    intencao.replaceKey("/RegistryName", QPDFObjectHandle::newString("http://www.color.org"));
    intencao.replaceKey("/OutputCondition",
                        QPDFObjectHandle::newString(cmyk ? "SWOP (CGATS TR 001)" : "Gray Gamma 2.2"));
    intencao.replaceKey("/Info", QPDFObjectHandle::newString(cmyk ? "U.S. Web Coated (SWOP)" : "Gray Gamma 2.2"));
    if (!cmyk) {
        const auto perfil = VerRecurso(u"Gray");
        if (!perfil) {
            throw std::runtime_error("falta o perfil de cor da intenção de saída");
        }
        QPDFObjectHandle icc = q.newStream(std::string(perfil->begin(), perfil->end()));
        icc.getDict().replaceKey("/N", QPDFObjectHandle::newInteger(1));
        intencao.replaceKey("/DestOutputProfile", icc);
    }
    QPDFObjectHandle raiz = q.getRoot();
    raiz.replaceKey("/OutputIntents", QPDFObjectHandle::newArray({q.makeIndirectObject(intencao)}));
    // A versão do catálogo passaria à frente da do cabeçalho.
    raiz.removeKey("/Version");

    QPDFObjectHandle info = q.getTrailer().getKey("/Info");
    info.replaceKey("/GTS_PDFXVersion", QPDFObjectHandle::newString("PDF/X-1:2001"));
    info.replaceKey("/GTS_PDFXConformance", QPDFObjectHandle::newString("PDF/X-1a:2001"));
    info.replaceKey("/Trapped", QPDFObjectHandle::newName("/False"));
    info.replaceKey("/CreationDate", QPDFObjectHandle::newString(DataPdf(data)));
    info.replaceKey("/ModDate", QPDFObjectHandle::newString(DataPdf(data)));
}

std::int64_t DataDoDocumento() {
    if (const char* fixa = std::getenv("SOURCE_DATE_EPOCH"); fixa != nullptr) {
        std::int64_t v = 0;
        const std::string_view s(fixa);
        const auto [fim, erro] = std::from_chars(s.data(), s.data() + s.size(), v);
        if (erro == std::errc() && fim == s.data() + s.size() && v >= 0) {
            return v;
        }
    }
    return static_cast<std::int64_t>(std::time(nullptr));
}

} // namespace zelta
