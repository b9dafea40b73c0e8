// A página no Chromium do Debian (headless, conduzido pelo playwright-core, sem descarregar nenhum navegador),
// aberta de uma pasta como um utilizador a abre: faz livros, descarrega-os e confere o PDF com o poppler.
// Corre com o motor do site quando ele lá está; sem ele (ou com ZELTA_MOTOR_ENSAIO=1), com o de ensaio.
// Os tempos saem na saída; as capturas ficam em build/web/capturas.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { execFileSync, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import zlib from 'node:zlib';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const raiz = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const web = path.join(raiz, 'build/web');
const { chromium } = createRequire(path.join(web, 'node_modules/'))('playwright-core');
const site = path.join(web, 'site');
const capturas = path.join(web, 'capturas');
const temp = fs.mkdtempSync(path.join(web, 'teste-'));
const ensaio = process.env.ZELTA_MOTOR_ENSAIO === '1' || !fs.existsSync(path.join(site, 'motor/zelta-motor.js'));
const endereco = pathToFileURL(path.join(site, 'index.html')).href + (ensaio ? '?motor=falso' : '');

// O motor de ensaio não traz as letras nem o selo: dão-se à página os ficheiros do sistema que o motor embute
// (cmake/Recursos.cmake), pelo nome do recurso.
function RecursosDeEnsaio() {
  const cmake = fs.readFileSync(path.join(raiz, 'cmake/Recursos.cmake'), 'utf8');
  const ficheiros = [...cmake.matchAll(/\/usr\/share\/fonts\/\S+?\.(?:ttf|otf)/g)].map((m) => m[0]);
  ficheiros.push(path.join(raiz, 'data/CC_BY_NC_ND.png'));
  const recursos = Object.fromEntries(
    ficheiros.map((f) => [path.basename(f).replace(/\.\w+$/, ''), fs.readFileSync(f).toString('base64')])
  );
  return `self.ZeltaRecursosDeEnsaio = ${JSON.stringify(recursos)};`;
}

async function NovoContexto(opcoes) {
  const contexto = await navegador.newContext(opcoes);
  if (ensaio) await contexto.addInitScript({ content: RecursosDeEnsaio() });
  return contexto;
}

let navegador;
let pagina;
const tempos = {};

function poppler(programa, ...args) {
  return execFileSync(programa, args, { encoding: 'utf8' });
}

// Confere um PDF com o poppler: as páginas, as letras todas embutidas e o texto que se extrai.
function ConferirPdf(ficheiro, { paginas, textos, tamanho }) {
  const info = poppler('pdfinfo', ficheiro);
  assert.match(info, new RegExp(`^Pages:\\s+${paginas}$`, 'm'));
  if (tamanho) assert.match(info, new RegExp(`^Page size:\\s+${tamanho}`, 'm'));
  const letras = poppler('pdffonts', ficheiro).trim().split('\n').slice(2);
  assert.ok(letras.length > 0, 'o PDF não tem letras');
  for (const l of letras)
    assert.match(l, /\s(yes|sim)\s+(yes|no)\s+(yes|no)\s+\d+\s+\d+\s*$/, `letra não embutida: ${l}`);
  // As TrueType vão em subconjunto.
  for (const l of letras.filter((l) => l.includes('TrueType')))
    assert.match(l.split(/\s+/)[0], /^[A-Z]{6}\+/, `letra não está em subconjunto: ${l}`);
  const texto = poppler('pdftotext', '-layout', ficheiro, '-');
  for (const t of textos) assert.ok(texto.includes(t), `o PDF não tem «${t}»`);
}

async function Descarregar(botao, destino) {
  const [d] = await Promise.all([pagina.waitForEvent('download'), pagina.click(botao)]);
  await d.saveAs(destino);
  return destino;
}

// Faz o livro com as opções já escolhidas e devolve o tempo até ao PDF descarregado.
async function FazerEDescarregar(nome) {
  const inicio = Date.now();
  await pagina.click('#fazer');
  await pagina.waitForFunction(
    () =>
      !document.querySelector('#descarregar-pdf').disabled ||
      /Nenhum|falhou/.test(document.querySelector('#estado').textContent),
    null,
    { timeout: 120000 }
  );
  const pdf = await Descarregar('#descarregar-pdf', path.join(temp, `${nome}.pdf`));
  return { pdf, ms: Date.now() - inicio };
}

