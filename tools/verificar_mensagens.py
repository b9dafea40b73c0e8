#!/usr/bin/env python3
"""Confere as mensagens escondidas: caracteres, comprimento, repetidas e lista negra.

Uso: tools/verificar_mensagens.py [data/MENSAGENS.txt]
Cada mensagem conta-se só pelas letras (sem espaços nem pontuação; uma letra acentuada é uma letra),
que é o que fica na grelha. Sai com 1 se alguma linha, ou o formato do ficheiro, falhar.
"""
import pathlib
import sys

MENOR, MAIOR = 12, 60
FAIXAS = ((12, 20), (21, 30), (31, 40), (41, 60))

# Letras do português e a forma sem acento com que entram na grelha.
SEM_ACENTO = {c: c for c in "ABCDEFGHIJKLMNOPQRSTUVWXYZ"}
SEM_ACENTO.update({"À": "A", "Á": "A", "Â": "A", "Ã": "A", "Ç": "C", "É": "E", "Ê": "E", "Í": "I",
                   "Ó": "O", "Ô": "O", "Õ": "O", "Ú": "U"})
LETRAS = set(SEM_ACENTO) | {c.lower() for c in SEM_ACENTO}
SINAIS = set(" -,.;:!?«»'")
FINAIS = set(".!?»")


def letras_da_grelha(frase):
    """As letras da frase em maiúsculas e sem acentos, seguidas, como ficam na grelha."""
    return "".join(SEM_ACENTO[c.upper()] for c in frase if c in LETRAS)


def ler_lista_negra(caminho):
    palavras = []
    for linha in caminho.read_text(encoding="utf-8-sig").splitlines():
        linha = linha.strip()
        if linha and not linha.startswith("#"):
            palavras.append(letras_da_grelha(linha))
    return palavras


def motivos_da_linha(frase, lista_negra):
    """Devolve (letras, motivos); motivos vazio quando a frase é aceite."""
    motivos = []
    estranhos = sorted({c for c in frase if c not in LETRAS and c not in SINAIS})
    if estranhos:
        motivos.append("tem «%s», que não é letra nem sinal permitido" % "".join(estranhos))
    if frase != frase.strip() or "  " in frase:
        motivos.append("espaços a mais")
    if not frase[0].isupper() and frase[0] != "«":
        motivos.append("não começa por maiúscula")
    if frase[-1] not in FINAIS:
        motivos.append("não acaba em ponto, exclamação ou interrogação")
    letras = letras_da_grelha(frase)
    if not MENOR <= len(letras) <= MAIOR:
        motivos.append("tem %d letras (de %d a %d)" % (len(letras), MENOR, MAIOR))
    # Na grelha as letras leem-se seguidas e também de trás para a frente.
    for palavra in lista_negra:
        if palavra in letras:
            motivos.append("leva %s" % palavra)
        elif palavra in letras[::-1]:
            motivos.append("leva %s de trás para a frente" % palavra)
    return letras, motivos


def main(argv):
    pasta = pathlib.Path(__file__).resolve().parent.parent / "data"
    caminho = pathlib.Path(argv[0]) if argv else pasta / "MENSAGENS.txt"
    lista_negra = ler_lista_negra(pasta / "LISTA_NEGRA.txt")
    dados = caminho.read_bytes()
    problemas = []
    if dados.startswith(b"\xef\xbb\xbf"):
        problemas.append("tem BOM (os ficheiros de data/ vão sem BOM)")
    texto = dados.decode("utf-8")
    if "\n" in texto.replace("\r\n", ""):
        problemas.append("há fins de linha que não são CR LF")
    if not texto.endswith("\r\n"):
        problemas.append("a última linha não acaba em CR LF")

    vistas = {}
    comprimentos = []
    for n, frase in enumerate(texto.replace("\r\n", "\n").split("\n"), 1):
        if not frase.strip() or frase.startswith("#"):
            continue
        letras, motivos = motivos_da_linha(frase, lista_negra)
        if letras in vistas:
            motivos.append("repete a linha %d (sem acentos nem pontuação)" % vistas[letras])
        else:
            vistas[letras] = n
        if motivos:
            problemas.append("linha %d: «%s» - %s" % (n, frase, "; ".join(motivos)))
        else:
            comprimentos.append(len(letras))

    print("%s: %d mensagens aceites" % (caminho.name, len(comprimentos)))
    for menor, maior in FAIXAS:
        print("  %2d-%2d letras: %4d" % (menor, maior, sum(menor <= c <= maior for c in comprimentos)))
    for linha in problemas:
        print("    " + linha)
    return 1 if problemas else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
