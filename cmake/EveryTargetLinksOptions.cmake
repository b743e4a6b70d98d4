# SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
# SPDX-License-Identifier: GPL-3.0-or-later

# Stops the configuration when a target of the project is built without the
# project's compile options (baksweep_options, linked directly or through a
# library of the project), so that a new target cannot quietly build with
# other warnings, without -Werror in CI or outside the sanitizers.

function(baksweep_links_options target result)
  set(${result} FALSE PARENT_SCOPE)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(libs ${target} INTERFACE_LINK_LIBRARIES)
  else()
    get_target_property(libs ${target} LINK_LIBRARIES)
  endif()
  if(NOT libs)
    return()
  endif()
  foreach(lib IN LISTS libs)
    if(lib STREQUAL "baksweep_options")
      set(${result} TRUE PARENT_SCOPE)
      return()
    endif()
    if(TARGET ${lib})
      get_target_property(imported ${lib} IMPORTED)
      if(NOT imported)
        baksweep_links_options(${lib} found)
        if(found)
          set(${result} TRUE PARENT_SCOPE)
          return()
        endif()
      endif()
    endif()
  endforeach()
endfunction()

function(baksweep_check_options_below dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      baksweep_links_options(${target} found)
      if(NOT found)
        message(FATAL_ERROR "${target} (${dir}) does not link baksweep_options, which holds the "
                            "project's compile options")
      endif()
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    baksweep_check_options_below(${subdir})
  endforeach()
endfunction()

baksweep_check_options_below(${PROJECT_SOURCE_DIR})