async function Escolher(opcoes) {
  for (const [id, valor] of Object.entries(opcoes)) {
    const el = pagina.locator(`#${id}`);
    const tipo = await el.evaluate((e) => e.tagName + (e.type || ''));
    if (tipo.startsWith('SELECT')) await el.selectOption(String(valor));
    else if (tipo === 'INPUTcheckbox') await el.setChecked(!!valor);
    else await el.fill(String(valor));
  }
  // A análise e a pré-visualização correm 250 ms depois da última mudança.
  await pagina.waitForTimeout(400);
  await pagina.waitForFunction(
    () => !document.querySelector('#fazer').disabled || document.querySelector('#mensagem').textContent !== ''
  );
}

before(async () => {
  fs.mkdirSync(capturas, { recursive: true });
  navegador = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox'] });
  const contexto = await NovoContexto({ viewport: { width: 1366, height: 768 }, acceptDownloads: true });
  pagina = await contexto.newPage();
  pagina.on('pageerror', (e) => console.log(`erro na página: ${e.message}`));
  const inicio = Date.now();
  await pagina.goto(endereco);
  await pagina.waitForSelector('body[data-pronta]', { timeout: 30000 });
  tempos['página pronta'] = Date.now() - inicio;
  await pagina.waitForSelector('body[data-previa]', { timeout: 30000 });
  tempos['primeira pré-visualização'] = Date.now() - inicio;
});

after(async () => {
  await navegador?.close();
  fs.rmSync(temp, { recursive: true, force: true });
  console.log(`motor: ${ensaio ? 'de ensaio' : 'do site (WASM)'}`);
  for (const [k, v] of Object.entries(tempos)) console.log(`tempo: ${k}: ${(v / 1000).toFixed(2)} s`);
});

test('a página abre de uma pasta com as opções do motor e a pré-visualização', async () => {
  assert.ok((await pagina.locator('#o-livro option').count()) >= 2);
  assert.equal(await pagina.locator('#o-puzzles').inputValue(), '30');
  assert.match(await pagina.locator('#estado').textContent(), /\S/);
  // A pré-visualização é a primeira página de puzzle, desenhada no canvas.
  assert.match(await pagina.locator('#vista-pagina').textContent(), /Página \d+/);
  assert.equal(await pagina.locator('#mensagem').textContent(), '');
  assert.ok((await pagina.locator('#vista').evaluate((c) => c.width)) > 100);
  // Cada controlo do formulário tem o seu rótulo.
  const semRotulo = await pagina.evaluate(() =>
    [...document.querySelectorAll('#opcoes input, #opcoes select, #opcoes textarea')]
      .filter((e) => !e.labels || e.labels.length === 0)
      .map((e) => e.id)
  );
  assert.deepEqual(semRotulo, []);
  await pagina.screenshot({ path: path.join(capturas, 'computador.png') });
});

// Uma página com todas as operações de desenho, de todos os tipos, em sítios que não se confundem.
const PaginaTodas = {
  largura: 300,
  altura: 240,
  ops: [
    ['T', 10, 225, 'Andika', 16, 2, 0],
    ['T', 100, 225, 'Dislexia', 16, 4, 0],
    ['T', 210, 225, 'Negro', 16, 5, 0],
    ['F', 0, 0, 300, 40, 30, 90, 160],
    ['T', 10, 30, 'Título ÇÃ', 18, 1, 255],
    ['R', 10, 50, 80, 60, 2, 0, 200],
    ['L', 100, 50, 200, 110, 3, 0],
    ['P', [220, 50, 290, 50, 255, 110], 1, 0, 128],
    ['C', 20, 140, 120, 140, 12, 1.5, 0, 0, 0],
    ['C', 150, 130, 250, 180, 12, 1.5, 0, 4, 3],
    ['V', 280, 60, 'LOMBADA', 12, 0, 0],
    ['T', 130, 190, 'G', 14, 0, 0],
    ['T', 145, 190, 'A', 14, 0, 0],
    ['T', 160, 190, 'T', 14, 0, 0],
    ['T', 175, 190, 'O', 14, 0, 0],
    ['I', 10, 160, 88, 31, 'CC_BY_NC_ND'],
  ],
};

