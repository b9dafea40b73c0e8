// O trabalhador (Web Worker) onde corre o motor: o livro faz-se aqui, para a página nunca parar. Uma chamada ao
// WASM é síncrona e não recebe mensagens; cancelar é a página terminar este trabalhador e arrancar outro.
//
// Aberta de uma pasta (file://), o Chromium não deixa criar um trabalhador a partir de um ficheiro nem ler
// ficheiros com fetch/importScripts: a página monta o trabalhador a partir de um Blob com o texto destas funções
// (Function.prototype.toString) e do motor, e dá-lhe o WASM em bytes. Por isso o trabalhador é uma função.
function ZeltaTrabalhador(ambiente, fabrica) {
  'use strict';
  let Module = null;
  let idAtual = 0;

  // Chama uma função C do motor com textos UTF-8 (na memória do módulo, não na pilha: um livro em JSON pode
  // ter megabytes) e devolve a resposta JSON já lida.
  function Chamar(nome, argumentos) {
    const ponteiros = [];
    try {
      const valores = argumentos.map((a) => {
        if (typeof a !== 'string') return a;
        const tamanho = Module.lengthBytesUTF8(a) + 1;
        const p = Module._malloc(tamanho);
        Module.stringToUTF8(a, p, tamanho);
        ponteiros.push(p);
        return p;
      });
      const r = Module.ccall(
        nome,
        'number',
        valores.map(() => 'number'),
        valores
      );
      return JSON.parse(Module.UTF8ToString(r));
    } finally {
      for (const p of ponteiros) Module._free(p);
    }
  }

  function Enviar(msg, transferir) {
    ambiente.postMessage(msg, transferir || []);
  }

  // Uma página de puzzle tem a grelha: muitas letras soltas.
  function TemGrelha(pagina) {
    let letras = 0;
    for (const op of pagina.ops) if (op[0] === 'T' && [...op[3]].length === 1) letras++;
    return letras >= 36;
  }

  // Depois de um livro feito ou reimpresso, as suas páginas, uma a uma; para a pré-visualização, só até à
  // primeira página de puzzle.
  function EnviarPaginas(m, total) {
    for (let i = 0; i < total; i++) {
      const pagina = Chamar('zelta_pagina', [i]);
      Enviar({ id: m.id, tipo: 'pagina', i, total, pagina });
      if (m.previa && TemGrelha(pagina)) break;
    }
  }

  const Tarefas = {
    catalogo: () => Chamar('zelta_catalogo', []),
    analisar: (m) => Chamar('zelta_analisar', [JSON.stringify(m.pedido)]),
    ficheiro: (m) => Chamar('zelta_pedido_de_ficheiro', [m.texto]),
    livro: (m) => {
      const r = Chamar('zelta_fazer_livro', [JSON.stringify(m.pedido)]);
      Enviar({ id: m.id, tipo: 'resultado', resultado: r });
      if (r.paginas > 0) EnviarPaginas(m, r.paginas);
      return r;
    },
    // Os bytes de um recurso embutido no motor (uma letra do livro, o selo da licença), copiados da memória dele.
    recurso: (m) => {
      const pTamanho = Module._malloc(4);
      try {
        const p = Module.ccall('zelta_recurso', 'number', ['string', 'number'], [m.nome, pTamanho]);
        const tamanho = Module.HEAP32[pTamanho >> 2];
        return p ? Module.HEAPU8.slice(p, p + tamanho) : null;
      } finally {
        Module._free(pTamanho);
      }
    },
    // As páginas do último livro feito (o da pré-visualização, quando a página o reusa).
    paginas: (m) => {
      EnviarPaginas(m, m.total);
      return null;
    },
    // A capa para impressão do último livro feito ou reimpresso; o pedido traz o papel.
    capa: (m) => Chamar('zelta_capa', [JSON.stringify(m.pedido)]),
    reimprimir: (m) => {
      const r = Chamar('zelta_reimprimir', [m.livro, JSON.stringify(m.impressao)]);
      Enviar({ id: m.id, tipo: 'resultado', resultado: r });
      if (r.paginas > 0) EnviarPaginas(m, r.paginas);
      return r;
    },
  };

  ambiente.onmessage = async (e) => {
    const m = e.data;
    if (m.tipo === 'iniciar') {
      try {
        const opcoes = {
          // O progresso do livro: o motor chama-o a meio da sua corrida síncrona.
          zeltaProgresso: (feitos, total) => Enviar({ id: idAtual, tipo: 'progresso', feitos, total }),
          print: () => {},
          printErr: () => {},
        };
        if (m.wasm) opcoes.wasmBinary = m.wasm;
        if (m.recursos) opcoes.recursosDeEnsaio = m.recursos;
        Module = await fabrica(opcoes);
        Module.zeltaProgresso = opcoes.zeltaProgresso;
        Enviar({ tipo: 'pronto' });
      } catch (erro) {
        Enviar({ tipo: 'falhou', mensagem: String((erro && erro.message) || erro) });
      }
      return;
    }
    idAtual = m.id;
    try {
      const r = Tarefas[m.tipo](m);
      Enviar({ id: m.id, tipo: 'fim', resultado: r });
    } catch (erro) {
      Enviar({ id: m.id, tipo: 'erro', mensagem: String((erro && erro.message) || erro) });
    }
  };
}

