// A página: as opções da janela num formulário, a análise e a pré-visualização enquanto se escolhe, o livro feito
// no trabalhador com progresso e «Cancelar», e o PDF e o JSON para descarregar. As regras, os limites e as frases
// são as do motor: a página só lhe passa as opções como o zelta-livro as recebe.
(function (raiz) {
  'use strict';
  const Zelta = raiz.Zelta;
  const doc = raiz.document;
  const $ = (id) => doc.getElementById(id);

  const LISTA_PROPRIA = '__propria';
  const ChavesTexto = [
    'titulo',
    'direcoes',
    'formato',
    'fonte',
    'lista',
    'grafica',
    'dificuldade',
    'forma',
    'autor',
    'editora',
    'isbn',
    'licenca',
    'cor',
    'sinopse',
  ];
  const ChavesNumero = ['tamanho', 'min-letras', 'max-letras', 'palavras', 'puzzles', 'secretas', 'ano'];
  const ChavesCaixa = ['acentos', 'encadernar', 'letra-grande', 'minusculas', 'ficha', 'indice'];
  // As opções de impressão de um livro reimpresso (as do --reimprimir).
  const ChavesImpressao = [
    'formato',
    'encadernar',
    'letra-grande',
    'fonte',
    'lista',
    'minusculas',
    'ficha',
    'grafica',
    'indice',
    'titulo',
    'autor',
    'editora',
    'isbn',
    'licenca',
    'ano',
    'cor',
    'sinopse',
  ];

  const Estado = {
    trabalhador: null,
    catalogo: null,
    semente: 0,
    aTrabalhar: false,
    cancelado: false,
    livro: null, // { resultado, paginas, pdf, nome }
    livroAberto: null, // { texto, nome }
    previa: { paginas: [], atual: 0 },
    mexidas: new Set(), // as opções que o utilizador mudou
    versaoPrevia: 0,
    // O livro da pré-visualização: o pedido (em texto) e a promessa do resultado do motor. «Fazer o livro» com o
    // mesmo pedido usa-o em vez de o fazer outra vez.
    livroDaPrevia: null,
    progressoDaPrevia: null,
    previaEmCurso: false,
    previaDeNovo: false,
  };

  // ---- o estado e as mensagens ----

  function DizerEstado(texto) {
    $('estado').textContent = texto;
  }
  function DizerMensagem(texto, erro) {
    const m = $('mensagem');
    m.textContent = texto || '';
    m.classList.toggle('erro', !!erro);
  }
  function DizerAvisos(avisos) {
    const ul = $('avisos');
    ul.replaceChildren(
      ...(avisos || []).map((a) => {
        const li = doc.createElement('li');
        li.textContent = a;
        return li;
      })
    );
  }
  function Progresso(valor, maximo, texto) {
    const p = $('progresso');
    p.hidden = false;
    p.max = maximo || 1;
    p.value = valor;
    if (texto) DizerEstado(texto);
  }

  function NovaSemente() {
    const u = new Uint32Array(1);
    raiz.crypto.getRandomValues(u);
    return (u[0] % 2000000000) + 1;
  }

  // ---- o formulário ↔ o pedido ----

  // O pedido leva só as opções que o utilizador mexeu, como a linha de comando leva só as que se dão: as
  // outras ficam à conta do motor, que as encolhe ao que a grelha, a lista própria ou o nível pedem (um máximo de
  // letras dado vale mais do que o nível, e recusa-se se a lista não o tiver).
  function Pedido() {
    const p = {};
    const livro = $('o-livro').value;
    if (livro === LISTA_PROPRIA) p.palavrasProprias = $('o-palavrasProprias').value;
    else if (livro) p.livro = livro;
    // Um campo desligado não conta (com mensagem escondida, o máximo de palavras).
    const mexida = (k) => Estado.mexidas.has(k) && !$(`o-${k}`).disabled;
    for (const k of ChavesTexto) {
      const v = $(`o-${k}`).value.trim();
      if (v !== '' && mexida(k)) p[k] = v;
    }
    for (const k of ChavesNumero) {
      const v = $(`o-${k}`).value.trim();
      if (v !== '' && mexida(k)) p[k] = Number(v);
    }
    for (const k of ChavesCaixa) if (mexida(k)) p[k] = $(`o-${k}`).checked;
    const tipo = $('tipo-mensagem').value;
    if (tipo === 'auto') p.mensagem = 'auto';
    else if (tipo === 'frase') p.mensagem = $('o-mensagem').value;
    const semente = $('o-semente').value.trim();
    p.semente = semente !== '' ? Number(semente) : Estado.semente;
    return p;
  }

  function Impressao() {
    const p = Pedido();
    const r = {};
    for (const k of ChavesImpressao) if (k in p) r[k] = p[k];
    return r;
  }

  // O limite de uma opção no catálogo, como { min, max }: o motor dá [mínimo, máximo], ou só o máximo (o
  // comprimento de um texto).
  function Limite(chave) {
    const l = (Estado.catalogo && Estado.catalogo.limites) || {};
    const v = l[chave];
    if (Array.isArray(v) && v.length === 2) return { min: v[0], max: v[1] };
    if (typeof v === 'number') return { max: v };
    return v && typeof v === 'object' ? v : null;
  }

  function PreencherCatalogo(cat) {
    Estado.catalogo = cat;
    const sel = $('o-livro');
    sel.replaceChildren();
    for (const g of cat.grupos || []) {
      const o = doc.createElement('option');
      o.value = g.nome;
      const palavras = (g.temas || []).reduce((s, t) => s + (t.palavras || 0), 0);
      o.textContent =
        g.temas && g.temas.length > 1
          ? `${g.nome} (${g.temas.length} temas)`
          : palavras
            ? `${g.nome} (${palavras} palavras)`
            : g.nome;
      sel.appendChild(o);
    }
    const propria = doc.createElement('option');
    propria.value = LISTA_PROPRIA;
    propria.textContent = 'Lista própria (as suas palavras)';
    sel.appendChild(propria);

    const tamanhos = (cat.limites && cat.limites.tamanhos) || [10, 12, 15, 20];
    const selTamanho = $('o-tamanho');
    selTamanho.replaceChildren(
      ...tamanhos.map((t) => {
        const o = doc.createElement('option');
        o.value = String(t);
        o.textContent = `${t} × ${t}`;
        return o;
      })
    );
    for (const k of ChavesNumero) {
      const l = Limite(k);
      if (l && k !== 'tamanho') {
        if (l.min !== undefined) $(`o-${k}`).min = l.min;
        if (l.max !== undefined) $(`o-${k}`).max = l.max;
      }
    }
    for (const k of ['titulo', 'autor']) {
      const l = Limite(k);
      if (l && l.max) $(`o-${k}`).maxLength = l.max;
    }

    const omissao = cat.omissao || {};
    for (const [k, v] of Object.entries(omissao)) {
      const el = $(`o-${k}`);
      if (!el || k === 'semente') continue;
      if (el.type === 'checkbox') el.checked = !!v;
      else if (k === 'ano' && !v) el.value = '';
      else if (k !== 'livro' || v) el.value = String(v);
    }
    if (omissao.mensagem === 'auto') $('tipo-mensagem').value = 'auto';
    else if (omissao.mensagem) {
      $('tipo-mensagem').value = 'frase';
      $('o-mensagem').value = omissao.mensagem;
    }
    MostrarCamposDependentes();
  }

  function MostrarCamposDependentes() {
    $('propria').hidden = $('o-livro').value !== LISTA_PROPRIA;
    $('campo-mensagem').hidden = $('tipo-mensagem').value !== 'frase';
    // Com mensagem, a grelha enche-se de palavras até sobrarem só as letras dela: o máximo não conta.
    $('o-palavras').disabled = $('tipo-mensagem').value !== '';
    const aberto = !!Estado.livroAberto;
    for (const el of $('opcoes').querySelectorAll(
      'fieldset:first-of-type input, fieldset:first-of-type select, fieldset:first-of-type textarea'
    )) {
      if (el.id !== 'o-titulo') el.disabled = aberto || (el.id === 'o-palavras' && $('tipo-mensagem').value !== '');
    }
  }

  // ---- o trabalhador ----

  async function NovoTrabalhador() {
    if (Estado.trabalhador) Estado.trabalhador.Terminar();
    Estado.trabalhador = new Zelta.TTrabalhador();
    return Estado.trabalhador.Pronto();
  }
  // As letras e o selo vêm do motor, pelo trabalhador que estiver ativo.
  Zelta.LerRecurso = (nome) => Estado.trabalhador.Pronto().then((t) => t.Pedir('recurso', { nome }));

  // ---- a análise e a pré-visualização ----

  let Temporizador = 0;
  function AoMudar(e) {
    const chave = e && e.target && e.target.id ? e.target.id.replace(/^o-/, '') : '';
    if (chave) Estado.mexidas.add(chave);
    MostrarCamposDependentes();
    // A semente fica a mesma (a sorteada ao abrir ou a escrita): a pré-visualização é o livro que se faz.
    clearTimeout(Temporizador);
    Temporizador = setTimeout(Atualizar, 250);
  }

  // manterEstado: depois de um livro feito ou cancelado, a frase do estado fica (diz o que aconteceu); a
  // pré-visualização e os avisos põem-se em dia.
  async function Atualizar(manterEstado) {
    if (!Estado.trabalhador) return null;
    // Com um livro a fazer-se, a análise das opções novas fica para o fim dele.
    if (Estado.aTrabalhar) {
      Estado.pendente = true;
      return null;
    }
    Estado.pendente = false;
    const versao = ++Estado.versaoPrevia;
    const t = Estado.trabalhador;
    try {
      if (Estado.livroAberto) {
        await Previa(versao, t, 'reimprimir', { livro: Estado.livroAberto.texto, impressao: Impressao() });
        return;
      }
      const pedido = Pedido();
      const a = await t.Pedir('analisar', { pedido });
      if (versao !== Estado.versaoPrevia) return;
      DizerAvisos(a.avisos);
      $('fazer').disabled = !a.podeGerar;
      if (!a.podeGerar) {
        DizerEstado('As opções não dão um livro.');
        DizerMensagem(a.motivo, true);
        Estado.previa = { paginas: [], atual: 0 };
        DesenharPrevia();
        return;
      }
      if (manterEstado !== true) {
        DizerMensagem('');
        DizerEstado(a.resumo);
      }
      // A página já responde; a pré-visualização chega depois (o que falta dela devolve-se a quem espera).
      return { previa: PreviaDoLivro(versao, t, pedido).catch(FalhaDoMotor) };
    } catch (erro) {
      FalhaDoMotor(erro);
    }
    return null;
  }

  function FalhaDoMotor(erro) {
    if (!erro.cancelado) DizerMensagem(`O motor falhou: ${erro.message}`, true);
  }

  // A pré-visualização de um livro novo é o próprio livro, feito com a semente escolhida (o motor faz 500 puzzles
  // em menos de um segundo). Uma só corrida de cada vez: um pedido que chega a meio fica para o fim dela, e só o
  // mais recente se faz.
  async function PreviaDoLivro(versao, t, pedido) {
    if (Estado.previaEmCurso) {
      Estado.previaDeNovo = true;
      return;
    }
    Estado.previaEmCurso = true;
    const chave = JSON.stringify(pedido);
    const livro = { chave, trabalhador: t, resultado: null };
    Estado.livroDaPrevia = livro;
    try {
      livro.pronto = Previa(versao, t, 'livro', { pedido }, (r) => (livro.resultado = r));
      await livro.pronto;
    } finally {
      Estado.previaEmCurso = false;
      if (Estado.previaDeNovo) {
        Estado.previaDeNovo = false;
        Atualizar();
      }
    }
  }

  // A pré-visualização: o livro com as mesmas opções e a mesma semente, até à primeira página de puzzle (que é
  // a que se mostra; as anteriores folheiam-se).
  async function Previa(versao, t, tipo, dados, aoResultado) {
    const paginas = [];
    const r = await t.Pedir(tipo, Object.assign({ previa: true }, dados), {
      pagina: (i, p) => (paginas[i] = p),
      // O progresso vai para a barra quando «Fazer o livro» espera por este livro.
      progresso: (feitos, total) => Estado.progressoDaPrevia && Estado.progressoDaPrevia(feitos, total),
    });
    if (aoResultado) aoResultado(r);
    if (versao !== Estado.versaoPrevia) return;
    if (r.fim !== 'gravado' && r.fim !== 'semPuzzles' && !r.paginas) {
      DizerMensagem(r.mensagem, true);
      return;
    }
    if (tipo === 'reimprimir')
      DizerEstado(
        `Livro aberto: ${Estado.livroAberto.nome}. «Fazer o livro» imprime-o outra vez com estas opções de impressão.`
      );
    Estado.previa = { paginas, atual: paginas.length - 1 };
    // A página mostrada, para os testes a compararem com o livro descarregado.
    raiz.ZeltaPaginaDaPrevia = paginas[paginas.length - 1];
    await DesenharPrevia();
  }

  async function DesenharPrevia() {
    const { paginas, atual } = Estado.previa;
    const canvas = $('vista');
    const pagina = paginas[atual];
    $('vista-anterior').disabled = atual <= 0;
    $('vista-seguinte').disabled = atual >= paginas.length - 1;
    if (!pagina) {
      $('vista-pagina').textContent = '';
      canvas.width = 0;
      canvas.height = 0;
      return;
    }
    $('vista-pagina').textContent = `Página ${atual + 1}`;
    const recursos = Zelta.RecursosDasPaginas([pagina]);
    const largura = Math.min(canvas.parentElement.clientWidth || 480, 620);
    // Desenha já (com a letra que houver) e outra vez quando as letras do livro chegarem.
    const imagens = await Zelta.ImagensNoCanvas(recursos.imagens);
    Zelta.DesenharPagina(canvas, pagina, largura, imagens);
    const faltam = recursos.letras.map((f) => Zelta.LetraNoCanvas(f).catch(() => null));
    await Promise.all(faltam);
    if (Estado.previa.paginas[Estado.previa.atual] === pagina) Zelta.DesenharPagina(canvas, pagina, largura, imagens);
  }

  // ---- o livro ----

  function NomeDoLivro(pedido, resultado) {
    let livro = 'Livro';
    let lado = pedido.tamanho || 15;
    let puzzles = pedido.puzzles || 30;
    try {
      const l = JSON.parse(resultado.livro);
      if (l.opcoes) {
        livro = l.opcoes.livro || (l.palavrasProprias || l.opcoes.palavrasProprias ? 'Lista própria' : livro);
        lado = l.opcoes.tamanho || lado;
      }
      if (Array.isArray(l.puzzles)) puzzles = l.puzzles.length;
    } catch (e) {
      // Sem JSON que se leia, fica o nome das opções.
    }
    if (pedido.livro) livro = pedido.livro;
    return `Zelta_${String(livro).replace(/[^\p{L}\p{N}]+/gu, '_')}_${lado}x${lado}_${puzzles}`;
  }

  function ATrabalhar(sim) {
    Estado.aTrabalhar = sim;
    $('cancelar').hidden = !sim;
    $('fazer').disabled = sim;
    $('abrir-livro').disabled = sim;
    if (sim) {
      $('descarregar-pdf').disabled = true;
      $('descarregar-json').disabled = true;
      $('descarregar-capa').disabled = true;
    } else {
      $('progresso').hidden = true;
    }
  }

  async function FazerLivro() {
    if (Estado.aTrabalhar) return;
    const inicio = performance.now();
    ATrabalhar(true);
    Estado.cancelado = false;
    Estado.livro = null;
    DizerMensagem('');
    DizerAvisos([]);
    const pedido = Pedido();
    const paginas = [];
    try {
      const ao = {
        progresso: (feitos, total) => Progresso(feitos, total, `A gerar os puzzles: ${feitos} de ${total}.`),
        resultado: (r) => {
          if (r.paginas) Progresso(0, r.paginas, `A compor as páginas: 0 de ${r.paginas}.`);
        },
        pagina: (i, p, total) => {
          paginas[i] = p;
          if (i % 8 === 0 || i === total - 1) Progresso(i + 1, total, `A compor as páginas: ${i + 1} de ${total}.`);
        },
      };
      const t = Estado.trabalhador;
      const previa = Estado.livroDaPrevia;
      // Um livro da pré-visualização a meio, com estas opções: espera-se por ele em vez de começar outro.
      if (previa && !previa.resultado && previa.pronto && previa.chave === JSON.stringify(pedido)) {
        Estado.progressoDaPrevia = ao.progresso;
        await previa.pronto.catch(() => {});
        if (Estado.cancelado) throw Object.assign(new Error('cancelado'), { cancelado: true });
      }
      // O livro da pré-visualização, se é este e ainda é o último que o motor fez: só faltam as páginas.
      const reusar =
        !Estado.livroAberto &&
        previa &&
        previa.resultado &&
        previa.chave === JSON.stringify(pedido) &&
        previa.trabalhador === t &&
        t.FUltimoLivro === previa.chave;
      let r;
      if (reusar) {
        r = previa.resultado;
        ao.resultado(r);
        await t.Pedir('paginas', { total: r.paginas }, ao);
      } else if (Estado.livroAberto) {
        r = await t.Pedir('reimprimir', { livro: Estado.livroAberto.texto, impressao: Impressao() }, ao);
      } else {
        r = await t.Pedir('livro', { pedido }, ao);
      }
      DizerAvisos(r.avisos);
      if (!r.paginas || (r.fim !== 'gravado' && r.fim !== 'semPuzzles')) {
        DizerEstado('Nenhum livro feito.');
        DizerMensagem(r.mensagem || 'O livro não se fez.', true);
        return;
      }
      const info = { titulo: pedido.titulo, autor: pedido.autor };
      const pdf = await Zelta.FazerPdf(
        paginas,
        { letra: Zelta.BytesLetra, imagem: Zelta.BytesImagem },
        info,
        (feitas, total) => {
          if (Estado.cancelado) throw Object.assign(new Error('cancelado'), { cancelado: true });
          Progresso(feitas, total, `A escrever o PDF: página ${feitas} de ${total}.`);
        }
      );
      if (Estado.cancelado) throw Object.assign(new Error('cancelado'), { cancelado: true });
      const nome = Estado.livroAberto
        ? Estado.livroAberto.nome.replace(/\.json$/i, '') + '_reimpresso'
        : NomeDoLivro(pedido, r);
      Estado.livro = { resultado: r, paginas, pdf, nome, capa: null };
      // A capa compõe-se já, do livro que o motor acabou de fazer: depois dele, a pré-visualização faz outros.
      if ($('capa').checked) {
        Progresso(0, 1, 'A compor a capa para impressão.');
        Estado.livro.capa = await t.Pedir('capa', { pedido: { papel: $('papel').value } });
      }
      let semente = pedido.semente;
      try {
        semente = JSON.parse(r.livro).semente || semente;
      } catch (e) {
        // A semente do pedido serve.
      }
      const segundos = ((performance.now() - inicio) / 1000).toLocaleString('pt-PT', { maximumFractionDigits: 1 });
      DizerEstado(`Livro feito: ${r.paginas} páginas em ${segundos} s. Semente: ${semente}.`);
      if (r.fim === 'semPuzzles' || r.mensagem) DizerMensagem(r.mensagem, r.fim !== 'gravado');
      $('descarregar-pdf').disabled = false;
      $('descarregar-json').disabled = !r.livro;
      MostrarCapa();
      raiz.ZeltaUltimoLivro = { paginas: r.paginas, ms: performance.now() - inicio, daPrevia: !!reusar };
    } catch (erro) {
      if (erro.cancelado) {
        DizerEstado('Cancelado: nenhum livro foi feito.');
      } else {
        DizerEstado('Nenhum livro feito.');
        DizerMensagem(`O motor falhou: ${erro.message}`, true);
      }
    } finally {
      ATrabalhar(false);
      Estado.progressoDaPrevia = null;
      if (Estado.pendente) Atualizar(true);
    }
  }

  async function Cancelar() {
    Estado.cancelado = true;
    // Uma corrida do WASM não se interrompe de dentro: termina-se o trabalhador e arranca-se outro.
    Estado.trabalhador.Terminar();
    ATrabalhar(false);
    DizerEstado('Cancelado: nenhum livro foi feito.');
    // A pré-visualização que está à vista continua a valer: as opções não mudaram.
    await NovoTrabalhador();
  }

  // O botão da capa, com a capa do livro feito; uma capa que o motor recusou (um ISBN cujo código de barras não
  // cabe na caixa, por exemplo) diz porquê.
  function MostrarCapa() {
    const capa = Estado.livro && Estado.livro.capa;
    $('descarregar-capa').hidden = !capa;
    $('descarregar-capa').disabled = !(capa && capa.ops);
    if (capa && !capa.ops) DizerMensagem(`Sem capa para impressão: ${capa.mensagem.replace(/^Erro: /, '')}`, true);
  }

  async function DescarregarCapa() {
    const capa = Estado.livro && Estado.livro.capa;
    if (!capa || !capa.ops) return;
    const info = { titulo: $('o-titulo').value.trim(), autor: $('o-autor').value.trim() };
    const pdf = await Zelta.FazerPdf([capa], { letra: Zelta.BytesLetra, imagem: Zelta.BytesImagem }, info);
    Descarregar(pdf, `${Estado.livro.nome}_capa.pdf`, 'application/pdf');
  }

  function Descarregar(dados, nome, tipo) {
    const url = URL.createObjectURL(new Blob([dados], { type: tipo }));
    const a = doc.createElement('a');
    a.href = url;
    a.download = nome;
    doc.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
  }

  // ---- ficheiros do utilizador ----

  // O texto de um ficheiro de tema: UTF-8, UTF-16 (com BOM) ou Windows-1252, como o leitor de temas aceita.
  function TextoDoFicheiro(bytes) {
    const u = new Uint8Array(bytes);
    if (u[0] === 0xff && u[1] === 0xfe) return new TextDecoder('utf-16le').decode(u);
    if (u[0] === 0xfe && u[1] === 0xff) return new TextDecoder('utf-16be').decode(u);
    try {
      return new TextDecoder('utf-8', { fatal: true }).decode(u);
    } catch (e) {
      return new TextDecoder('windows-1252').decode(u);
    }
  }

  async function LerTema(ficheiro) {
    const texto = TextoDoFicheiro(await ficheiro.arrayBuffer());
    const r = await Estado.trabalhador.Pedir('ficheiro', { texto });
    $('o-palavrasProprias').value = r.palavras || '';
    const partes = [`${r.aceites} palavras aceites de «${ficheiro.name}».`];
    if (r.rejeitadas && r.rejeitadas.length) partes.push(`Recusadas: ${r.rejeitadas.join(' ')}`);
    $('ficheiro-resultado').textContent = partes.join(' ');
    AoMudar({ target: $('o-palavrasProprias') });
  }

  async function AbrirLivro(ficheiro) {
    const texto = await ficheiro.text();
    Estado.livroAberto = { texto, nome: ficheiro.name };
    $('livro-aberto').hidden = false;
    $('livro-aberto-texto').textContent =
      `Livro aberto: ${ficheiro.name}. «Fazer o livro» imprime-o outra vez, sem gerar nada, com as opções de impressão escolhidas.`;
    MostrarCamposDependentes();
    // A leitura confere o livro puzzle a puzzle; uma falta recusa-o com a frase do motor.
    const r = await Estado.trabalhador.Pedir('reimprimir', { livro: texto, impressao: Impressao(), previa: true });
    if (r.fim !== 'gravado' && r.fim !== 'semPuzzles') {
      // A pré-visualização das opções continua à vista (a do livro recusado nunca se mostrou).
      FecharLivro(false);
      DizerMensagem(r.mensagem, true);
      return;
    }
    $('fazer').disabled = false;
    Atualizar();
  }

  function FecharLivro(atualizar) {
    Estado.livroAberto = null;
    $('livro-aberto').hidden = true;
    $('abrir-livro').value = '';
    MostrarCamposDependentes();
    if (atualizar !== false) Atualizar();
  }

  // ---- arranque ----

  async function Iniciar() {
    const inicio = performance.now();
    const form = $('opcoes');
    form.addEventListener('input', AoMudar);
    form.addEventListener('change', AoMudar);
    form.addEventListener('submit', (e) => e.preventDefault());
    $('fazer').addEventListener('click', FazerLivro);
    $('cancelar').addEventListener('click', Cancelar);
    $('descarregar-pdf').addEventListener(
      'click',
      () => Estado.livro && Descarregar(Estado.livro.pdf, `${Estado.livro.nome}.pdf`, 'application/pdf')
    );
    $('descarregar-json').addEventListener(
      'click',
      () => Estado.livro && Descarregar(Estado.livro.resultado.livro, `${Estado.livro.nome}.json`, 'application/json')
    );
    $('descarregar-capa').addEventListener('click', () =>
      DescarregarCapa().catch((erro) => DizerMensagem(`A capa falhou: ${erro.message}`, true))
    );
    $('ficheiro-tema').addEventListener(
      'change',
      (e) => e.target.files[0] && LerTema(e.target.files[0]).catch((erro) => DizerMensagem(erro.message, true))
    );
    $('abrir-livro').addEventListener(
      'change',
      (e) => e.target.files[0] && AbrirLivro(e.target.files[0]).catch((erro) => DizerMensagem(erro.message, true))
    );
    $('fechar-livro').addEventListener('click', () => FecharLivro());
    // Outra semente, com as mesmas opções: outros puzzles (a semente escrita à mão dá lugar à sorteada).
    $('novo-sorteio').addEventListener('click', () => {
      Estado.semente = NovaSemente();
      $('o-semente').value = '';
      $('o-semente').placeholder = `sorteada: ${Estado.semente}`;
      clearTimeout(Temporizador);
      Atualizar();
    });
    $('vista-anterior').addEventListener('click', () => {
      Estado.previa.atual = Math.max(0, Estado.previa.atual - 1);
      DesenharPrevia();
    });
    $('vista-seguinte').addEventListener('click', () => {
      Estado.previa.atual = Math.min(Estado.previa.paginas.length - 1, Estado.previa.atual + 1);
      DesenharPrevia();
    });
    let larguraAnterior = raiz.innerWidth;
    raiz.addEventListener('resize', () => {
      if (raiz.innerWidth !== larguraAnterior) {
        larguraAnterior = raiz.innerWidth;
        DesenharPrevia();
      }
    });

    try {
      await NovoTrabalhador();
      PreencherCatalogo(await Estado.trabalhador.Pedir('catalogo'));
      Estado.semente = NovaSemente();
      $('o-semente').placeholder = `sorteada: ${Estado.semente}`;
      if (Zelta.MotorDeEnsaio()) doc.body.dataset.motor = 'ensaio';
      const r = await Atualizar();
      doc.body.dataset.pronta = String(Math.round(performance.now() - inicio));
      if (r && r.previa) await r.previa;
      doc.body.dataset.previa = String(Math.round(performance.now() - inicio));
      // Com a página à vista, as bibliotecas do PDF e a letra de sempre, para o primeiro livro não esperar por elas.
      Zelta.CarregarBibliotecasPdf().catch(() => {});
      Zelta.BytesLetra(0).catch(() => {});
    } catch (erro) {
      DizerEstado('O motor não arrancou.');
      DizerMensagem(`O motor não arrancou: ${erro.message}`, true);
    }

    // Num servidor, o site fica guardado para abrir sem rede (de uma pasta, já está tudo no disco).
    if (raiz.location.protocol.startsWith('http') && 'serviceWorker' in raiz.navigator) {
      raiz.navigator.serviceWorker.register('sw.js').catch(() => {});
    }
  }

  Iniciar();
})(self);
