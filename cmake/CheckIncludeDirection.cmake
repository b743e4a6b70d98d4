# SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
# SPDX-License-Identifier: GPL-3.0-or-later

# Fails when a file of the program reaches a header it must not, by the
# headers the compiler really opened (its dependency files, every header a
# source pulls in by any path, "../" and all): includes go one way,
# app/ -> cleaning/, extensions/ -> util/ -> platform/, and the logic never
# reaches the user interface.
#   cmake -DSOURCE_DIR=dir -DOBJECT_DIRS=a;b -DINTERFACE_OBJECTS=dir -DSTAMP=file
#     -P CheckIncludeDirection.cmake
# INTERFACE_OBJECTS is the object folder of the headers of platform/interfaces
# compiled alone, one source each.

cmake_minimum_required(VERSION 3.22)

# The part of the program a file of the source tree belongs to; "" for
# what the rule leaves free (tests, benchmarks, tools).
function(part_of relative out)
  set(part "")
  if(relative MATCHES "^app/(session|commandline)/")
    set(part "app/${CMAKE_MATCH_1}")
  elseif(relative MATCHES "^app/")
    set(part "app")
  elseif(relative MATCHES "^(cleaning|extensions|util)/")
    set(part "${CMAKE_MATCH_1}")
  elseif(relative MATCHES "^platform/(widgets|interfaces)/")
    set(part "platform/${CMAKE_MATCH_1}")
  elseif(relative MATCHES "^platform/")
    set(part "platform")
  endif()
  set(${out} "${part}" PARENT_SCOPE)
endfunction()

# What each part may reach besides itself. The window's session is logic
# below app/; the command line is the program without a window.
set(logic_below platform platform/interfaces)
# The interfaces and the values they use stand alone: whatever implements
# them depends on them, never the other way.
set(reach_of_platform/interfaces "")
set(reach_of_platform platform/interfaces)
set(reach_of_util ${logic_below})
set(reach_of_cleaning util ${logic_below})
set(reach_of_extensions util ${logic_below})
set(reach_of_app/session cleaning extensions util ${logic_below})
set(reach_of_app/commandline app app/session cleaning extensions util ${logic_below})
set(reach_of_platform/widgets ${logic_below})
set(reach_of_app app/session app/commandline cleaning extensions util platform/widgets
    ${logic_below})
# The parts that see no widget and no drawing: Qt's widget and GUI modules
# are refused there whichever way they come.
set(without_widgets platform platform/interfaces util cleaning extensions app/session
    app/commandline)

string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" source_pattern "${SOURCE_DIR}/")
set(failed "")
foreach(object_dir IN LISTS OBJECT_DIRS)
  file(GLOB_RECURSE depfiles "${object_dir}/*.d")
  # A check that read nothing would pass for nothing.
  if(NOT depfiles)
    message(FATAL_ERROR "No dependency file in ${object_dir}: the include check reads the "
                        "compiler's, which a generator that folds them into a log of its own "
                        "(Ninja) does not leave; build with the Makefile generator")
  endif()
  foreach(depfile IN LISTS depfiles)
    file(READ "${depfile}" text)
    # "object: source header header ...", lines continued by a backslash.
    string(REGEX REPLACE "^[^:]*:" "" text "${text}")
    string(REGEX REPLACE "[ \t\r\n\\\\]+" ";" paths "${text}")
    list(FILTER paths INCLUDE REGEX "^${source_pattern}|/Qt(Widgets|Gui|OpenGL)/")
    list(POP_FRONT paths source)
    # A source moved or removed since leaves its old dependency file behind
    # in a build folder that is built again, naming what is no longer there.
    if(NOT source OR NOT EXISTS "${source}")
      continue()
    endif()
    file(RELATIVE_PATH source_relative "${SOURCE_DIR}" "${source}")
    part_of("${source_relative}" part)
    string(FIND "${depfile}" "${INTERFACE_OBJECTS}/" alone)
    if(alone EQUAL 0)
      set(part platform/interfaces)
      get_filename_component(source_relative "${depfile}" NAME_WE)
      set(source_relative "platform/interfaces/${source_relative}.h")
    endif()
    if(part STREQUAL "")
      continue()
    endif()
    foreach(path IN LISTS paths)
      if(path MATCHES "/Qt(Widgets|Gui|OpenGL)/")
        if(part IN_LIST without_widgets)
          list(APPEND failed "${source_relative} (${part}/) reaches ${path}")
        endif()
        continue()
      endif()
      cmake_path(NORMAL_PATH path)
      file(RELATIVE_PATH relative "${SOURCE_DIR}" "${path}")
      part_of("${relative}" reached)
      if(reached STREQUAL "" OR reached STREQUAL part OR reached IN_LIST reach_of_${part})
        continue()
      endif()
      list(APPEND failed "${source_relative} (${part}/) reaches ${relative} (${reached}/)")
    endforeach()
  endforeach()
endforeach()
if(failed)
  list(REMOVE_DUPLICATES failed)
  list(JOIN failed "\n  " text)
  message(FATAL_ERROR "Includes against the direction app/ -> cleaning/, extensions/ -> util/ -> "
                      "platform/, or from the logic into the user interface:\n  ${text}")
endif()
file(TOUCH "${STAMP}")
