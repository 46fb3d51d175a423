#pragma once

#include "ui_AboutUnit.h"

#include <QDialog>

// The About window: everything it does comes from its description.
class TForm_About : public QDialog, public Ui::TForm_About
{
    Q_OBJECT

public:
    explicit TForm_About(QWidget *parent = nullptr);
    ~TForm_About() override;
};

extern TForm_About *Form_About;
