#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// The program's own pictures, in formats Qt reads itself (XPM, PNG), read
// by the format their name gives.  Left to guess, Qt would first ask every
// image plugin whether it can read the file, and load each one to ask.
QImage Read_Picture(const QString &Path);
QSize Picture_Size(const QString &Path);
