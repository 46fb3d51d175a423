/*
 * Reads pictures, or just their sizes, in the format named by the file's suffix: "a.PNG" is read
 * as png.
 */
#include "Picture.h"

#include <QFileInfo>
#include <QImageReader>

namespace {

struct TPictureReader : QImageReader {
    explicit TPictureReader(const QString &path)
        : QImageReader(path, QFileInfo(path).suffix().toLower().toLatin1())
    {
        setAutoDetectImageFormat(false);
    }
};

} // namespace

QImage Read_Picture(const QString &Path)
{
    return TPictureReader(Path).read();
}

// Gives an invalid size when the picture cannot be read.
QSize Picture_Size(const QString &Path)
{
    return TPictureReader(Path).size();
}
