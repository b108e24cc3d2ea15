// measure: the app's start-up time and memory beside an empty Qt Quick window.
//
//   measure empty                       an empty Qt Quick window
//   measure app URL USER PASSWORD       the app against the portal at URL
//   measure signin URL USER PASSWORD    one sign-in against the portal at URL
//
// Prints one line per figure: the milliseconds from the start of main to the
// first frame (of the sign-in screen for the app), and the resident memory
// (VmRSS) then; for the app also the memory once the user has signed in and
// the current shipments show on their tab, with the number of rows listed.
// (The whole-process start-up, program loading included, is timed from
// outside by run-measure, beside the empty-window program.)
//
// `signin` prints how long the sign-in took to end, how it ended, the peak
// resident memory (VmHWM) from its start to its end and the resident memory
// before it, at its end and 5 s later: what a portal that answers slowly or
// with a huge answer (tools/measure/bad-portal) does to the app.

#include "app/AppModule.h"
#include "app/AppRunner.h"
#include "platform/container/Container.h"
#include "platform/runtime/Platform.h"
#include "platform/ui/ButtonBarHost.h"
#include "platform/ui/TabbedNavigator.h"
#include "platform/ui/View.h"
#include "shell/Nimbi.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <cstdio>

using namespace nimbi;

namespace {

long statusKiB(const QByteArray& field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').value(0).toLong();
    return -1;
}

long rssKiB() {
    return statusKiB("VmRSS:");
}

// Starts a new peak of the resident memory (VmHWM) from now on.
void resetPeak() {
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly)) refs.write("5");
}

bool waitFirstFrame(QQuickWindow* window) {
    bool swapped = false;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&swapped] { swapped = true; });
    return QTest::qWaitFor([&swapped] { return swapped; }, 30000);
}

int usage() {
    std::fprintf(stderr, "usage: measure empty | measure app|signin URL USER PASSWORD\n");
    return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    QElapsedTimer clock;
    clock.start();
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.value(0) == QLatin1String("empty")) {
        QQuickView view;
        QQmlComponent component(view.engine());
        component.setData("import QtQuick\nItem {}\n", QUrl(QStringLiteral("file:///empty.qml")));
        auto* root = qobject_cast<QQuickItem*>(component.create());
        if (!root) return 1;
        root->setParentItem(view.contentItem());
        view.resize(480, 800);
        view.show();
        if (!waitFirstFrame(&view)) return 1;
        std::printf("empty window: first frame %lld ms, memory %ld KiB\n",
                    static_cast<long long>(clock.elapsed()), rssKiB());
        delete root;
        return 0;
    }
    const bool signInOnly = args.value(0) == QLatin1String("signin");
    if ((args.value(0) != QLatin1String("app") && !signInOnly) || args.size() < 4) return usage();

    nimbi::app::registerQmlTypes();
    shell::AppRunner runner;
    QString error;
    if (!runner.start({{}, args.value(1)}, &error)) {
        std::fprintf(stderr, "measure: %s\n", qPrintable(error));
        return 1;
    }
    runner.window()->resize(480, 800);
    if (!waitFirstFrame(runner.window())) return 1;
    std::printf("app: first frame of the sign-in screen %lld ms, memory %ld KiB\n",
                static_cast<long long>(clock.elapsed()), rssKiB());

    QObject* pm = runner.container()
                      ? runner.container()->getObjectByClassName(QStringLiteral("LoginPM"))
                      : nullptr;
    if (!pm) return 1;
    const long before = rssKiB();
    resetPeak();
    QElapsedTimer signIn;
    signIn.start();
    QMetaObject::invokeMethod(pm, "login", Q_ARG(QString, args.value(2)),
                              Q_ARG(QString, args.value(3)),
                              Q_ARG(QString, QStringLiteral("fr_FR")), Q_ARG(bool, false));
    if (signInOnly) {
        // An hour at most: the figure is how long the app takes, whatever it is.
        const bool ended =
            QTest::qWaitFor([pm] { return !pm->property("isRunningLogin").toBool(); }, 3600000);
        const qint64 took = signIn.elapsed();
        const long peak = statusKiB("VmHWM:");
        const long atEnd = rssKiB();
        QTest::qWait(5000);
        std::printf(
            "app: sign-in %s after %lld ms (state %s); memory before %ld KiB, peak %ld "
            "KiB, at the end %ld KiB, 5 s later %ld KiB\n",
            ended ? "ended" : "still running", static_cast<long long>(took),
            qPrintable(pm->property("currentLoginState").toString()), before, peak, atEnd,
            rssKiB());
        runner.stop();
        return ended ? 0 : 1;
    }
    auto home = [&runner] {
        ui::View* v = runner.application()->tabbedNavigator()->activeView();
        return v && v->objectName() == QLatin1String("welcomeView") && v->isActive();
    };
    if (!QTest::qWaitFor(home, 30000)) {
        std::fprintf(stderr, "measure: the home screen did not show\n");
        return 1;
    }
    QObject* shipments =
        runner.container()->getObjectByClassName(QStringLiteral("SuiviExpeditionPM"));
    auto listed = [shipments] {
        return shipments ? int(shipments->property("listExpeEnCours").toList().size()) : 0;
    };
    // The models' first answers, then the shipments tab, as the home screen's
    // tile opens it: its screen is made on this first visit.
    if (!QTest::qWaitFor([&] { return listed() > 0; }, 30000))
        std::fprintf(stderr, "measure: no current shipments listed\n");
    QMetaObject::invokeMethod(runner.application(), "callLaterSelectedIndex", Q_ARG(int, 1));
    auto rows = [&runner]() -> int {
        ui::View* v = runner.application()->tabbedNavigator()->activeView();
        if (!v || v->objectName() != QLatin1String("suiviExpe") || !v->isActive()) return -1;
        auto* list = v->findChild<QQuickItem*>(QStringLiteral("mainGroup"));
        return list ? list->property("count").toInt() : -1;
    };
    if (!QTest::qWaitFor([&] { return rows() == listed() && listed() > 0; }, 30000))
        std::fprintf(stderr, "measure: the shipments tab does not list them\n");
    // A moment for the screens to settle.
    QTest::qWait(2000);
    std::printf("app: after sign-in, %d current shipments on their tab, memory %ld KiB\n", rows(),
                rssKiB());
    runner.stop();
    return 0;
}
