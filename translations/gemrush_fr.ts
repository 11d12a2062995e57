<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>GameTexts</name>
    <message>
        <source>%1 - Level: (%2)  Password: %3</source>
        <translation>%1 - Niveau : (%2)  Mot de passe : %3</translation>
    </message>
    <message>
        <source>Diamonds Left: %1</source>
        <translation>Diamants restants : %1</translation>
    </message>
    <message>
        <source>Lives Left: %1</source>
        <translation>Vies restantes : %1</translation>
    </message>
    <message>
        <source>End of the replay: the player died.</source>
        <translation>Fin du replay : le joueur est mort.</translation>
    </message>
    <message>
        <source>End of the replay: the level is complete.</source>
        <translation>Fin du replay : le niveau est terminé.</translation>
    </message>
    <message>
        <source>End of the replay.</source>
        <translation>Fin du replay.</translation>
    </message>
    <message>
        <source>Watching %1: Escape or File &gt; Stop Watching stops it.</source>
        <translation>Visionnage de %1 : Échap ou Fichier &gt; Arrêter le visionnage l&apos;arrête.</translation>
    </message>
    <message>
        <source>Stopped watching %1.</source>
        <translation>Visionnage de %1 arrêté.</translation>
    </message>
    <message>
        <source>Enter Password (Level %1)</source>
        <translation>Entrez le mot de passe (niveau %1)</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Test play: the level was completed.</source>
        <translation>Partie d&apos;essai : le niveau a été terminé.</translation>
    </message>
    <message>
        <source>Test play: the player was killed by a spirit.</source>
        <translation>Partie d&apos;essai : un esprit a tué le joueur.</translation>
    </message>
    <message>
        <source>Test play: the player was crushed by a rock.</source>
        <translation>Partie d&apos;essai : un rocher a écrasé le joueur.</translation>
    </message>
    <message>
        <source>Test play: the player walked into a bomb.</source>
        <translation>Partie d&apos;essai : le joueur a marché sur une bombe.</translation>
    </message>
    <message>
        <source>Test play: the player gave up a life.</source>
        <translation>Partie d&apos;essai : le joueur a abandonné une vie.</translation>
    </message>
    <message>
        <source>%1 - %2: Level %3 of %4 (%5)</source>
        <translation>%1 - %2 : niveau %3 sur %4 (%5)</translation>
    </message>
    <message>
        <source>%1 ticks, %2</source>
        <translation>%1 tics, %2</translation>
    </message>
    <message>
        <source>This run: %1</source>
        <translation>Cette partie : %1</translation>
    </message>
    <message>
        <source>New record: %1</source>
        <translation>Nouveau record : %1</translation>
    </message>
    <message>
        <source>Record: %1</source>
        <translation>Record : %1</translation>
    </message>
    <message>
        <source>Level Complete</source>
        <translation>Niveau terminé</translation>
    </message>
    <message>
        <source>Game Complete - Well Done!</source>
        <translation>Jeu terminé - Bravo !</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Partie terminée</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Incorrect Password</source>
        <translation>Mot de passe incorrect</translation>
    </message>
    <message>
        <source>Warning! This game requires a color setting of high color (or above).</source>
        <translation>Attention ! Ce jeu demande un affichage en 16 bits (ou plus) de couleurs.</translation>
    </message>
    <message>
        <source>There is no attempt to save: no level has been played yet.</source>
        <translation>Il n&apos;y a aucune partie à enregistrer : aucun niveau n&apos;a encore été joué.</translation>
    </message>
    <message>
        <source>There is no level in play to watch a replay on.</source>
        <translation>Aucun niveau n&apos;est en jeu pour y regarder un replay.</translation>
    </message>
    <message>
        <source>Stop this game and watch?</source>
        <translation>Arrêter cette partie et regarder ?</translation>
    </message>
    <message>
        <source>Play from here</source>
        <translation>Jouer à partir d&apos;ici</translation>
    </message>
    <message>
        <source>Restart the level</source>
        <translation>Recommencer le niveau</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Programming: Rowan Ashdown</source>
        <translation>Programmation : Rowan Ashdown</translation>
    </message>
    <message>
        <source>Pictures and sound: Ilse Marwick</source>
        <translation>Images et son : Ilse Marwick</translation>
    </message>
    <message>
        <source>Objectives</source>
        <translation>Objectifs</translation>
    </message>
    <message>
        <source>1.  Collect the diamonds</source>
        <translation>1.  Ramassez les diamants</translation>
    </message>
    <message>
        <source>You will progress to the next level when you have collected all of the diamonds</source>
        <translation>Vous passez au niveau suivant quand vous avez ramassé tous les diamants</translation>
    </message>
    <message>
        <source>(Including the ones that are locked in safes and behind bars)</source>
        <translation>(Y compris ceux enfermés dans les coffres-forts et les cages)</translation>
    </message>
    <message>
        <source>2.  Get the key</source>
        <translation>2.  Prenez la clé</translation>
    </message>
    <message>
        <source>The key opens the safes revealing the diamonds inside</source>
        <translation>La clé ouvre les coffres-forts et révèle les diamants qu&apos;ils contiennent</translation>
    </message>
    <message>
        <source>3.  Watch out for nasties!</source>
        <translation>3.  Attention aux dangers !</translation>
    </message>
    <message>
        <source>Don&apos;t get hit by a skull, walk into a bomb or let a rock drop on your head</source>
        <translation>Évitez esprits et bombes, et qu&apos;aucun rocher ne vous tombe sur la tête</translation>
    </message>
    <message>
        <source>Skulls free diamonds behind bars</source>
        <translation>Les esprits libèrent les diamants des cages</translation>
    </message>
    <message>
        <source>4.  Remember the password</source>
        <translation>4.  Retenez le mot de passe</translation>
    </message>
    <message>
        <source>The password for the current level is displayed on the title bar</source>
        <translation>Le mot de passe du niveau en cours s&apos;affiche dans la barre de titre</translation>
    </message>
    <message>
        <source>You can skip to a later level (File - Jump To Level) if you know the password</source>
        <translation>Avec son mot de passe, allez à un niveau plus loin (Fichier - Aller au niveau)</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Z or Left Arrow</source>
        <translation>Z ou flèche gauche</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Aller à gauche</translation>
    </message>
    <message>
        <source>X or Right Arrow</source>
        <translation>X ou flèche droite</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Aller à droite</translation>
    </message>
    <message>
        <source>: or Up Arrow</source>
        <translation>: ou flèche haut</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>&gt; or Down Arrow</source>
        <translation>&gt; ou flèche bas</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>ESCAPE</source>
        <translation>ÉCHAP</translation>
    </message>
    <message>
        <source>Die</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Mode d&apos;emploi</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Jump To Level</source>
        <translation>&amp;Aller au niveau</translation>
    </message>
    <message>
        <source>&amp;Load User Level</source>
        <translation>&amp;Charger un niveau personnel</translation>
    </message>
    <message>
        <source>Save &amp;Replay...</source>
        <translation>&amp;Enregistrer le replay...</translation>
    </message>
    <message>
        <source>&amp;Watch Replay...</source>
        <translation>&amp;Regarder un replay...</translation>
    </message>
    <message>
        <source>S&amp;top Watching</source>
        <translation>Arrê&amp;ter le visionnage</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Sound On</source>
        <translation>&amp;Son activé</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximale</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lente</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Plein écran</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Mode d&apos;emploi</translation>
    </message>
    <message>
        <source>Watch &amp;Solution</source>
        <translation>Regarder la &amp;solution</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À pr&amp;opos</translation>
    </message>
