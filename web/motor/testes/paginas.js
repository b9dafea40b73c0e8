// O desenho das páginas que a página do navegador repete: cada operação com a forma combinada, números finitos,
// dentro da folha, cinzentos de 0 a 255 (ou −1), letras de 0 a 5 e só imagens que o sítio tem.
// «node paginas.js zelta.js»
"use strict";
const assert = require("assert");
const path = require("path");

const aridade = { L: 7, R: 8, P: 5, C: 10, T: 7, V: 7, I: 6, F: 8 };
const imagens = new Set(["CC_BY", "CC_BY_NC", "CC_BY_NC_ND", "CC_BY_SA"]);

function cinza(v, onde) {
  assert(Number.isInteger(v) && v >= -1 && v <= 255, `${onde}: cinzento ${v}`);
}

function verificarPagina(p, onde) {
  assert(p.largura > 100 && p.altura > 100, `${onde}: folha ${p.largura} × ${p.altura}`);
  assert(Array.isArray(p.ops) && p.ops.length > 0, `${onde}: sem operações`);
  const dentro = (x, y, o) => {
    assert(Number.isFinite(x) && Number.isFinite(y), `${o}: ${x}, ${y}`);
    assert(x >= -1 && x <= p.largura + 1 && y >= -1 && y <= p.altura + 1, `${o}: (${x}, ${y}) fora da folha`);
  };
  p.ops.forEach((op, i) => {
    const o = `${onde} op ${i} ${JSON.stringify(op)}`;
    assert.strictEqual(op.length, aridade[op[0]], o);
    switch (op[0]) {
      case "L": dentro(op[1], op[2], o); dentro(op[3], op[4], o); assert(op[5] > 0, o); cinza(op[6], o); break;
      case "R": case "F":
        dentro(op[1], op[2], o); dentro(op[1] + op[3], op[2] + op[4], o);
        assert(op[3] >= 0 && op[4] >= 0, o);
        if (op[0] === "R") { cinza(op[6], o); cinza(op[7], o); }
        else for (const c of op.slice(5)) assert(Number.isInteger(c) && c >= 0 && c <= 255, o);
        break;
      case "P":
        assert(op[1].length >= 6 && op[1].length % 2 === 0, o);
        for (let k = 0; k < op[1].length; k += 2) dentro(op[1][k], op[1][k + 1], o);
        cinza(op[3], o); cinza(op[4], o); break;
      case "C": dentro(op[1], op[2], o); dentro(op[3], op[4], o); assert(op[5] > 0, o); cinza(op[7], o);
        assert(op[8] >= 0 && op[9] >= 0 && (op[8] > 0) === (op[9] > 0), o); break;
      case "T": case "V":
        dentro(op[1], op[2], o);
        assert(typeof op[3] === "string" && op[3].length > 0, o);
        assert(op[4] > 0 && op[4] < 200, o);
        assert(Number.isInteger(op[5]) && op[5] >= 0 && op[5] <= 5, o);
        cinza(op[6], o); break;
      case "I": dentro(op[1], op[2], o); assert(imagens.has(op[5]), o); break;
      default: assert.fail(o);
    }
  });
}

