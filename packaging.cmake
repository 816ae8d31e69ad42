# Installation: the program and its manual in one folder, so that the
# program finds "riyou.pdf" beside its real file, with a link in bin/; the
# menu entry and the icon for the desktop. CPack makes a Debian package.
set(TAVIK_APP_DIR lib/tavik)
install(TARGETS tavik RUNTIME DESTINATION ${TAVIK_APP_DIR})
install(FILES ${PROJECT_BINARY_DIR}/riyou.pdf DESTINATION ${TAVIK_APP_DIR})
install(CODE "
    set(bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
    file(MAKE_DIRECTORY \"\${bin}\")
    file(CREATE_LINK ../${TAVIK_APP_DIR}/tavik \"\${bin}/tavik\" SYMBOLIC)
    message(STATUS \"Installing: \${bin}/tavik -> ../${TAVIK_APP_DIR}/tavik\")
")
install(FILES packaging/tavik.desktop DESTINATION share/applications)
install(DIRECTORY ${PROJECT_BINARY_DIR}/icons/ DESTINATION share/icons/hicolor)
install(FILES packaging/org.example.tavik.metainfo.xml DESTINATION share/metainfo)

# Debian's documentation: the copyright file, and the changelog and manual
# page compressed without a time stamp, so that the package is reproducible.
set(tavik_gzipped)
foreach(source packaging/changelog packaging/tavik.1)
    get_filename_component(name ${source} NAME)
    set(gzipped ${PROJECT_BINARY_DIR}/${name}.gz)
    add_custom_command(
        OUTPUT ${gzipped}
        COMMAND gzip -9 -n -c ${PROJECT_SOURCE_DIR}/${source} > ${gzipped}
        DEPENDS ${PROJECT_SOURCE_DIR}/${source}
        VERBATIM)
    list(APPEND tavik_gzipped ${gzipped})
endforeach()
add_custom_target(tavik_package_docs ALL DEPENDS ${tavik_gzipped})
install(FILES packaging/copyright ${PROJECT_BINARY_DIR}/changelog.gz DESTINATION share/doc/tavik)
install(FILES ${PROJECT_BINARY_DIR}/tavik.1.gz DESTINATION share/man/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavik)
set(CPACK_PACKAGE_VENDOR "Tavik")
set(CPACK_PACKAGE_CONTACT "Tavik developers <maintainers@users.noreply.c-seed-6ada6535.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Example sentences for junior-high report cards and school records")
# Debian wants description lines of at most 80 characters.
set(CPACK_PACKAGE_DESCRIPTION
    "Tavik carries catalogues of ready-written example sentences for report cards
and for the cumulative guidance records of Japanese junior high schools,
narrows them by grade, subject, topic, kind of student and traits, and lets
the teacher copy a sentence. The window is in Japanese.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), qt6-qpa-plugins, fonts-ipafont-gothic, libc6, libstdc++6")
# The manual button hands the PDF to the desktop, which opens it through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