</context>
<context>
    <name>KeyNames</name>
    <message>
        <source>ESCAPE</source>
        <translation>ÉCHAP</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Left Ctrl</source>
        <translation>Ctrl gauche</translation>
    </message>
    <message>
        <source>Left Shift</source>
        <translation>Maj gauche</translation>
    </message>
    <message>
        <source>Right Shift</source>
        <translation>Maj droite</translation>
    </message>
    <message>
        <source>Keypad *</source>
        <translation>Pavé num. *</translation>
    </message>
    <message>
        <source>Left Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Verr. maj</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Num Lock</source>
        <translation>Verr. num</translation>
    </message>
    <message>
        <source>Scroll Lock</source>
        <translation>Arrêt défil</translation>
    </message>
    <message>
        <source>Keypad 7</source>
        <translation>Pavé num. 7</translation>
    </message>
    <message>
        <source>Keypad 8</source>
        <translation>Pavé num. 8</translation>
    </message>
    <message>
        <source>Keypad 9</source>
        <translation>Pavé num. 9</translation>
    </message>
    <message>
        <source>Keypad -</source>
        <translation>Pavé num. -</translation>
    </message>
    <message>
        <source>Keypad 4</source>
        <translation>Pavé num. 4</translation>
    </message>
    <message>
        <source>Keypad 5</source>
        <translation>Pavé num. 5</translation>
    </message>
    <message>
        <source>Keypad 6</source>
        <translation>Pavé num. 6</translation>
    </message>
    <message>
        <source>Keypad +</source>
        <translation>Pavé num. +</translation>
    </message>
    <message>
        <source>Keypad 1</source>
        <translation>Pavé num. 1</translation>
    </message>
    <message>
        <source>Keypad 2</source>
        <translation>Pavé num. 2</translation>
    </message>
    <message>
        <source>Keypad 3</source>
        <translation>Pavé num. 3</translation>
    </message>
    <message>
        <source>Keypad 0</source>
        <translation>Pavé num. 0</translation>
    </message>
    <message>
        <source>Keypad .</source>
        <translation>Pavé num. .</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Keypad Enter</source>
        <translation>Pavé num. Entrée</translation>
    </message>
    <message>
        <source>Right Ctrl</source>
        <translation>Ctrl droite</translation>
    </message>
    <message>
        <source>Keypad /</source>
        <translation>Pavé num. /</translation>
    </message>
    <message>
        <source>Right Alt</source>
        <translation>Alt Gr</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Up Arrow</source>
        <translation>flèche haut</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page préc.</translation>
    </message>
    <message>
        <source>Left Arrow</source>
        <translation>flèche gauche</translation>
    </message>
    <message>
        <source>Right Arrow</source>
        <translation>flèche droite</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Down Arrow</source>
        <translation>flèche bas</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page suiv.</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Inser</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suppr</translation>
    </message>
    <message>
        <source>Left Windows</source>
        <translation>Windows gauche</translation>
    </message>
    <message>
        <source>Right Windows</source>
        <translation>Windows droite</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Left Stick</source>
        <translation>Stick gauche</translation>
    </message>
    <message>
        <source>Right Stick</source>
        <translation>Stick droit</translation>
    </message>
    <message>
        <source>Left Shoulder</source>
        <translation>Gâchette haute gauche</translation>
    </message>
    <message>
        <source>Right Shoulder</source>
        <translation>Gâchette haute droite</translation>
    </message>
    <message>
        <source>D-pad Up</source>
        <translation>Croix haut</translation>
    </message>
    <message>
        <source>D-pad Down</source>
        <translation>Croix bas</translation>
    </message>
    <message>
        <source>D-pad Left</source>
        <translation>Croix gauche</translation>
    </message>
    <message>
        <source>D-pad Right</source>
        <translation>Croix droite</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>Touche %1</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
