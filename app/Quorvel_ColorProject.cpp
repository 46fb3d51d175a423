#include "CommandLine.h"
#include "EndSignals.h"
#include "Translations.h"

#include "../clipboard/ClipboardHandover.h"
#include "../desktop/ScreenPicker.h"
#include "../desktop/session/Session.h"
#include "../desktop/wayland/FrameDecorations.h"
#include "../forms/Quorvel_ColorUnit.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

namespace {

// --pick --copy printed the code but could not put it on the clipboard.
constexpr int copyFailed = 3;
// --pick could not start, or the desktop failed it: not a cancel.
constexpr int pickFailed = 4;

void writeText(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
    std::fflush(stream);
}

// Until the platform is up, its messages are noise to a user, but for the
// platform plugin's word on why it cannot start.  Where no display answers
// at all, one line says so; either way a failure ends the program with a
// plain exit, not an abort with a core dump.
void startupMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const bool platform = context.category && std::strncmp(context.category, "qt.qpa", 6) == 0;
    if (type != QtFatalMsg && !platform)
        return;
    if (!Display_Reachable()) {
        if (type != QtFatalMsg)
            return;
        const char *display = std::getenv("DISPLAY");
        const char *wayland = std::getenv("WAYLAND_DISPLAY");
        // The application is half made: its catalogues can go in already.
        Install_Translations();
        //: %1 and %2 are the values of DISPLAY and WAYLAND_DISPLAY, or "unset"
        const QString line = QCoreApplication::translate("TMain", "quorvel: cannot open a display (DISPLAY=%1, "
                                                                  "WAYLAND_DISPLAY=%2); start it from a desktop "
                                                                  "session, or without one under xvfb-run\n");
        const QString unset = QCoreApplication::translate("TMain", "unset");
        writeText(stderr, line.arg(display && *display ? QString::fromLocal8Bit(display) : unset,
                                   wayland && *wayland ? QString::fromLocal8Bit(wayland) : unset));
        std::_Exit(EXIT_FAILURE);
    }
    std::fprintf(stderr, "%s\n", qPrintable(message));
    if (type == QtFatalMsg)
        std::_Exit(EXIT_FAILURE);
}

// One pick from the screen with no window of the program's own.  Every
// step answers through the event loop, so a signal that asks the program
// to end ends it in any of them.
int pickOnly(const TCommandLine &line)
{
    TScreenPicker picker(qApp);
    int status = EXIT_FAILURE;
    const auto end = [&](int Status, const QString &Message = QString()) {
        if (!Message.isEmpty())
            //: an error line of --pick; %1 is why, a clause without a
            //: capital or a full stop
            writeText(stderr, QCoreApplication::translate("TMain", "quorvel: %1\n").arg(Message));
        status = Status;
        QCoreApplication::exit(status);
    };
    QString code;
    QObject::connect(&picker, &TScreenPicker::Picked, qApp, [&](TColor Color) {
        code = line.Format->Write(Color);
        writeText(stdout, code + QLatin1Char('\n'));
        end(EXIT_SUCCESS);
    });
    QObject::connect(&picker, &TScreenPicker::Cancelled, qApp, [&] { end(EXIT_FAILURE); });
    QObject::connect(&picker, &TScreenPicker::Refused, qApp, [&](const QString &Why) { end(pickFailed, Why); });
    // The desktop portal says in the background whether it has a picker.
    const auto start = [&] { picker.Start(); };
    if (picker.Known())
        QMetaObject::invokeMethod(qApp, start, Qt::QueuedConnection);
    else
        QObject::connect(&picker, &TScreenPicker::Answered, qApp, start, Qt::SingleShotConnection);
    End_Signals_In_Main_Loop();
    QApplication::exec();
    if (status == EXIT_SUCCESS && line.Copy) {
        const TKeeping kept = Copy_And_Keep(code);
        if (kept.Outcome != TKeeperOutcome::Kept) {
            //: %1 is why, a clause without a capital or a full stop
            writeText(stderr, QCoreApplication::translate("TMain", "quorvel: the code is not on the clipboard: %1\n")
                                  .arg(kept.Why));
            return copyFailed;
        }
    }
    return status;
}

