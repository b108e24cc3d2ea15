// A refresh of the current shipments as the screen sees it: a held list of 500 shipments
// shown by a ListView whose 500 delegates all exist (a cache buffer as long as the list),
// and an answer of 500 shipments, 250 of them already listed and 250 new, arriving for
// it. Measured: from the answer's arrival at the request's call (the container's
// responder, the model's handler, the merge and status labels, the list model's
// difference, the view's changes) to the next frame drawn. Also printed: the part spent
// before control returns to the event loop, the time of a frame with nothing changed,
// and the delegates created and alive. With NIMBI_BENCH_GRAB=<file.png> it saves the
// window after the last refresh.
//
// A timing program, not a test. Software renderer (the default here):
//     bench_refreshframe [iterations [--no-reuse]]
// OpenGL on an X server:
//     xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb
//         QT_QUICK_BACKEND=opengl bench_refreshframe   (one command line)

#include "RefreshFixture.h"
#include "platform/ui/UiModule.h"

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

// A shipment row of the size and bindings of the real one: a name, a receipt number, a
// postcode and a status.
const char* const SCENE = R"(
import QtQuick
Item {
    id: scene
    width: 480; height: 800
    property int created: 0
    property int alive: 0
    property bool reuse: true
    ListView {
        id: list; objectName: "list"; anchors.fill: parent
        model: pm.listExpeEnCoursModel
        cacheBuffer: 500 * 64
        reuseItems: scene.reuse
        delegate: Rectangle {
            required property QtObject record
            width: ListView.view.width; height: 64
            color: "white"
            Component.onCompleted: { scene.created++; scene.alive++ }
            Component.onDestruction: scene.alive--
            Text { x: 8; y: 6; font.pixelSize: 16; font.bold: true; text: record.nomdes }
            Text { x: 8; y: 30; font.pixelSize: 13; text: "N° " + record.recepisse }
            Text { x: 200; y: 30; font.pixelSize: 13; text: record.cpsdes }
            Text { anchors.right: parent.right; anchors.rightMargin: 8; y: 6
                   font.pixelSize: 13; color: "#2a7"; text: record.libelleEtat }
        }
    }
})";

struct Figures {
    std::vector<double> values;
    void add(double ms) { values.push_back(ms); }
    double at(double q) {
        std::sort(values.begin(), values.end());
        return values[size_t(q * double(values.size() - 1) + 0.5)];
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) qputenv("QT_QUICK_BACKEND", "software");
    if (qEnvironmentVariableIsEmpty("NIMBI_SOURCE_DIR"))
        qputenv("NIMBI_SOURCE_DIR", NIMBI_BENCH_SOURCE_DIR);
    QGuiApplication app(argc, argv);
    const int iterations = argc > 1 ? std::max(1, atoi(argv[1])) : 60;
    // "--no-reuse": the view creates a delegate for every new row instead of taking one
    // from its pool.
    const bool reuse = !(argc > 2 && qstrcmp(argv[2], "--no-reuse") == 0);

    Harness h;
    auto* pm = holdFiveHundred(h);
    pm->stopTimer();

    QQuickView view;
    nimbi::ui::setupEngine(view.engine());
    view.rootContext()->setContextProperty(QStringLiteral("pm"), pm);
    QQmlComponent component(view.engine());
    component.setData(SCENE, QUrl(QStringLiteral("file:///bench/RefreshFrame.qml")));
    auto* root = qobject_cast<QQuickItem*>(component.create());
    if (!root) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    root->setProperty("reuse", reuse);
    view.resize(480, 800);
    root->setParentItem(view.contentItem());

    std::atomic<int> frames{0};
    QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [&] { ++frames; },
                     Qt::DirectConnection);
    view.show();
    const auto waitFrame = [&](int after) {
        QElapsedTimer guard;
        guard.start();
        while (frames.load() <= after && guard.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        return frames.load() > after;
    };
    if (!waitFrame(0)) {
        std::fprintf(stderr, "no frame drawn\n");
        return 1;
    }
    // Let the cache buffer fill up (it is filled over a few frames).
    for (int i = 0; i < 20; ++i) {
        const int f = frames.load();
        root->update();
        view.update();
        waitFrame(f);
    }
    std::printf("renderer: %s, platform: %s, delegates reused: %s, delegates alive: %d\n",
                qPrintable(QString::fromLatin1(qgetenv("QT_QUICK_BACKEND"))),
                qPrintable(QGuiApplication::platformName()), reuse ? "yes" : "no",
                root->property("alive").toInt());

    Figures toFrame, toIdle, idleFrame, created;
    double next = 500;
    for (int it = 0; it < iterations; ++it) {
        const auto [call, result] = nextRefresh(pm, next);
        const int createdBefore = root->property("created").toInt();

        // A frame with nothing changed, for comparison.
        {
            const int f = frames.load();
            QElapsedTimer t;
            t.start();
            view.update();
            waitFrame(f);
            idleFrame.add(double(t.nsecsElapsed()) / 1e6);
        }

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
        created.add(root->property("created").toInt() - createdBefore);
        if (domain::field::items(pm->listExpeEnCours()).size() != 500 ||
            root->property("alive").toInt() < 500) {
            std::fprintf(stderr, "expected 500 shipments and at least 500 delegates, got %lld and %d\n",
                         (long long)domain::field::items(pm->listExpeEnCours()).size(),
                         root->property("alive").toInt());
            return 1;
        }
    }
    std::printf("%d refreshes of 500 into 500 (250 new):\n", iterations);
    std::printf("  answer to next frame drawn: median %.2f ms, p90 %.2f ms, max %.2f ms\n",
                toFrame.at(0.5), toFrame.at(0.9), toFrame.at(1.0));
    std::printf("  of which before the event loop: median %.2f ms\n", toIdle.at(0.5));
    std::printf("  a frame with nothing changed: median %.2f ms\n", idleFrame.at(0.5));
    std::printf("  delegates created per refresh: %.0f (delegates alive: %d)\n", created.at(0.5),
                root->property("alive").toInt());
    // NIMBI_BENCH_GRAB=<file.png>: the window after the last refresh, to look at.
    if (const QString grab = qEnvironmentVariable("NIMBI_BENCH_GRAB"); !grab.isEmpty())
        view.grabWindow().save(grab);
    delete root;
    return 0;
}