test('o PDF e a pré-visualização desenham as mesmas operações no mesmo sítio', async () => {
  const base64 = await pagina.evaluate(async (p) => {
    const pdf = await Zelta.FazerPdf([p], { letra: Zelta.BytesLetra, imagem: Zelta.BytesImagem }, { titulo: 'Ensaio' });
    let b = '';
    for (const x of pdf) b += String.fromCharCode(x);
    return btoa(b);
  }, PaginaTodas);
  const pdf = path.join(temp, 'todas.pdf');
  fs.writeFileSync(pdf, Buffer.from(base64, 'base64'));
  // O poppler desenha com uma letra de substituição a que não consegue ler, e só o diz no stderr.
  const desenho = spawnSync('pdftoppm', ['-r', '72', '-png', '-singlefile', pdf, path.join(temp, 'todas')], {
    encoding: 'utf8',
  });
  assert.equal(desenho.status, 0);
  assert.doesNotMatch(desenho.stderr, /Error/);
  assert.match(poppler('pdftotext', pdf, '-'), /Título ÇÃ[\s\S]*G\s*A\s*T\s*O[\s\S]*Andika[\s\S]*Dislexia[\s\S]*Negro/);
  // As cinco letras usadas, todas embutidas (e desenhadas: a comparação de baixo vê uma que falte).
  const letras = poppler('pdffonts', pdf).trim().split('\n').slice(2);
  assert.equal(letras.length, 5);
  for (const l of letras) assert.match(l, /\syes\s+(yes|no)\s+yes\s+\d+\s+\d+\s*$/, `letra não embutida: ${l}`);
  const png = fs.readFileSync(path.join(temp, 'todas.png')).toString('base64');
  // Em blocos de 10 × 10 px, a média do cinzento do PDF (pelo poppler) e a do canvas: o texto desenha-se com
  // outro rasterizador (e o tracejado começa noutra fase), mas uma forma fora do sítio, virada ou em falta muda
  // um bloco inteiro.
  const pior = await pagina.evaluate(
    async ({ p, png }) => {
      await Promise.all(Zelta.RecursosDasPaginas([p]).letras.map((f) => Zelta.LetraNoCanvas(f)));
      const imagens = await Zelta.ImagensNoCanvas(['CC_BY_NC_ND']);
      const vista = document.createElement('canvas');
      Zelta.DesenharPagina(vista, p, p.largura, imagens);
      const img = new Image();
      img.src = `data:image/png;base64,${png}`;
      await img.decode();
      const outra = document.createElement('canvas');
      outra.width = p.largura;
      outra.height = p.altura;
      outra.getContext('2d').drawImage(img, 0, 0);
      const a = vista.getContext('2d').getImageData(0, 0, p.largura, p.altura).data;
      const b = outra.getContext('2d').getImageData(0, 0, p.largura, p.altura).data;
      let pior = 0;
      for (let by = 0; by < p.altura; by += 10)
        for (let bx = 0; bx < p.largura; bx += 10) {
          let d = 0;
          for (let y = by; y < by + 10; y++)
            for (let x = bx; x < bx + 10; x++) {
              const i = (y * p.largura + x) * 4;
              d += (a[i] + a[i + 1] + a[i + 2] - b[i] - b[i + 1] - b[i + 2]) / 3;
            }
          pior = Math.max(pior, Math.abs(d / 100));
        }
      return pior;
    },
    { p: PaginaTodas, png }
  );
  assert.ok(pior < 40, `um bloco difere ${pior.toFixed(1)} em 255`);
});

