<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>GameTexts</name>
    <message>
        <source>%1 - Level: (%2)  Password: %3</source>
        <translation>%1 - Level: (%2)  Passwort: %3</translation>
    </message>
    <message>
        <source>Diamonds Left: %1</source>
        <translation>Diamanten übrig: %1</translation>
    </message>
    <message>
        <source>Lives Left: %1</source>
        <translation>Leben übrig: %1</translation>
    </message>
    <message>
        <source>End of the replay: the player died.</source>
        <translation>Ende der Aufzeichnung: Der Spieler ist gestorben.</translation>
    </message>
    <message>
        <source>End of the replay: the level is complete.</source>
        <translation>Ende der Aufzeichnung: Das Level ist geschafft.</translation>
    </message>
    <message>
        <source>End of the replay.</source>
        <translation>Ende der Aufzeichnung.</translation>
    </message>
    <message>
        <source>Watching %1: Escape or File &gt; Stop Watching stops it.</source>
        <translation>%1 läuft: Escape oder Datei &gt; Ansehen anhalten hält es an.</translation>
    </message>
    <message>
        <source>Stopped watching %1.</source>
        <translation>Ansehen von %1 angehalten.</translation>
    </message>
    <message>
        <source>Enter Password (Level %1)</source>
        <translation>Passwort eingeben (Level %1)</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Test play: the level was completed.</source>
        <translation>Probespiel: Das Level wurde geschafft.</translation>
    </message>
    <message>
        <source>Test play: the player was killed by a spirit.</source>
        <translation>Probespiel: Ein Geist hat den Spieler getötet.</translation>
    </message>
    <message>
        <source>Test play: the player was crushed by a rock.</source>
        <translation>Probespiel: Ein Fels hat den Spieler zerquetscht.</translation>
    </message>
    <message>
        <source>Test play: the player walked into a bomb.</source>
        <translation>Probespiel: Der Spieler ist in eine Bombe gelaufen.</translation>
    </message>
    <message>
        <source>Test play: the player gave up a life.</source>
        <translation>Probespiel: Der Spieler hat ein Leben aufgegeben.</translation>
    </message>
    <message>
        <source>%1 - %2: Level %3 of %4 (%5)</source>
        <translation>%1 - %2: Level %3 von %4 (%5)</translation>
    </message>
    <message>
        <source>%1 ticks, %2</source>
        <translation>%1 Ticks, %2</translation>
    </message>
    <message>
        <source>This run: %1</source>
        <translation>Dieser Lauf: %1</translation>
    </message>
    <message>
        <source>New record: %1</source>
        <translation>Neuer Rekord: %1</translation>
    </message>
    <message>
        <source>Record: %1</source>
        <translation>Rekord: %1</translation>
    </message>
    <message>
        <source>Level Complete</source>
        <translation>Level geschafft</translation>
    </message>
    <message>
        <source>Game Complete - Well Done!</source>
        <translation>Spiel geschafft - gut gemacht!</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Spiel vorbei</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neustart</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Incorrect Password</source>
        <translation>Falsches Passwort</translation>
    </message>
    <message>
        <source>Warning! This game requires a color setting of high color (or above).</source>
        <translation>Achtung! Dieses Spiel braucht eine Farbtiefe von High Color (oder mehr).</translation>
    </message>
    <message>
        <source>There is no attempt to save: no level has been played yet.</source>
        <translation>Es gibt keinen Versuch zu speichern: Es wurde noch kein Level gespielt.</translation>
    </message>
    <message>
        <source>There is no level in play to watch a replay on.</source>
        <translation>Es wird kein Level gespielt, auf dem sich eine Aufzeichnung ansehen ließe.</translation>
    </message>
    <message>
        <source>Stop this game and watch?</source>
        <translation>Dieses Spiel beenden und zusehen?</translation>
    </message>
    <message>
        <source>Play from here</source>
        <translation>Von hier weiterspielen</translation>
    </message>
    <message>
        <source>Restart the level</source>
        <translation>Level neu starten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Programming: Rowan Ashdown</source>
        <translation>Programmierung: Rowan Ashdown</translation>
    </message>
    <message>
        <source>Pictures and sound: Ilse Marwick</source>
        <translation>Grafik und Ton: Ilse Marwick</translation>
    </message>
    <message>
        <source>Objectives</source>
        <translation>Ziele</translation>
    </message>
    <message>
        <source>1.  Collect the diamonds</source>
        <translation>1.  Sammle die Diamanten</translation>
    </message>
    <message>
        <source>You will progress to the next level when you have collected all of the diamonds</source>
        <translation>Hast du alle Diamanten gesammelt, geht es weiter zum nächsten Level</translation>
    </message>
    <message>
        <source>(Including the ones that are locked in safes and behind bars)</source>
        <translation>(Auch die in Tresoren und in Käfigen)</translation>
    </message>
    <message>
        <source>2.  Get the key</source>
        <translation>2.  Hol den Schlüssel</translation>
    </message>
    <message>
        <source>The key opens the safes revealing the diamonds inside</source>
        <translation>Der Schlüssel öffnet die Tresore und gibt die Diamanten darin frei</translation>
    </message>
    <message>
        <source>3.  Watch out for nasties!</source>
        <translation>3.  Vorsicht, Gefahr!</translation>
    </message>
    <message>
        <source>Don&apos;t get hit by a skull, walk into a bomb or let a rock drop on your head</source>
        <translation>Meide Geister und Bomben, und lass dir keinen Fels auf den Kopf fallen</translation>
    </message>
    <message>
        <source>Skulls free diamonds behind bars</source>
        <translation>Geister befreien die Diamanten in Käfigen</translation>
    </message>
    <message>
        <source>4.  Remember the password</source>
        <translation>4.  Merk dir das Passwort</translation>
    </message>
    <message>
        <source>The password for the current level is displayed on the title bar</source>
        <translation>Das Passwort des aktuellen Levels steht in der Titelleiste</translation>
    </message>
    <message>
        <source>You can skip to a later level (File - Jump To Level) if you know the password</source>
        <translation>Mit dem Passwort geht es zu einem späteren Level (Datei - Zu Level springen)</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Z or Left Arrow</source>
        <translation>Z oder Pfeil links</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Nach links</translation>
    </message>
    <message>
        <source>X or Right Arrow</source>
        <translation>X oder Pfeil rechts</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Nach rechts</translation>
    </message>
    <message>
        <source>: or Up Arrow</source>
        <translation>: oder Pfeil hoch</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>&gt; or Down Arrow</source>
        <translation>&gt; oder Pfeil runter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>ESCAPE</source>
        <translation>ESC</translation>
    </message>
    <message>
        <source>Die</source>
        <translation>Aufgeben</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Jump To Level</source>
        <translation>Zu &amp;Level springen</translation>
    </message>
    <message>
        <source>&amp;Load User Level</source>
        <translation>Eigenes Level la&amp;den</translation>
    </message>
    <message>
        <source>Save &amp;Replay...</source>
        <translation>Aufzeichnung &amp;speichern...</translation>
    </message>
    <message>
        <source>&amp;Watch Replay...</source>
        <translation>Aufzeichnung &amp;ansehen...</translation>
    </message>
    <message>
        <source>S&amp;top Watching</source>
        <translation>Ansehen an&amp;halten</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Sound On</source>
        <translation>&amp;Ton an</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Anleitung</translation>
    </message>
    <message>
        <source>Watch &amp;Solution</source>
        <translation>&amp;Lösung ansehen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
