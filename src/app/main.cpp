// Nimbi: starts the app. Reads the settings (the file beside the program, the
// one given with --settings, or the built-in defaults, which point at the demo
// portal on this machine), prepares the remoting client and the record
// classes, builds the container, applies the remembered brand theme and shows
// the first screen, the sign-in screen.
//
//   nimbi [--settings FILE] [--service-host URL] [--self-test]
//
// --self-test starts the app, shows the first screen and ends after its first
// frame: status 0, or 1 on any QML or start-up error. The app's debug lines
// are off unless QT_LOGGING_RULES turns them on
// (QT_LOGGING_RULES="nimbi.remoting.debug=true").

#include "app/AppModule.h"
#include "app/AppRunner.h"
#include "platform/runtime/AppSettings.h"
#include "platform/ui/View.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>
#include <optional>

using namespace nimbi;

int main(int argc, char* argv[]) {
    QElapsedTimer sinceLaunch;
    sinceLaunch.start();
    // Quiet by default: the app's debug lines (several for each remote call)
    // are off. QT_LOGGING_RULES and a QT_LOGGING_CONF file come after these
    // rules, so what the user sets there still turns them on.
    QLoggingCategory::setFilterRules(QStringLiteral("nimbi.*.debug=false"));
    QGuiApplication::setApplicationName(QStringLiteral("Nimbi"));
    QGuiApplication::setOrganizationName(QStringLiteral("Velmar"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Nimbi, the Velmar portal's companion app."));
    const QCommandLineOption helpOption = parser.addHelpOption();
    parser.addOption(runtime::AppSettings::commandLineOption());
    const QCommandLineOption hostOption(
        QStringLiteral("service-host"),
        QStringLiteral("The portal to talk to (scheme, host and port, no path), in place of the "
                       "settings' [service] host."),
        QStringLiteral("URL"));
    const QCommandLineOption selfTestOption(
        QStringLiteral("self-test"),
        QStringLiteral("Start, show the first screen and end after its first frame."));
    parser.addOption(hostOption);
    parser.addOption(selfTestOption);
    // The options are read before the window system is asked for: the help and
    // a wrong option need no display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "nimbi: %s\n", qPrintable(parser.errorText()));
        return 2;
    }
    if (parser.isSet(helpOption)) {
        QString help = parser.helpText();
        help.replace(QStringLiteral("<executable_name>"), QStringLiteral("nimbi"));
        std::fputs(qPrintable(help), stdout);
        return 0;
    }

    QGuiApplication app(argc, argv);

    nimbi::app::registerQmlTypes();
    shell::AppRunner runner;
    QString error;
    // A host given empty is refused, not taken for no host at all.
    const std::optional<QString> host =
        parser.isSet(hostOption) ? std::optional(parser.value(hostOption)) : std::nullopt;
    if (!runner.start({parser.value(QStringLiteral("settings")), host}, &error)) {
        std::fprintf(stderr, "nimbi: %s\n", qPrintable(error));
        return 1;
    }

    if (parser.isSet(selfTestOption)) {
        QQuickWindow* window = runner.window();
        // Queued: the frame is done when the check runs; only the first one counts.
        QObject::connect(
            window, &QQuickWindow::frameSwapped, window,
            [&runner, &sinceLaunch] {
                static bool checked = false;
                if (checked) return;
                checked = true;
                auto* first = runner.window()->findChild<ui::View*>(QStringLiteral("loginView"));
                const bool shown = runner.application() && first && first->isActive();
                std::printf("nimbi: first frame after %lld ms\n",
                            static_cast<long long>(sinceLaunch.elapsed()));
                std::fflush(stdout);
                if (!shown) std::fprintf(stderr, "nimbi: the sign-in screen is not shown\n");
                for (const QString& e : runner.qmlErrors())
                    std::fprintf(stderr, "nimbi: %s\n", qPrintable(e));
                QCoreApplication::exit(shown && runner.qmlErrorCount() == 0 ? 0 : 1);
            },
            Qt::QueuedConnection);
        QTimer::singleShot(30000, &app, [] {
            std::fprintf(stderr, "nimbi: no frame within 30 s\n");
            QCoreApplication::exit(1);
        });
    }

    const int status = QGuiApplication::exec();
    runner.stop();
    return status;
}
