# Installs the program and, with the window, what a desktop needs to offer it: the
# menu entry, the icon, and the level file type so a file manager opens .glv files
# with the game.
include(GNUInstallDirs)

install(TARGETS gemrush RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

if(GEMRUSH_WITH_QT)
  install(FILES ${PROJECT_SOURCE_DIR}/assets/gemrush.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/assets/icon.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps
          RENAME gemrush.png)
  install(FILES ${PROJECT_SOURCE_DIR}/assets/gemrush-mime.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
          RENAME gemrush.xml)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/levels/
          DESTINATION ${CMAKE_INSTALL_DATADIR}/gemrush/levels
          FILES_MATCHING PATTERN "*.glv" PATTERN "README.md" PATTERN "solutions" EXCLUDE)
endif()
