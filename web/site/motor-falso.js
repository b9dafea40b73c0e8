// Um motor de ensaio com a mesma interface do módulo WASM (as funções C chamadas por ccall, com as cadeias na
// memória do módulo), que devolve respostas feitas e páginas com todos os tipos de operação de desenho. Serve
// para ensaiar a página sem o motor compilado; a página só o usa quando o motor não está no site ou com
// ?motor=falso no endereço.
// Fica dentro de uma função para o trabalhador a receber como texto (ver trabalhador.js).
function ZeltaFonteMotorFalso() {
  'use strict';

  const Formatos = {
    a4: [595.276, 841.89],
    a5: [419.528, 595.276],
    carta: [612, 792],
    '8x10': [576, 720],
    '6x9': [432, 648],
  };
  const Omissao = {
    tamanho: 15,
    direcoes: 'todas',
    'min-letras': 4,
    'max-letras': 12,
    palavras: 20,
    puzzles: 30,
    livro: 'Animais',
    titulo: 'Sopa de Letras',
    acentos: false,
    formato: 'a4',
    encadernar: false,
    'letra-grande': false,
    fonte: 'liberation',
    lista: 'normal',
    minusculas: false,
    ficha: false,
    grafica: '',
    indice: false,
    dificuldade: '',
    secretas: 0,
    forma: 'quadrado',
    mensagem: '',
    autor: '',
    editora: '',
    isbn: '',
    licenca: '',
    ano: 0,
  };
  const Catalogo = {
    grupos: [
      {
        nome: 'Animais',
        temas: [
          { nome: 'Mamíferos', palavras: 120 },
          { nome: 'Aves', palavras: 95 },
        ],
      },
      { nome: 'Natureza', temas: [{ nome: 'Árvores', palavras: 80 }] },
      { nome: 'Mix de Temas', temas: [] },
      { nome: 'Dicionário', temas: [{ nome: 'Dicionário', palavras: 33600 }] },
    ],
    omissao: Omissao,
    limites: {
      tamanhos: [10, 12, 15, 20],
      puzzles: [1, 500],
      'min-letras': [3, 10],
      secretas: [0, 5],
      titulo: 40,
      autor: 60,
      sinopse: 600,
    },
  };
  const Palavras = ['GATO', 'CÃO', 'ÁGUIA', 'COELHO', 'RAPOSA', 'LEÃO', 'TIGRE', 'ZEBRA', 'CAVALO', 'OVELHA'];

  // Um gerador pseudoaleatório pequeno e determinista (mulberry32), para a mesma semente dar o mesmo livro.
  function Aleatorio(semente) {
    let a = semente >>> 0;
    return () => {
      a = (a + 0x6d2b79f5) >>> 0;
      let t = a;
      t = Math.imul(t ^ (t >>> 15), t | 1);
      t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
      return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
  }

  function Juntar(pedido) {
    return Object.assign({}, Omissao, pedido || {});
  }

  function Analisar(p) {
    const palavrasProprias = (p.palavrasProprias || '')
      .split(/[,;\n]/)
      .map((s) => s.trim())
      .filter(Boolean);
    if (!(p.puzzles >= 1 && p.puzzles <= 500))
      return { podeGerar: false, motivo: 'O número de puzzles vai de 1 a 500.', resumo: '', avisos: [] };
    if (p.palavrasProprias !== undefined && palavrasProprias.length < 3)
      return { podeGerar: false, motivo: 'A lista própria precisa de pelo menos 3 palavras.', resumo: '', avisos: [] };
    return {
      podeGerar: true,
      motivo: '',
      resumo: `${p.puzzles} puzzles de ${p.tamanho} × ${p.tamanho}, até ${p.palavras} palavras de ${p['min-letras']} a ${p['max-letras']} letras.`,
      avisos: p.puzzles > 400 ? ['Um livro assim grande demora mais a compor.'] : [],
    };
  }

  // As páginas do último livro: capa, regras, puzzles (uma grelha por página) e soluções (duas por página).
  let Ultimo = null;

  function FazerLivro(p, Module) {
    const a = Analisar(p);
    if (!a.podeGerar) return { fim: 'recusado', mensagem: a.motivo, paginas: 0, livro: '', avisos: [] };
    const semente = p.semente || 12345;
    const rnd = Aleatorio(semente);
    const puzzles = [];
    for (let k = 0; k < p.puzzles; k++) {
      const grelha = [];
      for (let l = 0; l < p.tamanho; l++) {
        let linha = '';
        for (let c = 0; c < p.tamanho; c++) linha += String.fromCharCode(65 + Math.floor(rnd() * 26));
        grelha.push(linha);
      }
      const lista = p.palavrasProprias
        ? p.palavrasProprias
            .split(/[,;\n]/)
            .map((t) => t.trim())
            .filter(Boolean)
        : Palavras;
      puzzles.push({
        numero: k + 1,
        tema: 'Mamíferos',
        lado: p.tamanho,
        grelha,
        palavras: lista.slice(0, 8).map((t) => ({ texto: t })),
      });
      if (Module.zeltaProgresso) Module.zeltaProgresso(k + 1, p.puzzles);
    }
    const livro = { versao: 1, opcoes: Object.assign({}, p), semente, puzzles };
    Ultimo = { p, puzzles };
    return {
      fim: 'gravado',
      mensagem: '',
      paginas: 2 + puzzles.length + Math.ceil(puzzles.length / 2),
      livro: JSON.stringify(livro, null, 2),
      avisos: a.avisos,
    };
  }

  function Reimprimir(texto, impressao) {
    let livro;
    try {
      livro = JSON.parse(texto);
    } catch (e) {
      return { fim: 'recusado', mensagem: 'O livro não se lê como JSON.', paginas: 0, livro: '', avisos: [] };
    }
    if (livro.versao !== 1 || !Array.isArray(livro.puzzles))
      return {
        fim: 'recusado',
        mensagem: 'O livro não tem a versão do formato (versao 1).',
        paginas: 0,
        livro: '',
        avisos: [],
      };
    const p = Object.assign(Juntar(livro.opcoes), impressao || {});
    Ultimo = { p, puzzles: livro.puzzles };
    return {
      fim: 'gravado',
      mensagem: '',
      paginas: 2 + livro.puzzles.length + Math.ceil(livro.puzzles.length / 2),
      livro: texto,
      avisos: [],
    };
  }

  // Largura aproximada de um texto (a meia letra por carácter), que basta para alinhar ao centro no ensaio.
  const Largura = (t, tam) => [...t].length * tam * 0.55;
  const Centrado = (t, tam, W, y, f, c) => ['T', (W - Largura(t, tam)) / 2, y, t, tam, f || 0, c || 0];

  function Pagina(i) {
    if (!Ultimo) return { largura: 595.276, altura: 841.89, ops: [] };
    const { p, puzzles } = Ultimo;
    const [W, H] = Formatos[p.formato] || Formatos.a4;
    const f = p.fonte === 'andika' ? 2 : p.fonte === 'opendyslexic' ? 4 : 0;
    const ops = [];
    const n = puzzles.length;
    if (i === 0) {
      ops.push(['F', 0, 0, W, H * 0.3, 30, 90, 160]);
      ops.push(Centrado(p.titulo || 'Sopa de Letras', 32, W, H * 0.2, f + 1, 255));
      ops.push(Centrado(`${n} puzzles de ${p.tamanho} × ${p.tamanho}`, 14, W, H * 0.45, f, 0));
      ops.push(['V', 20, 60, 'Lombada do livro', 10, f, 80]);
      ops.push(['I', W / 2 - 44, H - 120, 88, 31, 'CC_BY_NC_ND']);
      ops.push(['P', [W / 2, H * 0.55, W / 2 + 40, H * 0.62, W / 2 - 40, H * 0.62], 1, 0, 200]);
    } else if (i === 1) {
      ops.push(['T', 56, 80, 'Regras', 20, f + 1, 0]);
      const linhas = [
        'Em cada grelha escondem-se as palavras da lista, na horizontal,',
        'na vertical e nas diagonais, às direitas ou às avessas.',
        'Cada palavra lê-se uma só vez. Boa sorte!',
      ];
      linhas.forEach((l, k) => ops.push(['T', 56, 120 + k * 18, l, 12, f, 0]));
      ops.push(['L', 56, 190, W - 56, 190, 0.5, 128]);
    } else if (i < 2 + n) {
      const k = i - 2;
      const pz = puzzles[k];
      ops.push(['T', 56, 70, `Puzzle ${k + 1} — ${pz.tema}`, 18, f + 1, 0]);
      const lado = pz.grelha.length;
      const celula = Math.min((W - 112) / lado, 28);
      const x0 = (W - celula * lado) / 2;
      const y0 = 100;
      ops.push(['R', x0, y0, celula * lado, celula * lado, 1, 0, -1]);
      pz.grelha.forEach((linha, l) =>
        [...linha].forEach((ch, c) =>
          ops.push([
            'T',
            x0 + c * celula + celula / 2 - Largura(ch, celula * 0.6) / 2,
            y0 + l * celula + celula * 0.72,
            ch,
            celula * 0.6,
            f,
            0,
          ])
        )
      );
      (pz.palavras || []).forEach((w, m) =>
        ops.push([
          'T',
          56 + (m % 4) * ((W - 112) / 4),
          y0 + celula * lado + 30 + Math.floor(m / 4) * 18,
          w.texto,
          12,
          f,
          0,
        ])
      );
      ops.push(Centrado(String(i + 1), 10, W, H - 30, f, 0));
    } else {
      const s = (i - 2 - n) * 2;
      for (let m = 0; m < 2 && s + m < n; m++) {
        const pz = puzzles[s + m];
        const lado = pz.grelha.length;
        const celula = Math.min((H / 2 - 100) / lado, 14);
        const x0 = (W - celula * lado) / 2;
        const y0 = 60 + m * (H / 2);
        ops.push(['T', x0, y0 - 10, `Solução ${s + m + 1}`, 12, f + 1, 0]);
        pz.grelha.forEach((linha, l) =>
          [...linha].forEach((ch, c) =>
            ops.push(['T', x0 + c * celula + celula * 0.2, y0 + l * celula + celula * 0.75, ch, celula * 0.7, f, 90])
          )
        );
        ops.push([
          'C',
          x0 + celula / 2,
          y0 + celula / 2,
          x0 + celula * 4.5,
          y0 + celula / 2,
          celula * 0.45,
          0.8,
          0,
          0,
          0,
        ]);
        ops.push([
          'C',
          x0 + celula / 2,
          y0 + celula * 2.5,
          x0 + celula * 3.5,
          y0 + celula * 5.5,
          celula * 0.45,
          0.8,
          0,
          2,
          1.5,
        ]);
      }
    }
    return { largura: W, altura: H, ops };
  }

  function Ficheiro(texto) {
    const palavras = [];
    const rejeitadas = [];
    for (const linha of texto.split('\n')) {
      const t = linha.trim();
      if (!t || t.startsWith('#')) continue;
      if (/^[A-Za-zÀ-ÿ]{3,}$/.test(t)) palavras.push(t.toUpperCase());
      else rejeitadas.push(`«${t}»: só letras, pelo menos 3.`);
    }
    return { palavras: palavras.join(', '), aceites: palavras.length, rejeitadas };
  }

  // A fábrica, como a do módulo (MODULARIZE): devolve uma promessa do Module.
  return function ZeltaMotor(opcoes) {
    const Module = Object.assign({}, opcoes || {});
    const memoria = new Map();
    let proximo = 8;
    const guardar = (texto) => {
      const ptr = proximo;
      proximo += 8;
      memoria.set(ptr, texto);
      return ptr;
    };
    Module._malloc = () => guardar('');
    Module._free = (ptr) => memoria.delete(ptr);
    Module.lengthBytesUTF8 = (t) => new TextEncoder().encode(t).length;
    Module.stringToUTF8 = (t, ptr) => memoria.set(ptr, t);
    Module.UTF8ToString = (ptr) => memoria.get(ptr) || '';
    Module.HEAP32 = {};
    let resposta = 0;
    const devolver = (obj) => {
      if (resposta) memoria.delete(resposta);
      resposta = guardar(JSON.stringify(obj));
      return resposta;
    };
    const ler = (ptr) => JSON.parse(memoria.get(ptr) || '{}');
    const funcoes = {
      zelta_catalogo: () => devolver(Catalogo),
      zelta_analisar: (ptr) => devolver(Analisar(Juntar(ler(ptr)))),
      zelta_fazer_livro: (ptr) => devolver(FazerLivro(Juntar(ler(ptr)), Module)),
      zelta_reimprimir: (livro, impressao) => devolver(Reimprimir(memoria.get(livro), ler(impressao))),
      zelta_pagina: (i) => devolver(Pagina(i)),
      zelta_pedido_de_ficheiro: (ptr) => devolver(Ficheiro(memoria.get(ptr) || '')),
      // Os recursos que a página lhe deu (em base64), numa memória só para eles: o ponteiro é 1.
      zelta_recurso: (nome, pTamanho) => {
        const base64 = (Module.recursosDeEnsaio || {})[nome];
        const b = base64 ? atob(base64) : '';
        Module.HEAPU8 = new Uint8Array(b.length + 1);
        for (let i = 0; i < b.length; i++) Module.HEAPU8[i + 1] = b.charCodeAt(i);
        Module.HEAP32[pTamanho >> 2] = b.length;
        return b.length ? 1 : 0;
      },
    };
    Module.ccall = (nome, _tipo, _tipos, args) => funcoes[nome](...(args || []));
    Module.cwrap =
      (nome) =>
      (...args) =>
        funcoes[nome](...args);
    return Promise.resolve(Module);
  };
}
