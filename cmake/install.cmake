# The installed game finds its files in ../share/hamletry, so the folders under the prefix are fixed.
install(TARGETS hamletry DESTINATION bin)
install(DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/fonts ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/locale
    DESTINATION share/hamletry)
install(FILES packaging/hamletry.desktop DESTINATION share/applications)
install(FILES packaging/hamletry.svg DESTINATION share/icons/hicolor/scalable/apps)
