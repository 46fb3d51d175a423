#pragma once

#include "Canvas.h"

#include <QImage>
#include <QWidget>

#include <memory>

// A picture control.  It owns one bitmap: either a picture loaded from a
// resource, or one it creates on the first access to its canvas, exactly as
// large as the control.  It always paints itself from that bitmap, so the
// picture survives being covered and uncovered.  A picture is read from
// its file when it is first painted or drawn on.  A bitmap it created is
// made anew when the control moves to a screen of another pixel ratio,
// blank: BitmapRemade asks its owner to draw it again.
class TImage : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString Picture READ Picture WRITE SetPicture)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)

public:
    explicit TImage(QWidget *parent = nullptr);
    ~TImage() override;

    TCanvas &Canvas();
    const QImage &Bitmap() const;

    QString Picture() const { return picturePath; }
    void SetPicture(const QString &Path);
    bool AutoSize() const { return autoSize; }
    void SetAutoSize(bool Value);

Q_SIGNALS:
    void BitmapRemade();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitToPicture();
    void pixelRatioMayHaveChanged();
    void coverChanged();
    void decodePicture() const;
    QSize pictureSize() const;

    mutable QImage bitmap;
    mutable bool picturePending = false;
    QSize pictureSizeOnFile;
    std::unique_ptr<TCanvas> canvas;
    QString picturePath;
    bool autoSize = false;
};
