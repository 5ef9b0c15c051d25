# Writes the compile database that clang-tidy reads: the dev build's,
# without the translation units that are built only to prove that they do
# not compile (the REJECT_ cases of the code page 850 literal tests).
#   cmake -DIN=build/dev/compile_commands.json -DOUT=build/dev/tidy/compile_commands.json
#         -P cmake/tidy-database.cmake
file(READ "${IN}" database)
string(JSON count LENGTH "${database}")
set(kept "[]")
set(dropped 0)
set(index 0)
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON entry GET "${database}" ${i})
  string(JSON command GET "${entry}" command)
  if(command MATCHES " -DREJECT_")
    math(EXPR dropped "${dropped} + 1")
    continue()
  endif()
  string(JSON kept SET "${kept}" ${index} "${entry}")
  math(EXPR index "${index} + 1")
endforeach()
file(WRITE "${OUT}" "${kept}\n")
message(STATUS "tidy database: ${index} translation units, ${dropped} compile-fail cases left out")
