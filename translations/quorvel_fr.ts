<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
        <translation>aucun serveur X ne répond</translation>
    </message>
    <message>
        <source>another program has copied since</source>
        <translation>un autre programme a copié depuis</translation>
    </message>
    <message>
        <source>the compositor went away</source>
        <translation>le compositeur a disparu</translation>
    </message>
    <message>
        <source>no Wayland compositor answers</source>
        <translation>aucun compositeur Wayland ne répond</translation>
    </message>
    <message>
        <source>the compositor has no seat</source>
        <translation>le compositeur n’a pas de siège (seat)</translation>
    </message>
    <message>
        <source>the compositor offers no data-control</source>
        <translation>le compositeur n’offre pas data-control</translation>
    </message>
    <message>
        <source>its helper is not installed</source>
        <translation>son programme auxiliaire n’est pas installé</translation>
    </message>
    <message>
        <source>its helper did not answer</source>
        <translation>son programme auxiliaire n’a pas répondu</translation>
    </message>
    <message>
        <source>this platform has no clipboard to keep it on</source>
        <translation>cette plateforme n’a pas de presse-papiers où le garder</translation>
    </message>
    <message>
        <source>%1, and no X server answers</source>
        <extracomment>%1 is why the Wayland clipboard could not be used</extracomment>
        <translation>%1, et aucun serveur X ne répond</translation>
    </message>
</context>
<context>
    <name>TColorFormat</name>
    <message>
        <source>the default</source>
        <translation>par défaut</translation>
    </message>
    <message>
        <source>as Copy gives it</source>
        <translation>comme le donne Copier</translation>
    </message>
</context>
<context>
    <name>TColorIn</name>
    <message>
        <source>The clipboard holds no colour Quorvel can show</source>
        <extracomment>shown briefly over the window where the desktop has no bell</extracomment>
        <translation>Le presse-papiers ne contient aucune couleur que Quorvel puisse afficher</translation>
    </message>
    <message>
        <source>What was dropped holds no colour Quorvel can show</source>
        <extracomment>shown briefly over the window where the desktop has no bell</extracomment>
        <translation>Ce qui a été déposé ne contient aucune couleur que Quorvel puisse afficher</translation>
    </message>
</context>
<context>
    <name>TColorOut</name>
    <message>
        <source>&amp;Copy %1</source>
        <extracomment>a menu item: %1 is the quoted code, &quot;#3A7BD5&quot;; every item of this menu needs its own accelerator letter (&amp;)</extracomment>
        <translation>&amp;Copier %1</translation>
    </message>
    <message>
        <source>Copy %1 &amp;without quotes</source>
        <extracomment>%1 is the code, #3A7BD5</extracomment>
        <translation>Copier %1 &amp;sans guillemets</translation>
    </message>
    <message>
        <source>Copy &amp;name %1</source>
        <extracomment>%1 is the colour&apos;s CSS name, such as teal</extracomment>
        <translation>Copier le &amp;nom CSS %1</translation>
    </message>
    <message>
        <source>&amp;Paste colour</source>
        <translation>Co&amp;ller une couleur</translation>
    </message>
    <message>
        <source>Pic&amp;k colour from screen</source>
        <translation>&amp;Prélever une couleur à l’écran</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <extracomment>%1 is the colour in a CSS form, rgb(...), hsl(...), hwb(...) or oklch(...), with its accelerator letter marked (&amp;)</extracomment>
        <translation>Copier %1</translation>
    </message>
    <message>
        <source>Con&amp;trast…</source>
        <extracomment>opens the Contrast window for this colour as the text colour</extracomment>
        <translation>Con&amp;traste…</translation>
    </message>
