<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>TBitBtn</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TClipboardKeeper</name>
    <message>
        <source>no X server answers</source>
        <translation>kein X-Server antwortet</translation>
    </message>
    <message>
        <source>another program has copied since</source>
        <translation>ein anderes Programm hat seitdem kopiert</translation>
    </message>
    <message>
        <source>the compositor went away</source>
        <translation>die Verbindung zum Compositor ist abgebrochen</translation>
    </message>
    <message>
        <source>no Wayland compositor answers</source>
        <translation>kein Wayland-Compositor antwortet</translation>
    </message>
    <message>
        <source>the compositor has no seat</source>
        <translation>der Compositor bietet keine Eingabegeräte (seat) an</translation>
    </message>
    <message>
        <source>the compositor offers no data-control</source>
        <translation>der Compositor bietet kein data-control</translation>
    </message>
    <message>
        <source>its helper is not installed</source>
        <translation>sein Hilfsprogramm ist nicht installiert</translation>
    </message>
    <message>
        <source>its helper did not answer</source>
        <translation>sein Hilfsprogramm hat nicht geantwortet</translation>
    </message>
    <message>
        <source>this platform has no clipboard to keep it on</source>
        <translation>diese Plattform hat keine Zwischenablage, die ihn behält</translation>
    </message>
    <message>
        <source>%1, and no X server answers</source>
        <extracomment>%1 is why the Wayland clipboard could not be used</extracomment>
        <translation>%1, und kein X-Server antwortet</translation>
    </message>
</context>
<context>
    <name>TColorFormat</name>
    <message>
        <source>the default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>as Copy gives it</source>
        <translation>wie Kopieren ihn gibt</translation>
    </message>
</context>
<context>
    <name>TColorIn</name>
    <message>
        <source>The clipboard holds no colour Quorvel can show</source>
        <extracomment>shown briefly over the window where the desktop has no bell</extracomment>
        <translation>Die Zwischenablage enthält keine Farbe, die Quorvel zeigen kann</translation>
    </message>
    <message>
        <source>What was dropped holds no colour Quorvel can show</source>
        <extracomment>shown briefly over the window where the desktop has no bell</extracomment>
        <translation>Was hier abgelegt wurde, enthält keine Farbe, die Quorvel anzeigen kann</translation>
    </message>
</context>
<context>
    <name>TColorOut</name>
    <message>
        <source>&amp;Copy %1</source>
        <extracomment>a menu item: %1 is the quoted code, &quot;#3A7BD5&quot;; every item of this menu needs its own accelerator letter (&amp;)</extracomment>
        <translation>%1 &amp;kopieren</translation>
    </message>
    <message>
        <source>Copy %1 &amp;without quotes</source>
        <extracomment>%1 is the code, #3A7BD5</extracomment>
        <translation>%1 ohne &amp;Anführungszeichen kopieren</translation>
    </message>
    <message>
        <source>Copy &amp;name %1</source>
        <extracomment>%1 is the colour&apos;s CSS name, such as teal</extracomment>
        <translation>CSS-&amp;Namen %1 kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste colour</source>
        <translation>Farbe &amp;einfügen</translation>
    </message>
    <message>
        <source>Pic&amp;k colour from screen</source>
        <translation>Farbe vom Bild&amp;schirm aufnehmen</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <extracomment>%1 is the colour in a CSS form, rgb(...), hsl(...), hwb(...) or oklch(...), with its accelerator letter marked (&amp;)</extracomment>
        <translation>%1 kopieren</translation>
    </message>
    <message>
        <source>Con&amp;trast…</source>
        <extracomment>opens the Contrast window for this colour as the text colour</extracomment>
        <translation>Kon&amp;trast…</translation>
    </message>
