// A small window that drags one colour, as another Qt or KDE program's
// colour well does: application/x-color only, no text.
//   drag_source RRGGBB
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QWidget>

namespace {
class ColourWell : public QWidget
{
public:
    explicit ColourWell(const QColor &colour)
        : colour(colour)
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
        mime->setColorData(colour);
        auto *drag = new QDrag(this);
        drag->setMimeData(mime);
        drag->exec(Qt::CopyAction);
    }

private:
    QColor colour;
};
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ColourWell well(QColor(QLatin1Char('#') + QString::fromLatin1(argc > 1 ? argv[1] : "000000")));
    well.move(0, 600);
    well.show();
    return QApplication::exec();
}