</context>
<context>
    <name>TColorPortal</name>
    <message>
        <source>the desktop portal&apos;s Screenshot interface is version %1; colour picking needs %2</source>
        <extracomment>%1 and %2 are version numbers</extracomment>
        <translation>l’interface Screenshot du portail du bureau est en version %1&#x202f;; prélever une couleur demande la %2</translation>
    </message>
    <message>
        <source>no desktop portal answers on the session bus (package xdg-desktop-portal)</source>
        <translation>aucun portail du bureau ne répond sur le bus de session (paquet xdg-desktop-portal)</translation>
    </message>
    <message>
        <source>the desktop portal left the session bus before it answered</source>
        <translation>le portail du bureau a quitté le bus de session avant de répondre</translation>
    </message>
    <message>
        <source>there is no session bus to reach the desktop portal on</source>
        <translation>il n’y a pas de bus de session pour joindre le portail du bureau</translation>
    </message>
    <message>
        <source>the session bus refused to pass the desktop portal&apos;s answer on</source>
        <translation>le bus de session refuse de transmettre la réponse du portail du bureau</translation>
    </message>
    <message>
        <source>the desktop portal refused to pick: %1</source>
        <extracomment>%1 is the portal&apos;s own message, in its language</extracomment>
        <translation>le portail du bureau a refusé de prélever&#xa0;: %1</translation>
    </message>
    <message>
        <source>the desktop portal has no Screenshot backend for this desktop (%1)</source>
        <extracomment>%1 names the package of this desktop&apos;s backend</extracomment>
        <translation>le portail du bureau n’a pas de backend Screenshot pour ce bureau (%1)</translation>
    </message>
    <message>
        <source>on GNOME the picker is in xdg-desktop-portal-gnome</source>
        <translation>sous GNOME, le prélèvement se trouve dans xdg-desktop-portal-gnome</translation>
    </message>
    <message>
        <source>on KDE Plasma the picker is in xdg-desktop-portal-kde</source>
        <translation>sous KDE Plasma, le prélèvement se trouve dans xdg-desktop-portal-kde</translation>
    </message>
    <message>
        <source>on sway and the other wlroots desktops the picker needs xdg-desktop-portal-wlr with pipewire, and xdg-desktop-portal-gtk</source>
        <translation>sous sway et les autres bureaux wlroots, le prélèvement demande xdg-desktop-portal-wlr avec pipewire, et xdg-desktop-portal-gtk</translation>
    </message>
    <message>
        <source>no portal backend is known to pick colours on this desktop</source>
        <translation>aucun backend de portail connu ne prélève de couleurs sur ce bureau</translation>
    </message>
    <message>
        <source>no portal backend is known to pick colours on %1</source>
        <extracomment>%1 is the desktop&apos;s name as the session gives it (XDG_CURRENT_DESKTOP)</extracomment>
        <translation>aucun backend de portail connu ne prélève de couleurs sur %1</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>%1 is transparent, and Quorvel shows opaque colours only</source>
        <extracomment>%1 is the colour text the user gave, in quotes</extracomment>
        <translation>%1 désigne une couleur transparente, et Quorvel n’affiche que des couleurs opaques</translation>
    </message>
    <message>
        <source>%1 is worked out by a browser on its page, not a fixed colour</source>
        <extracomment>%1 is the colour text the user gave, in quotes, such as &apos;currentcolor&apos;</extracomment>
        <translation>%1 est calculé par le navigateur dans la page&#x202f;; ce n’est pas une couleur fixe</translation>
    </message>
    <message>
        <source>%1 is a system colour, which each browser and desktop chooses</source>
        <extracomment>%1 is the colour text the user gave, in quotes, such as &apos;Canvas&apos;</extracomment>
        <translation>%1 est une couleur système, que chaque navigateur et bureau choisit</translation>
    </message>
    <message>
        <source>%1 is longer than any colour Quorvel reads</source>
        <extracomment>%1 is the start of the text the user gave, in quotes</extracomment>
        <translation>%1 dépasse la longueur de toute couleur que lit Quorvel</translation>
    </message>
    <message>
        <source>%1 is no colour</source>
        <extracomment>%1 is the text the user gave, in quotes</extracomment>
        <translation>%1 n’est pas une couleur</translation>
    </message>
    <message>
        <source>quorvel: %1; see &apos;quorvel --help&apos;</source>
        <extracomment>%1 is what is wrong, a clause without a capital or a full stop</extracomment>
        <translation>quorvel&#xa0;: %1&#x202f;; voir «&#xa0;quorvel --help&#xa0;»</translation>
    </message>
    <message>
        <source>%1 is worked out by a browser on its page, not a fixed colour: %2 needs a page</source>
        <extracomment>%1 is the colour text the user gave, in quotes; %2 the part of it that only a page knows, in quotes, such as &apos;var()&apos; or &apos;2em&apos;</extracomment>
        <translation>%1 est calculé par le navigateur dans la page&#x202f;; ce n’est pas une couleur fixe&#xa0;: %2 a besoin d’une page</translation>
    </message>
    <message>
        <source>%1 is no colour: %2 cannot be read</source>
        <extracomment>%1 is the text the user gave, in quotes; %2 the first part of it that could not be read, in quotes</extracomment>
        <translation>%1 n’est pas une couleur&#xa0;: %2 est illisible</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>%1 is a list of format names, joined by &quot;, &quot;; %2 the last name