</context>
<context>
    <name>TColorPortal</name>
    <message>
        <source>the desktop portal&apos;s Screenshot interface is version %1; colour picking needs %2</source>
        <extracomment>%1 and %2 are version numbers</extracomment>
        <translation>die Screenshot-Schnittstelle des Desktop-Portals hat Version %1; die Farbaufnahme braucht %2</translation>
    </message>
    <message>
        <source>no desktop portal answers on the session bus (package xdg-desktop-portal)</source>
        <translation>kein Desktop-Portal antwortet auf dem Sitzungsbus (Paket xdg-desktop-portal)</translation>
    </message>
    <message>
        <source>the desktop portal left the session bus before it answered</source>
        <translation>das Desktop-Portal hat den Sitzungsbus verlassen, bevor es antwortete</translation>
    </message>
    <message>
        <source>there is no session bus to reach the desktop portal on</source>
        <translation>es gibt keinen Sitzungsbus, über den das Desktop-Portal erreichbar wäre</translation>
    </message>
    <message>
        <source>the session bus refused to pass the desktop portal&apos;s answer on</source>
        <translation>der Sitzungsbus gibt die Antwort des Desktop-Portals nicht weiter</translation>
    </message>
    <message>
        <source>the desktop portal refused to pick: %1</source>
        <extracomment>%1 is the portal&apos;s own message, in its language</extracomment>
        <translation>das Desktop-Portal hat die Aufnahme abgelehnt: %1</translation>
    </message>
    <message>
        <source>the desktop portal has no Screenshot backend for this desktop (%1)</source>
        <extracomment>%1 names the package of this desktop&apos;s backend</extracomment>
        <translation>das Desktop-Portal hat für diesen Desktop kein Screenshot-Backend (%1)</translation>
    </message>
    <message>
        <source>on GNOME the picker is in xdg-desktop-portal-gnome</source>
        <translation>unter GNOME liegt die Farbaufnahme in xdg-desktop-portal-gnome</translation>
    </message>
    <message>
        <source>on KDE Plasma the picker is in xdg-desktop-portal-kde</source>
        <translation>unter KDE Plasma liegt die Farbaufnahme in xdg-desktop-portal-kde</translation>
    </message>
    <message>
        <source>on sway and the other wlroots desktops the picker needs xdg-desktop-portal-wlr with pipewire, and xdg-desktop-portal-gtk</source>
        <translation>unter sway und den anderen wlroots-Desktops braucht die Farbaufnahme xdg-desktop-portal-wlr mit pipewire sowie xdg-desktop-portal-gtk</translation>
    </message>
    <message>
        <source>no portal backend is known to pick colours on this desktop</source>
        <translation>für diesen Desktop ist kein Portal-Backend bekannt, das Farben aufnimmt</translation>
    </message>
    <message>
        <source>no portal backend is known to pick colours on %1</source>
        <extracomment>%1 is the desktop&apos;s name as the session gives it (XDG_CURRENT_DESKTOP)</extracomment>
        <translation>für %1 ist kein Portal-Backend bekannt, das Farben aufnimmt</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>%1 is transparent, and Quorvel shows opaque colours only</source>
        <extracomment>%1 is the colour text the user gave, in quotes</extracomment>
        <translation>%1 ist transparent; Quorvel zeigt nur deckende Farben</translation>
    </message>
    <message>
        <source>%1 is worked out by a browser on its page, not a fixed colour</source>
        <extracomment>%1 is the colour text the user gave, in quotes, such as &apos;currentcolor&apos;</extracomment>
        <translation>%1 berechnet erst der Browser in der Seite; das ist keine feste Farbe</translation>
    </message>
    <message>
        <source>%1 is a system colour, which each browser and desktop chooses</source>
        <extracomment>%1 is the colour text the user gave, in quotes, such as &apos;Canvas&apos;</extracomment>
        <translation>%1 ist eine Systemfarbe, die jeder Browser und Desktop selbst wählt</translation>
    </message>
    <message>
        <source>%1 is longer than any colour Quorvel reads</source>
        <extracomment>%1 is the start of the text the user gave, in quotes</extracomment>
        <translation>%1 ist länger als jede Farbe, die Quorvel liest</translation>
    </message>
    <message>
        <source>%1 is no colour</source>
        <extracomment>%1 is the text the user gave, in quotes</extracomment>
        <translation>%1 ist keine Farbe</translation>
    </message>
    <message>
        <source>quorvel: %1; see &apos;quorvel --help&apos;</source>
        <extracomment>%1 is what is wrong, a clause without a capital or a full stop</extracomment>
        <translation>quorvel: %1; siehe „quorvel --help“</translation>
    </message>
    <message>
        <source>%1 is worked out by a browser on its page, not a fixed colour: %2 needs a page</source>
        <extracomment>%1 is the colour text the user gave, in quotes; %2 the part of it that only a page knows, in quotes, such as &apos;var()&apos; or &apos;2em&apos;</extracomment>
        <translation>%1 berechnet erst der Browser in der Seite; das ist keine feste Farbe: %2 braucht eine Seite</translation>
    </message>
    <message>
        <source>%1 is no colour: %2 cannot be read</source>
        <extracomment>%1 is the text the user gave, in quotes; %2 the first part of it that could not be read, in quotes</extracomment>
        <translation>%1 ist keine Farbe: %2 lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>%1 is a list of format names, joined by &quot;, &quot;; %2 the last name
----------
%1 is a list of names, joined by &quot;, &quot;; %2 the last name</extracomment>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>&apos;%1&apos;</source>
        <extracomment>the quotes around text the user typed, in an error line: „%1“ in German, « %1 » in French
