# Embute no executável os ficheiros de data/ e as letras do livro, que vêm dos pacotes do sistema; e mede as
# larguras dessas letras para a análise das opções. Cada item é um .incbin num ficheiro assembly próprio: a
# compilação fica rápida e mudar um ficheiro de data/ só volta a montar esse item.

# As letras do livro, normal e negrito, pela ordem de TFonteLivro (print/Formato.hpp): Liberation Sans
# (fonts-liberation2), Andika (fonts-sil-andika) e OpenDyslexic (fonts-opendyslexic).
set(ZELTA_FONTES
    /usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf
    /usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf
    /usr/share/fonts/truetype/andika/Andika-Regular.ttf
    /usr/share/fonts/truetype/andika/Andika-Bold.ttf
    /usr/share/fonts/opentype/opendyslexic/OpenDyslexic-Regular.otf
    /usr/share/fonts/opentype/opendyslexic/OpenDyslexic-Bold.otf)

# O perfil de cor da intenção de saída do miolo de um PDF para a gráfica: cinzento (Gray.icc de icc-profiles-free,
# licença zlib). Uma capa a cores nomeia a condição CMYK registada, sem perfil.
set(ZELTA_PERFIS_ICC /usr/share/color/icc/Gray.icc)

function(zelta_gerar_recursos saida_fontes)
  file(GLOB dados CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/data/*.txt ${CMAKE_SOURCE_DIR}/data/*.png)
  foreach(fonte IN LISTS ZELTA_FONTES)
    if(NOT EXISTS ${fonte})
      message(FATAL_ERROR "Falta a fonte ${fonte} (pacotes fonts-liberation2, fonts-sil-andika e fonts-opendyslexic; "
                          "o scripts/setup instala-os)")
    endif()
  endforeach()
  if(EMSCRIPTEN)
    # No navegador o PDF faz-se noutro programa: sem perfil de cor.
    set(ZELTA_PERFIS_ICC "")
  endif()
  foreach(perfil IN LISTS ZELTA_PERFIS_ICC)
    if(NOT EXISTS ${perfil})
      message(FATAL_ERROR "Falta o perfil de cor ${perfil} (pacote icc-profiles-free; "
                          "o scripts/setup instala-os)")
    endif()
  endforeach()

  set(pasta ${CMAKE_BINARY_DIR}/recursos)
  set(indice 0)
  set(declaracoes "")
  set(entradas "")
  set(fontes_geradas "")
  foreach(ficheiro IN LISTS dados ZELTA_FONTES ZELTA_PERFIS_ICC)
    get_filename_component(nome ${ficheiro} NAME_WLE)
    set(simbolo zelta_recurso_${indice})
    string(APPEND entradas "    {u\"${nome}\", ${simbolo}_inicio, ${simbolo}_fim},\n")
    math(EXPR indice "${indice} + 1")
    if(EMSCRIPTEN)
      # O WebAssembly não tem .incbin: cada item vira um vetor de C++ gerado.
      set(cpp ${pasta}/${simbolo}.cpp)
      find_package(Python3 REQUIRED COMPONENTS Interpreter)
      add_custom_command(
        OUTPUT ${cpp}
        COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/cmake/Embutir.py ${ficheiro} ${cpp} ${simbolo}
        DEPENDS ${ficheiro} ${CMAKE_SOURCE_DIR}/cmake/Embutir.py
        VERBATIM)
      list(APPEND fontes_geradas ${cpp})
      string(APPEND declaracoes "extern \"C\" const unsigned char ${simbolo}_inicio[];\n"
                                "extern \"C\" const unsigned char* const ${simbolo}_fim;\n")
      continue()
    endif()
    set(asm ${pasta}/${simbolo}.S)
    file(CONFIGURE OUTPUT ${asm} CONTENT
"    .section .rodata.${simbolo},\"a\"
    .balign 16
    .globl ${simbolo}_inicio
${simbolo}_inicio:
    .incbin \"${ficheiro}\"
    .globl ${simbolo}_fim
${simbolo}_fim:
    .section .note.GNU-stack,\"\",@progbits
")
    set_source_files_properties(${asm} PROPERTIES OBJECT_DEPENDS ${ficheiro})
    list(APPEND fontes_geradas ${asm})
    string(APPEND declaracoes
           "extern \"C\" const unsigned char ${simbolo}_inicio[];\nextern \"C\" const unsigned char ${simbolo}_fim[];\n")
  endforeach()

  set(tabela ${pasta}/TabelaRecursos.cpp)
  file(CONFIGURE OUTPUT ${tabela} CONTENT
"// Gerado pelo CMake a partir de data/: não editar.
#include \"core/TabelaRecursos.hpp\"

${declaracoes}
namespace zelta::detalhe {

const TEntradaRecurso EntradasRecursos[] = {
${entradas}};
const std::size_t NumEntradasRecursos = ${indice};

} // namespace zelta::detalhe
")
  list(APPEND fontes_geradas ${tabela})
  set(${saida_fontes} ${fontes_geradas} PARENT_SCOPE)
endfunction()

# A tabela das larguras das letras do livro (print/LargurasDasLetras.hpp), medidas nos mesmos ficheiros que ficam
# embutidos por um pequeno programa sobre o FreeType, que também recusa uma letra a que falte uma unidade da
# lista. Fica na compilação e não no arranque: a análise das opções está abaixo do cairo e do FreeType.
function(zelta_medir_letras saida_fontes)
  set(tabela ${CMAKE_BINARY_DIR}/recursos/LargurasDasLetras.cpp)
  if(EMSCRIPTEN)
    # O medidor corre na compilação, por isso é um programa nativo, compilado à parte com o compilador da máquina.
    set(medidor ${CMAKE_BINARY_DIR}/ferramentas/zelta_medir_letras)
    find_program(ZELTA_CXX_NATIVO NAMES c++ g++ clang++ REQUIRED)
    execute_process(COMMAND pkg-config --cflags --libs freetype2 OUTPUT_VARIABLE opcoes_freetype
                    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(opcoes_freetype UNIX_COMMAND "${opcoes_freetype}")
    add_custom_command(
      OUTPUT ${medidor}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/ferramentas
      COMMAND ${ZELTA_CXX_NATIVO} -std=c++20 -O1 -I${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tools/MedirLetras.cpp
              ${opcoes_freetype} -o ${medidor}
      DEPENDS ${CMAKE_SOURCE_DIR}/tools/MedirLetras.cpp ${CMAKE_SOURCE_DIR}/print/LargurasDasLetras.hpp
      VERBATIM)
    add_custom_command(
      OUTPUT ${tabela}
      COMMAND ${medidor} ${tabela} ${ZELTA_FONTES}
      DEPENDS ${medidor} ${ZELTA_FONTES}
      COMMENT "A medir as letras do livro"
      VERBATIM)
    set(${saida_fontes} ${tabela} PARENT_SCOPE)
    return()
  endif()
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(FREETYPE_MEDIDA REQUIRED IMPORTED_TARGET freetype2)
  add_executable(zelta_medir_letras ${CMAKE_SOURCE_DIR}/tools/MedirLetras.cpp)
  target_include_directories(zelta_medir_letras PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(zelta_medir_letras PRIVATE PkgConfig::FREETYPE_MEDIDA)
  add_custom_command(
    OUTPUT ${tabela}
    COMMAND zelta_medir_letras ${tabela} ${ZELTA_FONTES}
    DEPENDS zelta_medir_letras ${ZELTA_FONTES}
    COMMENT "A medir as letras do livro"
    VERBATIM)
  set(${saida_fontes} ${tabela} PARENT_SCOPE)
endfunction()
