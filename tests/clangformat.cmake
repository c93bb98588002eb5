# SPDX-FileCopyrightText: 2026 Velmora LLC
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks that every C++ source of the repository keeps the layout of .clang-format; any
# file clang-format would change fails the test, with the places it would change.
#   cmake -DCLANG_FORMAT=... -DSOURCE_DIR=... -P clangformat.cmake
# The tracked files when the sources are a git checkout, otherwise every one under the
# folders that hold C++ (an unpacked source tree).
find_program(GIT git)
set(files "")
if(GIT AND EXISTS ${SOURCE_DIR}/.git)
  execute_process(COMMAND ${GIT} ls-files -- "*.cpp" "*.h" WORKING_DIRECTORY ${SOURCE_DIR}
                  RESULT_VARIABLE result OUTPUT_VARIABLE listed)
  if(result EQUAL 0)
    string(REPLACE "\n" ";" listed "${listed}")
    foreach(f ${listed})
      if(NOT f STREQUAL "")
        list(APPEND files ${SOURCE_DIR}/${f})
      endif()
    endforeach()
  endif()
endif()
if(files STREQUAL "")
  file(GLOB_RECURSE files ${SOURCE_DIR}/src/*.cpp ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/service/*.cpp
                          ${SOURCE_DIR}/service/*.h ${SOURCE_DIR}/tests/*.cpp ${SOURCE_DIR}/tests/*.h
                          ${SOURCE_DIR}/bench/*.cpp ${SOURCE_DIR}/bench/*.h)
endif()
list(LENGTH files count)
if(count EQUAL 0)
  message(FATAL_ERROR "clang-format: no C++ sources found under ${SOURCE_DIR}")
endif()
execute_process(COMMAND ${CLANG_FORMAT} --dry-run -Werror ${files} WORKING_DIRECTORY ${SOURCE_DIR}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "clang-format (exit ${result}):\n${out}${err}")
endif()
message(STATUS "clang-format: ${count} files as .clang-format lays them out")