----------
an option&apos;s name in an error line, such as &apos;--pick&apos;</extracomment>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>unknown format %1 (%2)</source>
        <translation>unbekanntes Format %1 (%2)</translation>
    </message>
    <message>
        <source>one colour at most, not %1 and %2</source>
        <translation>höchstens eine Farbe, nicht %1 und %2</translation>
    </message>
    <message>
        <source>%1 needs one of %2</source>
        <translation>%1 erwartet einen dieser Werte: %2</translation>
    </message>
    <message>
        <source>%1 goes with %2</source>
        <extracomment>%1 is an option, %2 one or a list of the options it needs</extracomment>
        <translation>%1 setzt %2 voraus</translation>
    </message>
    <message>
        <source>%1 goes with no other action</source>
        <translation>%1 lässt sich mit keiner anderen Aktion kombinieren</translation>
    </message>
    <message>
        <source>%1 takes two colours, the text&apos;s and the background&apos;s</source>
        <translation>%1 erwartet zwei Farben: die des Textes und die des Hintergrunds</translation>
    </message>
    <message>
        <source>%1 and %2 do not go together</source>
        <translation>%1 und %2 lassen sich nicht kombinieren</translation>
    </message>
    <message>
        <source>%1 takes no colour</source>
        <translation>%1 erwartet keine Farbe</translation>
    </message>
    <message>
        <source>Pick an RGB colour and copy its HTML code.</source>
        <translation>Eine RGB-Farbe wählen und ihren HTML-Code kopieren.</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, -style and -display, work as in
every Qt program.  See quorvel(1).
</source>
        <translation>Die Qt-eigenen Optionen wie -platform, -style und -display funktionieren
wie in jedem Qt-Programm.  Siehe quorvel(1).
</translation>
    </message>
    <message>
        <source>when the window closes, print the code of the colour
it shows</source>
        <translation>beim Schließen des Fensters den Code der gezeigten
Farbe ausgeben</translation>
    </message>
    <message>
        <source>show no window: pick one colour from the screen, print
its code and exit (status 1 when cancelled)</source>
        <translation>kein Fenster zeigen: eine Farbe vom Bildschirm aufnehmen,
ihren Code ausgeben und beenden (Status 1 bei Abbruch)</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>FORMAT</translation>
    </message>
    <message>
        <source>with --pick: also put the code on the clipboard, where
it stays after the program ends (status 3, the code
printed and one line on why, where it cannot)</source>
        <translation>mit --pick: den Code auch in die Zwischenablage legen,
wo er nach dem Ende des Programms bleibt (Status 3,
der Code ausgegeben und eine Zeile zum Grund, wo das
nicht geht)</translation>
    </message>
    <message>
        <source>TEXT BACKGROUND</source>
        <translation>TEXT HINTERGRUND</translation>
    </message>
    <message>
        <source>show no window: print the contrast of the two colours,
WCAG 2.2&apos;s ratio cut to two decimals, its five
verdicts and APCA&apos;s Lc, one a line (status 0 where the
text meets AA for normal text, 1 where it does not)</source>
        <translation>kein Fenster zeigen: den Kontrast der beiden Farben
ausgeben, das Verhältnis nach WCAG 2.2 auf zwei Stellen
abgeschnitten, seine fünf Bewertungen und APCAs Lc, je
einer pro Zeile (Status 0, wo der Text AA für normalen
Text erfüllt, sonst 1)</translation>
    </message>
    <message>
        <source>with --contrast: also print the nearest text colours
that reach 4.5:1 and 7:1, in the --format asked for</source>
        <translation>mit --contrast: auch die nächstgelegenen Textfarben
ausgeben, die 4,5:1 und 7:1 erreichen, im Format von
--format</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>diese Hilfe anzeigen und beenden</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>die Version anzeigen und beenden</translation>
    </message>
    <message>
        <source>COLOUR</source>
        <extracomment>what --help calls a colour given on the command line</extracomment>
        <translation>FARBE</translation>
    </message>
    <message>
        <source>start with this colour, in any form CSS writes a fixed
colour in: #3A7BD5, 3a7bd5, #abc, &apos;rgb(58 123 213)&apos;,
&apos;hsl(215 65% 53%)&apos;, &apos;oklch(58.6% 0.153 257.2)&apos;, teal, …
and in mixes and relative colours, with calc() in any
part: &apos;color-mix(in oklch, teal 40%, white)&apos;,
&apos;rgb(from teal r g calc(b / 2))&apos;</source>
        <extracomment>--help&apos;s words on COLOUR; CSS, codes and names stay as they are, with plain spaces; lines of at most 58 characters</extracomment>
        <translation>mit dieser Farbe beginnen, in jeder Schreibweise, die CSS