// Help, an error, the version and --contrast need no display: their
// status, or nothing where the program goes on to Qt.
std::optional<int> withoutDisplay(const TCommandLine &line, char *programName)
{
    switch (line.Action) {
    case TCommandLine::caHelp:
    case TCommandLine::caError: {
        // Help and errors speak the user's language too.  The catalogues
        // need an application: a plain one serves, made without the
        // options that may be what was wrong.
        int plainArgc = 1;
        char *plainArgv[] = {programName, nullptr};
        const QCoreApplication reading(plainArgc, plainArgv);
        Install_Translations();
        if (line.Action == TCommandLine::caHelp) {
            writeText(stdout, Usage_Text());
            return EXIT_SUCCESS;
        }
        writeText(stderr, line.Error() + QLatin1Char('\n'));
        return 2;
    }
    case TCommandLine::caVersion:
        writeText(stdout, Version_Text());
        return EXIT_SUCCESS;
    case TCommandLine::caContrast: {
        const TContrastReport report = Contrast_Report(line);
        writeText(stdout, report.Text);
        return report.Status;
    }
    case TCommandLine::caSimulate:
        writeText(stdout, Simulate_Report(line));
        return EXIT_SUCCESS;
    case TCommandLine::caRun:
    case TCommandLine::caPick:
        break;
    }
    return std::nullopt;
}

// Qt's own options as Qt takes them, kept alive as long as the application.
struct TQtArguments {
    explicit TQtArguments(const QStringList &arguments)
    {
        for (const QString &argument : arguments)
            bytes.push_back(argument.toLocal8Bit());
        for (QByteArray &argument : bytes)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        argc = int(bytes.size());
    }
    std::vector<QByteArray> bytes;
    std::vector<char *> argv;
    int argc = 0;
};

// No window draws with OpenGL, but Qt 6.4 on Wayland readies EGL at the
// first show (some 50 MB, and most of the start-up time) only to learn
// whether it may draw windows' frames.  Where the compositor draws them
// itself, Qt is told it need not; where the user has chosen either
// setting, it stays the user's.
void leaveFramesToTheCompositor()
{
    if (qEnvironmentVariableIsEmpty("QT_WAYLAND_DISABLE_WINDOWDECORATION")
        && qEnvironmentVariableIsEmpty("QT_WAYLAND_CLIENT_BUFFER_INTEGRATION")
        && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && Compositor_Draws_Frames())
        qputenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1");
}

// The main window until it closes; the code it shows printed after, with --print.
int runWindow(const TCommandLine &line, QApplication &application)
{
    TForm_Main mainForm;
    Form_Main = &mainForm;
    // Every window carries the program's icon, the About window too.  The
    // main window gets it once its first frame is out.
    QObject::connect(Form_Main, &QWidget::windowIconChanged, &application, &QApplication::setWindowIcon);

    if (line.Color)
        Form_Main->Set_Color(*line.Color);
    Form_Main->show();
    End_Signals_In_Main_Loop();
    const int status = QApplication::exec();
    if (line.Print)
        writeText(stdout, line.Format->Write(Form_Main->Color_RGB) + QLatin1Char('\n'));
    Keep_Clipboard_After_Exit();
    return status;
}

} // namespace

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const TCommandLine line = Parse_Command_Line(arguments);
    if (const std::optional<int> status = withoutDisplay(line, argv[0]))
        return *status;

    // Qt sees only its own options.
    TQtArguments qt(line.QtArguments);
    leaveFramesToTheCompositor();
    Install_End_Signal_Handlers();
    const QtMessageHandler defaultHandler = qInstallMessageHandler(startupMessages);
    QApplication application(qt.argc, qt.argv.data());
    qInstallMessageHandler(defaultHandler);
    Watch_End_Signals();
    Install_Translations();

    // One id names the desktop entry, the metadata and the icon; the window's
    // WM_CLASS (from the application name) and Wayland app id (from the
    // desktop file name) carry it, so desktops match the window to them.
    const QString id = QStringLiteral("org.quorvel.Quorvel");
    QApplication::setApplicationName(id);
    QApplication::setDesktopFileName(id);
    QApplication::setApplicationDisplayName(QStringLiteral("Quorvel"));

    return line.Action == TCommandLine::caPick ? pickOnly(line) : runWindow(line, application);
}