test('o livro por omissão sai em PDF com as letras embutidas e o texto que se extrai, e em JSON', async () => {
  await Escolher({ 'o-titulo': 'Bichos da Quinta' });
  const { pdf, ms } = await FazerEDescarregar('omissao');
  tempos['livro de 30 puzzles, descarregado'] = ms;
  const paginas = await pagina.evaluate(() => window.ZeltaUltimoLivro.paginas);
  const json = JSON.parse(
    fs.readFileSync(await Descarregar('#descarregar-json', path.join(temp, 'omissao.json')), 'utf8')
  );
  assert.equal(json.puzzles.length, 30);
  // A pré-visualização mostrava este livro: a grelha da sua página de puzzle é a do primeiro puzzle do JSON, e o
  // livro descarregado é o que ela fez.
  const grelha = await pagina.evaluate(() => {
    const linhas = new Map();
    for (const op of window.ZeltaPaginaDaPrevia.ops)
      if (op[0] === 'T' && /^\p{L}$/u.test(op[3])) {
        const y = Math.round(op[2]);
        linhas.set(y, [...(linhas.get(y) || []), [op[1], op[3]]]);
      }
    return [...linhas.entries()]
      .sort((a, b) => a[0] - b[0])
      .map(([, l]) =>
        l
          .sort((a, b) => a[0] - b[0])
          .map((c) => c[1])
          .join('')
      );
  });
  assert.deepEqual(grelha, json.puzzles[0].grelha);
  assert.equal(await pagina.evaluate(() => window.ZeltaUltimoLivro.daPrevia), true);
  const palavra = json.puzzles[0].palavras[0].texto;
  ConferirPdf(pdf, { paginas, textos: ['Bichos da Quinta', palavra] });
});

test('um livro JSON aberto imprime-se outra vez noutro formato; um que não serve recusa-se com a frase do motor', async () => {
  await pagina.setInputFiles('#abrir-livro', path.join(temp, 'omissao.json'));
  await pagina.waitForSelector('#livro-aberto:not([hidden])');
  await Escolher({ 'o-formato': 'a5' });
  const { pdf } = await FazerEDescarregar('reimpresso');
  const paginas = await pagina.evaluate(() => window.ZeltaUltimoLivro.paginas);
  ConferirPdf(pdf, { paginas, textos: ['Bichos da Quinta'], tamanho: '419\\.5\\d* x 595\\.2' });
  await pagina.click('#fechar-livro');

  const estragado = path.join(temp, 'estragado.json');
  fs.writeFileSync(estragado, JSON.stringify({ versao: 99, puzzles: [] }));
  await pagina.setInputFiles('#abrir-livro', estragado);
  await pagina.waitForFunction(() => document.querySelector('#mensagem').textContent !== '');
  assert.equal(await pagina.locator('#livro-aberto').isHidden(), true);
  await Escolher({ 'o-formato': 'a4' });
});

test('opções que não dão livro: a frase do motor e nada para fazer', async () => {
  await Escolher({ 'o-puzzles': 0 });
  assert.notEqual((await pagina.locator('#mensagem').textContent()).trim(), '');
  assert.equal(await pagina.locator('#fazer').isDisabled(), true);
  await Escolher({ 'o-puzzles': 30 });
  assert.equal(await pagina.locator('#fazer').isDisabled(), false);
});

test('as palavras próprias, escritas ou de um ficheiro de tema do disco, fazem o livro', async () => {
  await pagina.selectOption('#o-livro', '__propria');
  await pagina.waitForSelector('#propria:not([hidden])');
  const tema = path.join(temp, 'tema.txt');
  // Em Windows-1252, como muitos ficheiros de tema feitos no Windows.
  fs.writeFileSync(
    tema,
    Buffer.from(
      '# Tema: Pomar\nMA\xc7\xc3\nPERA\nLARANJA\nAMEIXA\nCEREJA\nP\xcaSSEGO\nLIM\xc3O\nFIGO\nBANANA\nMEL\xc3O\nGOIABA\nAMORA\nMORANGO\n1234\n',
      'latin1'
    )
  );
  await pagina.setInputFiles('#ficheiro-tema', tema);
  await pagina.waitForFunction(() => document.querySelector('#o-palavrasProprias').value !== '');
  const palavras = await pagina.locator('#o-palavrasProprias').inputValue();
  assert.match(palavras, /MAÇÃ/);
  assert.match(palavras, /PÊSSEGO/);
  assert.doesNotMatch(palavras, /1234/);
  assert.match(await pagina.locator('#ficheiro-resultado').textContent(), /1234/);
  await Escolher({ 'o-puzzles': 2 });
  assert.equal(await pagina.locator('#fazer').isDisabled(), false, await pagina.locator('#mensagem').textContent());
  const { pdf } = await FazerEDescarregar('proprias');
  assert.match(poppler('pdftotext', pdf, '-'), /PÊSSEGO|LARANJA|AMEIXA/);
  await pagina.selectOption('#o-livro', { index: 0 });
});