</context>
<context>
    <name>RememberedBindings</name>
    <message>
        <source>The keys kept in the settings cannot be read; the game&apos;s own keys stand: %1</source>
        <translation>Les touches gardées dans les réglages sont illisibles ; celles du jeu restent : %1</translation>
    </message>
</context>
<context>
    <name>TileNames</name>
    <message>
        <source>empty cave</source>
        <translation>grotte vide</translation>
    </message>
    <message>
        <source>wall</source>
        <translation>mur</translation>
    </message>
    <message>
        <source>wall, second look</source>
        <translation>mur, variante</translation>
    </message>
    <message>
        <source>rounded wall left</source>
        <translation>mur arrondi gauche</translation>
    </message>
    <message>
        <source>rounded wall right</source>
        <translation>mur arrondi droit</translation>
    </message>
    <message>
        <source>rounded wall left, second look</source>
        <translation>mur arrondi gauche, variante</translation>
    </message>
    <message>
        <source>rounded wall right, second look</source>
        <translation>mur arrondi droit, variante</translation>
    </message>
    <message>
        <source>earth</source>
        <translation>terre</translation>
    </message>
    <message>
        <source>earth, second look</source>
        <translation>terre, variante</translation>
    </message>
    <message>
        <source>rock</source>
        <translation>rocher</translation>
    </message>
    <message>
        <source>bomb</source>
        <translation>bombe</translation>
    </message>
    <message>
        <source>diamond</source>
        <translation>diamant</translation>
    </message>
    <message>
        <source>key</source>
        <translation>clé</translation>
    </message>
    <message>
        <source>safe</source>
        <translation>coffre-fort</translation>
    </message>
    <message>
        <source>cage</source>
        <translation>cage</translation>
    </message>
    <message>
        <source>spirit heading left</source>
        <translation>esprit vers la gauche</translation>
    </message>
    <message>
        <source>spirit heading right</source>
        <translation>esprit vers la droite</translation>
    </message>
    <message>
        <source>start</source>
        <translation>départ</translation>
    </message>
    <message>
        <source>transporter 1</source>
        <translation>transporteur 1</translation>
    </message>
    <message>
        <source>transporter 2</source>
        <translation>transporteur 2</translation>
    </message>
    <message>
        <source>transporter 3</source>
        <translation>transporteur 3</translation>
    </message>
    <message>
        <source>transporter 4</source>
        <translation>transporteur 4</translation>
    </message>
    <message>
        <source>transporter 5</source>
        <translation>transporteur 5</translation>
    </message>
    <message>
        <source>transporter 6</source>
        <translation>transporteur 6</translation>
    </message>
    <message>
        <source>transporter 7</source>
        <translation>transporteur 7</translation>
    </message>
    <message>
        <source>transporter 8</source>
        <translation>transporteur 8</translation>
    </message>
    <message>
        <source>transporter 9</source>
        <translation>transporteur 9</translation>
    </message>
    <message>
        <source>destination A</source>
        <translation>arrivée A</translation>
    </message>
    <message>
        <source>destination B</source>
        <translation>arrivée B</translation>
    </message>
    <message>
        <source>destination C</source>
        <translation>arrivée C</translation>
    </message>
    <message>
        <source>destination D</source>
        <translation>arrivée D</translation>
    </message>
    <message>
        <source>destination E</source>
        <translation>arrivée E</translation>
    </message>
    <message>
        <source>destination F</source>
        <translation>arrivée F</translation>
    </message>
    <message>
        <source>destination G</source>
        <translation>arrivée G</translation>
    </message>
    <message>
        <source>destination H</source>
        <translation>arrivée H</translation>
    </message>
    <message>
        <source>destination I</source>
        <translation>arrivée I</translation>
    </message>