----------
%1 is a list of names, joined by &quot;, &quot;; %2 the last name</extracomment>
        <translation>%1 ou %2</translation>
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
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 attend une valeur</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>unknown format %1 (%2)</source>
        <translation>format inconnu %1 (%2)</translation>
    </message>
    <message>
        <source>one colour at most, not %1 and %2</source>
        <translation>une couleur au plus, pas %1 et %2</translation>
    </message>
    <message>
        <source>%1 needs one of %2</source>
        <translation>%1 attend une de ces valeurs&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 goes with %2</source>
        <extracomment>%1 is an option, %2 one or a list of the options it needs</extracomment>
        <translation>%1 ne s’emploie qu’avec %2</translation>
    </message>
    <message>
        <source>%1 goes with no other action</source>
        <translation>%1 ne s’emploie avec aucune autre action</translation>
    </message>
    <message>
        <source>%1 takes two colours, the text&apos;s and the background&apos;s</source>
        <translation>%1 attend deux couleurs&#xa0;: celle du texte et celle du fond</translation>
    </message>
    <message>
        <source>%1 and %2 do not go together</source>
        <translation>%1 et %2 sont incompatibles</translation>
    </message>
    <message>
        <source>%1 takes no colour</source>
        <translation>%1 n’accepte pas de couleur</translation>
    </message>
    <message>
        <source>Pick an RGB colour and copy its HTML code.</source>
        <translation>Choisir une couleur RVB et copier son code HTML.</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, -style and -display, work as in
every Qt program.  See quorvel(1).
</source>
        <translation>Les options propres à Qt, comme -platform, -style et -display, fonctionnent
comme dans tout programme Qt.  Voir quorvel(1).
</translation>
    </message>
    <message>
        <source>when the window closes, print the code of the colour
it shows</source>
        <translation>à la fermeture de la fenêtre, afficher le code de la
couleur affichée</translation>
    </message>
    <message>
        <source>show no window: pick one colour from the screen, print
its code and exit (status 1 when cancelled)</source>
        <translation>sans fenêtre&#xa0;: prélever une couleur à l’écran,
afficher son code et quitter (code de sortie 1 en cas
d’annulation)</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>FORMAT</translation>
    </message>
    <message>
        <source>with --pick: also put the code on the clipboard, where
it stays after the program ends (status 3, the code
printed and one line on why, where it cannot)</source>
        <translation>avec --pick&#xa0;: mettre aussi le code dans le
presse-papiers, où il reste après la fin du programme
(code de sortie 3, le code affiché et une ligne sur la
raison, là où c’est impossible)</translation>
    </message>
    <message>
        <source>TEXT BACKGROUND</source>
        <translation>TEXTE FOND</translation>
    </message>
    <message>
        <source>show no window: print the contrast of the two colours,
WCAG 2.2&apos;s ratio cut to two decimals, its five
verdicts and APCA&apos;s Lc, one a line (status 0 where the
text meets AA for normal text, 1 where it does not)</source>
        <translation>sans fenêtre&#xa0;: afficher le contraste des deux couleurs,
le rapport des WCAG 2.2 tronqué à deux décimales, ses
cinq verdicts et le Lc d’APCA, un par ligne (code de
sortie 0 si le texte satisfait AA pour un texte normal,
1 sinon)</translation>
    </message>
    <message>
        <source>with --contrast: also print the nearest text colours
that reach 4.5:1 and 7:1, in the --format asked for</source>
        <translation>avec --contrast&#xa0;: afficher aussi les couleurs de texte
les plus proches qui atteignent 4,5:1 et 7:1, au format
de --format</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>afficher cette aide et quitter</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>afficher la version et quitter</translation>
    </message>
    <message>
        <source>COLOUR</source>
        <extracomment>what --help calls a colour given on the command line</extracomment>
        <translation>COULEUR</translation>
    </message>
    <message>
        <source>start with this colour, in any form CSS writes a fixed
