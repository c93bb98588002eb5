# SPDX-FileCopyrightText: 2026 Velmora LLC
# SPDX-License-Identifier: GPL-3.0-or-later

# Reads CHANGELOG.md: its releases ("## VERSION (YYYY-MM-DD)" and "- " items) become a Debian
# changelog. Sets QUARVEL_RELEASE_DATE to the newest release's date and stops the configuration
# when the newest release is not PROJECT_VERSION, so that a version is never packaged without
# its entry.

# quarvel_debian_changelog(<source> <package> <maintainer> <output>)
function(quarvel_debian_changelog source package maintainer output)
  file(STRINGS ${source} lines)
  set(text "")
  set(open "")
  set(newest "")
  foreach(line IN LISTS lines)
    string(LENGTH "${line}" length)
    if(line MATCHES "^## ([0-9][0-9.]*) \\(([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])\\)$")
      set(version ${CMAKE_MATCH_1})
      set(date ${CMAKE_MATCH_2})
      if(NOT newest)
        set(newest ${version})
        set(QUARVEL_RELEASE_DATE ${date} PARENT_SCOPE)
      endif()
      string(APPEND text "${open}${package} (${version}) unstable; urgency=medium\n\n")
      # The time of day is not kept in the source; noon, UTC.
      execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C date -u -R -d "${date} 12:00:00"
                      OUTPUT_VARIABLE stamp OUTPUT_STRIP_TRAILING_WHITESPACE
                      RESULT_VARIABLE failed)
      if(failed)
        message(FATAL_ERROR "${source}: bad date ${date}")
      endif()
      set(open "\n -- ${maintainer}  ${stamp}\n\n")
    elseif(open AND line MATCHES "^(- |  )" AND length GREATER 78)
      message(FATAL_ERROR "${source}: longer than 78 characters, too long for a Debian changelog: ${line}")
    elseif(open AND line MATCHES "^- (.*)$")
      string(APPEND text "  * ${CMAKE_MATCH_1}\n")
    elseif(open AND line MATCHES "^  (.*)$")
      string(APPEND text "    ${CMAKE_MATCH_1}\n")
    elseif(open AND NOT line STREQUAL "")
      message(FATAL_ERROR "${source}: a release holds only \"- \" items and their continued lines: ${line}")
    endif()
  endforeach()
  if(NOT newest STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "${source}: the newest release is '${newest}' but the project's version is "
                        "${PROJECT_VERSION}: add a section '## ${PROJECT_VERSION} (YYYY-MM-DD)'")
  endif()
  string(REGEX REPLACE "\n\n$" "\n" text "${text}${open}")
  file(WRITE ${output}.tmp "${text}")
  configure_file(${output}.tmp ${output} COPYONLY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
endfunction()
