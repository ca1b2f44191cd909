# Warnings are errors in every target of the project.
add_library(roomsort_warnings INTERFACE)
target_compile_options(roomsort_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Werror
  -Wno-missing-field-initializers)