colour in: #3A7BD5, 3a7bd5, #abc, &apos;rgb(58 123 213)&apos;,
&apos;hsl(215 65% 53%)&apos;, &apos;oklch(58.6% 0.153 257.2)&apos;, teal, …
and in mixes and relative colours, with calc() in any
part: &apos;color-mix(in oklch, teal 40%, white)&apos;,
&apos;rgb(from teal r g calc(b / 2))&apos;</source>
        <extracomment>--help&apos;s words on COLOUR; CSS, codes and names stay as they are, with plain spaces; lines of at most 58 characters</extracomment>
        <translation>commencer par cette couleur, sous toute forme dont CSS
écrit une couleur fixe&#xa0;: #3A7BD5, 3a7bd5, #abc,
&apos;rgb(58 123 213)&apos;, &apos;hsl(215 65% 53%)&apos;,
&apos;oklch(58.6% 0.153 257.2)&apos;, teal, …
et dans les mélanges et les couleurs relatives, avec
calc() partout&#xa0;: &apos;color-mix(in oklch, teal 40%, white)&apos;,
&apos;rgb(from teal r g calc(b / 2))&apos;</translation>
    </message>
    <message>
        <source>%1 needs a colour</source>
        <extracomment>%1 is an option that takes a colour</extracomment>
        <translation>%1 attend une couleur</translation>
    </message>
    <message>
        <source>%1 takes a vision and one colour</source>
        <translation>%1 attend une vision et une couleur</translation>
    </message>
    <message>
        <source>%1 takes no vision %2 (%3)</source>
        <extracomment>%1 is an option, %2 what the user gave it, %3 the list of visions</extracomment>
        <translation>%1 ne connaît pas de vision %2 (%3)</translation>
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
        <translation>Utilisation&#xa0;: quorvel [COULEUR]
              quorvel --print [--format FORMAT] [COULEUR]
              quorvel --pick [--format FORMAT] [--copy]
              quorvel --contrast [--beneath COULEUR] [--vision VISION]
                                 [--suggest [--format FORMAT]] TEXTE FOND
              quorvel --simulate VISION [--format FORMAT] COULEUR
</translation>
    </message>
    <message>
        <source>how --print, --pick, --suggest and --simulate write the
code:</source>
        <translation>comment --print, --pick, --suggest et --simulate
écrivent le code&#xa0;:</translation>
    </message>
    <message>
        <source>with --contrast: the opaque colour beneath a translucent
background, as a page&apos;s canvas (white where not given)</source>
        <translation>avec --contrast&#xa0;: la couleur opaque sous un fond
translucide, comme le canevas d’une page (blanc par
défaut)</translation>
    </message>
    <message>
        <source>VISION</source>
        <translation>VISION</translation>
    </message>
    <message>
        <source>with --contrast: the figures of the colours as VISION
sees them: typical, protanopia, deuteranopia,
tritanopia, achromatopsia, or protanomaly:N,
deuteranomaly:N, tritanomaly:N with N from 0 to 100</source>
        <translation>avec --contrast&#xa0;: les valeurs des couleurs telles que
VISION les voit&#xa0;: typical, protanopia, deuteranopia,
tritanopia, achromatopsia, ou protanomaly:N,
deuteranomaly:N, tritanomaly:N avec N de 0 à 100</translation>
    </message>
    <message>
        <source>VISION COLOUR</source>
        <translation>VISION COULEUR</translation>
    </message>
    <message>
        <source>show no window: print the opaque colour as VISION sees
it, in the --format asked for</source>
        <translation>sans fenêtre&#xa0;: afficher la couleur opaque telle que
VISION la voit, dans le --format demandé</translation>
    </message>
</context>
<context>
    <name>TForm_About</name>
    <message>
        <source>About Quorvel</source>
        <translation>À propos de Quorvel</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Quorvel logo</source>
        <translation>Logo de Quorvel</translation>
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
Par les développeurs de Quorvel, 2026.
Tous droits réservés.

Quorvel vous permet de choisir chacune des
16&#x202f;777&#x202f;216 couleurs HTML&#xa0;: réglez le rouge, le vert
et le bleu de la couleur avec les trois barres de
défilement. Le panneau de gauche affiche la couleur
choisie avec son code HTML. Le panneau de droite
affiche la couleur compatible Web la plus proche avec son
code&#xa0;: l’une des 216 couleurs choisies pour couvrir
toute la gamme des couleurs tout en tenant dans une
palette de 256 couleurs. Le bouton Copier sous
chaque panneau met son code dans le presse-papiers,
prêt à coller dans une page. Les huit boutons de
couleur sous les barres de défilement choisissent
une couleur primaire d’un clic.

