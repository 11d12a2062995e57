# Installs the program with its manual page and its copyright and changelog, and,
# with the window, what a desktop needs to offer it: the menu entry, the icon at
# each size, the level file type so a file manager opens .glv files with the game,
# and the description software centres show. The desktop file and the metainfo
# carry the component id in their names: a software centre finds the one from the
# other by it. The Debian package (cmake/Package.cmake) holds exactly this.
set(GEMRUSH_COMPONENT_ID org.example.gemrush)
# Folders 0755 whatever the builder's umask: a package's folders must be.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS gemrush RUNTIME DESTINATION ${GEMRUSH_INSTALL_GAMESDIR})

# The manual page and the changelog are read through zcat, and Debian's checks want
# them compressed at gzip's best, without a name or a date in the header, so that the
# same sources always give the same bytes.
find_program(GEMRUSH_GZIP gzip REQUIRED)
set(packagingDir ${PROJECT_SOURCE_DIR}/packaging)
set(compressedDir ${PROJECT_BINARY_DIR}/packaging)
set(compressedFiles)
foreach(name gemrush.6 changelog)
  add_custom_command(OUTPUT ${compressedDir}/${name}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${packagingDir}/${name} ${compressedDir}/${name}
    COMMAND ${GEMRUSH_GZIP} -9nf ${compressedDir}/${name}
    DEPENDS ${packagingDir}/${name}
    COMMENT "Compressing ${name}"
    VERBATIM)
  list(APPEND compressedFiles ${compressedDir}/${name}.gz)
endforeach()
add_custom_target(gemrush_compressed_docs ALL DEPENDS ${compressedFiles})
install(FILES ${compressedDir}/gemrush.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${packagingDir}/copyright ${compressedDir}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

if(GEMRUSH_WITH_QT)
  install(FILES ${PROJECT_SOURCE_DIR}/assets/${GEMRUSH_COMPONENT_ID}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/assets/${GEMRUSH_COMPONENT_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  # The icon theme's folder for each size: the 256 pixel master that the window
  # also carries, and the smaller sizes tools/make_sprites.py draws from it, named
  # gemrush-SIZE.png (the generator's list of sizes is the only one).
  set(iconsDir ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
  install(FILES ${PROJECT_SOURCE_DIR}/assets/icon.png DESTINATION ${iconsDir}/256x256/apps RENAME gemrush.png)
  file(GLOB iconSizes RELATIVE ${PROJECT_SOURCE_DIR}/assets/icons ${PROJECT_SOURCE_DIR}/assets/icons/gemrush-*.png)
  foreach(icon IN LISTS iconSizes)
    string(REGEX REPLACE "^gemrush-([0-9]+)\\.png$" "\\1" size ${icon})
    install(FILES ${PROJECT_SOURCE_DIR}/assets/icons/${icon} DESTINATION ${iconsDir}/${size}x${size}/apps
            RENAME gemrush.png)
  endforeach()
  install(FILES ${PROJECT_SOURCE_DIR}/assets/gemrush-mime.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
          RENAME gemrush.xml)
  # The winning key scripts go along with the levels, in levels/solutions/, so that
  # the game can play a built-in level's solution back to the player; pack.txt makes
  # the sample levels a pack that File > Open Level Pack... plays in order.
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/levels/
          DESTINATION ${CMAKE_INSTALL_DATADIR}/gemrush/levels
          FILES_MATCHING PATTERN "*.glv" PATTERN "README.md" PATTERN "*.keys" PATTERN "pack.txt")
endif()
