/*
 * Checks the two things a clipboard helper and its program share: writing text into a pipe, and
 * the one-line answer that travels back. The pipe tests use real pipes inside this one process and
 * start no helper. The answer tests turn an outcome and its reason into a line and parse it again,
 * then feed in lines that the parser must refuse.
 */
#include "clipboard/KeeperProtocol.h"
#include "clipboard/PipeWrite.h"

#include <QTest>

#include <csignal>
#include <unistd.h>

class TestClipboard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writesWholeText();
    void survivesReaderGone();
    void answersReadBack_data();
    void answersReadBack();
    void strangeAnswersRefused_data();
    void strangeAnswersRefused();
};

void TestClipboard::writesWholeText()
{
    int fds[2];
    QVERIFY(pipe(fds) == 0);
    const QByteArray text("\"#C86432\"");
    QVERIFY(Write_To_Pipe(fds[1], text.constData(), std::size_t(text.size())));
    close(fds[1]);
    // Zeroed, so that the 9 bytes read are followed by a terminator: the text is sent without one,
    // and QByteArray(buffer) stops at the first zero byte.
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
    // Surviving the write is not enough. A SIGPIPE that was merely blocked during it would still
    // be pending for the thread, and would strike as soon as it was unblocked.
    sigset_t pending;
    sigpending(&pending);
    QVERIFY2(!sigismember(&pending, SIGPIPE), "a SIGPIPE is left pending");
}

void TestClipboard::answersReadBack_data()
{
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("reason");
    QTest::newRow("kept") << int(TKeeperOutcome::Kept) << int(TKeeperReason::None);
    for (const TKeeperOutcome outcome : {TKeeperOutcome::NotOurs, TKeeperOutcome::Lost}) {
        // The loop relies on the reasons being numbered without gaps from NoXServer to
        // NoDataControl. None is paired with Kept alone.
        for (int reason = int(TKeeperReason::NoXServer); reason <= int(TKeeperReason::NoDataControl); ++reason)
            QTest::addRow("%d-%d", int(outcome), reason) << int(outcome) << reason;
    }
}

void TestClipboard::answersReadBack()
{
    // The helper and the program are two builds of one source: every
    // answer one writes, the other reads as it was meant.
    QFETCH(int, outcome);
    QFETCH(int, reason);
    const TKeeperAnswer written{TKeeperOutcome(outcome), TKeeperReason(reason)};
    const std::string line = Keeper_Answer_Line(written);
    QVERIFY(line.find('\n') == std::string::npos);
    const std::optional<TKeeperAnswer> read = Parse_Keeper_Answer(line);
    QVERIFY2(read, line.c_str());
    QCOMPARE(int(read->Outcome), outcome);
    QCOMPARE(int(read->Reason), reason);
}

void TestClipboard::strangeAnswersRefused_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("nothing") << QByteArray();
    QTest::newRow("a lost without why") << QByteArray("lost");
    QTest::newRow("a kept with a why") << QByteArray("kept no-seat");
    QTest::newRow("an unknown why") << QByteArray("lost no-such-reason");
    QTest::newRow("English words") << QByteArray("not ours another program has copied since");
    QTest::newRow("two reasons") << QByteArray("lost no-seat no-seat");
}

void TestClipboard::strangeAnswersRefused()
{
    QFETCH(QByteArray, line);
    QVERIFY(!Parse_Keeper_Answer(line.toStdString()));
}

QTEST_GUILESS_MAIN(TestClipboard)
#include "tst_clipboard.moc"
