# Installs the game into a scratch prefix, moves the installed tree elsewhere and runs it there:
# it must find its content beside itself. The same tree without its string tables must say so,
# which shows the tables did not come from the source tree or the build folder.
#   cmake -DBUILD_DIR=<build folder> -DSCRATCH=<scratch folder> -P InstalledGame.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${SCRATCH})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${SCRATCH}/installed
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()
file(RENAME ${SCRATCH}/installed ${SCRATCH}/moved)
set(game ${SCRATCH}/moved/bin/roomsort)

# Run from a folder of its own, so the working folder cannot stand in for the content.
file(MAKE_DIRECTORY ${SCRATCH}/elsewhere)
function(shoot out status_var errors_var)
  # --verbose: the game's log on stderr, where a table it cannot read shows.
  execute_process(COMMAND ${game} shot --verbose --scene LanguageNames --out ${out}
                  WORKING_DIRECTORY ${SCRATCH}/elsewhere
                  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
  set(${status_var} ${status} PARENT_SCOPE)
  set(${errors_var} "${errors}" PARENT_SCOPE)
endfunction()

shoot(${SCRATCH}/names.png status errors)
if(NOT status EQUAL 0 OR NOT EXISTS ${SCRATCH}/names.png)
  message(FATAL_ERROR "the moved game did not render its scene (${status}):\n${errors}")
endif()
if(errors MATCHES "String table")
  message(FATAL_ERROR "the moved game did not find its string tables:\n${errors}")
endif()

file(REMOVE_RECURSE ${SCRATCH}/moved/share/roomsort/strings)
shoot(${SCRATCH}/bare.png status errors)
if(NOT errors MATCHES "String table 'LocalizeTable' \\(ar\\): no content folder")
  message(FATAL_ERROR "without its string tables the game should say so; it said:\n${errors}")
endif()
message(STATUS "the installed game ran after moving, with the content beside it")
