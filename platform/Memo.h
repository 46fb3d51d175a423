#pragma once

#include <QPlainTextEdit>

// A multi-line text field.  With WantReturns it keeps the Enter key for
// itself even when read-only, so Enter in it never reaches the window's
// default button; Tab always moves the focus on.
class TMemo : public QPlainTextEdit
{
    Q_OBJECT
    Q_PROPERTY(bool WantReturns READ WantReturns WRITE SetWantReturns)
    // The background, by the platform's colour name ("clSilver", ...); the
    // text stays readable on it under any desktop palette.
    Q_PROPERTY(QString Color READ Color WRITE SetColor)

public:
    explicit TMemo(QWidget *parent = nullptr);

    bool WantReturns() const { return wantReturns; }
    void SetWantReturns(bool Value) { wantReturns = Value; }
    QString Color() const { return color; }
    void SetColor(const QString &Name);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool wantReturns = true;
    QString color;
};
