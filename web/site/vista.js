// A página desenhada num canvas, repetindo as operações de desenho do motor (as mesmas do PDF): a paginação
// não se escreve outra vez aqui. As letras são as do livro, carregadas como FontFace com os nomes ZeltaLetra0…5.
(function (raiz) {
  'use strict';
  const Zelta = (raiz.Zelta = raiz.Zelta || {});

  const cor = (c) => `rgb(${c},${c},${c})`;

  function Capsula(ctx, x1, y1, x2, y2, r) {
    const a = Math.atan2(y2 - y1, x2 - x1);
    ctx.beginPath();
    // A meia volta à volta do segundo centro (do lado de −normal para +normal, por fora) e a do primeiro.
    ctx.arc(x2, y2, r, a - Math.PI / 2, a + Math.PI / 2);
    ctx.arc(x1, y1, r, a + Math.PI / 2, a + (3 * Math.PI) / 2);
    ctx.closePath();
  }

  // Pinta um caminho já traçado: contorno e/ou preenchimento (−1 = sem).
  function Pintar(ctx, espessura, contorno, preenchimento) {
    if (preenchimento >= 0) {
      ctx.fillStyle = cor(preenchimento);
      ctx.fill();
    }
    if (contorno >= 0 && espessura > 0) {
      ctx.lineWidth = espessura;
      ctx.strokeStyle = cor(contorno);
      ctx.stroke();
    }
  }

  // Desenha a página (largura e altura em pontos) no canvas, à escala que cabe na largura dada em píxeis CSS.
  // imagens: nome → HTMLImageElement (as que faltam não se desenham).
  function DesenharPagina(canvas, pagina, larguraCss, imagens) {
    const razao = raiz.devicePixelRatio || 1;
    const escala = larguraCss / pagina.largura;
    const alturaCss = pagina.altura * escala;
    canvas.width = Math.round(larguraCss * razao);
    canvas.height = Math.round(alturaCss * razao);
    canvas.style.width = `${larguraCss}px`;
    canvas.style.height = `${alturaCss}px`;
    const ctx = canvas.getContext('2d');
    ctx.setTransform(escala * razao, 0, 0, escala * razao, 0, 0);
    ctx.fillStyle = '#fff';
    ctx.fillRect(0, 0, pagina.largura, pagina.altura);
    ctx.lineCap = 'butt';
    ctx.lineJoin = 'miter';
    ctx.textBaseline = 'alphabetic';
    for (const op of pagina.ops) {
      switch (op[0]) {
        case 'L': {
          const [, x1, y1, x2, y2, e, c] = op;
          if (c < 0) break;
          ctx.setLineDash([]);
          ctx.beginPath();
          ctx.moveTo(x1, y1);
          ctx.lineTo(x2, y2);
          Pintar(ctx, e, c, -1);
          break;
        }
        case 'R': {
          const [, x, y, w, h, e, contorno, preenchimento] = op;
          ctx.setLineDash([]);
          ctx.beginPath();
          ctx.rect(x, y, w, h);
          Pintar(ctx, e, contorno, preenchimento);
          break;
        }
        case 'P': {
          const [, p, e, contorno, preenchimento] = op;
          if (p.length < 4) break;
          ctx.setLineDash([]);
          ctx.beginPath();
          ctx.moveTo(p[0], p[1]);
          for (let i = 2; i + 1 < p.length; i += 2) ctx.lineTo(p[i], p[i + 1]);
          ctx.closePath();
          Pintar(ctx, e, contorno, preenchimento);
          break;
        }
        case 'C': {
          const [, x1, y1, x2, y2, r, e, c, traco, intervalo] = op;
          if (c < 0) break;
          ctx.setLineDash(traco > 0 ? [traco, intervalo] : []);
          Capsula(ctx, x1, y1, x2, y2, r);
          Pintar(ctx, e, c, -1);
          break;
        }
        case 'T':
        case 'V': {
          const [tipo, x, y, texto, tamanho, f, c] = op;
          ctx.font = `${tamanho}px ZeltaLetra${f}, sans-serif`;
          ctx.fillStyle = cor(c);
          if (tipo === 'T') {
            ctx.fillText(texto, x, y);
          } else {
            ctx.save();
            ctx.translate(x, y);
            ctx.rotate(Math.PI / 2);
            ctx.fillText(texto, 0, 0);
            ctx.restore();
          }
          break;
        }
        case 'I': {
          const [, x, y, w, h, nome] = op;
          const img = imagens && imagens[nome];
          if (img && img.complete && img.naturalWidth) ctx.drawImage(img, x, y, w, h);
          break;
        }
        case 'F': {
          const [, x, y, w, h, r, g, b] = op;
          ctx.fillStyle = `rgb(${r},${g},${b})`;
          ctx.fillRect(x, y, w, h);
          break;
        }
        default:
          break;
      }
    }
  }

  Zelta.DesenharPagina = DesenharPagina;
})(typeof self !== 'undefined' ? self : globalThis);