Sur un écran qui n’affiche que 256 couleurs, les
couleurs peuvent sembler tramées&#xa0;: Quorvel
n’installe pas de palette à lui, l’écran mélange
donc les couleurs dont il dispose.</translation>
    </message>
    <message>
        <source>Written by the Quorvel developers, December 2026</source>
        <comment>the About window&apos;s headline, one line of at most the English one&apos;s width in 12-point bold</comment>
        <translation>Par les développeurs de Quorvel, décembre 2026</translation>
    </message>
    <message>
        <source>You may copy Quorvel and pass it on to others free of charge, as long as you pass it on unchanged and whole.</source>
        <comment>the licence in a sentence, beside OK: two lines at most, about as long as the English</comment>
        <translation>Vous pouvez copier Quorvel et le donner gratuitement, à condition de le donner intact et complet.</translation>
    </message>
</context>
<context>
    <name>TForm_Contrast</name>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>pastes the clipboard&apos;s colour as the text colour; every button of this window needs its own accelerator letter (&amp;)</comment>
        <translation>&amp;Coller</translation>
    </message>
    <message>
        <source>Pic&amp;k</source>
        <comment>picks the text colour from the screen</comment>
        <translation>&amp;Prélever</translation>
    </message>
    <message>
        <source>&amp;Use main colour</source>
        <comment>makes the main window&apos;s colour the text colour</comment>
        <translation>Utiliser la couleur pri&amp;ncipale</translation>
    </message>
    <message>
        <source>S&amp;wap</source>
        <comment>exchanges the text and the background colour</comment>
        <translation>Inver&amp;ser</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Couleur de fond</translation>
    </message>
    <message>
        <source>Past&amp;e</source>
        <comment>pastes the clipboard&apos;s colour as the background</comment>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Pi&amp;ck</source>
        <comment>picks the background from the screen</comment>
        <translation>Pré&amp;lever</translation>
    </message>
    <message>
        <source>Use &amp;main colour</source>
        <comment>makes the main window&apos;s colour the background</comment>
        <translation>Utiliser la couleur principal&amp;e</translation>
    </message>
    <message>
        <source>Sample text</source>
        <translation>Texte d’exemple</translation>
    </message>
    <message>
        <source>Normal text, 16 px</source>
        <comment>sample text in the two colours, shown at 16 px</comment>
        <translation>Texte normal, 16 px</translation>
    </message>
    <message>
        <source>Large text, 24 px</source>
        <comment>sample text, shown at 24 px</comment>
        <translation>Texte de grande taille, 24 px</translation>
    </message>
    <message>
        <source>Large bold text, 18.66 px</source>
        <comment>sample text, shown bold at 18.66 px</comment>
        <translation>Texte de grande taille en gras, 18,66 px</translation>
    </message>
    <message>
        <source>Nearest text colour that passes</source>
        <translation>Couleur de texte conforme la plus proche</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <comment>makes the colour suggested for 4.5:1 the text colour</comment>
        <translation>&amp;Appliquer</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <comment>copies the code of the colour suggested for 4.5:1</comment>
        <translation>Cop&amp;ier</translation>
    </message>
    <message>
        <source>App&amp;ly</source>
        <comment>makes the colour suggested for 7:1 the text colour</comment>
        <translation>Appli&amp;quer</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <comment>copies the code of the colour suggested for 7:1</comment>
        <translation>Copie&amp;r</translation>
    </message>
    <message>
        <source>Clo&amp;se</source>
        <comment>closes the window, as Escape does</comment>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>APCA lightness contrast Lc %1 (a draft method of WCAG 3, no verdict)</source>
        <extracomment>%1 is APCA&apos;s lightness contrast, such as 63.1 or -68.5</extracomment>
        <translation>Contraste de luminosité APCA Lc %1 (méthode en projet des WCAG 3, sans verdict)</translation>
    </message>
    <message>
        <source>Contrast ratio %1:1</source>
        <extracomment>the contrast ratio, %1 with two decimals, such as 4.47</extracomment>
        <translation>Rapport de contraste %1:1</translation>
    </message>
    <message>
        <source>No text colour reaches %1 on this background</source>
        <translation>Aucune couleur de texte n’atteint %1 sur ce fond</translation>
    </message>
    <message>
        <source>Text colour as CSS</source>
        <translation>Couleur du texte en CSS</translation>
    </message>
    <message>
        <source>Any CSS colour, such as rgba(0, 0, 0, .6)</source>
        <translation>Toute couleur CSS, par exemple rgba(0, 0, 0, .6)</translation>
    </message>
    <message>
        <source>Background colour as CSS</source>
        <translation>Couleur de fond en CSS</translation>
    </message>
    <message>
        <source>Any CSS colour, such as #fff8</source>
        <translation>Toute couleur CSS, par exemple #fff8</translation>
    </message>
    <message>
        <source>Be&amp;neath:</source>
        <comment>the opaque colour beneath a translucent background, as a page&apos;s canvas</comment>
        <translation>&amp;Dessous&#xa0;:</translation>
    </message>
    <message>
        <source>Colour beneath the background</source>
        <translation>Couleur sous le fond</translation>
    </message>
    <message>
        <source>The opaque colour beneath a translucent background: the page&apos;s canvas, white unless the page sets it</source>
        <translation>La couleur opaque sous un fond translucide&#xa0;: le canevas de la page, blanc sauf si la page le définit</translation>
    </message>
    <message>
        <source>&amp;Vision:</source>
        <comment>the vision the samples and figures are seen with</comment>
        <translation>&amp;Vision&#xa0;:</translation>
    </message>
    <message>
        <source>Typical vision</source>
        <translation>Vision typique</translation>
    </message>
    <message>
        <source>Protanopia (no red cones)</source>
        <translation>Protanopie (sans cônes rouges)</translation>
    </message>
    <message>
        <source>Deuteranopia (no green cones)</source>
        <translation>Deutéranopie (sans cônes verts)</translation>
    </message>
    <message>
        <source>Tritanopia (no blue cones)</source>
        <translation>Tritanopie (sans cônes bleus)</translation>
    </message>
    <message>
        <source>Achromatopsia (no colour)</source>
        <translation>Achromatopsie (sans couleur)</translation>
    </message>
    <message>
        <source>Protanomaly (weak red)</source>
        <translation>Protanomalie (rouge faible)</translation>
    </message>
    <message>
        <source>Deuteranomaly (weak green)</source>
        <translation>Deutéranomalie (vert faible)</translation>
    </message>
    <message>
        <source>Tritanomaly (weak blue)</source>
        <translation>Tritanomalie (bleu faible)</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Degré</translation>
    </message>
    <message>
        <source> %</source>
        <comment>after the severity of a colour-vision deficiency, 0 to 100</comment>
        <translation>&#xa0;%</translation>
    </message>
    <message>
        <source>The ratio for each vision</source>
        <translation>Le rapport pour chaque vision</translation>
    </message>
    <message>
        <source>Normal text (1.4.3, 1.4.6)</source>
        <comment>WCAG&apos;s success criteria 1.4.3 (AA) and 1.4.6 (AAA)</comment>
        <translation>Texte normal (1.4.3, 1.4.6)</translation>
    </message>
    <message>
        <source>Large text (1.4.3, 1.4.6)</source>
        <comment>WCAG&apos;s success criteria 1.4.3 (AA) and 1.4.6 (AAA)</comment>
        <translation>Texte de grande taille (1.4.3, 1.4.6)</translation>
    </message>
    <message>
        <source>Interface components (1.4.11)</source>
        <comment>WCAG&apos;s success criterion 1.4.11 (AA)</comment>
        <translation>Composants d’interface (1.4.11)</translation>
    </message>
    <message>
        <source>Pass for every vision in the &amp;table</source>
        <comment>the suggestions pass for typical vision and the four visions of the table at once</comment>
        <translation>Conforme pour chaque vision du &amp;tableau</translation>
    </message>
    <message>
        <source>normal text, AA (4.5:1), success criterion 1.4.3</source>
        <translation>texte normal, AA (4,5:1), critère de succès 1.4.3</translation>
    </message>
    <message>
        <source>normal text, AAA (7:1), success criterion 1.4.6</source>
        <translation>texte normal, AAA (7:1), critère de succès 1.4.6</translation>
    </message>
    <message>
        <source>large text, AA (3:1), success criterion 1.4.3</source>
        <translation>texte de grande taille, AA (3:1), critère de succès 1.4.3</translation>
    </message>
    <message>
        <source>large text, AAA (4.5:1), success criterion 1.4.6</source>
        <translation>texte de grande taille, AAA (4,5:1), critère de succès 1.4.6</translation>
    </message>
    <message>
        <source>interface components and graphics, AA (3:1), success criterion 1.4.11</source>
        <translation>composants d’interface et graphiques, AA (3:1), critère de succès 1.4.11</translation>
    </message>
    <message>
        <source>Typical</source>
        <translation>Typique</translation>
    </message>
    <message>
        <source>Protanopia</source>
        <translation>Protanopie</translation>
    </message>
    <message>
        <source>Deuteranopia</source>
        <translation>Deutéranopie</translation>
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
        <translation>Un navigateur la calcule sur sa page&#xa0;: ce n’est pas une couleur fixe</translation>
    </message>
    <message>
        <source>A system colour: each browser and desktop chooses it</source>
        <translation>Une couleur système&#xa0;: chaque navigateur et bureau la choisit</translation>
    </message>
    <message>
        <source>Longer than any colour Quorvel reads</source>
        <translation>Plus long que toute couleur que Quorvel lit</translation>
    </message>
    <message>
        <source>What lies beneath is opaque: this colour is translucent</source>
        <translation>Ce qui est dessous est opaque&#xa0;: cette couleur est translucide</translation>
    </message>
    <message>
        <source>No colour Quorvel reads</source>
        <translation>Aucune couleur que Quorvel lit</translation>
    </message>
    <message>
        <source>✓ Passes (%1)</source>
        <extracomment>a verdict in the grid: %1 is the ratio it asks for, such as 4.5:1</extracomment>
        <translation>✓ Conforme (%1)</translation>
    </message>
    <message>
        <source>✗ Fails (%1)</source>
        <translation>✗ Non conforme (%1)</translation>
    </message>
    <message>
        <source>%1, shown %2</source>
        <extracomment>a colour&apos;s code and, after it, the colour shown for it (laid over, as the vision sees it)</extracomment>
        <translation>%1, affichée %2</translation>
    </message>
    <message>
        <source>Passes: %1</source>
        <extracomment>a verdict for a screen reader: %1 is what is judged</extracomment>
        <translation>Conforme&#xa0;: %1</translation>
    </message>
    <message>
        <source>Fails: %1</source>
        <translation>Non conforme&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1: %2:1, passes AA</source>
        <extracomment>a line of the table of visions: %1 a vision, %2 its ratio, such as 4.47</extracomment>
        <translation>%1&#xa0;: %2:1, conforme AA</translation>
    </message>
    <message>
        <source>%1: %2:1, fails AA</source>
        <translation>%1&#xa0;: %2:1, non conforme AA</translation>
    </message>
    <message>
        <source>Lowest: %1</source>
        <extracomment>%1 is the vision of the table with the lowest ratio</extracomment>
        <translation>Le plus bas&#xa0;: %1</translation>
    </message>
    <message>
        <source>No text colour reaches %1 for every vision</source>
        <extracomment>%1 is a ratio, 4.5:1 or 7:1</extracomment>
        <translation>Aucune couleur de texte n’atteint %1 pour chaque vision</translation>
    </message>
    <message>
        <source>Makes the colour the main window shows the text colour</source>
        <translation>Fait de la couleur affichée dans la fenêtre principale la couleur du texte</translation>
    </message>
    <message>
        <source>Makes the colour the main window shows the background colour</source>
        <translation>Fait de la couleur affichée dans la fenêtre principale la couleur de fond</translation>
    </message>
    <message>
        <source>%2 already reaches %1</source>
        <extracomment>%1 is a ratio, 4.5:1 or 7:1; %2 a colour&apos;s code, such as #767676</extracomment>
        <translation>%2 atteint déjà %1</translation>
    </message>
    <message>
        <source>%2 reaches %1 (ratio %3:1)</source>
        <translation>%2 atteint %1 (rapport %3:1)</translation>
    </message>
