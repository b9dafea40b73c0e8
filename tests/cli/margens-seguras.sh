#!/usr/bin/env bash
# Livros pequenos de verdade em cada formato com margens seguras (os outros formatos, e o A4 para a gráfica e em
# letra grande), encadernados ou não: medidos no PDF, pelo texto e pela tinta, nada a menos de 12,7 mm de uma
# aresta. «margens-seguras.sh ZELTA-LIVRO MEDIR-MARGENS»
set -euo pipefail
livro="$1"
medir="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
cd "$tmp"
mkdir temas
pequeno=(--temas temas --livro "Mix de Temas" --puzzles 2 --semente 3)
"$livro" "${pequeno[@]}" --formato a5 --saida a5.pdf >/dev/null
"$livro" "${pequeno[@]}" --formato 6x9 --encadernar --saida 6x9.pdf >/dev/null
"$livro" "${pequeno[@]}" --formato 8x10 --letra-grande --tamanho 12 --saida 8x10.pdf >/dev/null
"$livro" "${pequeno[@]}" --formato carta --encadernar --saida carta.pdf >/dev/null
"$livro" "${pequeno[@]}" --grafica margens --saida a4.pdf >/dev/null
"$livro" "${pequeno[@]}" --letra-grande --tamanho 10 --saida a4-grande.pdf >/dev/null
python3 "$medir" --minimo 12.7 a5.pdf 6x9.pdf 8x10.pdf carta.pdf a4.pdf a4-grande.pdf
