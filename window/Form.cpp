#include "Form.h"

#include "../platform/Fonts.h"
#include "FormAccessible.h"
#include "FormFixedState.h"
#include "FormIcon.h"
#include "FormKeys.h"
#include "FormModal.h"
#include "FormPlacement.h"

#include <QDialog>
#include <QWidget>

void Apply_Form_Settings(QWidget *Form)
{
    const QStringList icons = Form->property("BorderIcons").toString().split(QLatin1Char(','), Qt::SkipEmptyParts);
    const bool fixed = Form->property("BorderStyle").toString() == QLatin1String("bsSingle");

    Qt::WindowFlags flags = qobject_cast<QDialog *>(Form) ? Qt::Dialog : Qt::Window;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (icons.contains(QLatin1String("biSystemMenu")))
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (icons.contains(QLatin1String("biMinimize")))
        flags |= Qt::WindowMinimizeButtonHint;
    if (icons.contains(QLatin1String("biMaximize")) && !fixed)
        flags |= Qt::WindowMaximizeButtonHint;
    Form->setWindowFlags(flags);
    if (fixed) {
        Form->setFixedSize(Form->size());
        new TFormFixedState(Form);
    }

    const QString icon = Form->property("Icon").toString();
    if (!icon.isEmpty())
        Set_Form_Icon(Form, icon);

    Apply_Font_Heights(Form);
    Install_Form_Accessible();

    const bool centre = Form->property("Position").toString() == QLatin1String("poScreenCenter");
    new TFormPlacement(Form, centre, Form->property("OuterSize").toSize());
    new TFormKeys(Form);
    if (qobject_cast<QDialog *>(Form))
        new TFormModal(Form);
}
