include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

install(TARGETS corvane EXPORT corvaneTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Headers under internal/ name Cairo and Pango types and are not part of the API; nor are
# the layout's working headers (the pass state, parsed classes, tokens, flag guards, hit
# testing), which only the library's sources include.
install(DIRECTORY corvane/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/corvane
  FILES_MATCHING PATTERN "*.h"
  PATTERN "internal" EXCLUDE
  PATTERN "GridPassState.h" EXCLUDE
  PATTERN "ParsedClasses.h" EXCLUDE
  PATTERN "SpacingOps.h" EXCLUDE
  PATTERN "ClassTokens.h" EXCLUDE
  PATTERN "FlagGuard.h" EXCLUDE
  PATTERN "FlagRestore.h" EXCLUDE
  PATTERN "HitTestManager.h" EXCLUDE)
install(EXPORT corvaneTargets NAMESPACE corvane::
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/corvane)

configure_package_config_file(cmake/corvaneConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/corvaneConfig.cmake
  INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/corvane)
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/corvaneConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/corvaneConfig.cmake
  ${CMAKE_CURRENT_BINARY_DIR}/corvaneConfigVersion.cmake
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/corvane)

configure_file(cmake/corvane.pc.in ${CMAKE_CURRENT_BINARY_DIR}/corvane.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/corvane.pc
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

# The window component: its own export set and pkg-config file, so that a program that only
# renders needs no SDL2.
if(CORVANE_BUILD_WINDOW)
  install(TARGETS corvane_window EXPORT corvaneWindowTargets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
  install(EXPORT corvaneWindowTargets NAMESPACE corvane::
    DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/corvane)
  configure_file(cmake/corvane-window.pc.in ${CMAKE_CURRENT_BINARY_DIR}/corvane-window.pc @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/corvane-window.pc
    DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endif()
