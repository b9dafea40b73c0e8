// As letras do livro e o selo da licença, em bytes (para o PDF) e como FontFace (para a pré-visualização).
// Aberta de uma pasta (file://), o Chromium não deixa ler ficheiros com fetch: os bytes vêm em base64 num script
// (fontes/NOME.js, imagens/NOME.js), que se carrega com um <script> (o que o file:// deixa) só quando faz falta;
// num servidor, o mesmo.
(function (raiz) {
  'use strict';
  const Zelta = (raiz.Zelta = raiz.Zelta || {});

  const Pendentes = new Map();
  const Bytes = new Map();

  // Cada script de recurso chama isto com o nome do ficheiro e os bytes em base64.
  Zelta.RegistarRecurso = function (nome, base64) {
    const b = raiz.atob(base64);
    const u = new Uint8Array(b.length);
    for (let i = 0; i < b.length; i++) u[i] = b.charCodeAt(i);
    Bytes.set(nome, u);
  };

  function PorScript(caminho, nome) {
    return new Promise((resolver, rejeitar) => {
      const s = raiz.document.createElement('script');
      s.src = `${caminho}.js`;
      s.onload = () => (Bytes.has(nome) ? resolver(Bytes.get(nome)) : rejeitar(new Error(`Falta ${caminho}.`)));
      s.onerror = () => rejeitar(new Error(`Não foi possível ler ${caminho}.`));
      raiz.document.head.appendChild(s);
    });
  }

  // Os bytes de um recurso do site (pasta/nome), lidos uma só vez.
  function Recurso(pasta, nome) {
    if (Bytes.has(nome)) return Promise.resolve(Bytes.get(nome));
    if (!Pendentes.has(nome)) {
      const caminho = `${pasta}/${nome}`;
      const p = PorScript(caminho, nome);
      Pendentes.set(
        nome,
        p.then((u) => {
          Bytes.set(nome, u);
          return u;
        })
      );
    }
    return Pendentes.get(nome);
  }

  // Um script do site, carregado uma vez quando faz falta (as bibliotecas do PDF não atrasam a página).
  const Scripts = new Map();
  Zelta.CarregarScript = function (caminho) {
    if (!Scripts.has(caminho)) {
      Scripts.set(
        caminho,
        new Promise((resolver, rejeitar) => {
          const s = raiz.document.createElement('script');
          s.src = caminho;
          s.onload = resolver;
          s.onerror = () => rejeitar(new Error(`Não foi possível ler ${caminho}.`));
          raiz.document.head.appendChild(s);
        })
      );
    }
    return Scripts.get(caminho);
  };

  Zelta.BytesLetra = (i) => Recurso('fontes', Zelta.NomesLetras[i]);
  Zelta.BytesImagem = (nome) => Recurso('imagens', `${nome}.png`);

  // As letras como FontFace, para o canvas: ZeltaLetra0…5.
  const Registadas = new Map();
  Zelta.LetraNoCanvas = function (i) {
    if (!Registadas.has(i)) {
      Registadas.set(
        i,
        Zelta.BytesLetra(i).then((u) => {
          const f = new raiz.FontFace(`ZeltaLetra${i}`, u.slice().buffer);
          raiz.document.fonts.add(f);
          return f.load();
        })
      );
    }
    return Registadas.get(i);
  };

  // As imagens como <img>, para o canvas, dos mesmos bytes do PDF (por um Blob: uma imagem de file:// sujaria o
  // canvas, que deixaria de se poder ler).
  const Imagens = {};
  const Prontas = new Map();
  Zelta.ImagensNoCanvas = function (nomes) {
    return Promise.all(
      nomes.map((nome) => {
        if (!Prontas.has(nome)) {
          Prontas.set(
            nome,
            Zelta.BytesImagem(nome)
              .then((u) => {
                const img = new raiz.Image();
                img.src = URL.createObjectURL(new Blob([u], { type: 'image/png' }));
                return img.decode().then(() => (Imagens[nome] = img));
              })
              .catch(() => null)
          );
        }
        return Prontas.get(nome);
      })
    ).then(() => Imagens);
  };
})(typeof self !== 'undefined' ? self : globalThis);
