if(ROOMSORT_SANITIZE)
  # clang 14 cannot assemble coroutines instrumented by -fsanitize=function; the other checks
  # of -fsanitize=undefined stay on.
  add_compile_options(-fsanitize=address,undefined -fno-sanitize=function -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined -fno-sanitize=function)
endif()
