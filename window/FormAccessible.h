#pragma once

// A window as a screen reader sees it: the controls that the description
// hides (an edit field used only to reach the clipboard) are not there.
// Installs, once, the factory that gives every described window this view.
void Install_Form_Accessible();