</context>
<context>
    <name>KeyNames</name>
    <message>
        <source>ESCAPE</source>
        <translation>ESC</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Left Ctrl</source>
        <translation>Strg links</translation>
    </message>
    <message>
        <source>Left Shift</source>
        <translation>Umschalt links</translation>
    </message>
    <message>
        <source>Right Shift</source>
        <translation>Umschalt rechts</translation>
    </message>
    <message>
        <source>Keypad *</source>
        <translation>Ziffernblock *</translation>
    </message>
    <message>
        <source>Left Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Feststelltaste</translation>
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
        <translation>Num</translation>
    </message>
    <message>
        <source>Scroll Lock</source>
        <translation>Rollen</translation>
    </message>
    <message>
        <source>Keypad 7</source>
        <translation>Ziffernblock 7</translation>
    </message>
    <message>
        <source>Keypad 8</source>
        <translation>Ziffernblock 8</translation>
    </message>
    <message>
        <source>Keypad 9</source>
        <translation>Ziffernblock 9</translation>
    </message>
    <message>
        <source>Keypad -</source>
        <translation>Ziffernblock -</translation>
    </message>
    <message>
        <source>Keypad 4</source>
        <translation>Ziffernblock 4</translation>
    </message>
    <message>
        <source>Keypad 5</source>
        <translation>Ziffernblock 5</translation>
    </message>
    <message>
        <source>Keypad 6</source>
        <translation>Ziffernblock 6</translation>
    </message>
    <message>
        <source>Keypad +</source>
        <translation>Ziffernblock +</translation>
    </message>
    <message>
        <source>Keypad 1</source>
        <translation>Ziffernblock 1</translation>
    </message>
    <message>
        <source>Keypad 2</source>
        <translation>Ziffernblock 2</translation>
    </message>
    <message>
        <source>Keypad 3</source>
        <translation>Ziffernblock 3</translation>
    </message>
    <message>
        <source>Keypad 0</source>
        <translation>Ziffernblock 0</translation>
    </message>
    <message>
        <source>Keypad .</source>
        <translation>Ziffernblock ,</translation>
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
        <translation>Ziffernblock Eingabe</translation>
    </message>
    <message>
        <source>Right Ctrl</source>
        <translation>Strg rechts</translation>
    </message>
    <message>
        <source>Keypad /</source>
        <translation>Ziffernblock /</translation>
    </message>
    <message>
        <source>Right Alt</source>
        <translation>Alt Gr</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Pos1</translation>
    </message>
    <message>
        <source>Up Arrow</source>
        <translation>Pfeil hoch</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Bild auf</translation>
    </message>
    <message>
        <source>Left Arrow</source>
        <translation>Pfeil links</translation>
    </message>
    <message>
        <source>Right Arrow</source>
        <translation>Pfeil rechts</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Down Arrow</source>
        <translation>Pfeil runter</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Bild ab</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfg</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Entf</translation>
    </message>
    <message>
        <source>Left Windows</source>
        <translation>Windows links</translation>
    </message>
    <message>
        <source>Right Windows</source>
        <translation>Windows rechts</translation>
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
        <translation>Zurück</translation>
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
        <translation>Linker Stick</translation>
    </message>
    <message>
        <source>Right Stick</source>
        <translation>Rechter Stick</translation>
    </message>
    <message>
        <source>Left Shoulder</source>
        <translation>Linke Schultertaste</translation>
    </message>
    <message>
        <source>Right Shoulder</source>
        <translation>Rechte Schultertaste</translation>
    </message>
    <message>
        <source>D-pad Up</source>
        <translation>Steuerkreuz hoch</translation>
    </message>
    <message>
        <source>D-pad Down</source>
        <translation>Steuerkreuz runter</translation>
    </message>
    <message>
        <source>D-pad Left</source>
        <translation>Steuerkreuz links</translation>
    </message>
    <message>
        <source>D-pad Right</source>
        <translation>Steuerkreuz rechts</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>Taste %1</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
