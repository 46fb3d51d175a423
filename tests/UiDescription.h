#pragma once

// The controls of a window's .ui description as the file states them, so
// that a test compares the window it shows with the description itself,
// not with a copy of its numbers.

#include <QFile>
#include <QHash>
#include <QMetaType>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

struct TUiControl {
    QString ClassName;
    QString Parent; // the widget it sits in, by name
    QRect Geometry; // empty where the description places it by layout
};

Q_DECLARE_METATYPE(TUiControl)

// Every widget below the top one, by name; empty where the file cannot be read.
inline QHash<QString, TUiControl> Read_Ui_Controls(const QString &path)
{
    QHash<QString, TUiControl> controls;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return controls;
    QXmlStreamReader xml(&file);
    QStringList widgets; // the widgets open at this point, outermost first
    QString property;
    QString field;
    int rect[4] = {};
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QStringView tag = xml.name();
            if (tag == QLatin1String("widget")) {
                const QString name = xml.attributes().value(QLatin1String("name")).toString();
                if (!widgets.isEmpty())
                    controls.insert(name, {xml.attributes().value(QLatin1String("class")).toString(), widgets.last(), {}});
                widgets << name;
            } else if (tag == QLatin1String("property")) {
                property = xml.attributes().value(QLatin1String("name")).toString();
            } else if (property == QLatin1String("geometry")) {
                field = tag.toString();
            }
        } else if (xml.isCharacters() && !field.isEmpty()) {
            const int i = QStringList{"x", "y", "width", "height"}.indexOf(field);
            if (i >= 0)
                rect[i] = xml.text().toInt();
        } else if (xml.isEndElement()) {
            const QStringView tag = xml.name();
            if (tag == QLatin1String("widget")) {
                widgets.removeLast();
            } else if (tag == QLatin1String("rect") && property == QLatin1String("geometry") && widgets.size() > 1) {
                controls[widgets.last()].Geometry = QRect(rect[0], rect[1], rect[2], rect[3]);
            } else if (tag == QLatin1String("property")) {
                property.clear();
            }
            field.clear();
        }
    }
    return xml.hasError() ? QHash<QString, TUiControl>() : controls;
}
