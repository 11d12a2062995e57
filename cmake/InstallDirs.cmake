# Where an install puts each part, known before the rooms are configured: the window
# finds its data relative to the program's own folder. Debian keeps the programs of
# games in games/ (/usr/games, /usr/local/games), on every user's PATH, rather than
# bin/; the data goes under share/gemrush.
include(GNUInstallDirs)
set(GEMRUSH_INSTALL_GAMESDIR games)