</context>
<context>
    <name>RememberedBindings</name>
    <message>
        <source>The keys kept in the settings cannot be read; the game&apos;s own keys stand: %1</source>
        <translation>Die in den Einstellungen gespeicherten Tasten sind nicht lesbar; es gelten die Tasten des Spiels: %1</translation>
    </message>
</context>
<context>
    <name>TileNames</name>
    <message>
        <source>empty cave</source>
        <translation>leere Höhle</translation>
    </message>
    <message>
        <source>wall</source>
        <translation>Mauer</translation>
    </message>
    <message>
        <source>wall, second look</source>
        <translation>Mauer, Variante</translation>
    </message>
    <message>
        <source>rounded wall left</source>
        <translation>Rundmauer links</translation>
    </message>
    <message>
        <source>rounded wall right</source>
        <translation>Rundmauer rechts</translation>
    </message>
    <message>
        <source>rounded wall left, second look</source>
        <translation>Rundmauer links, Variante</translation>
    </message>
    <message>
        <source>rounded wall right, second look</source>
        <translation>Rundmauer rechts, Variante</translation>
    </message>
    <message>
        <source>earth</source>
        <translation>Erde</translation>
    </message>
    <message>
        <source>earth, second look</source>
        <translation>Erde, Variante</translation>
    </message>
    <message>
        <source>rock</source>
        <translation>Fels</translation>
    </message>
    <message>
        <source>bomb</source>
        <translation>Bombe</translation>
    </message>
    <message>
        <source>diamond</source>
        <translation>Diamant</translation>
    </message>
    <message>
        <source>key</source>
        <translation>Schlüssel</translation>
    </message>
    <message>
        <source>safe</source>
        <translation>Tresor</translation>
    </message>
    <message>
        <source>cage</source>
        <translation>Käfig</translation>
    </message>
    <message>
        <source>spirit heading left</source>
        <translation>Geist nach links</translation>
    </message>
    <message>
        <source>spirit heading right</source>
        <translation>Geist nach rechts</translation>
    </message>
    <message>
        <source>start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>transporter 1</source>
        <translation>Transporter 1</translation>
    </message>
    <message>
        <source>transporter 2</source>
        <translation>Transporter 2</translation>
    </message>
    <message>
        <source>transporter 3</source>
        <translation>Transporter 3</translation>
    </message>
    <message>
        <source>transporter 4</source>
        <translation>Transporter 4</translation>
    </message>
    <message>
        <source>transporter 5</source>
        <translation>Transporter 5</translation>
    </message>
    <message>
        <source>transporter 6</source>
        <translation>Transporter 6</translation>
    </message>
    <message>
        <source>transporter 7</source>
        <translation>Transporter 7</translation>
    </message>
    <message>
        <source>transporter 8</source>
        <translation>Transporter 8</translation>
    </message>
    <message>
        <source>transporter 9</source>
        <translation>Transporter 9</translation>
    </message>
    <message>
        <source>destination A</source>
        <translation>Ziel A</translation>
    </message>
    <message>
        <source>destination B</source>
        <translation>Ziel B</translation>
    </message>
    <message>
        <source>destination C</source>
        <translation>Ziel C</translation>
    </message>
    <message>
        <source>destination D</source>
        <translation>Ziel D</translation>
    </message>
    <message>
        <source>destination E</source>
        <translation>Ziel E</translation>
    </message>
    <message>
        <source>destination F</source>
        <translation>Ziel F</translation>
    </message>
    <message>
        <source>destination G</source>
        <translation>Ziel G</translation>
    </message>
    <message>
        <source>destination H</source>
        <translation>Ziel H</translation>
    </message>
    <message>
        <source>destination I</source>
        <translation>Ziel I</translation>
    </message>