// A montagem do trabalhador, do lado da página: o texto do motor (o do site, ou o de ensaio), o deste ficheiro e
// o arranque. Só corre na página (no trabalhador, ZeltaTrabalhador recebe-se já montado).
(function (raiz) {
  'use strict';
  if (typeof raiz.document === 'undefined') return;
  const Zelta = (raiz.Zelta = raiz.Zelta || {});

  // O motor a usar: o do site (motor/zelta-motor.js, que define ZeltaFonteMotor) ou o de ensaio.
  Zelta.MotorDeEnsaio = function () {
    const q = new URLSearchParams(raiz.location.search);
    return q.get('motor') === 'falso' || typeof raiz.ZeltaFonteMotor !== 'function';
  };

  let UrlTrabalhador = null;
  function TextoDoTrabalhador() {
    const fonte = Zelta.MotorDeEnsaio() ? raiz.ZeltaFonteMotorFalso : raiz.ZeltaFonteMotor;
    return `${fonte.toString()}\n${ZeltaTrabalhador.toString()}\nZeltaTrabalhador(self, ${fonte.name}());\n`;
  }

  // Os bytes do WASM, quando o motor não os traz dentro do JS: vêm em base64 num script (motor/zelta-wasm.js),
  // que se lê também de uma pasta.
  let Wasm = null;
  function BytesDoWasm() {
    if (Zelta.MotorDeEnsaio() || typeof raiz.ZeltaWasmBase64 !== 'string') return null;
    if (!Wasm) {
      const b = raiz.atob(raiz.ZeltaWasmBase64);
      Wasm = new Uint8Array(b.length);
      for (let i = 0; i < b.length; i++) Wasm[i] = b.charCodeAt(i);
    }
    return Wasm;
  }

  // Um trabalhador com o motor carregado, e os pedidos por número. NovoTrabalhador → Promise<TTrabalhador>.
  class TTrabalhador {
    constructor() {
      if (!UrlTrabalhador)
        UrlTrabalhador = URL.createObjectURL(new Blob([TextoDoTrabalhador()], { type: 'text/javascript' }));
      this.FWorker = new Worker(UrlTrabalhador);
      this.FPedidos = new Map();
      this.FProximo = 1;
      this.FUltimoLivro = null;
      this.FPronto = new Promise((resolver, rejeitar) => {
        this.FWorker.onmessage = (e) => {
          const m = e.data;
          if (m.tipo === 'pronto') return resolver(this);
          if (m.tipo === 'falhou') return rejeitar(new Error(m.mensagem));
          const p = this.FPedidos.get(m.id);
          if (!p) return;
          if (m.tipo === 'progresso') p.progresso && p.progresso(m.feitos, m.total);
          else if (m.tipo === 'resultado') p.resultado && p.resultado(m.resultado);
          else if (m.tipo === 'pagina') p.pagina && p.pagina(m.i, m.pagina, m.total);
          else if (m.tipo === 'fim') {
            this.FPedidos.delete(m.id);
            p.resolver(m.resultado);
          } else if (m.tipo === 'erro') {
            this.FPedidos.delete(m.id);
            p.rejeitar(new Error(m.mensagem));
          }
        };
        this.FWorker.onerror = (e) => {
          const erro = new Error(e.message || 'O motor parou.');
          rejeitar(erro);
          for (const p of this.FPedidos.values()) p.rejeitar(erro);
          this.FPedidos.clear();
        };
      });
      const wasm = BytesDoWasm();
      // Uma cópia: o original fica para o próximo trabalhador (cancelar arranca outro).
      // O motor de ensaio não traz recursos: os que houver na página (postos pelos testes) vão com ele.
      const recursos = Zelta.MotorDeEnsaio() ? raiz.ZeltaRecursosDeEnsaio || null : null;
      this.FWorker.postMessage({ tipo: 'iniciar', wasm: wasm ? wasm.slice().buffer : null, recursos });
    }

    Pronto() {
      return this.FPronto;
    }

    // Um pedido ao motor: tipo e dados; ao: { progresso, resultado, pagina } opcionais.
    // FUltimoLivro: o pedido (em texto) do último livro que o motor fez, de quem são as páginas que ele compõe; nulo
    // depois de uma reimpressão ou de uma falha.
    Pedir(tipo, dados, ao) {
      const id = this.FProximo++;
      const livro = tipo === 'livro' || tipo === 'reimprimir';
      const chave = tipo === 'livro' ? JSON.stringify(dados.pedido) : null;
      return new Promise((resolver, rejeitar) => {
        const fim = livro
          ? {
              resolver: (r) => {
                this.FUltimoLivro = chave;
                resolver(r);
              },
              rejeitar: (e) => {
                this.FUltimoLivro = null;
                rejeitar(e);
              },
            }
          : { resolver, rejeitar };
        this.FPedidos.set(id, Object.assign(fim, ao || {}));
        this.FWorker.postMessage(Object.assign({ id, tipo }, dados || {}));
      });
    }

    Terminar() {
      this.FWorker.terminate();
      const erro = new Error('cancelado');
      erro.cancelado = true;
      for (const p of this.FPedidos.values()) p.rejeitar(erro);
      this.FPedidos.clear();
    }
  }

  Zelta.TTrabalhador = TTrabalhador;
})(typeof self !== 'undefined' ? self : globalThis);
