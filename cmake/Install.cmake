# Installs the program and, with the window, what a desktop needs to offer it: the
# menu entry, the icon, the level file type so a file manager opens .glv files with
# the game, and the description software centres show. The desktop file and the
# metainfo carry the component id in their names: a software centre finds the one
# from the other by it.
include(GNUInstallDirs)

set(GEMRUSH_COMPONENT_ID org.example.gemrush)

install(TARGETS gemrush RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

if(GEMRUSH_WITH_QT)
  install(FILES ${PROJECT_SOURCE_DIR}/assets/${GEMRUSH_COMPONENT_ID}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/assets/${GEMRUSH_COMPONENT_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${PROJECT_SOURCE_DIR}/assets/icon.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps
          RENAME gemrush.png)
  install(FILES ${PROJECT_SOURCE_DIR}/assets/gemrush-mime.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
          RENAME gemrush.xml)
  # The winning key scripts go along with the levels, in levels/solutions/, so that
  # the game can play a built-in level's solution back to the player.
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/levels/
          DESTINATION ${CMAKE_INSTALL_DATADIR}/gemrush/levels
          FILES_MATCHING PATTERN "*.glv" PATTERN "README.md" PATTERN "*.keys")
endif()
