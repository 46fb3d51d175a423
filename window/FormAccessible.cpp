/*
 * Gives a described window an accessible interface made from its direct child widgets. The count,
 * the lookup by index and the reverse lookup all go through one filter, run afresh at each call,
 * so their indexes agree while the children stay the same.
 */
#include "FormAccessible.h"

#include <QAccessibleWidget>
#include <QDialog>
#include <QWidget>

namespace {

class FormAccessible : public QAccessibleWidget
{
public:
    explicit FormAccessible(QWidget *form)
        : QAccessibleWidget(form, qobject_cast<QDialog *>(form) ? QAccessible::Dialog : QAccessible::Window)
    {
    }

    int childCount() const override { return int(children().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> kids = children();
        return index >= 0 && index < kids.size() ? QAccessible::queryAccessibleInterface(kids.at(index)) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // An object that is no widget, or a widget the filter leaves out, gives -1.
        return child ? int(children().indexOf(qobject_cast<QWidget *>(child->object()))) : -1;
    }

private:
    QList<QWidget *> children() const
    {
        QList<QWidget *> kids;
        for (QObject *o : widget()->children()) {
            auto *w = qobject_cast<QWidget *>(o);
            // A child not shown yet also counts as hidden; the attribute tells one hidden by an
            // explicit call from one still waiting for its window.
            if (w && !w->isWindow() && !(w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide)))
                kids.append(w);
        }
        return kids;
    }
};

QAccessibleInterface *formAccessible(const QString &className, QObject *object)
{
    // Only for the most derived class of a form that a description made.
    if (!object || !object->isWidgetType() || className != QLatin1String(object->metaObject()->className())
        || !object->property("BorderStyle").isValid())
        return nullptr;
    // The null returned above for other objects lets Qt try its remaining factories.
    return new FormAccessible(static_cast<QWidget *>(object));
}

} // namespace

void Install_Form_Accessible()
{
    // Qt keeps a factory once however often it is installed.
    QAccessible::installFactory(formAccessible);
}
