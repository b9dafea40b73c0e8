// As letras do livro e o selo da licença, em bytes (para o PDF) e como FontFace (para a pré-visualização). Vêm
// do motor, que já os traz embutidos (os mesmos do programa nativo): o site não os leva outra vez.
(function (raiz) {
  'use strict';
  const Zelta = (raiz.Zelta = raiz.Zelta || {});

  // Quem lê um recurso do motor: nome → Promise<Uint8Array|null>; a página liga-o ao seu trabalhador.
  Zelta.LerRecurso = null;

  // Os bytes de um recurso, pedidos uma só vez. Um pedido perdido (o trabalhador terminado por «Cancelar»)
  // não fica guardado: o próximo pede outra vez.
  const Pendentes = new Map();
  function Recurso(nome) {
    if (!Pendentes.has(nome)) {
      const p = Promise.resolve()
        .then(() => Zelta.LerRecurso(nome))
        .then((u) => {
          if (!u) throw new Error(`O motor não tem o recurso ${nome}.`);
          return u;
        });
      p.catch(() => Pendentes.delete(nome));
      Pendentes.set(nome, p);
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

  // O nome de um recurso é o do seu ficheiro sem a extensão.
  Zelta.BytesLetra = (i) => Recurso(Zelta.NomesLetras[i].replace(/\.\w+$/, ''));
  Zelta.BytesImagem = (nome) => Recurso(nome);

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