für eine feste Farbe kennt: #3A7BD5, 3a7bd5, #abc,
&apos;rgb(58 123 213)&apos;, &apos;hsl(215 65% 53%)&apos;,
&apos;oklch(58.6% 0.153 257.2)&apos;, teal, …
und in Mischungen und relativen Farben, mit calc() in
jedem Teil: &apos;color-mix(in oklch, teal 40%, white)&apos;,
&apos;rgb(from teal r g calc(b / 2))&apos;</translation>
    </message>
    <message>
        <source>%1 needs a colour</source>
        <extracomment>%1 is an option that takes a colour</extracomment>
        <translation>%1 erwartet eine Farbe</translation>
    </message>
    <message>
        <source>%1 takes a vision and one colour</source>
        <translation>%1 erwartet eine Sehweise und eine Farbe</translation>
    </message>
    <message>
        <source>%1 takes no vision %2 (%3)</source>
        <extracomment>%1 is an option, %2 what the user gave it, %3 the list of visions</extracomment>
        <translation>%1 kennt keine Sehweise %2 (%3)</translation>
    </message>
    <message>
        <source>Usage: quorvel [COLOUR]
       quorvel --print [--format FORMAT] [COLOUR]
       quorvel --pick [--format FORMAT] [--copy]
       quorvel --contrast [--beneath COLOUR] [--vision VISION]
                          [--suggest [--format FORMAT]] TEXT BACKGROUND
       quorvel --simulate VISION [--format FORMAT] COLOUR
</source>
        <extracomment>the synopsis of --help: option names stay as they are; the value names as the entries below name them; lines of at most 79 characters</extracomment>
        <translation>Aufruf: quorvel [FARBE]
        quorvel --print [--format FORMAT] [FARBE]
        quorvel --pick [--format FORMAT] [--copy]
        quorvel --contrast [--beneath FARBE] [--vision SEHWEISE]
                           [--suggest [--format FORMAT]] TEXT HINTERGRUND
        quorvel --simulate SEHWEISE [--format FORMAT] FARBE
</translation>
    </message>
    <message>
        <source>how --print, --pick, --suggest and --simulate write the
code:</source>
        <translation>wie --print, --pick, --suggest und --simulate den Code
schreiben:</translation>
    </message>
    <message>
        <source>with --contrast: the opaque colour beneath a translucent
background, as a page&apos;s canvas (white where not given)</source>
        <translation>mit --contrast: die deckende Farbe unter einem
durchscheinenden Hintergrund, wie die Fläche einer Seite
(weiß, wenn nicht angegeben)</translation>
    </message>
    <message>
        <source>VISION</source>
        <translation>SEHWEISE</translation>
    </message>
    <message>
        <source>with --contrast: the figures of the colours as VISION
sees them: typical, protanopia, deuteranopia,
tritanopia, achromatopsia, or protanomaly:N,
deuteranomaly:N, tritanomaly:N with N from 0 to 100</source>
        <translation>mit --contrast: die Werte der Farben, wie SEHWEISE sie
sieht: typical, protanopia, deuteranopia, tritanopia,
achromatopsia oder protanomaly:N, deuteranomaly:N,
tritanomaly:N mit N von 0 bis 100</translation>
    </message>
    <message>
        <source>VISION COLOUR</source>
        <translation>SEHWEISE FARBE</translation>
    </message>
    <message>
        <source>show no window: print the opaque colour as VISION sees
it, in the --format asked for</source>
        <translation>kein Fenster zeigen: die deckende Farbe ausgeben, wie
SEHWEISE sie sieht, im verlangten --format</translation>
    </message>
</context>
<context>
    <name>TForm_About</name>
    <message>
        <source>About Quorvel</source>
        <translation>Über Quorvel</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Porträt</translation>
    </message>
    <message>
        <source>Quorvel logo</source>
        <translation>Quorvel-Logo</translation>
    </message>
    <message>
        <source>Quorvel
Version 1.0
Written by the Quorvel developers, 2026.
All rights reserved.

Quorvel lets you pick any of the 16,777,216 HTML
colours: set the red, green and blue parts of the
colour with the three scroll bars. The panel on the
left shows the colour you picked with its HTML code.
The panel on the right shows the nearest browser-
safe colour with its code: one of 216 colours that
were chosen to span the whole range of colours and
still fit in a palette of 256 colours. The Copy
button under either panel puts its code on the
clipboard, ready to paste into a page. The eight
colour buttons under the scroll bars pick a primary
colour with one click.

On a display that shows only 256 colours, the
colours may look dithered: Quorvel does not
install a palette of its own, so the display
mixes the colours it has.</source>
        <comment>the About window&apos;s text: its first lines are the program&apos;s name, version and notice (the version stays as it is); keep every line about as long as the English one, the box is narrow</comment>
        <translation>Quorvel
