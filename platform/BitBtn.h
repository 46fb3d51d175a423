#pragma once

#include <QPushButton>

// A push button with a glyph: one bitmap holding the normal image and,
// beside it, the image for the disabled state.  The colour of the bitmap's
// bottom-left pixel is drawn transparent.  A button of a stock kind brings
// its caption, glyph, modal result and default state with it; clicking a
// button with a modal result closes its dialog with that result.  A focused
// button takes Enter as well as Space, in a dialog or not.
class TBitBtn : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(QString Glyph READ Glyph WRITE SetGlyph)
    Q_PROPERTY(TBitBtnKind Kind READ Kind WRITE SetKind)
    Q_PROPERTY(int ModalResult READ ModalResult WRITE SetModalResult)

public:
    enum TBitBtnKind { bkCustom, bkOK };
    Q_ENUM(TBitBtnKind)

    explicit TBitBtn(QWidget *parent = nullptr);

    QString Glyph() const { return glyphPath; }
    void SetGlyph(const QString &Path);
    TBitBtnKind Kind() const { return kind; }
    void SetKind(TBitBtnKind Value);
    int ModalResult() const { return modalResult; }
    void SetModalResult(int Value) { modalResult = Value; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void closeDialog();
    void makeGlyph();

    QString glyphPath;
    int glyphRatio = 0; // the pixel ratio the glyph's images were made for
    TBitBtnKind kind = bkCustom;
    int modalResult = 0;
};
