# Stops the configuration when a source file is compiled into a library
# that its folder does not feed: a folder is a library, so that a reader who
# opens one knows what its files may include. The folders of each library:
set(baksweep_folders_of_baksweep_logic
  app/session cleaning extensions util
  platform/files platform/trash platform/text platform/services)
set(baksweep_folders_of_baksweep_ui app platform/widgets)
set(baksweep_folders_of_baksweep app app/commandline)

foreach(target baksweep_logic baksweep_ui baksweep)
  get_target_property(sources ${target} SOURCES)
  get_target_property(target_dir ${target} SOURCE_DIR)
  foreach(source IN LISTS sources)
    if(NOT IS_ABSOLUTE "${source}")
      set(source "${target_dir}/${source}")
    endif()
    # What the build makes (moc, resources) is the library's own.
    string(FIND "${source}" "${PROJECT_BINARY_DIR}/" generated)
    if(generated EQUAL 0)
      continue()
    endif()
    file(RELATIVE_PATH relative "${PROJECT_SOURCE_DIR}" "${source}")
    get_filename_component(folder "${relative}" DIRECTORY)
    if(NOT folder IN_LIST baksweep_folders_of_${target})
      message(FATAL_ERROR "${relative} is compiled into ${target}, which its folder ${folder}/ "
                          "does not feed (${target}: ${baksweep_folders_of_${target}})")
    endif()
  endforeach()
endforeach()

# The logic sees no widget, and the build says so as soon as one of its files
# includes one: a check that runs whenever one of them changes.
set(logic_files "")
foreach(folder IN LISTS baksweep_folders_of_baksweep_logic ITEMS platform/interfaces)
  file(GLOB found CONFIGURE_DEPENDS
    "${PROJECT_SOURCE_DIR}/${folder}/*.cpp" "${PROJECT_SOURCE_DIR}/${folder}/*.h")
  list(APPEND logic_files ${found})
endforeach()
set(stamp "${PROJECT_BINARY_DIR}/logic-includes-no-widgets.stamp")
add_custom_command(OUTPUT "${stamp}"
  COMMAND ${CMAKE_COMMAND} -DSTAMP=${stamp} "-DFILES=${logic_files}"
    -P "${PROJECT_SOURCE_DIR}/cmake/CheckLogicIncludes.cmake"
  DEPENDS ${logic_files} "${PROJECT_SOURCE_DIR}/cmake/CheckLogicIncludes.cmake"
  COMMENT "Checking that the logic includes no widget header" VERBATIM)
add_custom_target(logic_includes_no_widgets ALL DEPENDS "${stamp}")
add_dependencies(baksweep_logic logic_includes_no_widgets)