</context>
<context>
    <name>gemrush::FileWriting</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;écrire « %1 » : %2</translation>
    </message>
</context>
<context>
    <name>gemrush::KeysDialog</name>
    <message>
        <source>Move Left</source>
        <translation>Aller à gauche</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Aller à droite</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Give Up a Life</source>
        <translation>Abandonner une vie</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Touche</translation>
    </message>
    <message>
        <source>Other Key</source>
        <translation>Autre touche</translation>
    </message>
    <message>
        <source>Pad Button</source>
        <translation>Bouton de manette</translation>
    </message>
    <message>
        <source>Click a key or a pad button to change it.</source>
        <translation>Cliquez sur une touche ou un bouton de manette pour le changer.</translation>
    </message>
    <message>
        <source>Press a key or a pad button for %1.</source>
        <translation>Appuyez sur une touche ou un bouton de manette pour « %1 ».</translation>
    </message>
    <message>
        <source>%1 is already bound to %2.</source>
        <translation>%1 est déjà attribuée à « %2 ».</translation>
    </message>
    <message>
        <source>The game cannot read that key: press another.</source>
        <translation>Le jeu ne peut pas lire cette touche : appuyez sur une autre.</translation>
    </message>
</context>
<context>
    <name>gemrush::LevelEditor</name>
    <message>
        <source>Level files (*.glv);;All files (*)</source>
        <translation>Fichiers de niveau (*.glv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The file&apos;s lines end with LF alone, which the game does not read as line ends; Save writes CR LF.</source>
        <translation>Les lignes du fichier finissent par LF seul, que le jeu ne lit pas comme fin de ligne ; Enregistrer écrit CR LF.</translation>
    </message>
    <message>
        <source>Prove It Can Be Won</source>
        <translation>Prouver qu&apos;il est gagnable</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problèmes</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>Peindre</translation>
    </message>
    <message>
        <source>Fill Rectangle</source>
        <translation>Remplir un rectangle</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New Level</source>
        <translation>&amp;Nouveau niveau</translation>
    </message>
    <message>
        <source>&amp;Open Level...</source>
        <translation>&amp;Ouvrir un niveau...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Fill &amp;Rectangle</source>
        <translation>Remplir un r&amp;ectangle</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom a&amp;vant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Niveau</translation>
    </message>
    <message>
        <source>&amp;Test Play</source>
        <translation>Partie d&apos;&amp;essai</translation>
    </message>
    <message>
        <source>&amp;Prove It Can Be Won</source>
        <translation>&amp;Prouver qu&apos;il est gagnable</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>%1[*] - Level Editor</source>
        <translation>%1[*] - Éditeur de niveaux</translation>
    </message>
    <message>
        <source>%1 x %2 (at most %3 x %4)</source>
        <translation>%1 x %2 (au plus %3 x %4)</translation>
    </message>
    <message>
        <source>and %1 more problems</source>
        <translation>et %1 autres problèmes</translation>
    </message>
    <message>
        <source>No problems: the game accepts this level.</source>
        <translation>Aucun problème : le jeu accepte ce niveau.</translation>
    </message>
    <message>
        <source>untitled.glv</source>
        <translation>sans-titre.glv</translation>
    </message>
    <message>
        <source>1 error</source>
        <translation>1 erreur</translation>
    </message>
    <message>
        <source>%1 errors</source>
        <translation>%1 erreurs</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>The game will refuse this level: %1. Save anyway?</source>
        <translation>Le jeu refusera ce niveau : %1. Enregistrer quand même ?</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;écrire « %1 » : %2</translation>
    </message>
    <message>
        <source>The game refuses this level as it is; see the problems.</source>
        <translation>Le jeu refuse ce niveau en l&apos;état ; voyez les problèmes.</translation>
    </message>
    <message>
        <source>The autoplayer is playing the level...</source>
        <translation>Le joueur automatique joue le niveau...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1 of %2 diamonds collected, %3 positions explored</source>
        <translation>%1 diamants ramassés sur %2, %3 positions explorées</translation>
    </message>
    <message>
        <source>Digging %1: %2</source>
        <translation>Creuse %1 : %2</translation>
    </message>
    <message>
        <source>The proof was cancelled before the autoplayer won the level.</source>
        <translation>La preuve a été annulée avant que le joueur automatique gagne le niveau.</translation>
    </message>
    <message>
        <source>The autoplayer did not win the level.</source>
        <translation>Le joueur automatique n&apos;a pas gagné le niveau.</translation>
    </message>
    <message>
        <source>
The places are listed under Problems; click one to see it.</source>
        <translation>
Les endroits sont listés sous Problèmes ; cliquez sur l&apos;un pour le voir.</translation>
    </message>
    <message>
        <source>The autoplayer won the level in %1 ticks (%2 s at Normal speed).</source>
        <translation>Le joueur automatique a gagné le niveau en %1 tics (%2 s à vitesse normale).</translation>
    </message>
    <message>
        <source>
Save the solution beside the level as %1?</source>
        <translation>
Enregistrer la solution à côté du niveau sous %1 ?</translation>
    </message>
    <message>
        <source>
The level proved is not the one saved in its file: save the level, then prove it again to keep its solution.</source>
        <translation>
Le niveau prouvé n&apos;est pas celui enregistré dans son fichier : enregistrez le niveau, puis prouvez-le à nouveau pour garder sa solution.</translation>
    </message>
    <message>
        <source>
Watch it now?</source>
        <translation>
La regarder maintenant ?</translation>
    </message>
    <message>
        <source>Level Editor</source>
        <translation>Éditeur de niveaux</translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>Enregistrer les modifications de %1 ?</translation>
    </message>
</context>
<context>
    <name>gemrush::MainMenu</name>
    <message>
        <source>Level &amp;%1</source>
        <translation>Niveau &amp;%1</translation>
    </message>
    <message>
        <source>Open Level &amp;Pack...</source>
        <translation>Ouvrir un &amp;pack de niveaux...</translation>
    </message>
    <message>
        <source>New Le&amp;vel</source>
        <translation>No&amp;uveau niveau</translation>
    </message>
    <message>
        <source>&amp;Edit Level...</source>
        <translation>&amp;Modifier un niveau...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Zoom &amp;%1x</source>
        <translation>Zoom &amp;%1x</translation>
    </message>
    <message>
        <source>Show &amp;Timer</source>
        <translation>Afficher le &amp;chrono</translation>
    </message>
    <message>
        <source>&amp;Records...</source>
        <translation>&amp;Palmarès...</translation>
    </message>
    <message>
        <source>&amp;Keys...</source>
        <translation>&amp;Touches...</translation>
    </message>
</context>
<context>
    <name>gemrush::MainWindow</name>
    <message>
        <source>Gemrush Levels (*.glv)</source>
        <translation>Niveaux Gemrush (*.glv)</translation>
    </message>
    <message>
        <source>Gemrush Replays (*.keys)</source>
        <translation>Replays Gemrush (*.keys)</translation>
    </message>
    <message>
        <source>Test play stopped: the game&apos;s window was given another command.</source>
        <translation>Partie d&apos;essai arrêtée : la fenêtre du jeu a reçu une autre commande.</translation>
    </message>
    <message>
        <source>%1x needs a screen of at least %2 x %3</source>
        <translation>%1x demande un écran d&apos;au moins %2 x %3</translation>
    </message>
    <message>
        <source>The solution of level %1 is not installed: level%1.keys is in none of %2.</source>
        <translation>La solution du niveau %1 n&apos;est pas installée : level%1.keys n&apos;est dans aucun de %2.</translation>
    </message>
    <message>
        <source>There is no solution to watch: no file %1 lies beside %2.</source>
        <translation>Il n&apos;y a pas de solution à regarder : aucun fichier %1 à côté de %2.</translation>
    </message>
    <message>
        <source>Cannot watch &quot;%1&quot;: %2.</source>
        <translation>Impossible de regarder « %1 » : %2.</translation>
    </message>
    <message>
        <source>Cannot watch &quot;%1&quot;: it names no level, for its first line is no &quot;# Gemrush keys of ...&quot; header.</source>
        <translation>Impossible de regarder « %1 » : il ne nomme aucun niveau, car sa première ligne n&apos;est pas un en-tête « # Gemrush keys of ... ».</translation>
    </message>
    <message>
        <source>the record of %1</source>
        <translation>le record de %1</translation>
    </message>
    <message>
        <source>Open Level Pack</source>
        <translation>Ouvrir un pack de niveaux</translation>
    </message>
    <message>
        <source>The pack &quot;%1&quot; holds no level.</source>
        <translation>Le pack « %1 » ne contient aucun niveau.</translation>
    </message>
    <message>
        <source>Continue &quot;%1&quot; at level %2 of %3 (%4)?</source>
        <translation>Continuer « %1 » au niveau %2 sur %3 (%4) ?</translation>
    </message>
    <message>
        <source>The pack&apos;s progress could not be kept: %1</source>
        <translation>La progression du pack n&apos;a pas pu être gardée : %1</translation>
    </message>
    <message>
        <source>the solution</source>
        <translation>la solution</translation>
    </message>
    <message>
        <source>The game will speak the system&apos;s language from its next start.</source>
        <translation>Le jeu parlera la langue du système dès son prochain démarrage.</translation>
    </message>
    <message>
        <source>The game will speak %1 from its next start.</source>
        <translation>Le jeu parlera %1 dès son prochain démarrage.</translation>
    </message>
    <message>
        <source>Watched %1. %2</source>
        <translation>%1 regardé. %2</translation>
    </message>
</context>
<context>
    <name>gemrush::RecordsDialog</name>
    <message>
        <source>Level %1</source>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <source>The level is no longer at %1 as it was played.</source>
        <translation>Le niveau n&apos;est plus à %1 comme quand il a été joué.</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Palmarès</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Ticks</source>
        <translation>Tics</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Lives lost</source>
        <translation>Vies perdues</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Regarder</translation>
    </message>
</context>
</TS>
