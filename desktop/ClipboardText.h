#pragma once

#include <QString>

// Puts Text on the clipboard as plain text, the way an edit field copies
// it; on Wayland marked as this program's copy (ClipboardMark.h).
void Copy_Text_To_Clipboard(const QString &Text);