Version 1.0
Von den Quorvel-Entwicklern, 2026.
Alle Rechte vorbehalten.

Mit Quorvel wählen Sie jede der 16.777.216 HTML-
Farben: Die drei Bildlaufleisten stellen den Rot-,
Grün- und Blauanteil der Farbe ein. Das Feld links
zeigt die gewählte Farbe mit ihrem HTML-Code. Das
Feld rechts zeigt die nächstgelegene websichere Farbe
mit ihrem Code: eine von 216 Farben, die so gewählt
wurden, dass sie den ganzen Farbraum abdecken und
doch in eine Palette von 256 Farben passen. Die
Schaltfläche „Kopieren“ unter jedem Feld legt
dessen Code in die Zwischenablage, fertig zum
Einfügen in eine Seite. Die acht Farbschaltflächen unter
den Bildlaufleisten wählen eine Grundfarbe mit
einem Klick.

Auf einem Bildschirm, der nur 256 Farben zeigt,
können die Farben gerastert aussehen: Quorvel
installiert keine eigene Palette, also mischt
der Bildschirm die Farben, die er hat.</translation>
    </message>
    <message>
        <source>Written by the Quorvel developers, December 2026</source>
        <comment>the About window&apos;s headline, one line of at most the English one&apos;s width in 12-point bold</comment>
        <translation>Von den Quorvel-Entwicklern, Dezember 2026</translation>
    </message>
    <message>
        <source>You may copy Quorvel and pass it on to others free of charge, as long as you pass it on unchanged and whole.</source>
        <comment>the licence in a sentence, beside OK: two lines at most, about as long as the English</comment>
        <translation>Sie dürfen Quorvel kostenlos kopieren und weitergeben, solange Sie es unverändert und vollständig weitergeben.</translation>
    </message>
