// Os mesmos livros no WebAssembly e no zelta-livro nativo: para cada semente, umas opções diferentes (lado,
// direções, livro, palavras, acentos, nível, forma, secretas, mensagem), o livro pelo zelta_fazer_livro e pelo
// «zelta-livro --json»; o texto do JSON tem de ser o mesmo, byte a byte.
// «node sementes.js zelta.js zelta-livro [sementes]»
"use strict";
const { execFileSync } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");

const [moduloJs, nativo, quantasArg] = process.argv.slice(2);
const quantas = Number(quantasArg || 200);

const lados = [10, 12, 15, 20];
const direcoes = ["simples", "diagonais", "todas"];
const livros = ["Natureza", "Ciência", "Portugal", "Dia a Dia", "Infância", "Mix de Temas", "Dicionário"];
const formas = ["quadrado", "circulo", "coracao", "losango", "casa"];
const niveis = ["facil", "media", "dificil", "muito-dificil", "progressiva"];

// As opções da semente s, todas tiradas dela para que cada semente seja um livro diferente.
function pedidoDa(s) {
  const p = {
    semente: s * 7919 + 13,
    tamanho: lados[s % 4],
    direcoes: direcoes[Math.floor(s / 4) % 3],
    livro: livros[s % livros.length],
    puzzles: 2 + (s % 3),
    palavras: 8 + (s % 13),
    acentos: s % 2 === 1,
  };
  if (s % 5 === 0) p.dificuldade = niveis[(s / 5) % niveis.length];
  if (s % 6 === 1 && p.tamanho >= 12) p.forma = formas[s % formas.length];
  if (s % 7 === 2) p.secretas = 1 + (s % 3);
  if (s % 9 === 4 && p.tamanho >= 12) p.mensagem = "auto";
  if (s % 11 === 3) p["letra-grande"] = true;
  return p;
}

function argumentosDo(pedido) {
  const args = [];
  for (const [chave, valor] of Object.entries(pedido)) {
    if (valor === true) args.push("--" + chave);
    else if (valor !== false) args.push("--" + chave, String(valor));
  }
  return args;
}

require(path.resolve(moduloJs))().then((M) => {
  const pasta = fs.mkdtempSync(path.join(os.tmpdir(), "zelta-sementes-"));
  const temas = path.join(pasta, "Temas");
  fs.mkdirSync(temas);
  let iguais = 0;
  let puzzlesIguais = 0;
  let tempoWasm = 0;
  let tempoNativo = 0;
  const falhas = [];
  for (let s = 0; s < quantas; s++) {
    const pedido = pedidoDa(s);
    let t = process.hrtime.bigint();
    const r = JSON.parse(M.ccall("zelta_fazer_livro", "string", ["string"], [JSON.stringify(pedido)]));
    tempoWasm += Number(process.hrtime.bigint() - t) / 1e6;
    const json = path.join(pasta, "livro.json");
    fs.rmSync(json, { force: true });
    t = process.hrtime.bigint();
    try {
      execFileSync(nativo, [...argumentosDo(pedido), "--temas", temas, "--json", json, "--saida",
                            path.join(pasta, "livro.pdf")], { stdio: "pipe" });
    } catch (e) {
      // Um livro recusado ou com puzzles em falta também tem de sair igual nos dois.
      if (![2, 3].includes(e.status)) throw e;
    }
    tempoNativo += Number(process.hrtime.bigint() - t) / 1e6;
    const textoNativo = fs.existsSync(json) ? fs.readFileSync(json, "utf8") : "";
    if (r.livro === textoNativo) {
      iguais++;
    } else {
      falhas.push({ s, pedido, fim: r.fim, mensagem: r.mensagem });
    }
    if (textoNativo && r.livro) {
      const a = JSON.parse(r.livro).puzzles;
      const b = JSON.parse(textoNativo).puzzles;
      if (JSON.stringify(a) === JSON.stringify(b)) puzzlesIguais++;
    } else if (!textoNativo && !r.livro) {
      puzzlesIguais++;
    }
  }
  fs.rmSync(pasta, { recursive: true, force: true });
  console.log(`Sementes: ${iguais} de ${quantas} livros iguais ao zelta-livro (JSON byte a byte); ` +
              `puzzles iguais em ${puzzlesIguais}. WASM ${Math.round(tempoWasm)} ms, ` +
              `nativo ${Math.round(tempoNativo)} ms (com o PDF).`);
  for (const f of falhas.slice(0, 5)) {
    console.log("Diferente:", JSON.stringify(f));
  }
  process.exit(falhas.length === 0 ? 0 : 1);
}).catch((e) => {
  // O módulo apanha as rejeições e mostra o seu próprio código; aqui só a frase.
  console.error(e && e.message ? e.message : e);
  process.exit(1);
});
