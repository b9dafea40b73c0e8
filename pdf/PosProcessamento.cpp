// A reescrita do PDF do cairo pelo qpdf, sem ficheiros intermédios.
#include "pdf/PosProcessamento.hpp"

#include "core/Texto.hpp"
#include "pdf/CoresDeImpressao.hpp"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <memory>
#include <stdexcept>

namespace zelta {

namespace {

std::unique_ptr<QPDF> LerPdf(std::span<const unsigned char> pdf) {
    auto q = std::make_unique<QPDF>();
    q->setSuppressWarnings(true);
    q->processMemoryFile("livro.pdf", reinterpret_cast<const char*>(pdf.data()), pdf.size());
    return q;
}

// As páginas das outras partes a seguir às da primeira.
void JuntarPaginas(QPDF& q, const std::vector<std::unique_ptr<QPDF>>& lidas) {
    QPDFPageDocumentHelper paginas(q);
    for (std::size_t i = 1; i < lidas.size(); ++i) {
        for (const QPDFPageObjectHelper& pagina : QPDFPageDocumentHelper(*lidas[i]).getAllPages()) {
            paginas.addPage(pagina, false);
        }
    }
}

// A TrimBox de cada página e, com sangria ou num PDF/X (que a pede sempre), a BleedBox.
void PorCaixas(QPDF& q, const TMetadadosPdf& metadados) {
    for (QPDFObjectHandle pagina : q.getAllPages()) {
        // A MediaBox pode vir herdada da árvore de páginas: o ajudante encontra-a.
        QPDFObjectHandle mb = QPDFPageObjectHelper(pagina).getMediaBox();
        auto caixa = mb.getArrayAsRectangle();
        if (metadados.SangriaPt > 0 || metadados.PdfX) {
            pagina.replaceKey("/BleedBox", QPDFObjectHandle::newArray(caixa));
        }
        if (metadados.SangriaPt > 0) {
            caixa.llx += metadados.SangriaPt;
            caixa.lly += metadados.SangriaPt;
            caixa.urx -= metadados.SangriaPt;
            caixa.ury -= metadados.SangriaPt;
        }
        pagina.replaceKey("/TrimBox", QPDFObjectHandle::newArray(caixa));
    }
}

// A língua no catálogo; o título e o assunto na informação, que se cria quando o cairo não a escreveu.
void PorMetadados(QPDF& q, const TMetadadosPdf& metadados) {
    q.getRoot().replaceKey("/Lang", QPDFObjectHandle::newString(metadados.Lingua));
    QPDFObjectHandle trailer = q.getTrailer();
    QPDFObjectHandle info = trailer.getKey("/Info");
    if (!info.isDictionary()) {
        info = q.makeIndirectObject(QPDFObjectHandle::newDictionary());
        trailer.replaceKey("/Info", info);
    }
    info.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(ParaUtf8(metadados.Titulo)));
    if (!metadados.Assunto.empty()) {
        info.replaceKey("/Subject", QPDFObjectHandle::newUnicodeString(ParaUtf8(metadados.Assunto)));
    }
}

// As cores nas tintas da gráfica e as marcas de PDF/X.
void FazerPdfX(QPDF& q, const TMetadadosPdf& metadados) {
    const bool cmyk = ConverterCores(q, metadados.ACores ? TModoCores::mcCinzentoECmyk : TModoCores::mcTudoCinzento);
    MarcarComoPdfX(q, cmyk, metadados.Data);
}

std::vector<unsigned char> Escrever(QPDF& q, const TMetadadosPdf& metadados) {
    QPDFWriter w(q);
    w.setOutputMemory();
    w.setDeterministicID(true);
    // Os fluxos do cairo passam como estão, sem serem descomprimidos; os dicionários das páginas e a tabela
    // de referências, que o cairo escreve por extenso, vão para fluxos de objetos comprimidos. Um PDF/X-1a é
    // PDF 1.3, que não os conhece.
    w.setDecodeLevel(qpdf_dl_none);
    if (metadados.PdfX) {
        w.setObjectStreamMode(qpdf_o_disable);
        w.forcePDFVersion("1.3");
    } else {
        w.setObjectStreamMode(qpdf_o_generate);
    }
    w.write();
    const auto buffer = w.getBufferSharedPointer();
    const unsigned char* b = buffer->getBuffer();
    return {b, b + buffer->getSize()};
}

} // namespace

std::vector<unsigned char> PosProcessarPdf(std::span<const std::span<const unsigned char>> partes,
                                           const TMetadadosPdf& metadados) {
    try {
        if (partes.empty()) {
            throw std::runtime_error("não há nada para juntar");
        }
        // As outras partes têm de viver até à escrita: o qpdf só lá vai buscar os fluxos copiados quando escreve.
        std::vector<std::unique_ptr<QPDF>> lidas;
        for (const auto parte : partes) {
            lidas.push_back(LerPdf(parte));
        }
        QPDF& q = *lidas.front();
        JuntarPaginas(q, lidas);
        PorCaixas(q, metadados);
        PorMetadados(q, metadados);
        PorMarcadores(q, metadados.Marcadores);
        if (metadados.PdfX) {
            FazerPdfX(q, metadados);
        }
        return Escrever(q, metadados);
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string("PosProcessarPdf: ") + e.what());
    }
}

std::vector<unsigned char> PosProcessarPdf(std::span<const unsigned char> pdf, const TMetadadosPdf& metadados) {
    return PosProcessarPdf(std::span(&pdf, 1), metadados);
}

} // namespace zelta
