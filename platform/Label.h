#pragma once

#include <QLabel>
#include <QPalette>

// Sets one colour of a widget's palette by the platform's colour name.
void Set_Palette_Color(QWidget *Widget, QPalette::ColorRole Role, const QString &Name);

// A label whose background and text colours are set by the platform's
// colour names ("clRed", "clYellow", ...), as the window descriptions
// give them.
class TLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString Color READ Color WRITE SetColor)
    Q_PROPERTY(QString FontColor READ FontColor WRITE SetFontColor)

public:
    explicit TLabel(QWidget *parent = nullptr);

    QString Color() const { return color; }
    void SetColor(const QString &Name);
    QString FontColor() const { return fontColor; }
    void SetFontColor(const QString &Name);

private:
    QString color;
    QString fontColor;
};
