#include "clipboard/ClipboardHandover.h"

#include <QTest>

#include <csignal>
#include <unistd.h>

class TestClipboard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writesWholeText();
    void survivesReaderGone();
};

void TestClipboard::writesWholeText()
{
    int fds[2];
    QVERIFY(pipe(fds) == 0);
    const QByteArray text("\"#C86432\"");
    QVERIFY(Write_To_Pipe(fds[1], text.constData(), std::size_t(text.size())));
    close(fds[1]);
    char buffer[32] = {};
    QCOMPARE(read(fds[0], buffer, sizeof buffer), ssize_t(text.size()));
    QCOMPARE(QByteArray(buffer), text);
    close(fds[0]);
}

void TestClipboard::survivesReaderGone()
{
    // As at exit, when the helper has already died: the default action of
    // SIGPIPE would end this test process here.
    std::signal(SIGPIPE, SIG_DFL);
    int fds[2];
    QVERIFY(pipe(fds) == 0);
    close(fds[0]);
    QVERIFY(!Write_To_Pipe(fds[1], "\"#000000\"", 9));
    close(fds[1]);
    sigset_t pending;
    sigpending(&pending);
    QVERIFY2(!sigismember(&pending, SIGPIPE), "a SIGPIPE is left pending");
}

QTEST_GUILESS_MAIN(TestClipboard)
#include "tst_clipboard.moc"
