# What `cmake --install` puts where, and the packages CPack builds from it.
include(GNUInstallDirs)

if(WIN32)
  # The Windows zip is one flat folder: the program beside its documents.
  set(KORVANE_INSTALL_BINDIR .)
  set(KORVANE_INSTALL_DOCDIR .)
else()
  set(KORVANE_INSTALL_BINDIR ${CMAKE_INSTALL_BINDIR})
  set(KORVANE_INSTALL_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/korvane)
endif()

install(TARGETS korvane-cli RUNTIME DESTINATION ${KORVANE_INSTALL_BINDIR})
if(TARGET korvane)
  install(TARGETS korvane RUNTIME DESTINATION ${KORVANE_INSTALL_BINDIR} BUNDLE DESTINATION .)
  install(FILES data/korvane.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES data/korvane.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()
install(FILES README.md DESTINATION ${KORVANE_INSTALL_DOCDIR})
if(NOT WIN32)
  install(FILES docs/man/korvane-cli.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

# The licences of what is linked into the programs: CLI11 and the GCC runtime
# (libstdc++, libgcc) everywhere, the MinGW-w64 runtime and winpthreads in the
# Windows program. Debian's copyright files hold their texts.
set(KORVANE_LICENCES
  CLI11=/usr/share/doc/libcli11-dev/copyright)
if(WIN32)
  list(APPEND KORVANE_LICENCES
    GCC-runtime=/usr/share/doc/gcc-mingw-w64-base/copyright
    MinGW-w64-runtime=/usr/share/doc/mingw-w64-x86-64-dev/copyright)
else()
  list(APPEND KORVANE_LICENCES GCC-runtime=/usr/share/doc/gcc-12-base/copyright)
endif()
foreach(entry IN LISTS KORVANE_LICENCES)
  string(REPLACE "=" ";" entry "${entry}")
  list(GET entry 0 name)
  list(GET entry 1 file)
  if(EXISTS ${file})
    install(FILES ${file} DESTINATION ${KORVANE_INSTALL_DOCDIR}/licences RENAME ${name}.txt)
  else()
    message(WARNING "Licence text of ${name} not found at ${file}; packages will lack it")
  endif()
endforeach()

set(CPACK_PACKAGE_NAME korvane)
set(CPACK_PACKAGE_VENDOR "Korvane")
set(CPACK_PACKAGE_CONTACT "Korvane developers <korvane@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "Converts Objective-C headers of iOS frameworks to Delphi import units")
set(CPACK_PACKAGE_DESCRIPTION
  "korvane-cli and the Korvane window turn the Objective-C and C headers of iOS frameworks into Object Pascal import units for the Delphi iOS bridge.")
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
# The dependencies come from the libraries the programs link: Qt and libuuid.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
