// The current shipments screen with 500 shipments from the models, on a phone's
// window (480 x 800, mobile branch, density class "other"):
//  - the tab's activation to its first frame: the tab's navigator made with the
//    screen as its first view (the screen, its list and the rows in sight built)
//    and activated, to the first frame drawn; and the activation alone of a tab
//    whose screen already exists;
//  - a timed refresh of 500 into 500 (250 of them listed already, 250 new) from
//    the answer's arrival to the next frame drawn.
//
// A timing program, not a test. Software renderer (the default here):
//     bench_suiviexpescreen [iterations]
// OpenGL on an X server:
//     xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb
//         QT_QUICK_BACKEND=opengl bench_suiviexpescreen   (one command line)

#include "RefreshFixture.h"
#include "components/ComponentsModule.h"
#include "platform/runtime/Platform.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewNavigator.h"
#include "tracking/TrackingModule.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickView>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <vector>

using namespace harness;

namespace {

const char* const TAB = R"(
import QtQuick
import Nimbi.Platform.Ui
import Nimbi.Tracking
ViewNavigator {
    width: 480; height: 800
    active: false
    firstView: Component { SuiviExpe { model: pm } }
})";

}  // namespace

int main(int argc, char** argv) {
    useBenchEnvironment();
    QGuiApplication app(argc, argv);
    const int iterations = argc > 1 ? std::max(1, atoi(argv[1])) : 30;
    nimbi::runtime::Platform::instance().setVersionOverride(QStringLiteral("AND 13"));

    Harness h;
    auto* pm = holdFiveHundred(h);
    pm->stopTimer();

    QQuickView view;
    nimbi::tracking::registerQmlTypes();
    nimbi::components::setupEngine(view.engine());
    view.rootContext()->setContextProperty(QStringLiteral("pm"), pm);
    QQmlComponent component(view.engine());
    component.setData(TAB, QUrl(QStringLiteral("file:///bench/SuiviExpeTab.qml")));
    view.resize(480, 800);

    std::atomic<int> frames{0};
    QObject::connect(
        &view, &QQuickWindow::frameSwapped, &view, [&] { ++frames; }, Qt::DirectConnection);
    view.show();
    const auto waitFrame = [&](int after) { return harness::waitFrame(frames, after); };
    view.update();
    if (!waitFrame(0)) {
        std::fprintf(stderr, "no frame drawn\n");
        return 1;
    }
    const auto makeTab = [&]() -> nimbi::ui::ViewNavigator* {
        auto* tab = qobject_cast<nimbi::ui::ViewNavigator*>(component.create());
        if (!tab) {
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
            return nullptr;
        }
        tab->setParentItem(view.contentItem());
        return tab;
    };
    const auto rowsMade = [](QQuickItem* tab) {
        int n = 0;
        QList<QQuickItem*> todo{tab};
        while (!todo.isEmpty()) {
            QQuickItem* item = todo.takeFirst();
            if (item->objectName() == QLatin1String("expeItemRenderer")) {
                ++n;
                continue;
            }
            todo += item->childItems();
        }
        return n;
    };

    // The tab made and activated, to its first frame; then the activation alone.
    Figures cold, warm;
    int rows = 0;
    for (int it = 0; it < iterations; ++it) {
        const int f = frames.load();
        QElapsedTimer t;
        t.start();
        nimbi::ui::ViewNavigator* tab = makeTab();
        if (!tab) return 1;
        tab->setActive(true);
        if (!waitFrame(f)) return 1;
        cold.add(double(t.nsecsElapsed()) / 1e6);
        rows = rowsMade(tab);

        tab->setActive(false);
        waitFrame(frames.load());
        const int g = frames.load();
        t.restart();
        tab->setActive(true);
        if (!waitFrame(g)) return 1;
        warm.add(double(t.nsecsElapsed()) / 1e6);
        delete tab;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::printf("renderer: %s, platform: %s, 500 shipments held, rows made for the window: %d\n",
                qPrintable(QString::fromLatin1(qgetenv("QT_QUICK_BACKEND"))),
                qPrintable(QGuiApplication::platformName()), rows);
    std::printf(
        "tab made and activated to its first frame: median %.2f ms, p90 %.2f ms, max %.2f ms\n",
        cold.at(0.5), cold.at(0.9), cold.at(1.0));
    std::printf("activation of the existing tab to its first frame: median %.2f ms, p90 %.2f ms\n",
                warm.at(0.5), warm.at(0.9));

    // Timed refreshes with the screen shown.
    nimbi::ui::ViewNavigator* tab = makeTab();
    if (!tab) return 1;
    tab->setActive(true);
    waitFrame(frames.load());
    Figures toFrame, toIdle;
    double next = 500;
    for (int it = 0; it < iterations; ++it) {
        const auto [call, result] = nextRefresh(pm, next);
        const int f = frames.load();
        QElapsedTimer t;
        t.start();
        call.answer(result);
        toIdle.add(double(t.nsecsElapsed()) / 1e6);
        if (!waitFrame(f)) {
            std::fprintf(stderr, "no frame after the answer\n");
            return 1;
        }
        toFrame.add(double(t.nsecsElapsed()) / 1e6);
        if (domain::field::items(pm->listExpeEnCours()).size() != 500) {
            std::fprintf(stderr, "expected 500 shipments\n");
            return 1;
        }
        // The rows commit in the next step: let them and their frame pass.
        waitFrame(frames.load());
    }
    const QString title = tab->activeView() ? tab->activeView()->title() : QString();
    std::printf("%d timed refreshes of 500 into 500 (250 new), title \"%s\":\n", iterations,
                qPrintable(title));
    std::printf("  answer to next frame drawn: median %.2f ms, p90 %.2f ms, max %.2f ms\n",
                toFrame.at(0.5), toFrame.at(0.9), toFrame.at(1.0));
    std::printf("  of which before the event loop: median %.2f ms\n", toIdle.at(0.5));
    delete tab;
    return 0;
}
