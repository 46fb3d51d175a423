#pragma once

// The two programs Quorvel is measured against: a bare Qt window of the
// same size (one scroll bar, one label) and Qt's own colour dialog.

#include <QColorDialog>
#include <QLabel>
#include <QScrollBar>
#include <QWidget>

class BareWindow : public QWidget
{
public:
    BareWindow()
    {
        setWindowTitle(QStringLiteral("Bare"));
        setFixedSize(455, 325);
        bar = new QScrollBar(Qt::Horizontal, this);
        bar->setGeometry(65, 24, 272, 25);
        bar->setRange(0, 255);
        label = new QLabel(QStringLiteral("  0"), this);
        label->setGeometry(8, 24, 57, 25);
        connect(bar, &QScrollBar::valueChanged, label, [this](int v) { label->setText(QStringLiteral("  %1").arg(v)); });
    }
    QScrollBar *bar;
    QLabel *label;
};

inline QColorDialog *makeColorDialog()
{
    auto *dialog = new QColorDialog;
    dialog->setOption(QColorDialog::DontUseNativeDialog);
    dialog->setWindowTitle(QStringLiteral("Colour dialog"));
    return dialog;
}
