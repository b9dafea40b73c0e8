// A leitura de um PDF pelo libqpdf para os testes.
#include "PdfLido.hpp"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFJob.hh>
#include <qpdf/QPDFLogger.hh>
#include <qpdf/QPDFOutlineDocumentHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <sstream>

namespace zelta::teste {

namespace {

TCaixa Caixa(QPDFObjectHandle caixa) {
    if (!caixa.isRectangle()) {
        return {};
    }
    const auto r = caixa.getArrayAsRectangle();
    return {r.llx, r.lly, r.urx, r.ury};
}

void LerMarcadores(QPDF& q, std::vector<QPDFOutlineObjectHelper> marcadores, int nivel, std::vector<TMarcadorLido>& r) {
    for (auto& m : marcadores) {
        QPDFObjectHandle pagina = m.getDestPage();
        r.push_back({m.getTitle(), pagina.isDictionary() ? q.findPage(pagina) : -1, nivel});
        LerMarcadores(q, m.getKids(), nivel + 1, r);
    }
}

} // namespace

TPdfLido LerPdf(const std::filesystem::path& pdf) {
    QPDF q;
    q.processFile(pdf.c_str());
    TPdfLido r;
    for (auto& pagina : QPDFPageDocumentHelper(q).getAllPages()) {
        QPDFObjectHandle objeto = pagina.getObjectHandle();
        r.Paginas.push_back({Caixa(pagina.getAttribute("/MediaBox", false)), Caixa(objeto.getKey("/TrimBox"))});
    }
    QPDFObjectHandle info = q.getTrailer().getKey("/Info");
    if (info.isDictionary()) {
        for (const auto& chave : info.getKeys()) {
            if (info.getKey(chave).isString()) {
                r.Info[chave.substr(1)] = info.getKey(chave).getUTF8Value();
            }
        }
    }
    QPDFOutlineDocumentHelper marcadores(q);
    LerMarcadores(q, marcadores.getTopLevelOutlines(), 0, r.Marcadores);
    if (QPDFObjectHandle lingua = q.getRoot().getKey("/Lang"); lingua.isString()) {
        r.Lingua = lingua.getUTF8Value();
    }
    return r;
}

std::string QdfDoPdf(const std::filesystem::path& pdf) {
    QPDF q;
    q.processFile(pdf.c_str());
    QPDFWriter w(q);
    w.setOutputMemory();
    w.setQDFMode(true);
    w.setObjectStreamMode(qpdf_o_disable);
    w.setDeterministicID(true);
    w.write();
    const std::shared_ptr<Buffer> b = w.getBufferSharedPointer();
    return {reinterpret_cast<const char*>(b->getBuffer()), b->getSize()};
}

int VerificarPdf(const std::filesystem::path& pdf, std::string& relatorio) {
    std::ostringstream saida;
    QPDFJob job;
    // Um registo só deste trabalho: o de omissão é partilhado pelo processo inteiro.
    const std::shared_ptr<QPDFLogger> registo = QPDFLogger::create();
    registo->setOutputStreams(&saida, &saida);
    job.setLogger(registo);
    const std::string caminho = pdf.string();
    const char* argv[] = {"qpdf", "--check", caminho.c_str(), nullptr};
    job.initializeFromArgv(argv);
    job.run();
    relatorio = saida.str();
    return job.getExitCode();
}

} // namespace zelta::teste
