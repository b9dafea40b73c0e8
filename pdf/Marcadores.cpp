// A árvore /Outlines do PDF escrita à mão sobre o qpdf: cada entrada é um dicionário ligado ao pai e aos irmãos.
#include "pdf/Marcadores.hpp"

#include "core/Texto.hpp"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <algorithm>
#include <cstddef>

namespace zelta {

namespace {

struct TNo {
    QPDFObjectHandle Objeto;
    std::vector<std::size_t> Filhos; // índices em nos
};

// Liga os filhos ao pai, uns aos outros pela ordem, e diz ao pai quantos são: negativo num marcador fechado.
void Ligar(std::vector<TNo>& nos, TNo& pai, bool fechado) {
    if (pai.Filhos.empty()) {
        return;
    }
    for (std::size_t k = 0; k < pai.Filhos.size(); ++k) {
        QPDFObjectHandle filho = nos[pai.Filhos[k]].Objeto;
        filho.replaceKey("/Parent", pai.Objeto);
        if (k > 0) {
            filho.replaceKey("/Prev", nos[pai.Filhos[k - 1]].Objeto);
        }
        if (k + 1 < pai.Filhos.size()) {
            filho.replaceKey("/Next", nos[pai.Filhos[k + 1]].Objeto);
        }
    }
    pai.Objeto.replaceKey("/First", nos[pai.Filhos.front()].Objeto);
    pai.Objeto.replaceKey("/Last", nos[pai.Filhos.back()].Objeto);
    const auto n = static_cast<long long>(pai.Filhos.size());
    pai.Objeto.replaceKey("/Count", QPDFObjectHandle::newInteger(fechado ? -n : n));
}

} // namespace

void PorMarcadores(QPDF& q, const std::vector<TMarcadorPdf>& marcadores) {
    if (marcadores.empty()) {
        return;
    }
    const std::vector<QPDFObjectHandle> paginas = q.getAllPages();
    // nos[0] é a raiz; caminho guarda o último nó de cada nível, de onde pendem os do nível seguinte.
    std::vector<TNo> nos(1);
    nos[0].Objeto = q.makeIndirectObject(QPDFObjectHandle::parse("<< /Type /Outlines >>"));
    std::vector<std::size_t> caminho{0};
    for (const TMarcadorPdf& m : marcadores) {
        const auto nivel = static_cast<std::size_t>(m.Nivel < 0 ? 0 : m.Nivel);
        if (nivel + 1 > caminho.size() || m.Pagina < 0 || static_cast<std::size_t>(m.Pagina) >= paginas.size()) {
            // Sem pai, ou sem página: fica de fora, e os filhos também (o caminho deixa de chegar ao nível deles).
            caminho.resize(std::min(caminho.size(), nivel + 1));
            continue;
        }
        caminho.resize(nivel + 1);
        QPDFObjectHandle destino = QPDFObjectHandle::newArray();
        destino.appendItem(paginas[static_cast<std::size_t>(m.Pagina)]);
        destino.appendItem(QPDFObjectHandle::newName("/Fit"));
        QPDFObjectHandle item = q.makeIndirectObject(QPDFObjectHandle::newDictionary());
        item.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(ParaUtf8(m.Titulo)));
        item.replaceKey("/Dest", destino);
        nos[caminho.back()].Filhos.push_back(nos.size());
        caminho.push_back(nos.size());
        nos.push_back({item, {}});
    }
    // A raiz conta os do topo, que se veem; cada um deles abre-se fechado.
    for (std::size_t i = 1; i < nos.size(); ++i) {
        Ligar(nos, nos[i], true);
    }
    Ligar(nos, nos[0], false);
    q.getRoot().replaceKey("/Outlines", nos[0].Objeto);
}

} // namespace zelta