</context>
<context>
    <name>TForm_Main</name>
    <message>
        <source>Select RGB Color</source>
        <comment>group box caption over the three scroll bars; fixed width, keep it short</comment>
        <translation>Choisir une couleur RVB</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Set Red value of RGB Color</source>
        <translation>Régler le rouge de la couleur RVB</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Set Green value of RGB Color</source>
        <translation>Régler le vert de la couleur RVB</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Set Blue value of RGB Color</source>
        <translation>Régler le bleu de la couleur RVB</translation>
    </message>
    <message>
        <source>Primary colours</source>
        <translation>Couleurs primaires</translation>
    </message>
    <message>
        <source>RGB Color</source>
        <comment>caption of the panel with the colour picked; fixed width, keep it short</comment>
        <translation>Couleur RVB</translation>
    </message>
    <message>
        <source>RGB colour</source>
        <translation>Couleur RVB</translation>
    </message>
    <message>
        <source>Copy RGB colour code</source>
        <translation>Copier le code de la couleur RVB</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>button under a panel; fixed width, keep it short</comment>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy HTML code for RGB Color to the clipboard</source>
        <translation>Copier le code HTML de la couleur RVB dans le presse-papiers</translation>
    </message>
    <message>
        <source>Nearest Browser Safe Color</source>
        <comment>caption of the panel with the nearest of the 216 browser-safe colours; fixed width, keep it short</comment>
        <translation>Couleur compatible Web proche</translation>
    </message>
    <message>
        <source>Nearest browser-safe colour</source>
        <translation>Couleur compatible Web proche</translation>
    </message>
    <message>
        <source>Copy browser-safe colour code</source>
        <translation>Copier le code de la couleur compatible Web</translation>
    </message>
    <message>
        <source>Copy HTML code for Browser Safe Color to the clipboard</source>
        <translation>Copier le code HTML de la couleur compatible Web dans le presse-papiers</translation>
    </message>
    <message>
        <source>About</source>
        <comment>button; fixed width, keep it short</comment>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>button; fixed width, keep it short</comment>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TKivColorButtons</name>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
