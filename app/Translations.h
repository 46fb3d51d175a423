#pragma once

// Puts the catalogues of the user's languages (QLocale::system().uiLanguages(),
// so LANGUAGE=fr:de is honoured) into the running application: the
// program's own, from build/translations beside the program or from the
// installed share/quorvel/translations, and Qt's for the texts Qt draws
// itself, read when Qt first asks for one.  Without a catalogue for any of them, the texts stay English.
// Needs a QCoreApplication.
void Install_Translations();