test('cancelar para o livro e a página continua a fazer livros', async () => {
  await Escolher({ 'o-livro': 'Dicionário', 'o-puzzles': 500 });
  await pagina.click('#fazer');
  // O motor diz o progresso a meio da sua corrida, e a página mostra-o sem parar.
  await pagina.waitForFunction(() =>
    /A gerar os puzzles: \d+ de 500|A compor/.test(document.querySelector('#estado').textContent)
  );
  await pagina.click('#cancelar');
  await pagina.waitForFunction(() => /Cancelado/.test(document.querySelector('#estado').textContent));
  assert.equal(await pagina.locator('#descarregar-pdf').isDisabled(), true);
  await pagina.waitForFunction(() => !document.querySelector('#fazer').disabled);
  await Escolher({ 'o-puzzles': 2 });
  const { pdf } = await FazerEDescarregar('depois');
  assert.ok(fs.statSync(pdf).size > 1000);
});

test('um livro de 100 puzzles de 20 × 20', { skip: ensaio && 'só com o motor do site' }, async () => {
  await pagina.selectOption('#o-livro', { index: 0 });
  await Escolher({ 'o-tamanho': 20, 'o-puzzles': 100 });
  const { pdf, ms } = await FazerEDescarregar('grande');
  tempos['livro de 100 puzzles de 20 × 20, descarregado'] = ms;
  ConferirPdf(pdf, { paginas: await pagina.evaluate(() => window.ZeltaUltimoLivro.paginas), textos: [] });
});

// As páginas de um PDF desenhadas pelo poppler a 60 dpi, em cinzento: [{ largura, altura, px }].
function Desenhar(pdf) {
  const prefixo = path.join(temp, path.basename(pdf, '.pdf'));
  execFileSync('pdftoppm', ['-r', '60', '-gray', pdf, prefixo]);
  return fs
    .readdirSync(temp)
    .filter((f) => f.startsWith(`${path.basename(prefixo)}-`) && f.endsWith('.pgm'))
    .sort()
    .map((f) => {
      const b = fs.readFileSync(path.join(temp, f));
      // P5, largura, altura, 255, e um só espaço antes dos bytes.
      const m = b.toString('latin1', 0, 40).match(/^P5\s+(\d+)\s+(\d+)\s+255\s/);
      return { largura: Number(m[1]), altura: Number(m[2]), px: b.subarray(m[0].length) };
    });
}

// Duas páginas lado a lado num PNG cinzento de 8 bits.
function GravarLadoALado(a, b, destino) {
  const largura = a.largura + 10 + b.largura;
  const altura = Math.max(a.altura, b.altura);
  const linhas = Buffer.alloc((largura + 1) * altura, 128);
  for (let y = 0; y < altura; y++) {
    linhas[y * (largura + 1)] = 0;
    if (y < a.altura) a.px.copy(linhas, y * (largura + 1) + 1, y * a.largura, (y + 1) * a.largura);
    if (y < b.altura) b.px.copy(linhas, y * (largura + 1) + 1 + a.largura + 10, y * b.largura, (y + 1) * b.largura);
  }
  const bloco = (tipo, dados) => {
    const t = Buffer.concat([Buffer.from(tipo, 'latin1'), dados]);
    const n = Buffer.alloc(4);
    n.writeUInt32BE(dados.length);
    const crc = Buffer.alloc(4);
    crc.writeUInt32BE(zlib.crc32(t));
    return Buffer.concat([n, t, crc]);
  };
  const cabecalho = Buffer.alloc(13);
  cabecalho.writeUInt32BE(largura, 0);
  cabecalho.writeUInt32BE(altura, 4);
  cabecalho[8] = 8; // bits por píxel, cinzento (tipo 0)
  fs.writeFileSync(
    destino,
    Buffer.concat([
      Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
      bloco('IHDR', cabecalho),
      bloco('IDAT', zlib.deflateSync(linhas)),
      bloco('IEND', Buffer.alloc(0)),
    ])
  );
}