require(path.resolve(process.argv[2]))().then((M) => {
  const fazer = (pedido) => JSON.parse(M.ccall("zelta_fazer_livro", "string", ["string"], [JSON.stringify(pedido)]));
  const pagina = (i) => JSON.parse(M.ccall("zelta_pagina", "string", ["number"], [i]));
  const livros = [
    { semente: 1 },
    { semente: 2, "letra-grande": true, fonte: "andika", indice: true, encadernar: true, tamanho: 12 },
    { semente: 6, formato: "a5", tamanho: 12, palavras: 12 },
    { semente: 3, fonte: "opendyslexic", minusculas: true, forma: "coracao", tamanho: 20, secretas: 2 },
    { semente: 4, ficha: true, tamanho: 10,
      palavrasProprias: "GATO, CÃO, PEIXE, COELHO, TARTARUGA, PAPAGAIO, HAMSTER, CAVALO, OVELHA, GALINHA, PATO, VACA" },
    { semente: 5, autor: "Maria Silva", licenca: "cc-by-nc-nd", titulo: "Sopas da Avó", grafica: "margens" },
  ];
  let paginas = 0;
  for (const pedido of livros) {
    const r = fazer(pedido);
    assert.strictEqual(r.fim, "gravado", `${JSON.stringify(pedido)}: ${r.mensagem}`);
    for (let i = 0; i < r.paginas; i++) {
      verificarPagina(pagina(i), `${JSON.stringify(pedido)} página ${i}`);
      paginas++;
    }
    assert.strictEqual(pagina(r.paginas).fim, "erro");
  }
  // A capa para impressão do último livro: a folha aberta com a sangria, a lombada da largura que as páginas dão
  // no papel (0,0025 pol. cada uma no creme), o título ao alto nela e o fundo de cor.
  const capa = (pedido) => JSON.parse(M.ccall("zelta_capa", "string", ["string"], [JSON.stringify(pedido)]));
  const deCor = fazer({ semente: 7, puzzles: 60, autor: "Rui Sousa", titulo: "Sopas do Rio", cor: "verde",
    sinopse: "Sessenta puzzles para as tardes de chuva." });
  assert.strictEqual(deCor.fim, "gravado", deCor.mensagem);
  assert(deCor.paginas >= 80, `${deCor.paginas} páginas: a lombada não leva texto`);
  const creme = capa({ papel: "creme" });
  verificarPagina(creme, "capa");
  assert.strictEqual(creme.sangria, 9);
  const a4 = 595.2756;
  assert(Math.abs(creme.largura - (2 * a4 + deCor.paginas * 0.0025 * 72 + 18)) < 0.01, `largura ${creme.largura}`);
  assert(Math.abs(creme.altura - (841.8898 + 18)) < 0.01, `altura ${creme.altura}`);
  assert(creme.largura > capa({}).largura, "a lombada no papel creme é mais larga do que no branco");
  for (const tipo of ["V", "F"]) assert(creme.ops.some((op) => op[0] === tipo), `a capa não tem ${tipo}`);
  assert(creme.ops.some((op) => op[0] === "V" && op[3] === "Sopas do Rio"));
  assert.strictEqual(capa({ papel: "cinzento" }).fim, "recusado");
  // Com um ISBN, o verso leva o código de barras: as barras do EAN-13 (30 para este ISBN, como na libzint) no
  // canto reservado, a preto.
  assert.strictEqual(fazer({ semente: 7, autor: "Rui Sousa", isbn: "978-972-0-04858-5" }).fim, "gravado");
  const comIsbn = capa({});
  verificarPagina(comIsbn, "capa com ISBN");
  const barras = comIsbn.ops.filter((op) => op[0] === "P" && op[1].length === 8 && op[4] === 0);
  assert.strictEqual(barras.length, 30, JSON.stringify(comIsbn.ops.filter((op) => op[0] === "P").slice(0, 3)));
  const textos = comIsbn.ops.filter((op) => op[0] === "T").map((op) => op[3]);
  for (const t of ["ISBN 9789720048585", "9", "789720", "048585"]) assert(textos.includes(t), `a capa não tem «${t}»`);

  // As letras da primeira grelha do livro estão todas, uma a uma, numa das páginas.
  const r = fazer({ semente: 9, tamanho: 10 });
  const contar = (letras) => letras.reduce((m, l) => m.set(l, (m.get(l) || 0) + 1), new Map());
  const daGrelha = contar([...JSON.parse(r.livro).puzzles[0].grelha.join("")]);
  let achada = false;
  for (let i = 0; i < r.paginas && !achada; i++) {
    const naPagina = contar(pagina(i).ops.filter((op) => op[0] === "T" && [...op[3]].length === 1).map((op) => op[3]));
    achada = [...daGrelha].every(([l, n]) => (naPagina.get(l) || 0) >= n);
  }
  assert(achada, "as letras da primeira grelha não estão em nenhuma página");
  // Um livro gravado imprime-se outra vez com os mesmos puzzles; noutro formato, as páginas também se desenham.
  const chamar = (f, ...a) => JSON.parse(M.ccall(f, "string", a.map(() => "string"), a));
  const igual = chamar("zelta_reimprimir", r.livro, "{}");
  assert.strictEqual(igual.fim, "gravado", igual.mensagem);
  assert.strictEqual(igual.livro, r.livro);
  const a5 = chamar("zelta_reimprimir", r.livro, JSON.stringify({ formato: "a5", titulo: "Outra vez" }));
  assert.strictEqual(a5.fim, "gravado", a5.mensagem);
  assert.deepStrictEqual(JSON.parse(a5.livro).puzzles, JSON.parse(r.livro).puzzles);
  for (let i = 0; i < a5.paginas; i++) verificarPagina(pagina(i), `reimpressão em A5 página ${i}`);
  const estragado = chamar("zelta_reimprimir", r.livro.replace(/"grelha": \[\s*"./, '"grelha": ["#'), "{}");
  assert.strictEqual(estragado.fim, "recusado");
  // O ficheiro de palavras lido como --palavras-de: as linhas que não servem dizem porquê.
  const lido = chamar("zelta_pedido_de_ficheiro", "# Os meus animais\nGato\ncão\nR2D2\nPEIXE-BOI\n");
  assert.strictEqual(lido.aceites, 3, JSON.stringify(lido));
  assert.strictEqual(lido.rejeitadas.length, 1, JSON.stringify(lido));
  assert.match(lido.rejeitadas[0], /algarismos/);
  // A análise recusa com a frase do zelta-livro, e um pedido mal escrito também é uma recusa.
  const analise = chamar("zelta_analisar", JSON.stringify({ tamanho: 10, palavras: 40 }));
  assert.strictEqual(analise.podeGerar, false);
  assert(analise.motivo.length > 0);
  assert.strictEqual(chamar("zelta_analisar", JSON.stringify({ tamanho: "grande" })).podeGerar, false);
  // As opções por omissão do catálogo, pedidas todas, dão o mesmo livro que um pedido vazio.
  const catalogo = JSON.parse(M.ccall("zelta_catalogo", "string", [], []));
  assert(catalogo.grupos.some((g) => g.nome === "Dicionário" && g.temas[0].palavras > 1000));
  const porOmissao = fazer({ ...catalogo.omissao, semente: 11 });
  assert.strictEqual(porOmissao.fim, "gravado", porOmissao.mensagem);
  assert.strictEqual(porOmissao.livro, fazer({ semente: 11 }).livro);
  console.log(`Páginas: ${paginas} páginas de ${livros.length} livros bem formadas.`);
}).catch((e) => {
  // O módulo apanha as rejeições e mostra o seu próprio código; aqui só a frase.
  console.error(e && e.message ? e.message : e);
  process.exit(1);
});
