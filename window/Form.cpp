#include "Form.h"

#include "../platform/Fonts.h"
#include "FormAccessible.h"
#include "FormFixedState.h"
#include "FormIcon.h"
#include "FormKeys.h"
#include "FormModal.h"
#include "FormPlacement.h"

#include <QDialog>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace {

// Qt makes a window with a parent widget a transient of the parent's
// window when it makes its native window, at its first showing (and again
// if it remakes it): undone as it shows, before the window is mapped.
class TOwnWindow : public QObject
{
public:
    explicit TOwnWindow(QWidget *Form)
        : QObject(Form)
    {
        Form->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (QWindow *window = static_cast<QWidget *>(watched)->windowHandle())
                window->setTransientParent(nullptr);
        }
        return false;
    }
};

} // namespace

void Apply_Form_Settings(QWidget *Form)
{
    const QStringList icons = Form->property("BorderIcons").toString().split(QLatin1Char(','), Qt::SkipEmptyParts);
    const bool fixed = Form->property("BorderStyle").toString() == QLatin1String("bsSingle");

    // A window of its own (PopupMode pmNone) stays above no other: either
    // it or its owner can be raised.
    const bool ownWindow = Form->property("PopupMode").toString() == QLatin1String("pmNone");
    Qt::WindowFlags flags = qobject_cast<QDialog *>(Form) && !ownWindow ? Qt::Dialog : Qt::Window;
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

    if (ownWindow)
        new TOwnWindow(Form);
    const QString position = Form->property("Position").toString();
    const TFormPlacement::TWhere where = position == QLatin1String("poScreenCenter") ? TFormPlacement::Centre
                                         : position == QLatin1String("poOwnerSide")  ? TFormPlacement::BesideOwner
                                                                                     : TFormPlacement::AsItIs;
    new TFormPlacement(Form, where, Form->property("OuterSize").toSize());
    new TFormKeys(Form);
    if (qobject_cast<QDialog *>(Form))
        new TFormModal(Form);
}