// Os mesmos livros feitos na página e pelo zelta-livro nativo (mesma semente e opções), página a página: a parte
// dos píxeis que diferem mais do que LIMIAR_CINZA. O PDF da página desenha as letras com outro programa (pdf-lib
// em vez do cairo) e as posições saem arredondadas de outra maneira: a 60 dpi, isso só muda a orla anti-aliased
// das letras e dos traços em poucos níveis de cinzento; uma letra trocada, uma linha ou uma página fora do sítio
// mudam píxeis de fundo para tinta, em centenas de níveis. Com 96, as mesmas páginas diferem em 0,3 a 0,7 % dos
// píxeis e uma página de outro puzzle em 4 % ou mais: 1 % deixa folga sem deixar passar uma grelha diferente.
const LIMIAR_CINZA = 96;
const MAXIMO_DIFERENTES = 0.01;
const nativo = process.env.ZELTA_LIVRO_NATIVO;

test(
  'os livros da página são os do zelta-livro nativo, página a página',
  { skip: (ensaio || !nativo) && 'só com o motor do site e o zelta-livro nativo' },
  async () => {
    const temas = fs.mkdtempSync(path.join(temp, 'temas-'));
    const livros = [
      { nome: 'omissao', opcoes: {}, argumentos: [] },
      {
        nome: '6x9-letra-grande',
        opcoes: { 'o-formato': '6x9', 'o-letra-grande': true, 'o-tamanho': 10, 'o-puzzles': 10 },
        argumentos: ['--formato', '6x9', '--letra-grande', '--tamanho', '10', '--puzzles', '10'],
      },
    ];
    for (const livro of livros) {
      // Uma página acabada de abrir: só as opções deste livro se dão.
      await pagina.reload();
      await pagina.waitForSelector('body[data-previa]', { timeout: 30000 });
      await Escolher(Object.assign({ 'o-semente': 4242 }, livro.opcoes));
      assert.equal(await pagina.locator('#fazer').isDisabled(), false, await pagina.locator('#mensagem').textContent());
      const { pdf } = await FazerEDescarregar(`web-${livro.nome}`);
      fs.copyFileSync(pdf, path.join(capturas, `web-${livro.nome}.pdf`));
      const pdfNativo = path.join(capturas, `nativo-${livro.nome}.pdf`);
      execFileSync(nativo, [...livro.argumentos, '--semente', '4242', '--temas', temas, '--saida', pdfNativo]);
      const web = Desenhar(pdf);
      const nat = Desenhar(pdfNativo);
      assert.equal(web.length, nat.length, `${livro.nome}: ${web.length} páginas na web, ${nat.length} no nativo`);
      const partes = web.map((w, i) => {
        const n = nat[i];
        assert.deepEqual([w.largura, w.altura], [n.largura, n.altura], `${livro.nome}, página ${i + 1}`);
        let diferentes = 0;
        for (let k = 0; k < w.px.length; k++) if (Math.abs(w.px[k] - n.px[k]) > LIMIAR_CINZA) diferentes++;
        return diferentes / w.px.length;
      });
      console.log(
        `diferença web/nativo: ${livro.nome}: ${partes.map((p, i) => `${i + 1}: ${(p * 100).toFixed(2)} %`).join(', ')}`
      );
      for (const [i, p] of partes.entries())
        assert.ok(
          p <= MAXIMO_DIFERENTES,
          `${livro.nome}, página ${i + 1}: ${(p * 100).toFixed(2)} % dos píxeis diferem`
        );
      if (livro.nome === 'omissao') {
        // O primeiro puzzle (página 4) e uma página de soluções, lado a lado (a da página à esquerda).
        GravarLadoALado(web[3], nat[3], path.join(capturas, 'lado-a-lado-puzzle.png'));
        GravarLadoALado(web.at(-2), nat.at(-2), path.join(capturas, 'lado-a-lado-solucoes.png'));
      }
    }
  }
);

// A diferença entre duas páginas desenhadas, como na comparação dos livros.
function PixeisDiferentes(a, b) {
  let diferentes = 0;
  for (let k = 0; k < a.px.length; k++) if (Math.abs(a.px[k] - b.px[k]) > LIMIAR_CINZA) diferentes++;
  return diferentes / a.px.length;
}

