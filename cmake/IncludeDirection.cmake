# SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
# SPDX-License-Identifier: GPL-3.0-or-later

# The build stops when a file of the program includes, by any path, a header
# against the direction of the folders or a logic file reaches the user
# interface (cmake/CheckIncludeDirection.cmake). It reads the compiler's
# dependency files, so it runs once the libraries and the program are
# compiled, and again whenever one of them is; whatever is built on them
# waits for it.

# Each header of the interfaces compiled alone: the interfaces are reached
# from everywhere, so what one of them includes is seen apart from what the
# files that include it bring.
file(GLOB interface_headers CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/platform/interfaces/*.h")
set(interface_sources "")
foreach(header IN LISTS interface_headers)
  get_filename_component(name "${header}" NAME)
  get_filename_component(stem "${header}" NAME_WE)
  set(source "${PROJECT_BINARY_DIR}/interface_headers/${stem}.cpp")
  file(CONFIGURE OUTPUT "${source}" CONTENT "#include \"platform/interfaces/${name}\"\n")
  list(APPEND interface_sources "${source}")
endforeach()
add_library(baksweep_interface_headers OBJECT ${interface_sources})
target_include_directories(baksweep_interface_headers PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(baksweep_interface_headers PRIVATE baksweep_options Qt6::Core)

set(checked_targets baksweep_logic baksweep_ui baksweep baksweep_interface_headers)
set(object_dirs "")
set(built "")
foreach(target IN LISTS checked_targets)
  get_target_property(binary_dir ${target} BINARY_DIR)
  list(APPEND object_dirs "${binary_dir}/CMakeFiles/${target}.dir")
  list(APPEND built "$<TARGET_OBJECTS:${target}>")
endforeach()
set(stamp "${PROJECT_BINARY_DIR}/include-direction.stamp")
add_custom_command(OUTPUT "${stamp}"
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} "-DOBJECT_DIRS=${object_dirs}"
    -DINTERFACE_OBJECTS=${PROJECT_BINARY_DIR}/CMakeFiles/baksweep_interface_headers.dir
    -DSTAMP=${stamp} -P "${PROJECT_SOURCE_DIR}/cmake/CheckIncludeDirection.cmake"
  DEPENDS ${built} "${PROJECT_SOURCE_DIR}/cmake/CheckIncludeDirection.cmake"
  COMMENT "Checking the direction of the includes" VERBATIM)
add_custom_target(include_direction ALL DEPENDS "${stamp}")
add_dependencies(include_direction ${checked_targets})
if(TARGET test_programs)
  add_dependencies(test_programs include_direction)
endif()
