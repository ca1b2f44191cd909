# The content the game reads at run time (the string tables) goes beside the executables in the
# build folder, as `cmake --install` lays it out beside bin/: <prefix>/share/roomsort/. The game
# looks for it there (engine/assets/ContentFolder.h), never in the source tree.
file(GLOB ROOMSORT_STRING_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/strings/*.json)
set(ROOMSORT_BUILD_CONTENT ${PROJECT_BINARY_DIR}/share/roomsort)
set(copied)
foreach(source ${ROOMSORT_STRING_FILES})
  get_filename_component(name ${source} NAME)
  set(copy ${ROOMSORT_BUILD_CONTENT}/strings/${name})
  add_custom_command(OUTPUT ${copy} COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
                     DEPENDS ${source} COMMENT "content: strings/${name}")
  list(APPEND copied ${copy})
endforeach()
add_custom_target(runtime_content DEPENDS ${copied})

install(FILES ${ROOMSORT_STRING_FILES} DESTINATION share/roomsort/strings)
