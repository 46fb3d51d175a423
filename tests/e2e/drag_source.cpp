// Small windows of another program for the drag-and-drop tests; each says
// on standard output what the exchange has reached, for the test to wait on.
//   drag_source RRGGBB   a window that drags one colour, as another Qt or
//                        KDE program's colour well does: application/x-color
//                        only, no text; prints "accepted" once the window
//                        under the pointer takes it
//   drag_source text RRGGBB N  a window that drags text only: the colour's
//                        code and then N spaces; prints "ended" once the
//                        drag is over
//   drag_source target   a window that takes text only, as an editor does;
//                        prints "over" when a drag it takes is over it, and
//                        "dropped: TEXT" on a drop
#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void say(const QString &text)
{
    std::printf("%s\n", qPrintable(text));
    std::fflush(stdout);
}

class ColourWell : public QWidget
{
public:
    explicit ColourWell(const QColor &colour, qsizetype spaces = -1)
        : colour(colour)
        , spaces(spaces)
    {
        setWindowTitle(QStringLiteral("Drag source"));
        setFixedSize(120, 80);
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, colour);
        setPalette(p);
    }

protected:
    void mouseMoveEvent(QMouseEvent *event) override
    {
        if (!(event->buttons() & Qt::LeftButton))
            return;
        auto *mime = new QMimeData;
        if (spaces < 0)
            mime->setColorData(colour);
        else
            mime->setText(colour.name() + QString(spaces, QLatin1Char(' ')));
        auto *drag = new QDrag(this);
        drag->setMimeData(mime);
        connect(drag, &QDrag::actionChanged, this, [](Qt::DropAction action) {
            if (action == Qt::CopyAction)
                say(QStringLiteral("accepted"));
        });
        drag->exec(Qt::CopyAction);
        if (spaces >= 0)
            say(QStringLiteral("ended"));
    }

private:
    QColor colour;
    qsizetype spaces;
};

class TextTarget : public QWidget
{
public:
    TextTarget()
    {
        setWindowTitle(QStringLiteral("Drop target"));
        setFixedSize(120, 80);
        setAcceptDrops(true);
    }

protected:
    void dragEnterEvent(QDragEnterEvent *event) override
    {
        if (event->mimeData()->hasText())
            event->acceptProposedAction();
    }
    void dragMoveEvent(QDragMoveEvent *event) override
    {
        if (!event->mimeData()->hasText())
            return;
        event->acceptProposedAction();
        if (!saidOver) {
            saidOver = true;
            say(QStringLiteral("over"));
        }
    }
    void dropEvent(QDropEvent *event) override
    {
        event->acceptProposedAction();
        say(QStringLiteral("dropped: ") + event->mimeData()->text());
    }

private:
    bool saidOver = false;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const bool target = argc > 1 && std::strcmp(argv[1], "target") == 0;
    std::unique_ptr<QWidget> window;
    if (target)
        window = std::make_unique<TextTarget>();
    else if (argc > 3 && std::strcmp(argv[1], "text") == 0)
        window = std::make_unique<ColourWell>(QColor(QLatin1Char('#') + QString::fromLatin1(argv[2])),
                                              std::atoll(argv[3]));
    else
        window = std::make_unique<ColourWell>(QColor(QLatin1Char('#') + QString::fromLatin1(argc > 1 ? argv[1] : "000000")));
    window->move(0, 600);
    window->show();
    return QApplication::exec();
}
