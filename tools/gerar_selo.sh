#!/bin/sh
# Gera os selos Creative Commons das licenças que o livro pode levar: data/CC_BY.png, data/CC_BY_SA.png,
# data/CC_BY_NC.png e data/CC_BY_NC_ND.png, cada um 1280 × 450, PNG RGBA de 8 bits.
#
# Uso: tools/gerar_selo.sh [licença...]   (BY, BY_SA, BY_NC, BY_NC_ND; por omissão as quatro)
#      PASTA=/outra/pasta tools/gerar_selo.sh   (por omissão a pasta data/)
#
# O desenho é o oficial, do pacote npm @creativecommons/vocabulary (licença MIT), que o npm vai
# buscar ao registo; a versão fica fixa para os PNG saírem sempre iguais (VERSAO=... para outra).
# Precisa de npm, tar, file e rsvg-convert (pacote Debian librsvg2-bin).
set -eu

VERSAO="${VERSAO:-2020.11.3}"
RAIZ="$(cd "$(dirname "$0")/.." && pwd)"
PASTA="$(realpath -m "${PASTA:-$RAIZ/data}")"
[ $# -gt 0 ] || set -- BY BY_SA BY_NC BY_NC_ND

# O nome do desenho no pacote: by_nc_nd.svg para BY_NC_ND. Só as quatro licenças do livro.
for licenca in "$@"; do
    case "$licenca" in
        BY | BY_SA | BY_NC | BY_NC_ND) ;;
        *) echo "Licença desconhecida: $licenca (BY, BY_SA, BY_NC ou BY_NC_ND)." >&2; exit 1 ;;
    esac
done

for programa in npm tar rsvg-convert file; do
    command -v "$programa" >/dev/null || { echo "Falta o programa $programa." >&2; exit 1; }
done

TEMP="$(mktemp -d)"
trap 'rm -rf "$TEMP"' EXIT

pacote="$(cd "$TEMP" && npm pack --silent "@creativecommons/vocabulary@$VERSAO")"
tar -xzf "$TEMP/$pacote" -C "$TEMP" package/assets/license_badges/big
mkdir -p "$PASTA"

for licenca in "$@"; do
    svg="$TEMP/package/assets/license_badges/big/$(echo "$licenca" | tr 'A-Z' 'a-z').svg"
    saida="$PASTA/CC_$licenca.png"
    # Os desenhos têm 120 × 42; 1280 × 450 estica-os 0,4 % na vertical, o que não se vê, e enche a
    # imagem toda sem margens transparentes.
    rsvg-convert --width 1280 --height 450 --format png --output "$saida" "$svg"

    # Confirma o que o programa espera do recurso antes de dar a imagem por boa.
    descricao="$(file -b "$saida")"
    case "$descricao" in
        "PNG image data, 1280 x 450, 8-bit/color RGBA"*) echo "$saida: $descricao" ;;
        *) echo "Imagem inesperada: $descricao" >&2; exit 1 ;;
    esac
done
