# A compilação em WebAssembly (Emscripten): as camadas sem toolkit, as opções do zelta-livro e o módulo de
# web/motor. Configura-se com «emcmake cmake» ou com o ficheiro de toolchain do Emscripten (o scripts/web faz isso).

# As exceções do WebAssembly: o motor usa-as para as recusas e os erros, como no programa nativo.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

# As bibliotecas só de cabeçalhos vêm dos pacotes Debian (nlohmann-json3-dev, libcli11-dev, libstb-dev); entram por
# uma pasta só com elas, porque /usr/include inteira traria os cabeçalhos da glibc para dentro do Emscripten.
set(pasta_cabecalhos ${CMAKE_BINARY_DIR}/cabecalhos)
file(MAKE_DIRECTORY ${pasta_cabecalhos})
foreach(nome nlohmann CLI stb)
  if(NOT EXISTS /usr/include/${nome})
    message(FATAL_ERROR "Falta /usr/include/${nome} (pacotes nlohmann-json3-dev, libcli11-dev e libstb-dev; "
                        "o scripts/setup web instala-os)")
  endif()
  file(CREATE_LINK /usr/include/${nome} ${pasta_cabecalhos}/${nome} SYMBOLIC)
endforeach()
foreach(alvo zelta_json zelta_cli11 zelta_stb)
  add_library(${alvo} INTERFACE)
  target_include_directories(${alvo} SYSTEM INTERFACE ${pasta_cabecalhos})
endforeach()

foreach(pasta core generation themes print book layout storage cli web/motor)
  add_subdirectory(${pasta})
endforeach()

if(ZELTA_TESTS)
  add_subdirectory(web/motor/testes)
endif()
