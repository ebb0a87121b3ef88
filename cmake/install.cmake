# The program looks for its files in share/ostrevane beside its own folder, so an installation runs
# from any prefix, and can be moved.
install(TARGETS ostrevane RUNTIME DESTINATION bin)
install(DIRECTORY ${APPLICATION_DIR} DESTINATION share)
install(FILES assets/ostrevane.desktop DESTINATION share/applications)
install(FILES ${APPLICATION_DIR}/icon.png DESTINATION share/icons/hicolor/256x256/apps
        RENAME ostrevane.png)
