# What an installation gives other projects: the CMake package (imported
# targets Yomiran::Yomiran and Yomiran::Goiroku), pkg-config files, the
# licence and the manual pages.
include(CMakePackageConfigHelpers)

set(YOMIRAN_CMAKE_DIR "${CMAKE_INSTALL_LIBDIR}/cmake/Yomiran")
install(EXPORT YomiranTargets NAMESPACE Yomiran:: DESTINATION "${YOMIRAN_CMAKE_DIR}")
configure_package_config_file(
  "${CMAKE_CURRENT_LIST_DIR}/YomiranConfig.cmake.in"
  "${PROJECT_BINARY_DIR}/YomiranConfig.cmake"
  INSTALL_DESTINATION "${YOMIRAN_CMAKE_DIR}"
  PATH_VARS CMAKE_INSTALL_DATADIR)
write_basic_package_version_file(
  "${PROJECT_BINARY_DIR}/YomiranConfigVersion.cmake"
  COMPATIBILITY SameMajorVersion)
install(FILES "${PROJECT_BINARY_DIR}/YomiranConfig.cmake"
              "${PROJECT_BINARY_DIR}/YomiranConfigVersion.cmake"
        DESTINATION "${YOMIRAN_CMAKE_DIR}")

# The pkg-config files locate the installation from their own folder, so
# that they stay right for any prefix given to cmake --install.
set(YOMIRAN_PC_DIR "${CMAKE_INSTALL_LIBDIR}/pkgconfig")
if(IS_ABSOLUTE "${YOMIRAN_PC_DIR}")
  set(YOMIRAN_PC_PREFIX "${CMAKE_INSTALL_PREFIX}")
else()
  file(RELATIVE_PATH _relative "/prefix/${YOMIRAN_PC_DIR}" "/prefix")
  string(REGEX REPLACE "/$" "" _relative "${_relative}")
  set(YOMIRAN_PC_PREFIX "\${pcfiledir}/${_relative}")
endif()
foreach(pc yomiran goiroku)
  configure_file("${CMAKE_CURRENT_LIST_DIR}/${pc}.pc.in" "${PROJECT_BINARY_DIR}/${pc}.pc" @ONLY)
  install(FILES "${PROJECT_BINARY_DIR}/${pc}.pc" DESTINATION "${YOMIRAN_PC_DIR}")
endforeach()

# A Windows package holds its licence at its top, as Windows users expect.
if(WIN32)
  install(FILES "${PROJECT_SOURCE_DIR}/LICENSE" DESTINATION .)
else()
  install(FILES "${PROJECT_SOURCE_DIR}/LICENSE" DESTINATION "${CMAKE_INSTALL_DOCDIR}")
endif()
install(FILES "${PROJECT_SOURCE_DIR}/docs/man/yomiran.1" "${PROJECT_SOURCE_DIR}/docs/man/goiroku.1"
        DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
