# SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
# SPDX-License-Identifier: GPL-3.0-or-later

# Stops the configuration when a source file of a library's folder is
# compiled into any target but the library that folder feeds (a second copy
# in a benchmark or a test is a second copy of the logic), or a library gets
# a file of a folder it is not fed by: a folder is a library, so that a
# reader who opens one knows what its files may include. The folders of each
# library:
set(baksweep_folders_of_baksweep_logic
  app/session cleaning cleaning/history cleaning/record extensions util
  platform/files platform/trash platform/text platform/messages platform/services)
set(baksweep_folders_of_baksweep_ui app app/history platform/widgets)
set(baksweep_folders_of_baksweep app app/commandline)
set(baksweep_libraries_of_folders baksweep_logic baksweep_ui baksweep)

function(baksweep_check_sources_of target)
  get_target_property(type ${target} TYPE)
  if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(target_dir ${target} SOURCE_DIR)
  foreach(source IN LISTS sources)
    if(source MATCHES "^\\$<")
      continue()
    endif()
    if(NOT IS_ABSOLUTE "${source}")
      set(source "${target_dir}/${source}")
    endif()
    # What the build makes (moc, resources) is the target's own.
    string(FIND "${source}" "${PROJECT_BINARY_DIR}/" generated)
    if(generated EQUAL 0)
      continue()
    endif()
    file(RELATIVE_PATH relative "${PROJECT_SOURCE_DIR}" "${source}")
    get_filename_component(folder "${relative}" DIRECTORY)
    set(fed_by "")
    foreach(library IN LISTS baksweep_libraries_of_folders)
      if(folder IN_LIST baksweep_folders_of_${library})
        list(APPEND fed_by ${library})
      endif()
    endforeach()
    if(target IN_LIST baksweep_libraries_of_folders AND NOT target IN_LIST fed_by)
      message(FATAL_ERROR "${relative} is compiled into ${target}, which its folder ${folder}/ "
                          "does not feed (${target}: ${baksweep_folders_of_${target}})")
    endif()
    if(fed_by AND NOT target IN_LIST fed_by)
      message(FATAL_ERROR "${relative} is compiled into ${target}, but its folder ${folder}/ "
                          "feeds ${fed_by}: link that instead of compiling the file again")
    endif()
  endforeach()
endfunction()

function(baksweep_check_sources_below dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    baksweep_check_sources_of(${target})
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    baksweep_check_sources_below(${subdir})
  endforeach()
endfunction()

baksweep_check_sources_below(${PROJECT_SOURCE_DIR})
