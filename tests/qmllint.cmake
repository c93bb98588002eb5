# SPDX-FileCopyrightText: 2026 Velmora LLC
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs qmllint on every document and script of the program and of its tests; any
# message it prints, or a failed run, fails the test.
#   cmake -DQMLLINT=... -DSOURCE_DIR=... -P qmllint.cmake
file(GLOB_RECURSE files ${SOURCE_DIR}/qml/*.qml ${SOURCE_DIR}/qml/*.js
                        ${SOURCE_DIR}/tests/*.qml ${SOURCE_DIR}/tests/*.js)
list(SORT files)
list(LENGTH files count)
if(count EQUAL 0)
  message(FATAL_ERROR "qmllint: no documents found under ${SOURCE_DIR}")
endif()
execute_process(COMMAND ${QMLLINT} ${files}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0 OR NOT "${out}${err}" STREQUAL "")
  message(FATAL_ERROR "qmllint (exit ${result}):\n${out}${err}")
endif()
message(STATUS "qmllint: ${count} files clean")