</context>
<context>
    <name>TForm_Contrast</name>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>pastes the clipboard&apos;s colour as the text colour; every button of this window needs its own accelerator letter (&amp;)</comment>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Pic&amp;k</source>
        <comment>picks the text colour from the screen</comment>
        <translation>Aufneh&amp;men</translation>
    </message>
    <message>
        <source>&amp;Use main colour</source>
        <comment>makes the main window&apos;s colour the text colour</comment>
        <translation>&amp;Hauptfarbe übernehmen</translation>
    </message>
    <message>
        <source>S&amp;wap</source>
        <comment>exchanges the text and the background colour</comment>
        <translation>&amp;Tauschen</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Past&amp;e</source>
        <comment>pastes the clipboard&apos;s colour as the background</comment>
        <translation>E&amp;infügen</translation>
    </message>
    <message>
        <source>Pi&amp;ck</source>
        <comment>picks the background from the screen</comment>
        <translation>A&amp;ufnehmen</translation>
    </message>
    <message>
        <source>Use &amp;main colour</source>
        <comment>makes the main window&apos;s colour the background</comment>
        <translation>Haupt&amp;farbe übernehmen</translation>
    </message>
    <message>
        <source>Sample text</source>
        <translation>Beispieltext</translation>
    </message>
    <message>
        <source>Normal text, 16 px</source>
        <comment>sample text in the two colours, shown at 16 px</comment>
        <translation>Normaler Text, 16 px</translation>
    </message>
    <message>
        <source>Large text, 24 px</source>
        <comment>sample text, shown at 24 px</comment>
        <translation>Großer Text, 24 px</translation>
    </message>
    <message>
        <source>Large bold text, 18.66 px</source>
        <comment>sample text, shown bold at 18.66 px</comment>
        <translation>Großer fetter Text, 18,66 px</translation>
    </message>
    <message>
        <source>Nearest text colour that passes</source>
        <translation>Nächstgelegene ausreichende Textfarbe</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <comment>makes the colour suggested for 4.5:1 the text colour</comment>
        <translation>&amp;Anwenden</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <comment>copies the code of the colour suggested for 4.5:1</comment>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>App&amp;ly</source>
        <comment>makes the colour suggested for 7:1 the text colour</comment>
        <translation>Anwe&amp;nden</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <comment>copies the code of the colour suggested for 7:1</comment>
        <translation>K&amp;opieren</translation>
    </message>
    <message>
        <source>Clo&amp;se</source>
        <comment>closes the window, as Escape does</comment>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>APCA lightness contrast Lc %1 (a draft method of WCAG 3, no verdict)</source>
        <extracomment>%1 is APCA&apos;s lightness contrast, such as 63.1 or -68.5</extracomment>
        <translation>APCA-Helligkeitskontrast Lc %1 (Entwurfsverfahren von WCAG 3, ohne Bewertung)</translation>
    </message>
    <message>
        <source>Contrast ratio %1:1</source>
        <extracomment>the contrast ratio, %1 with two decimals, such as 4.47</extracomment>
        <translation>Kontrastverhältnis %1:1</translation>
    </message>
    <message>
        <source>No text colour reaches %1 on this background</source>
        <translation>Keine Textfarbe erreicht %1 auf diesem Hintergrund</translation>
    </message>
    <message>
        <source>Text colour as CSS</source>
        <translation>Textfarbe als CSS</translation>
    </message>
    <message>
        <source>Any CSS colour, such as rgba(0, 0, 0, .6)</source>
        <translation>Jede CSS-Farbe, etwa rgba(0, 0, 0, .6)</translation>
    </message>
    <message>
        <source>Background colour as CSS</source>
        <translation>Hintergrundfarbe als CSS</translation>
    </message>
    <message>
        <source>Any CSS colour, such as #fff8</source>
        <translation>Jede CSS-Farbe, etwa #fff8</translation>
    </message>
    <message>
        <source>Be&amp;neath:</source>
        <comment>the opaque colour beneath a translucent background, as a page&apos;s canvas</comment>
        <translation>&amp;Darunter:</translation>
    </message>
    <message>
        <source>Colour beneath the background</source>
        <translation>Farbe unter dem Hintergrund</translation>
    </message>
    <message>
        <source>The opaque colour beneath a translucent background: the page&apos;s canvas, white unless the page sets it</source>
        <translation>Die deckende Farbe unter einem durchscheinenden Hintergrund: die Fläche der Seite, weiß, sofern die Seite nichts anderes festlegt</translation>
    </message>
    <message>
        <source>&amp;Vision:</source>
        <comment>the vision the samples and figures are seen with</comment>
        <translation>Seh&amp;weise:</translation>
    </message>
    <message>
        <source>Typical vision</source>
        <translation>Typisches Sehen</translation>
    </message>
    <message>
        <source>Protanopia (no red cones)</source>
        <translation>Protanopie (keine Rotzapfen)</translation>
    </message>
    <message>
        <source>Deuteranopia (no green cones)</source>
        <translation>Deuteranopie (keine Grünzapfen)</translation>
    </message>
    <message>
        <source>Tritanopia (no blue cones)</source>
        <translation>Tritanopie (keine Blauzapfen)</translation>
    </message>
    <message>
        <source>Achromatopsia (no colour)</source>
        <translation>Achromatopsie (keine Farbe)</translation>
    </message>
    <message>
        <source>Protanomaly (weak red)</source>
        <translation>Protanomalie (Rotschwäche)</translation>
    </message>
    <message>
        <source>Deuteranomaly (weak green)</source>
        <translation>Deuteranomalie (Grünschwäche)</translation>
    </message>
    <message>
        <source>Tritanomaly (weak blue)</source>
        <translation>Tritanomalie (Blauschwäche)</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Ausprägung</translation>
    </message>
    <message>
        <source> %</source>
        <comment>after the severity of a colour-vision deficiency, 0 to 100</comment>
        <translation> %</translation>
    </message>
    <message>
        <source>The ratio for each vision</source>
        <translation>Das Verhältnis für jede Sehweise</translation>
    </message>
    <message>
        <source>Normal text (1.4.3, 1.4.6)</source>
        <comment>WCAG&apos;s success criteria 1.4.3 (AA) and 1.4.6 (AAA)</comment>
        <translation>Normaler Text (1.4.3, 1.4.6)</translation>
    </message>
    <message>
        <source>Large text (1.4.3, 1.4.6)</source>
        <comment>WCAG&apos;s success criteria 1.4.3 (AA) and 1.4.6 (AAA)</comment>
        <translation>Großer Text (1.4.3, 1.4.6)</translation>
    </message>
    <message>
        <source>Interface components (1.4.11)</source>
        <comment>WCAG&apos;s success criterion 1.4.11 (AA)</comment>
        <translation>Bedienelemente (1.4.11)</translation>
    </message>
    <message>
        <source>Pass for every vision in the &amp;table</source>
        <comment>the suggestions pass for typical vision and the four visions of the table at once</comment>
        <translation>Für &amp;jede Sehweise der Tabelle ausreichen</translation>
    </message>
    <message>
        <source>normal text, AA (4.5:1), success criterion 1.4.3</source>
        <translation>normaler Text, AA (4,5:1), Erfolgskriterium 1.4.3</translation>
    </message>
    <message>
        <source>normal text, AAA (7:1), success criterion 1.4.6</source>
        <translation>normaler Text, AAA (7:1), Erfolgskriterium 1.4.6</translation>
    </message>
    <message>
        <source>large text, AA (3:1), success criterion 1.4.3</source>
        <translation>großer Text, AA (3:1), Erfolgskriterium 1.4.3</translation>
    </message>
    <message>
        <source>large text, AAA (4.5:1), success criterion 1.4.6</source>
        <translation>großer Text, AAA (4,5:1), Erfolgskriterium 1.4.6</translation>
    </message>
    <message>
        <source>interface components and graphics, AA (3:1), success criterion 1.4.11</source>
        <translation>Bedienelemente und Grafiken, AA (3:1), Erfolgskriterium 1.4.11</translation>
    </message>
    <message>
        <source>Typical</source>
        <translation>Typisch</translation>
    </message>
    <message>
        <source>Protanopia</source>
        <translation>Protanopie</translation>
    </message>
    <message>
        <source>Deuteranopia</source>
        <translation>Deuteranopie</translation>
    </message>
    <message>
        <source>Tritanopia</source>
        <translation>Tritanopie</translation>
    </message>
    <message>
        <source>Achromatopsia</source>
        <translation>Achromatopsie</translation>
    </message>
    <message>
        <source>A browser works this out on its page: it is no fixed colour</source>
        <translation>Das berechnet erst der Browser in der Seite: keine feste Farbe</translation>
    </message>
    <message>
        <source>A system colour: each browser and desktop chooses it</source>
        <translation>Eine Systemfarbe: jeder Browser und Desktop wählt sie selbst</translation>
    </message>
    <message>
        <source>Longer than any colour Quorvel reads</source>
        <translation>Länger als jede Farbe, die Quorvel liest</translation>
    </message>
    <message>
        <source>What lies beneath is opaque: this colour is translucent</source>
        <translation>Darunter liegt eine deckende Farbe: diese ist durchscheinend</translation>
    </message>
    <message>
        <source>No colour Quorvel reads</source>
        <translation>Keine Farbe, die Quorvel liest</translation>
    </message>
    <message>
        <source>✓ Passes (%1)</source>
        <extracomment>a verdict in the grid: %1 is the ratio it asks for, such as 4.5:1</extracomment>
        <translation>✓ Besteht (%1)</translation>
    </message>
    <message>
        <source>✗ Fails (%1)</source>
        <translation>✗ Besteht nicht (%1)</translation>
    </message>
    <message>
        <source>%1, shown %2</source>
        <extracomment>a colour&apos;s code and, after it, the colour shown for it (laid over, as the vision sees it)</extracomment>
        <translation>%1, angezeigt %2</translation>
    </message>
    <message>
        <source>Passes: %1</source>
        <extracomment>a verdict for a screen reader: %1 is what is judged</extracomment>
        <translation>Besteht: %1</translation>
    </message>
    <message>
        <source>Fails: %1</source>
        <translation>Besteht nicht: %1</translation>
    </message>
    <message>
        <source>%1: %2:1, passes AA</source>
        <extracomment>a line of the table of visions: %1 a vision, %2 its ratio, such as 4.47</extracomment>
        <translation>%1: %2:1, besteht AA</translation>
    </message>
    <message>
        <source>%1: %2:1, fails AA</source>
        <translation>%1: %2:1, besteht AA nicht</translation>
    </message>
    <message>
        <source>Lowest: %1</source>
        <extracomment>%1 is the vision of the table with the lowest ratio</extracomment>
        <translation>Am niedrigsten: %1</translation>
    </message>
    <message>
        <source>No text colour reaches %1 for every vision</source>
        <extracomment>%1 is a ratio, 4.5:1 or 7:1</extracomment>
        <translation>Keine Textfarbe erreicht %1 für jede Sehweise</translation>
    </message>
    <message>
        <source>Makes the colour the main window shows the text colour</source>
        <translation>Übernimmt die Farbe des Hauptfensters als Textfarbe</translation>
    </message>
    <message>
        <source>Makes the colour the main window shows the background colour</source>
        <translation>Übernimmt die Farbe des Hauptfensters als Hintergrundfarbe</translation>
    </message>
    <message>
        <source>%2 already reaches %1</source>
        <extracomment>%1 is a ratio, 4.5:1 or 7:1; %2 a colour&apos;s code, such as #767676</extracomment>
        <translation>%2 erreicht %1 bereits</translation>
    </message>
    <message>
        <source>%2 reaches %1 (ratio %3:1)</source>
        <translation>%2 erreicht %1 (Verhältnis %3:1)</translation>
    </message>
