# The Debian package (make package): the module under /usr/lib/desossa, the
# stand-in host and the simulators in /usr/bin, the host database's scripts
# under /usr/share/desossa/db. Sounds and translations are resources inside
# the module.
include(GNUInstallDirs)

install(TARGETS desossa LIBRARY DESTINATION lib/desossa)
install(TARGETS desossa-host RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(PROGRAMS $<TARGET_FILE:simulador-balanca> DESTINATION ${CMAKE_INSTALL_BINDIR}
        RENAME desossa-simulador-balanca)
install(PROGRAMS $<TARGET_FILE:simulador-leitor> DESTINATION ${CMAKE_INSTALL_BINDIR}
        RENAME desossa-simulador-leitor)
install(DIRECTORY db/ DESTINATION ${CMAKE_INSTALL_DATADIR}/desossa/db
        FILES_MATCHING PATTERN "*.sql" PATTERN "*.md" PATTERN "*.png")
install(FILES tools/roteiros/demo-balanca.txt DESTINATION ${CMAKE_INSTALL_DATADIR}/desossa/roteiros)
install(FILES packaging/README.Debian DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/desossa)
install(FILES packaging/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/desossa)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME desossa)
set(CPACK_PACKAGE_VENDOR "Zenta")
set(CPACK_PACKAGE_CONTACT "Zenta <suporte@zenta.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Entrada Produção Desossa: deboning production-entry module of the Zenta ERP")
set(CPACK_PACKAGE_DESCRIPTION "The weighing-terminal module the ERP loads as a shared library: production \
orders, scales, barcode readers, label printers, weighings, reports. With a stand-in host program, scale and \
reader simulators and the host database's scripts.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY desossa)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the libraries do not say: the windowing plugins, the print server's
# client library, the sounds' backend, the toolkit's own texts in the
# operator's language.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, gstreamer1.0-plugins-base, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "cups-client, postgresql-client-15")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "socat, cups")
include(CPack)
