# The build stops when a file of the program includes, by any path, a header
# against the direction of the folders or a logic file reaches the user
# interface (cmake/CheckIncludeDirection.cmake). It reads the compiler's
# dependency files, so it runs once the libraries and the program are
# compiled, and again whenever one of them is; whatever is built on them
# waits for it.
set(checked_targets baksweep_logic baksweep_ui baksweep)
set(object_dirs "")
set(built "")
foreach(target IN LISTS checked_targets)
  get_target_property(binary_dir ${target} BINARY_DIR)
  list(APPEND object_dirs "${binary_dir}/CMakeFiles/${target}.dir")
  list(APPEND built "$<TARGET_FILE:${target}>")
endforeach()
set(stamp "${PROJECT_BINARY_DIR}/include-direction.stamp")
add_custom_command(OUTPUT "${stamp}"
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} "-DOBJECT_DIRS=${object_dirs}"
    -DSTAMP=${stamp} -P "${PROJECT_SOURCE_DIR}/cmake/CheckIncludeDirection.cmake"
  DEPENDS ${built} "${PROJECT_SOURCE_DIR}/cmake/CheckIncludeDirection.cmake"
  COMMENT "Checking the direction of the includes" VERBATIM)
add_custom_target(include_direction ALL DEPENDS "${stamp}")
add_dependencies(include_direction ${checked_targets})
if(TARGET test_programs)
  add_dependencies(test_programs include_direction)
endif()
