/*
 * Builds the About dialog from its generated form and clears the global pointer when the dialog it
 * names is destroyed.
 */
#include "AboutUnit.h"

#include "../platform/Fonts.h"
#include "../window/Form.h"

TForm_About *Form_About = nullptr;

TForm_About::TForm_About(QWidget *parent)
    : QDialog(parent)
{
    {
        const TDescribedFonts fonts(this);
        setupUi(this);
    }
    Apply_Form_Settings(this);
}

TForm_About::~TForm_About()
{
    if (Form_About == this)
        Form_About = nullptr;
}
