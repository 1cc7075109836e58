# yomiran_public_library(<name>
#                        SOURCES <file>...       the exported functions
#                        EXPORT_MAP <file>       linker version script
#                        BUILDING_MACRO <macro>  defined while the library builds
#                        HEADER <file>           the public header
#                        LINKS <target>...       the internals it is made of
#                        DESCRIPTION <text>)     for the Windows version resource
#
# A shared library of the C interface: <name>Api, an object library of the
# exported functions (so that another module, such as the Python extension,
# can carry them too), and <name>, the shared library that exports exactly
# the functions of its version script, with its header and its install rules
# (members of the export set YomiranTargets). On Windows the library is
# <name>.dll with the import library <name>.lib and a module-definition file
# <name>.def (from which other toolchains can make their own import library),
# and carries a version resource.
function(yomiran_public_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXPORT_MAP;BUILDING_MACRO;HEADER;DESCRIPTION"
                        "SOURCES;LINKS")

  add_library(${name}Api OBJECT ${arg_SOURCES})
  target_compile_definitions(${name}Api PRIVATE ${arg_BUILDING_MACRO})
  target_link_libraries(${name}Api PUBLIC ${arg_LINKS})

  add_library(${name} SHARED)
  target_link_libraries(${name} PRIVATE ${name}Api)
  target_include_directories(${name} PUBLIC
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  set_target_properties(${name} PROPERTIES
    VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR})
  if(NOT WIN32)
    target_link_options(${name} PRIVATE "LINKER:--version-script=${arg_EXPORT_MAP}")
    set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS "${arg_EXPORT_MAP}")
    # Sanitizer runtimes come with the program, not the library.
    if(NOT YOMIRAN_SANITIZE)
      target_link_options(${name} PRIVATE "LINKER:--no-undefined")
    endif()
  else()
    set(YOMIRAN_RC_NAME ${name})
    set(YOMIRAN_RC_DESCRIPTION "${arg_DESCRIPTION}")
    configure_file(${PROJECT_SOURCE_DIR}/cmake/version.rc.in
                   ${CMAKE_CURRENT_BINARY_DIR}/${name}_version.rc @ONLY)
    target_sources(${name} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${name}_version.rc)
    set_target_properties(${name} PROPERTIES
      PREFIX "" IMPORT_PREFIX "" IMPORT_SUFFIX ".lib")
    set(_def ${CMAKE_CURRENT_BINARY_DIR}/${name}.def)
    target_link_options(${name} PRIVATE "LINKER:--output-def,${_def}")
    install(FILES ${_def} DESTINATION ${CMAKE_INSTALL_LIBDIR})
  endif()

  install(TARGETS ${name} EXPORT YomiranTargets
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
  install(FILES ${arg_HEADER} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
endfunction()
