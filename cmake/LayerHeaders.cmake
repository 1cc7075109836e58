# Include roots per library, so that the build enforces the layers.
#
# Sources name headers by their path from the project root
# ("converter/analysis/analyzer.h"), but the project root is no include path
# of the libraries. yomiran_layer_headers gives a library an include root of
# its own under the build tree that holds, at the same paths, one-line
# headers forwarding to the listed headers of that library. A library (and
# whatever links it) then finds the headers of the libraries it links and
# no others: including a header of a layer it does not link fails to
# compile. The roots are plain files, not links, so they work the same on
# Windows.

# yomiran_layer_headers(<target> <header>...): headers are paths below the
# calling folder.
function(yomiran_layer_headers target)
  set(root "${PROJECT_BINARY_DIR}/layer_headers/${target}")
  set(wanted "")
  foreach(header IN LISTS ARGN)
    set(path "${CMAKE_CURRENT_SOURCE_DIR}/${header}")
    file(RELATIVE_PATH name "${PROJECT_SOURCE_DIR}" "${path}")
    set(forwarder "${root}/${name}")
    get_filename_component(folder "${forwarder}" DIRECTORY)
    # A relative path keeps the forwarder the same in every checkout; on
    # another drive only the absolute one exists.
    file(RELATIVE_PATH target_path "${folder}" "${path}")
    if(IS_ABSOLUTE "${target_path}")
      set(target_path "${path}")
    endif()
    # Written only when it changes, so that a new configure rebuilds nothing.
    file(CONFIGURE OUTPUT "${forwarder}"
         CONTENT "#include \"${target_path}\"\n" @ONLY)
    list(APPEND wanted "${forwarder}")
  endforeach()
  # A header taken off the list must stop being found.
  file(GLOB_RECURSE present LIST_DIRECTORIES false "${root}/*")
  foreach(file IN LISTS present)
    if(NOT file IN_LIST wanted)
      file(REMOVE "${file}")
    endif()
  endforeach()
  target_sources(${target} PRIVATE ${ARGN})
  target_include_directories(${target} PUBLIC "$<BUILD_INTERFACE:${root}>")
endfunction()
