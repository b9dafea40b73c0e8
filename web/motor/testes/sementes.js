// Os mesmos livros no WebAssembly e no zelta-livro nativo: para cada semente, umas opções diferentes (lado,
// direções, livro, palavras, acentos, nível, forma, secretas, mensagem), o livro pelo zelta_fazer_livro e pelo
// «zelta-livro --json»; o texto do JSON tem de ser o mesmo, byte a byte.
// «node sementes.js zelta.js zelta-livro [sementes]»
"use strict";
const { execFile } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");

const [moduloJs, nativo, quantasArg] = process.argv.slice(2);
const quantas = Number(quantasArg || 200);

const lados = [10, 12, 15, 20];
const direcoes = ["simples", "diagonais", "todas"];
// Grupos pequenos (um puzzle por tema chega), o Mix e o dicionário.
const livros = ["Ciência", "Mundo", "Memórias", "Verbos", "Mix de Temas", "Dicionário"];
const formas = ["quadrado", "circulo", "coracao", "losango", "casa"];
const niveis = ["facil", "media", "dificil", "muito-dificil", "progressiva"];
// Quantas palavras cabem em cada lado, de 10 até ao máximo.
const maisPalavras = { 10: 1, 12: 6, 15: 11, 20: 21 };

// As opções da semente s, todas tiradas dela para que cada semente seja um livro diferente; quase todas dão um
// livro, e as poucas que o recusam têm de o recusar nos dois.
function pedidoDa(s) {
  const p = {
    semente: s * 7919 + 13,
    tamanho: lados[s % 4],
    direcoes: direcoes[Math.floor(s / 4) % 3],
    livro: livros[s % livros.length],
    puzzles: 4 + (s % 3),
    acentos: s % 2 === 1,
  };
  if (s % 6 === 1 && p.tamanho >= 12) {
    p.forma = formas[s % formas.length];
  } else {
    p.palavras = 10 + (s % maisPalavras[p.tamanho]);
  }
  if (s % 5 === 0) p.dificuldade = niveis[(s / 5) % niveis.length];
  if (s % 7 === 2) p.secretas = 1 + (s % 3);
  if (s % 9 === 4 && p.tamanho >= 12) p.mensagem = "auto";
  if (s % 11 === 3 && p.tamanho <= 15) p["letra-grande"] = true;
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

// O livro nativo da semente s numa pasta só dele, para que vários zelta-livro corram ao mesmo tempo.
function livroNativo(pasta, temas, s, pedido) {
  const json = path.join(pasta, `livro-${s}.json`);
  const args = [...argumentosDo(pedido), "--temas", temas, "--json", json, "--saida", path.join(pasta, `livro-${s}.pdf`)];
  return new Promise((resolver, rejeitar) => {
    execFile(nativo, args, (erro) => {
      // Um livro recusado ou com puzzles em falta também tem de sair igual nos dois.
      if (erro && ![2, 3].includes(erro.code)) {
        rejeitar(erro);
        return;
      }
      resolver(fs.existsSync(json) ? fs.readFileSync(json, "utf8") : "");
    });
  });
}

require(path.resolve(moduloJs))().then(async (M) => {
  const pasta = fs.mkdtempSync(path.join(os.tmpdir(), "zelta-sementes-"));
  const temas = path.join(pasta, "Temas");
  fs.mkdirSync(temas);
  const pedidos = Array.from({ length: quantas }, (_, s) => pedidoDa(s));
  let t = process.hrtime.bigint();
  const daWeb = pedidos.map((p) => JSON.parse(M.ccall("zelta_fazer_livro", "string", ["string"], [JSON.stringify(p)])));
  const tempoWasm = Number(process.hrtime.bigint() - t) / 1e6;
  t = process.hrtime.bigint();
  const nativos = new Array(quantas);
  let proxima = 0;
  const trabalhador = async () => {
    while (proxima < quantas) {
      const s = proxima++;
      nativos[s] = await livroNativo(pasta, temas, s, pedidos[s]);
    }
  };
  await Promise.all(Array.from({ length: os.cpus().length }, trabalhador));
  const tempoNativo = Number(process.hrtime.bigint() - t) / 1e6;
  fs.rmSync(pasta, { recursive: true, force: true });
  let iguais = 0;
  let puzzlesIguais = 0;
  const falhas = [];
  for (let s = 0; s < quantas; s++) {
    const r = daWeb[s];
    if (r.livro === nativos[s]) {
      iguais++;
    } else {
      falhas.push({ s, pedido: pedidos[s], fim: r.fim, mensagem: r.mensagem });
    }
    const puzzles = (texto) => (texto ? JSON.stringify(JSON.parse(texto).puzzles) : "");
    if (puzzles(r.livro) === puzzles(nativos[s])) puzzlesIguais++;
  }
  const feitos = daWeb.filter((r) => r.fim === "gravado").length;
  console.log(`Sementes: ${iguais} de ${quantas} iguais ao zelta-livro (${feitos} livros, JSON byte a byte; ` +
              `${quantas - feitos} recusados nos dois); ` +
              `puzzles iguais em ${puzzlesIguais}. WASM ${Math.round(tempoWasm)} ms num fio, ` +
              `nativo ${Math.round(tempoNativo)} ms em ${os.cpus().length} processos (com o PDF).`);
  for (const f of falhas.slice(0, 5)) {
    console.log("Diferente:", JSON.stringify(f));
  }
  process.exit(falhas.length === 0 ? 0 : 1);
}).catch((e) => {
  // O módulo apanha as rejeições e mostra o seu próprio código; aqui só a frase.
  console.error(e && e.message ? e.message : e);
  process.exit(1);
});