</context>
<context>
    <name>TForm_Main</name>
    <message>
        <source>Select RGB Color</source>
        <comment>group box caption over the three scroll bars; fixed width, keep it short</comment>
        <translation>RGB-Farbe wählen</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Set Red value of RGB Color</source>
        <translation>Rotanteil der RGB-Farbe einstellen</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Set Green value of RGB Color</source>
        <translation>Grünanteil der RGB-Farbe einstellen</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Set Blue value of RGB Color</source>
        <translation>Blauanteil der RGB-Farbe einstellen</translation>
    </message>
    <message>
        <source>Primary colours</source>
        <translation>Grundfarben</translation>
    </message>
    <message>
        <source>RGB Color</source>
        <comment>caption of the panel with the colour picked; fixed width, keep it short</comment>
        <translation>RGB-Farbe</translation>
    </message>
    <message>
        <source>RGB colour</source>
        <translation>RGB-Farbe</translation>
    </message>
    <message>
        <source>Copy RGB colour code</source>
        <translation>Code der RGB-Farbe kopieren</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>button under a panel; fixed width, keep it short</comment>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy HTML code for RGB Color to the clipboard</source>
        <translation>HTML-Code der RGB-Farbe in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Nearest Browser Safe Color</source>
        <comment>caption of the panel with the nearest of the 216 browser-safe colours; fixed width, keep it short</comment>
        <translation>Nächstgelegene websichere Farbe</translation>
    </message>
    <message>
        <source>Nearest browser-safe colour</source>
        <translation>Nächstgelegene websichere Farbe</translation>
    </message>
    <message>
        <source>Copy browser-safe colour code</source>
        <translation>Code der websicheren Farbe kopieren</translation>
    </message>
    <message>
        <source>Copy HTML code for Browser Safe Color to the clipboard</source>
        <translation>HTML-Code der websicheren Farbe in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>About</source>
        <comment>button; fixed width, keep it short</comment>
        <translation>Info</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>button; fixed width, keep it short</comment>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TKivColorButtons</name>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