</context>
<context>
    <name>TMain</name>
    <message>
        <source>quorvel: cannot open a display (DISPLAY=%1, WAYLAND_DISPLAY=%2); start it from a desktop session, or without one under xvfb-run
</source>
        <extracomment>%1 and %2 are the values of DISPLAY and WAYLAND_DISPLAY, or &quot;unset&quot;</extracomment>
        <translation>quorvel&#xa0;: impossible d’ouvrir un affichage (DISPLAY=%1, WAYLAND_DISPLAY=%2)&#x202f;; lancez-le depuis une session de bureau, ou sans elle sous xvfb-run
</translation>
    </message>
    <message>
        <source>unset</source>
        <translation>non défini</translation>
    </message>
    <message>
        <source>quorvel: the code is not on the clipboard: %1
</source>
        <extracomment>%1 is why, a clause without a capital or a full stop</extracomment>
        <translation>quorvel&#xa0;: le code n’est pas dans le presse-papiers&#xa0;: %1
</translation>
    </message>
    <message>
        <source>quorvel: %1
</source>
        <extracomment>an error line of --pick; %1 is why, a clause without a capital or a full stop</extracomment>
        <translation>quorvel&#xa0;: %1
</translation>
    </message>
</context>
<context>
    <name>TPickSession</name>
    <message>
        <source>waiting for the desktop portal to answer</source>
        <extracomment>why picking is not offered yet, shown as a tooltip</extracomment>
        <translation>en attente de la réponse du portail du bureau</translation>
    </message>
    <message>
        <source>No pick from the screen: %1</source>
        <extracomment>shown briefly over the window; %1 is why, a clause without a capital or a full stop</extracomment>
        <translation>Aucun prélèvement à l’écran&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TPortalAnswer</name>
    <message>
        <source>the desktop answered with no colour it could show</source>
        <translation>le bureau a répondu sans couleur affichable</translation>
    </message>
    <message>
        <source>the desktop&apos;s picker failed, or an earlier pick is still open (%1)</source>
        <extracomment>%1 names the package of this desktop&apos;s backend</extracomment>
        <translation>le prélèvement du bureau a échoué, ou un prélèvement précédent est encore ouvert (%1)</translation>
    </message>
</context>
<context>
    <name>TScreenPicker</name>
    <message>
        <source>another program holds the pointer or the keyboard</source>
        <translation>un autre programme tient le pointeur ou le clavier</translation>
    </message>
    <message>
        <source>the program does not run on an X server or in a Wayland session</source>
        <translation>le programme ne tourne ni sur un serveur X ni dans une session Wayland</translation>
    </message>
    <message>
        <source>picking from the screen does not work on this desktop: %1</source>
        <extracomment>%1 is what is missing, a clause without a capital or a full stop</extracomment>
        <translation>prélever une couleur à l’écran ne fonctionne pas sur ce bureau&#xa0;: %1</translation>
    </message>
</context>
</TS>
