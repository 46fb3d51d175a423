#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

// One request object of the desktop portal (org.freedesktop.portal.Request):
// its path on the bus, the connection to its Response signal, and asking
// the portal to close it.  Listening ends with the object.
class TPortalRequest : public QObject
{
    Q_OBJECT

public:
    TPortalRequest(const QString &Path, QObject *Parent);
    ~TPortalRequest() override;

    QString Path() const { return path; }
    // False where the bus refused to pass the answer on.
    bool Listening() const { return listening; }
    // Follows the request to the path the portal named (one older than
    // the handle_token option names its own).
    bool Move_To(const QString &Path);
    // Asks the portal to take its dialog down; an answer may still come.
    void Close();
    // The same at exit: waits, a little, until the portal has the request,
    // since the program ends at once.
    void Close_Before_Exit();

Q_SIGNALS:
    void Answered(unsigned Response, const QVariantMap &Results);

public Q_SLOTS:
    // The bus delivers the signal here; Qt D-Bus needs a slot by name.
    void Response(uint Response, const QVariantMap &Results);

private:
    bool listen();
    void stopListening();

    QString path;
    bool listening = false;
};