test(
  'a capa para impressão da página é a do zelta-livro nativo, com o corte e a sangria',
  { skip: (ensaio || !nativo) && 'só com o motor do site e o zelta-livro nativo' },
  async () => {
    await pagina.reload();
    await pagina.waitForSelector('body[data-previa]', { timeout: 30000 });
    const titulo = 'Sopa do Mar';
    const sinopse = 'Trinta puzzles sobre o mar, os barcos e os peixes, para levar na mala.';
    await Escolher({
      'o-semente': 4242,
      'o-titulo': titulo,
      'o-autor': 'Ana Lopes',
      'o-cor': 'azul',
      'o-sinopse': sinopse,
      capa: true,
      papel: 'creme',
    });
    assert.equal(await pagina.locator('#fazer').isDisabled(), false, await pagina.locator('#mensagem').textContent());
    await FazerEDescarregar('web-livro-capa');
    await pagina.waitForFunction(() => !document.querySelector('#descarregar-capa').disabled);
    const capa = await Descarregar('#descarregar-capa', path.join(temp, 'web-capa.pdf'));
    fs.copyFileSync(capa, path.join(capturas, 'web-capa.pdf'));
    const temas = fs.mkdtempSync(path.join(temp, 'temas-'));
    const capaNativa = path.join(capturas, 'nativo-capa.pdf');
    execFileSync(nativo, [
      ...['--semente', '4242', '--titulo', titulo, '--autor', 'Ana Lopes', '--cor', 'azul', '--sinopse', sinopse],
      ...['--papel', 'creme', '--temas', temas, '--saida', path.join(temp, 'nativo-livro-capa.pdf')],
      ...['--capa', capaNativa],
    ]);
    const tamanho = poppler('pdfinfo', capaNativa).match(/^Page size:\s+([\d.]+ x [\d.]+) pts/m)[1];
    ConferirPdf(capa, { paginas: 1, textos: [titulo, 'Trinta puzzles sobre o mar'], tamanho });
    // O corte (TrimBox) a 1/8 pol. (9 pt) para dentro da página, a sangria (BleedBox) a página inteira.
    const caixas = poppler('pdfinfo', '-box', capa);
    const [largura, altura] = tamanho.split(' x ').map(Number);
    const caixa = (nome) =>
      caixas
        .match(new RegExp(`^${nome}:\\s+(.*)$`, 'm'))[1]
        .trim()
        .split(/\s+/)
        .map(Number);
    const perto = (a, b) => a.every((v, i) => Math.abs(v - b[i]) < 0.01);
    assert.ok(perto(caixa('TrimBox'), [9, 9, largura - 9, altura - 9]), caixas);
    assert.ok(perto(caixa('BleedBox'), [0, 0, largura, altura]), caixas);
    const [w] = Desenhar(capa);
    const [n] = Desenhar(capaNativa);
    assert.deepEqual([w.largura, w.altura], [n.largura, n.altura]);
    const diferenca = PixeisDiferentes(w, n);
    console.log(`diferença web/nativo: capa: ${(diferenca * 100).toFixed(2)} %`);
    GravarLadoALado(w, n, path.join(capturas, 'lado-a-lado-capa.png'));
    assert.ok(diferenca <= MAXIMO_DIFERENTES, `capa: ${(diferenca * 100).toFixed(2)} % dos píxeis diferem`);

    // Com um ISBN, o código de barras no verso: as barras a 300 dpi como as do programa, e o zbarimg lê-o.
    await Escolher({ 'o-isbn': '978-972-0-04858-5' });
    await FazerEDescarregar('web-livro-capa-isbn');
    await pagina.waitForFunction(() => !document.querySelector('#descarregar-capa').disabled);
    const capaIsbn = await Descarregar('#descarregar-capa', path.join(temp, 'web-capa-isbn.pdf'));
    fs.copyFileSync(capaIsbn, path.join(capturas, 'web-capa-isbn.pdf'));
    const capaIsbnNativa = path.join(capturas, 'nativo-capa-isbn.pdf');
    execFileSync(nativo, [
      ...['--semente', '4242', '--titulo', titulo, '--autor', 'Ana Lopes', '--cor', 'azul', '--sinopse', sinopse],
      ...['--isbn', '978-972-0-04858-5', '--papel', 'creme', '--temas', temas],
      ...['--saida', path.join(temp, 'nativo-livro-capa-isbn.pdf'), '--capa', capaIsbnNativa],
    ]);
    // O canto do código de barras (2 × 1,2 pol. a 1/4 pol. do corte e da dobra do verso, numa folha A4), a 300 dpi:
    // as barras comparam-se na faixa do meio, sem os algarismos, que a 300 dpi cada programa desenha à sua maneira.
    const x = Math.round((((210 / 25.4) * 72 + 9 - 162) * 300) / 72);
    const y = Math.round(((altura - 9 - 18 - 86.4) * 300) / 72);
    const recorte = (pdf, nome, dy, h) => {
      const prefixo = path.join(temp, nome);
      const janela = ['-x', x, '-y', y + dy, '-W', 600, '-H', h].map(String);
      execFileSync('pdftoppm', ['-r', '300', '-gray', ...janela, '-singlefile', pdf, prefixo]);
      const b = fs.readFileSync(`${prefixo}.pgm`);
      const m = b.toString('latin1', 0, 40).match(/^P5\s+(\d+)\s+(\d+)\s+255\s/);
      return { ficheiro: `${prefixo}.pgm`, largura: Number(m[1]), altura: Number(m[2]), px: b.subarray(m[0].length) };
    };
    const [bw, bn] = [recorte(capaIsbn, 'barras-web', 70, 220), recorte(capaIsbnNativa, 'barras-nativo', 70, 220)];
    const diferencaBarras = PixeisDiferentes(bw, bn);
    console.log(`diferença web/nativo: barras do código de barras a 300 dpi: ${(diferencaBarras * 100).toFixed(2)} %`);
    GravarLadoALado(bw, bn, path.join(capturas, 'lado-a-lado-codigo-de-barras.png'));
    assert.ok(diferencaBarras <= MAXIMO_DIFERENTES, `barras: ${(diferencaBarras * 100).toFixed(2)} %`);
    const inteiro = recorte(capaIsbn, 'codigo-web', 0, 360);
    assert.match(execFileSync('zbarimg', ['-q', inteiro.ficheiro], { encoding: 'utf8' }), /EAN-13:9789720048585/);
  }
);