</context>
<context>
    <name>TMain</name>
    <message>
        <source>quorvel: cannot open a display (DISPLAY=%1, WAYLAND_DISPLAY=%2); start it from a desktop session, or without one under xvfb-run
</source>
        <extracomment>%1 and %2 are the values of DISPLAY and WAYLAND_DISPLAY, or &quot;unset&quot;</extracomment>
        <translation>quorvel: kann keine Anzeige öffnen (DISPLAY=%1, WAYLAND_DISPLAY=%2); aus einer Desktop-Sitzung starten, oder ohne eine unter xvfb-run
</translation>
    </message>
    <message>
        <source>unset</source>
        <translation>nicht gesetzt</translation>
    </message>
    <message>
        <source>quorvel: the code is not on the clipboard: %1
</source>
        <extracomment>%1 is why, a clause without a capital or a full stop</extracomment>
        <translation>quorvel: der Code ist nicht in der Zwischenablage: %1
</translation>
    </message>
    <message>
        <source>quorvel: %1
</source>
        <extracomment>an error line of --pick; %1 is why, a clause without a capital or a full stop</extracomment>
        <translation>quorvel: %1
</translation>
    </message>
</context>
<context>
    <name>TPickSession</name>
    <message>
        <source>waiting for the desktop portal to answer</source>
        <extracomment>why picking is not offered yet, shown as a tooltip</extracomment>
        <translation>warte auf die Antwort des Desktop-Portals</translation>
    </message>
    <message>
        <source>No pick from the screen: %1</source>
        <extracomment>shown briefly over the window; %1 is why, a clause without a capital or a full stop</extracomment>
        <translation>Keine Aufnahme vom Bildschirm: %1</translation>
    </message>
</context>
<context>
    <name>TPortalAnswer</name>
    <message>
        <source>the desktop answered with no colour it could show</source>
        <translation>der Desktop lieferte keine darstellbare Farbe</translation>
    </message>
    <message>
        <source>the desktop&apos;s picker failed, or an earlier pick is still open (%1)</source>
        <extracomment>%1 names the package of this desktop&apos;s backend</extracomment>
        <translation>die Farbaufnahme des Desktops ist gescheitert, oder eine frühere Aufnahme ist noch offen (%1)</translation>
    </message>
</context>
<context>
    <name>TScreenPicker</name>
    <message>
        <source>another program holds the pointer or the keyboard</source>
        <translation>ein anderes Programm hält den Zeiger oder die Tastatur</translation>
    </message>
    <message>
        <source>the program does not run on an X server or in a Wayland session</source>
        <translation>das Programm läuft weder auf einem X-Server noch in einer Wayland-Sitzung</translation>
    </message>
    <message>
        <source>picking from the screen does not work on this desktop: %1</source>
        <extracomment>%1 is what is missing, a clause without a capital or a full stop</extracomment>
        <translation>Farben vom Bildschirm aufnehmen ist auf diesem Desktop nicht möglich: %1</translation>
    </message>
</context>
</TS>
