/*
 * Sets a window's icon at once if the form is visible, and otherwise leaves it to a helper that
 * filters the form's events until the first paint. The helper belongs to the form and deletes
 * itself once the icon is set.
 */
#include "FormIcon.h"

#include "../platform/Picture.h"

#include <QEvent>
#include <QIcon>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

namespace {

class TIconAfterFirstFrame : public QObject
{
public:
    TIconAfterFirstFrame(QWidget *form, const QString &path)
        : QObject(form)
        , path(path)
    {
        form->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The frame is flushed when its paint events are done; a queued
        // call runs after that.
        if (event->type() == QEvent::Paint) {
            // Later paint events must not queue a second call, as the first one ends in
            // deleteLater.
            watched->removeEventFilter(this);
            // With this object as context, the call is dropped if the form is destroyed first.
            QMetaObject::invokeMethod(this, [this] { setIcon(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void setIcon()
    {
        if (auto *form = qobject_cast<QWidget *>(parent()))
            form->setWindowIcon(QPixmap::fromImage(Read_Picture(path)));
        deleteLater();
    }

    const QString path;
};

} // namespace

void Set_Form_Icon(QWidget *Form, const QString &Path)
{
    if (Form->isVisible())
        Form->setWindowIcon(QPixmap::fromImage(Read_Picture(Path)));
    else
        new TIconAfterFirstFrame(Form, Path);
}
