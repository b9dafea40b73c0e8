#!/usr/bin/env python3
# Um ficheiro embutido como vetor de C++, para a compilação em WebAssembly, onde não há .incbin:
# «Embutir.py ENTRADA SAIDA.cpp SIMBOLO».
import sys

entrada, saida, simbolo = sys.argv[1:4]
dados = open(entrada, "rb").read()
linhas = [",".join(str(b) for b in dados[i:i + 64]) for i in range(0, len(dados), 64)]
with open(saida, "w") as f:
    f.write("// Gerado pelo CMake a partir de %s: não editar.\n" % entrada)
    f.write('extern "C" const unsigned char %s_inicio[] = {\n%s};\n' % (simbolo, ",\n".join(linhas) or "0"))
    f.write('extern "C" const unsigned char* const %s_fim = %s_inicio + %d;\n' % (simbolo, simbolo, len(dados)))
