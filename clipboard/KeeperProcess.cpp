#include "KeeperProcess.h"

#include "KeeperProtocol.h"
#include "KeeperWords.h"
#include "PipeWrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <vector>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

// A helper that has said nothing by then is left to itself, not killed.
constexpr int answerLimitMs = 30 * 1000;

// The helper sits beside the program in the build tree and in the
// installation's libexec folder; it is never looked up on PATH.
QString helperPath()
{
    const QDir dir(QCoreApplication::applicationDirPath());
    for (const QString &candidate : {dir.filePath(QStringLiteral("quorvel-keep-clipboard")),
                                     dir.filePath(QStringLiteral(QUORVEL_HELPER_FROM_BINDIR))}) {
        if (QFileInfo(candidate).isExecutable())
            return QDir::cleanPath(candidate);
    }
    return {};
}

TKeeping lost(const QString &why)
{
    return {TKeeperOutcome::Lost, why};
}

TKeeping keepingOf(const std::optional<TKeeperAnswer> &answer)
{
    if (!answer)
        return lost(QCoreApplication::translate("TClipboardKeeper", "its helper did not answer"));
    switch (answer->Outcome) {
    case TKeeperOutcome::Kept:
        return {TKeeperOutcome::Kept, QString()};
    case TKeeperOutcome::NotOurs:
        return {TKeeperOutcome::NotOurs, Keeper_Reason_Text(answer->Reason)};
    case TKeeperOutcome::Lost:
        break;
    }
    return lost(Keeper_Reason_Text(answer->Reason));
}

} // namespace

TKeeping Run_Keeper(const QStringList &Arguments, const QByteArray &Text)
{
    const QString path = helperPath();
    if (path.isEmpty())
        return lost(QCoreApplication::translate("TClipboardKeeper", "its helper is not installed"));
    int toHelper[2];
    int fromHelper[2];
    if (pipe2(toHelper, O_CLOEXEC) != 0)
        return lost(QString::fromLocal8Bit(std::strerror(errno)));
    if (pipe2(fromHelper, O_CLOEXEC) != 0) {
        close(toHelper[0]);
        close(toHelper[1]);
        return lost(QString::fromLocal8Bit(std::strerror(errno)));
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toHelper[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromHelper[1], STDOUT_FILENO);
    // Nothing of the program's own streams: a caller that reads them to
    // their end ($(quorvel --pick --copy)) must not wait for the helper.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const QByteArray program = QFile::encodeName(path);
    std::vector<QByteArray> words{program};
    for (const QString &argument : Arguments)
        words.push_back(argument.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.constData(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(toHelper[0]);
    close(fromHelper[1]);
    if (spawned != 0) {
        close(toHelper[1]);
        close(fromHelper[0]);
        return lost(QString::fromLocal8Bit(std::strerror(spawned)));
    }
    Write_To_Pipe(toHelper[1], Text.constData(), std::size_t(Text.size()));
    close(toHelper[1]);

    // Its answer, or its end, makes the pipe readable.  A loop of its own:
    // at exit the application's has ended, and Qt serves the clipboard
    // only while a loop runs.
    QEventLoop waiting;
    QSocketNotifier answered(fromHelper[0], QSocketNotifier::Read);
    QObject::connect(&answered, &QSocketNotifier::activated, &waiting, &QEventLoop::quit);
    QTimer::singleShot(answerLimitMs, &waiting, &QEventLoop::quit);
    waiting.exec();
    char line[256] = {};
    pollfd ready{fromHelper[0], POLLIN, 0};
    const ssize_t n = poll(&ready, 1, 0) == 1 ? read(fromHelper[0], line, sizeof line - 1) : 0;
    close(fromHelper[0]);
    const std::optional<TKeeperAnswer> answer =
        Parse_Keeper_Answer(QByteArray(line, n > 0 ? int(n) : 0).trimmed().toStdString());
    // One that keeps the code runs on by itself, reaped by init once we
    // are gone; one that gave up has ended, or soon will.
    if ((!answer || answer->Outcome != TKeeperOutcome::Kept) && ready.revents)
        waitpid(pid, nullptr, 0);
    return keepingOf(answer);
}
