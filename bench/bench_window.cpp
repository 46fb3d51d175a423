// Starts one of the baseline programs: "bare" or "colordialog".
#include "Baselines.h"

#include <QApplication>

#include <cstring>
#include <memory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const bool dialog = argc > 1 && std::strcmp(argv[1], "colordialog") == 0;
    std::unique_ptr<QWidget> window(dialog ? static_cast<QWidget *>(makeColorDialog()) : new BareWindow);
    window->show();
    return QApplication::exec();
}