</context>
<context>
    <name>gemrush::FileWriting</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>„%1“ lässt sich nicht schreiben: %2</translation>
    </message>
</context>
<context>
    <name>gemrush::KeysDialog</name>
    <message>
        <source>Move Left</source>
        <translation>Nach links</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Nach rechts</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Give Up a Life</source>
        <translation>Ein Leben aufgeben</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>Other Key</source>
        <translation>Zweite Taste</translation>
    </message>
    <message>
        <source>Pad Button</source>
        <translation>Gamepad-Knopf</translation>
    </message>
    <message>
        <source>Click a key or a pad button to change it.</source>
        <translation>Auf eine Taste oder einen Gamepad-Knopf klicken, um sie zu ändern.</translation>
    </message>
    <message>
        <source>Press a key or a pad button for %1.</source>
        <translation>Eine Taste oder einen Gamepad-Knopf für „%1“ drücken.</translation>
    </message>
    <message>
        <source>%1 is already bound to %2.</source>
        <translation>%1 ist schon mit „%2“ belegt.</translation>
    </message>
    <message>
        <source>The game cannot read that key: press another.</source>
        <translation>Diese Taste kann das Spiel nicht lesen: bitte eine andere drücken.</translation>
    </message>
</context>
<context>
    <name>gemrush::LevelEditor</name>
    <message>
        <source>Level files (*.glv);;All files (*)</source>
        <translation>Level-Dateien (*.glv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The file&apos;s lines end with LF alone, which the game does not read as line ends; Save writes CR LF.</source>
        <translation>Die Zeilen der Datei enden nur mit LF, das das Spiel nicht als Zeilenende liest; Speichern schreibt CR LF.</translation>
    </message>
    <message>
        <source>Prove It Can Be Won</source>
        <translation>Lösbarkeit beweisen</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Probleme</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>Malen</translation>
    </message>
    <message>
        <source>Fill Rectangle</source>
        <translation>Rechteck füllen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New Level</source>
        <translation>&amp;Neues Level</translation>
    </message>
    <message>
        <source>&amp;Open Level...</source>
        <translation>Level ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Fill &amp;Rectangle</source>
        <translation>Rechteck &amp;füllen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Level</translation>
    </message>
    <message>
        <source>&amp;Test Play</source>
        <translation>&amp;Probespiel</translation>
    </message>
    <message>
        <source>&amp;Prove It Can Be Won</source>
        <translation>&amp;Lösbarkeit beweisen</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>%1[*] - Level Editor</source>
        <translation>%1[*] - Level-Editor</translation>
    </message>
    <message>
        <source>%1 x %2 (at most %3 x %4)</source>
        <translation>%1 x %2 (höchstens %3 x %4)</translation>
    </message>
    <message>
        <source>and %1 more problems</source>
        <translation>und %1 weitere Probleme</translation>
    </message>
    <message>
        <source>No problems: the game accepts this level.</source>
        <translation>Keine Probleme: Das Spiel nimmt dieses Level an.</translation>
    </message>
    <message>
        <source>untitled.glv</source>
        <translation>unbenannt.glv</translation>
    </message>
    <message>
        <source>1 error</source>
        <translation>1 Fehler</translation>
    </message>
    <message>
        <source>%1 errors</source>
        <translation>%1 Fehler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>The game will refuse this level: %1. Save anyway?</source>
        <translation>Das Spiel wird dieses Level ablehnen: %1. Trotzdem speichern?</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>„%1“ lässt sich nicht schreiben: %2</translation>
    </message>
    <message>
        <source>The game refuses this level as it is; see the problems.</source>
        <translation>So, wie es ist, lehnt das Spiel dieses Level ab; siehe die Probleme.</translation>
    </message>
    <message>
        <source>The autoplayer is playing the level...</source>
        <translation>Der Autospieler spielt das Level...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 of %2 diamonds collected, %3 positions explored</source>
        <translation>%1 von %2 Diamanten gesammelt, %3 Stellungen erkundet</translation>
    </message>
    <message>
        <source>Digging %1: %2</source>
        <translation>Grabe %1: %2</translation>
    </message>
    <message>
        <source>The proof was cancelled before the autoplayer won the level.</source>
        <translation>Der Beweis wurde abgebrochen, bevor der Autospieler das Level gewann.</translation>
    </message>
    <message>
        <source>The autoplayer did not win the level.</source>
        <translation>Der Autospieler hat das Level nicht gewonnen.</translation>
    </message>
    <message>
        <source>
The places are listed under Problems; click one to see it.</source>
        <translation>
Die Stellen stehen unter Probleme; ein Klick zeigt sie.</translation>
    </message>
    <message>
        <source>The autoplayer won the level in %1 ticks (%2 s at Normal speed).</source>
        <translation>Der Autospieler hat das Level in %1 Ticks gewonnen (%2 s bei normalem Tempo).</translation>
    </message>
    <message>
        <source>
Save the solution beside the level as %1?</source>
        <translation>
Die Lösung neben dem Level als %1 speichern?</translation>
    </message>
    <message>
        <source>
The level proved is not the one saved in its file: save the level, then prove it again to keep its solution.</source>
        <translation>
Das bewiesene Level ist nicht das in seiner Datei gespeicherte: Speichere das Level und beweise es erneut, um seine Lösung zu behalten.</translation>
    </message>
    <message>
        <source>
Watch it now?</source>
        <translation>
Jetzt ansehen?</translation>
    </message>
    <message>
        <source>Level Editor</source>
        <translation>Level-Editor</translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
</context>
<context>
    <name>gemrush::MainMenu</name>
    <message>
        <source>Level &amp;%1</source>
        <translation>Level &amp;%1</translation>
    </message>
    <message>
        <source>Open Level &amp;Pack...</source>
        <translation>Level&amp;paket öffnen...</translation>
    </message>
    <message>
        <source>New Le&amp;vel</source>
        <translation>Neues Le&amp;vel</translation>
    </message>
    <message>
        <source>&amp;Edit Level...</source>
        <translation>Level bea&amp;rbeiten...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Zoom &amp;%1x</source>
        <translation>&amp;%1-fach</translation>
    </message>
    <message>
        <source>Show &amp;Timer</source>
        <translation>&amp;Zeit anzeigen</translation>
    </message>
    <message>
        <source>&amp;Records...</source>
        <translation>&amp;Rekorde...</translation>
    </message>
    <message>
        <source>&amp;Keys...</source>
        <translation>&amp;Tasten...</translation>
    </message>
</context>
<context>
    <name>gemrush::MainWindow</name>
    <message>
        <source>Gemrush Levels (*.glv)</source>
        <translation>Gemrush-Level (*.glv)</translation>
    </message>
    <message>
        <source>Gemrush Replays (*.keys)</source>
        <translation>Gemrush-Aufzeichnungen (*.keys)</translation>
    </message>
    <message>
        <source>Test play stopped: the game&apos;s window was given another command.</source>
        <translation>Probespiel angehalten: Das Spielfenster hat einen anderen Befehl bekommen.</translation>
    </message>
    <message>
        <source>%1x needs a screen of at least %2 x %3</source>
        <translation>%1-fach braucht einen Bildschirm von mindestens %2 x %3</translation>
    </message>
    <message>
        <source>The solution of level %1 is not installed: level%1.keys is in none of %2.</source>
        <translation>Die Lösung von Level %1 ist nicht installiert: level%1.keys liegt in keinem von %2.</translation>
    </message>
    <message>
        <source>There is no solution to watch: no file %1 lies beside %2.</source>
        <translation>Es gibt keine Lösung zum Ansehen: Neben %2 liegt keine Datei %1.</translation>
    </message>
    <message>
        <source>Cannot watch &quot;%1&quot;: %2.</source>
        <translation>„%1“ lässt sich nicht ansehen: %2.</translation>
    </message>
    <message>
        <source>Cannot watch &quot;%1&quot;: it names no level, for its first line is no &quot;# Gemrush keys of ...&quot; header.</source>
        <translation>„%1“ lässt sich nicht ansehen: Die Datei nennt kein Level, denn ihre erste Zeile ist kein Kopf „# Gemrush keys of ...“.</translation>
    </message>
    <message>
        <source>the record of %1</source>
        <translation>den Rekord von %1</translation>
    </message>
    <message>
        <source>Open Level Pack</source>
        <translation>Levelpaket öffnen</translation>
    </message>
    <message>
        <source>The pack &quot;%1&quot; holds no level.</source>
        <translation>Das Paket „%1“ enthält kein Level.</translation>
    </message>
    <message>
        <source>Continue &quot;%1&quot; at level %2 of %3 (%4)?</source>
        <translation>„%1“ bei Level %2 von %3 (%4) fortsetzen?</translation>
    </message>
    <message>
        <source>The pack&apos;s progress could not be kept: %1</source>
        <translation>Der Fortschritt im Paket ließ sich nicht speichern: %1</translation>
    </message>
    <message>
        <source>the solution</source>
        <translation>die Lösung</translation>
    </message>
    <message>
        <source>The game will speak the system&apos;s language from its next start.</source>
        <translation>Das Spiel spricht ab dem nächsten Start die Sprache des Systems.</translation>
    </message>
    <message>
        <source>The game will speak %1 from its next start.</source>
        <translation>Das Spiel spricht ab dem nächsten Start %1.</translation>
    </message>
    <message>
        <source>Watched %1. %2</source>
        <translation>%1 angesehen. %2</translation>
    </message>
</context>
<context>
    <name>gemrush::RecordsDialog</name>
    <message>
        <source>Level %1</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>The level is no longer at %1 as it was played.</source>
        <translation>Das Level liegt nicht mehr unter %1, wie beim Spielen.</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Rekorde</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Ticks</source>
        <translation>Ticks</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Lives lost</source>
        <translation>Verlorene Leben</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Ansehen</translation>
    </message>
</context>
</TS>
