// O PDF do livro no navegador: repete as operações de desenho de cada página (as mesmas que o motor grava no PDF
// nativo) num documento do pdf-lib. O conteúdo de cada página escreve-se à mão, em texto de operadores PDF, e não
// com drawText: um livro de 130 páginas tem centenas de milhares de letras, e uma linha da grelha sai num só TJ
// com as letras posicionadas. As letras embutem-se em subconjunto, com o mapa para Unicode que o pdf-lib junta
// (o texto extrai-se).
// Script clássico (e não módulo ES): aberta de uma pasta (file://), o Chromium recusa módulos.
(function (raiz) {
  'use strict';
  const Zelta = (raiz.Zelta = raiz.Zelta || {});

  // Os números vão para o PDF com três casas, sem zeros a mais (1/1000 pt não se vê e o PDF fica menor).
  function n(v) {
    return String(Math.round(v * 1000) / 1000);
  }

  // Cinzento 0 (preto) … 255 (branco) para o intervalo 0…1 do PDF.
  function cinza(c) {
    return n(c / 255);
  }

  // Meia volta de círculo em duas curvas de Bézier (de quarto de volta), de um ponto do círculo de centro (cx,cy)
  // e raio r, no sentido do vetor (ux,uy) → (vx,vy) (u é onde se começa; v o quarto de volta seguinte).
  const K = 0.5522847498;
  function meiaVolta(cx, cy, r, ux, uy, vx, vy) {
    const p = [];
    // De u a v.
    p.push(
      `${n(cx + r * (ux + K * vx))} ${n(cy + r * (uy + K * vy))} ${n(cx + r * (vx + K * ux))} ${n(cy + r * (vy + K * uy))} ${n(cx + r * vx)} ${n(cy + r * vy)} c`
    );
    // De v a −u.
    p.push(
      `${n(cx + r * (vx - K * ux))} ${n(cy + r * (vy - K * uy))} ${n(cx + r * (-ux + K * vx))} ${n(cy + r * (-uy + K * vy))} ${n(cx - r * ux)} ${n(cy - r * uy)} c`
    );
    return p.join('\n');
  }

  // O contorno de uma cápsula (as duas meias voltas à volta dos centros, unidas por lados direitos), em
  // coordenadas do PDF.
  function caminhoCapsula(x1, y1, x2, y2, r) {
    let dx = x2 - x1;
    let dy = y2 - y1;
    const d = Math.hypot(dx, dy);
    if (d < 1e-9) {
      dx = 1;
      dy = 0;
    } else {
      dx /= d;
      dy /= d;
    }
    // A normal (à esquerda de quem vai de 1 para 2).
    const nx = -dy;
    const ny = dx;
    return [
      `${n(x1 + nx * r)} ${n(y1 + ny * r)} m`,
      `${n(x2 + nx * r)} ${n(y2 + ny * r)} l`,
      meiaVolta(x2, y2, r, nx, ny, dx, dy),
      `${n(x1 - nx * r)} ${n(y1 - ny * r)} l`,
      meiaVolta(x1, y1, r, -nx, -ny, -dx, -dy),
      'h',
    ].join('\n');
  }

  // Uma letra do livro embutida no documento: o código de cada carácter (em glifos do subconjunto) e a largura,
  // guardados por carácter, porque o pdf-lib refaz a composição de cada texto que se lhe dá.
  class TLetraPdf {
    constructor(fonte, nome) {
      this.FFonte = fonte;
      this.FNome = nome;
      this.FCaracteres = new Map();
    }

    Carater(c) {
      let r = this.FCaracteres.get(c);
      if (!r) {
        // Carácter a carácter, sem ligaduras nem kerning: é assim que o motor mede as linhas.
        r = { hex: this.FFonte.encodeText(c).asString(), largura: this.FFonte.widthOfTextAtSize(c, 1000) };
        this.FCaracteres.set(c, r);
      }
      return r;
    }

    // O texto em glifos hexadecimais e a sua largura em milésimos do corpo.
    Texto(texto) {
      let hex = '';
      let largura = 0;
      for (const c of texto) {
        const r = this.Carater(c);
        hex += r.hex;
        largura += r.largura;
      }
      return { hex, largura };
    }
  }

  // As letras seguidas na mesma linha de base, do mesmo corpo, letra e cor (as de uma linha da grelha, por
  // exemplo) juntam-se num só TJ, com o avanço entre elas em milésimos do corpo.
  class TTextoCorrido {
    constructor(saida) {
      this.FSaida = saida;
      this.FAtual = null;
    }

    Juntar(x, y, letra, nomeLetra, tamanho, cinzento, texto) {
      const t = letra.Texto(texto);
      const a = this.FAtual;
      if (
        a &&
        a.y === y &&
        a.nomeLetra === nomeLetra &&
        a.tamanho === tamanho &&
        a.cinzento === cinzento &&
        x >= a.fim - 1e-6
      ) {
        const folga = ((x - a.fim) * 1000) / tamanho;
        if (Math.abs(folga) > 0.01) a.partes.push(n(-folga));
        a.partes.push(`<${t.hex}>`);
        a.fim = x + (t.largura * tamanho) / 1000;
        return;
      }
      this.Despejar();
      this.FAtual = {
        x,
        y,
        nomeLetra,
        tamanho,
        cinzento,
        partes: [`<${t.hex}>`],
        fim: x + (t.largura * tamanho) / 1000,
      };
    }

    Despejar() {
      const a = this.FAtual;
      if (!a) return;
      this.FSaida.push(
        `BT /${a.nomeLetra} ${n(a.tamanho)} Tf ${cinza(a.cinzento)} g 1 0 0 1 ${n(a.x)} ${n(a.y)} Tm [${a.partes.join(' ')}] TJ ET`
      );
      this.FAtual = null;
    }
  }

  const NomesLetras = [
    'LiberationSans-Regular.ttf',
    'LiberationSans-Bold.ttf',
    'Andika-Regular.ttf',
    'Andika-Bold.ttf',
    'OpenDyslexic-Regular.otf',
    'OpenDyslexic-Bold.otf',
  ];

  // As letras e as imagens de que as páginas precisam.
  function RecursosDasPaginas(paginas) {
    const letras = new Set();
    const imagens = new Set();
    for (const p of paginas) {
      for (const op of p.ops) {
        if (op[0] === 'T' || op[0] === 'V') letras.add(op[5]);
        else if (op[0] === 'I') imagens.add(op[5]);
      }
    }
    return { letras: [...letras].sort(), imagens: [...imagens].sort() };
  }

  // O texto de operadores de uma página, com os nomes dos recursos que usa.
  function ConteudoDaPagina(pagina, letras, imagens) {
    const H = pagina.altura;
    const saida = [];
    const corrido = new TTextoCorrido(saida);
    const usadasLetras = new Set();
    const usadasImagens = new Set();
    // O estado do traço só se escreve quando muda.
    let espessuraAtual = -1;
    let tracejadoAtual = '';
    const espessura = (e) => {
      if (e !== espessuraAtual) {
        saida.push(`${n(e)} w`);
        espessuraAtual = e;
      }
    };
    const tracejado = (traco, intervalo) => {
      const t = traco > 0 ? `[${n(traco)} ${n(intervalo)}] 0 d` : '[] 0 d';
      if (t !== tracejadoAtual) {
        saida.push(t);
        tracejadoAtual = t;
      }
    };
    // Pintar um caminho já escrito: contorno e/ou preenchimento (−1 = sem).
    const pintar = (e, contorno, preenchimento) => {
      if (contorno >= 0) {
        espessura(e);
        saida.push(`${cinza(contorno)} G`);
      }
      if (preenchimento >= 0) saida.push(`${cinza(preenchimento)} g`);
      if (contorno >= 0 && preenchimento >= 0) saida.push('B');
      else if (contorno >= 0) saida.push('S');
      else if (preenchimento >= 0) saida.push('f');
      else saida.push('n');
    };

    saida.push('0 J 0 j 10 M [] 0 d');
    tracejadoAtual = '[] 0 d';
    for (const op of pagina.ops) {
      if (op[0] !== 'T') corrido.Despejar();
      switch (op[0]) {
        case 'T': {
          const [, x, y, texto, tamanho, f, c] = op;
          if (!texto) break;
          usadasLetras.add(f);
          corrido.Juntar(x, H - y, letras[f], `Z${f}`, tamanho, c, texto);
          break;
        }
        case 'V': {
          const [, x, y, texto, tamanho, f, c] = op;
          if (!texto) break;
          usadasLetras.add(f);
          // Um quarto de volta no sentido dos ponteiros do relógio: o texto desce pela página.
          const t = letras[f].Texto(texto);
          saida.push(`BT /Z${f} ${n(tamanho)} Tf ${cinza(c)} g 0 -1 1 0 ${n(x)} ${n(H - y)} Tm <${t.hex}> Tj ET`);
          break;
        }
        case 'L': {
          const [, x1, y1, x2, y2, e, c] = op;
          if (c < 0) break;
          tracejado(0, 0);
          espessura(e);
          saida.push(`${cinza(c)} G ${n(x1)} ${n(H - y1)} m ${n(x2)} ${n(H - y2)} l S`);
          break;
        }
        case 'R': {
          const [, x, y, w, h, e, contorno, preenchimento] = op;
          tracejado(0, 0);
          saida.push(`${n(x)} ${n(H - y - h)} ${n(w)} ${n(h)} re`);
          pintar(e, contorno, preenchimento);
          break;
        }
        case 'P': {
          const [, pontos, e, contorno, preenchimento] = op;
          if (pontos.length < 4) break;
          tracejado(0, 0);
          const partes = [`${n(pontos[0])} ${n(H - pontos[1])} m`];
          for (let i = 2; i + 1 < pontos.length; i += 2) partes.push(`${n(pontos[i])} ${n(H - pontos[i + 1])} l`);
          partes.push('h');
          saida.push(partes.join(' '));
          pintar(e, contorno, preenchimento);
          break;
        }
        case 'C': {
          const [, x1, y1, x2, y2, r, e, c, traco, intervalo] = op;
          if (c < 0) break;
          tracejado(traco, intervalo);
          saida.push(caminhoCapsula(x1, H - y1, x2, H - y2, r));
          pintar(e, c, -1);
          break;
        }
        case 'I': {
          const [, x, y, w, h, nome] = op;
          if (!(nome in imagens)) break;
          usadasImagens.add(nome);
          saida.push(`q ${n(w)} 0 0 ${n(h)} ${n(x)} ${n(H - y - h)} cm /${imagens[nome].chave} Do Q`);
          break;
        }
        case 'F': {
          const [, x, y, w, h, r, g, b] = op;
          saida.push(`${cinza(r)} ${cinza(g)} ${cinza(b)} rg ${n(x)} ${n(H - y - h)} ${n(w)} ${n(h)} re f`);
          break;
        }
        default:
          break;
      }
    }
    corrido.Despejar();
    return { texto: saida.join('\n'), usadasLetras, usadasImagens };
  }

  // O pdf-lib e o fontkit (1,3 MB de JavaScript) só se carregam quando fazem falta, para a página abrir depressa.
  function CarregarBibliotecas() {
    return Promise.all([
      raiz.PDFLib || Zelta.CarregarScript('vendor/pdf-lib.min.js'),
      raiz.fontkit || Zelta.CarregarScript('vendor/fontkit.umd.min.js'),
    ]);
  }
  Zelta.CarregarBibliotecasPdf = CarregarBibliotecas;

  // Cede o fio de vez em quando, para a página não parar enquanto o PDF se compõe.
  const Ceder = () => new Promise((r) => setTimeout(r, 0));

  // O PDF das páginas. recursos: { letra(i) → Promise<Uint8Array>, imagem(nome) → Promise<Uint8Array> };
  // info: { titulo, autor, criador }; progresso(feitas, total) opcional.
  async function FazerPdf(paginas, recursos, info, progresso) {
    await CarregarBibliotecas();
    const { PDFDocument, PDFName } = raiz.PDFLib;
    const doc = await PDFDocument.create();
    doc.registerFontkit(raiz.fontkit);
    const precisa = RecursosDasPaginas(paginas);
    const letras = {};
    for (const f of precisa.letras) {
      const bytes = await recursos.letra(f);
      // As letras TrueType vão em subconjunto (as do Liberation e do Andika têm centenas de KB); o subconjunto
      // de uma letra CFF (.otf) que o fontkit escreve não se lê no poppler, e o OpenDyslexic, com 40 KB, vai
      // inteiro. O nome de um subconjunto leva à frente seis maiúsculas e «+», como os leitores de PDF esperam.
      const base = NomesLetras[f].replace(/\.\w+$/, '');
      const subconjunto = !NomesLetras[f].endsWith('.otf');
      const nome = subconjunto ? `ZELTA${String.fromCharCode(65 + f)}+${base}` : base;
      letras[f] = new TLetraPdf(await doc.embedFont(bytes, { subset: subconjunto, customName: nome }), `Z${f}`);
    }
    const imagens = {};
    for (const nome of precisa.imagens) {
      try {
        const bytes = await recursos.imagem(nome);
        imagens[nome] = { ref: (await doc.embedPng(bytes)).ref, chave: `Im${Object.keys(imagens).length}` };
      } catch (e) {
        // Sem a imagem, a página sai sem ela: o resto do livro vale mais do que o selo.
      }
    }

    const { context } = doc;
    let ultimaCedencia = performance.now();
    for (let i = 0; i < paginas.length; i++) {
      const p = paginas[i];
      const pagina = doc.addPage([p.largura, p.altura]);
      const c = ConteudoDaPagina(p, letras, imagens);
      const ref = context.register(context.flateStream(c.texto));
      pagina.node.addContentStream(ref);
      // A capa para impressão: a página é a capa aberta com a sangria; o corte (TrimBox) fica a sangria para
      // dentro, e a sangria (BleedBox) é a página inteira, como no PDF da capa do programa.
      if (p.sangria > 0) {
        pagina.setBleedBox(0, 0, p.largura, p.altura);
        pagina.setTrimBox(p.sangria, p.sangria, p.largura - 2 * p.sangria, p.altura - 2 * p.sangria);
      }
      for (const f of c.usadasLetras) pagina.node.setFontDictionary(PDFName.of(`Z${f}`), letras[f].FFonte.ref);
      for (const nome of c.usadasImagens) pagina.node.setXObject(PDFName.of(imagens[nome].chave), imagens[nome].ref);
      if (performance.now() - ultimaCedencia > 40) {
        if (progresso) progresso(i + 1, paginas.length);
        await Ceder();
        ultimaCedencia = performance.now();
      }
    }
    if (progresso) progresso(paginas.length, paginas.length);

    if (info.titulo) doc.setTitle(info.titulo, { showInWindowTitleBar: true });
    if (info.autor) doc.setAuthor(info.autor);
    // O livro de um autor não nomeia o programa em lado nenhum, nem no Creator/Producer do PDF.
    const criador = info.autor || info.criador || 'ZELTA';
    doc.setCreator(criador);
    doc.setProducer(criador);
    doc.setLanguage('pt-PT');
    doc.setCreationDate(new Date());
    doc.setModificationDate(new Date());
    return doc.save({ useObjectStreams: true, objectsPerTick: 200 });
  }

  Zelta.NomesLetras = NomesLetras;
  Zelta.RecursosDasPaginas = RecursosDasPaginas;
  Zelta.FazerPdf = FazerPdf;
})(typeof self !== 'undefined' ? self : globalThis);
