if(ROOMSORT_SANITIZE)
  # clang 14 cannot assemble coroutines instrumented by -fsanitize=function; the other checks
  # of -fsanitize=undefined stay on.
  add_compile_options(-fsanitize=address,undefined -fno-sanitize=function -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined -fno-sanitize=function)
endif()
if(ROOMSORT_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "ROOMSORT_FUZZ needs clang for libFuzzer")
  endif()
  # Under the sanitizers the whole game is instrumented, so that the fuzzers are guided by the
  # readers' branches and not only their own; a plain build instruments the fuzz targets alone.
  if(ROOMSORT_SANITIZE)
    add_compile_options(-fsanitize=fuzzer-no-link)
  endif()
endif()