test('num telefone (360 × 740) a página cabe na largura', async () => {
  const contexto = await NovoContexto({
    viewport: { width: 360, height: 740 },
    deviceScaleFactor: 2,
    isMobile: true,
    hasTouch: true,
  });
  const telefone = await contexto.newPage();
  await telefone.goto(endereco);
  await telefone.waitForSelector('body[data-pronta]', { timeout: 30000 });
  const largura = await telefone.evaluate(() => document.documentElement.scrollWidth);
  assert.ok(largura <= 360, `a página tem ${largura} px de largura`);
  await telefone.screenshot({ path: path.join(capturas, 'telefone.png') });
  await contexto.close();
});

test('de um servidor, a página fica guardada e abre sem rede', async () => {
  const http = await import('node:http');
  const tipos = {
    '.html': 'text/html',
    '.js': 'text/javascript',
    '.css': 'text/css',
    '.png': 'image/png',
  };
  const servidor = http.createServer((pedido, resposta) => {
    const caminho = path.join(site, decodeURIComponent(new URL(pedido.url, 'http://x').pathname));
    const ficheiro = caminho.endsWith('/') ? path.join(caminho, 'index.html') : caminho;
    if (!ficheiro.startsWith(site) || !fs.existsSync(ficheiro)) {
      resposta.writeHead(404).end();
      return;
    }
    resposta.writeHead(200, { 'Content-Type': tipos[path.extname(ficheiro)] || 'application/octet-stream' });
    fs.createReadStream(ficheiro).pipe(resposta);
  });
  await new Promise((r) => servidor.listen(0, '127.0.0.1', r));
  const contexto = await NovoContexto();
  try {
    const p = await contexto.newPage();
    const url = `http://127.0.0.1:${servidor.address().port}/index.html${ensaio ? '?motor=falso' : ''}`;
    await p.goto(url);
    await p.waitForSelector('body[data-pronta]', { timeout: 30000 });
    await p.evaluate(() => navigator.serviceWorker.ready);
    await contexto.setOffline(true);
    await p.reload();
    await p.waitForSelector('body[data-pronta]', { timeout: 30000 });
    assert.equal(await p.locator('#fazer').isDisabled(), false);
  } finally {
    await contexto.close();
    servidor.close();
  }
});
