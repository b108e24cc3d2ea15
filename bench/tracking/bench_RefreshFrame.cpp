// A refresh of the current shipments as the screen sees it: a held list of 500 shipments
// shown by a ListView, and an answer of 500 shipments, 250 of them already listed (as new
// records) and 250 new, arriving for it. Measured: from the answer's arrival at the
// request's call (the container's responder, the model's handler, the merge and status
// labels, the list model's difference, the view's changes) to the next frame drawn.
// Also printed: the part spent before control returns to the event loop, then the
// frame's phases (the wait for the window's update request, the polish, the scene's
// synchronisation, rendering, swap), the time of a frame with nothing changed, and the
// delegates created and alive. With NIMBI_BENCH_GRAB=<file.png> it saves the window
// after the last refresh.
//
// The row and the cache buffer are chosen on the command line: "--row plain" (default),
// "lazy", "real" (the screens' delegate, ExpeListRow) or "real-index",
// and "--cache all" (default: every row's delegate exists) or "screen" (the view's
// default buffer, as on the screen).
//
// A timing program, not a test. Software renderer (the default here):
//     bench_refreshframe [iterations] [--no-reuse] [--row plain|lazy|real|real-index]
//                        [--cache all|screen]
// OpenGL on an X server:
//     xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb
//         QT_QUICK_BACKEND=rhi QSG_RHI_BACKEND=opengl bench_refreshframe   (one line)

#include "RefreshFixture.h"
#include "platform/ui/UiModule.h"
#include "tracking/TrackingModule.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickView>
#include <QSet>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <vector>

using namespace harness;

namespace {

// The scene: a ListView of the current shipments, with one of three rows (ROW below) and
// a cache buffer (CACHE) that keeps every row's delegate alive ("all") or the view's
// default one, as the shipments screen has it ("screen").
const char* const SCENE = R"(
import QtQuick
import Nimbi.Tracking
Item {
    id: scene
    width: 480; height: 800
    property int created: 0
    property int alive: 0
    property bool reuse: true
    ListView {
        id: list; objectName: "list"; anchors.fill: parent
        model: pm.listExpeEnCoursModel
        CACHE
        reuseItems: scene.reuse
        delegate: ROW
    }
})";

// "plain": a shipment row of the size and bindings of the real one (a name, a receipt
// number, a postcode and a status), every text following the row's record.
const char* const PLAIN_ROW = R"(Rectangle {
            required property QtObject record
            width: ListView.view.width; height: 64
            color: "white"
            Component.onCompleted: { scene.created++; scene.alive++ }
            Component.onDestruction: scene.alive--
            Text { x: 8; y: 6; font.pixelSize: 16; font.bold: true; textFormat: Text.PlainText
                   text: record ? record.nomdes : "" }
            Text { x: 8; y: 30; font.pixelSize: 13; textFormat: Text.PlainText
                   text: record ? "N° " + record.recepisse : "" }
            Text { x: 200; y: 30; font.pixelSize: 13; textFormat: Text.PlainText
                   text: record ? record.cpsdes : "" }
            Text { anchors.right: parent.right; anchors.rightMargin: 8; y: 6
                   font.pixelSize: 13; color: "#2a7"; textFormat: Text.PlainText
                   text: record ? record.libelleEtat : "" }
        })";

// "lazy": the same row, whose texts show the row's record once the row is within a row of
// the viewport; a row farther away keeps what it showed until it comes near. What a
// frame draws is the same; the text layout of rows out of sight waits until they are
// scrolled to.
const char* const LAZY_ROW = R"(Rectangle {
            id: row
            required property QtObject record
            readonly property bool near: y + height > list.contentY - height
                                         && y < list.contentY + list.height + height
            property QtObject shown: null
            Binding on shown { when: row.near; value: row.record; restoreMode: Binding.RestoreNone }
            width: ListView.view.width; height: 64
            color: "white"
            Component.onCompleted: { scene.created++; scene.alive++ }
            Component.onDestruction: scene.alive--
            Text { x: 8; y: 6; font.pixelSize: 16; font.bold: true; textFormat: Text.PlainText
                   text: row.shown ? row.shown.nomdes : "" }
            Text { x: 8; y: 30; font.pixelSize: 13; textFormat: Text.PlainText
                   text: row.shown ? "N° " + row.shown.recepisse : "" }
            Text { x: 200; y: 30; font.pixelSize: 13; textFormat: Text.PlainText
                   text: row.shown ? row.shown.cpsdes : "" }
            Text { anchors.right: parent.right; anchors.rightMargin: 8; y: 6
                   font.pixelSize: 13; color: "#2a7"; textFormat: Text.PlainText
                   text: row.shown ? row.shown.libelleEtat : "" }
        })";

// "real": the screens' own delegate, ExpeListRow (the shipment row, its place in the
// list read while it is near the view only).
const char* const REAL_ROW = R"(ExpeListRow {
            Component.onCompleted: { scene.created++; scene.alive++ }
            Component.onDestruction: scene.alive--
        })";

// "real-index": the same row following a required index, to weigh that (every removal
// renumbers every live row after it).
const char* const REAL_INDEX_ROW = R"(ExpeItemRenderer {
            required property QtObject record
            required property int index
            data: record
            itemIndex: index
            Component.onCompleted: { scene.created++; scene.alive++ }
            Component.onDestruction: scene.alive--
        })";

}  // namespace

int main(int argc, char** argv) {
    useBenchEnvironment();
    QGuiApplication app(argc, argv);
    const int iterations = argc > 1 ? std::max(1, atoi(argv[1])) : 60;
    // "--no-reuse": the view creates a delegate for every new row instead of taking one
    // from its pool; "--row plain|lazy|real|real-index"; "--cache all|screen".
    bool reuse = true;
    QByteArray rowName = "plain", cacheName = "all";
    for (int i = 2; i < argc; ++i) {
        if (qstrcmp(argv[i], "--no-reuse") == 0)
            reuse = false;
        else if (qstrcmp(argv[i], "--row") == 0 && i + 1 < argc)
            rowName = argv[++i];
        else if (qstrcmp(argv[i], "--cache") == 0 && i + 1 < argc)
            cacheName = argv[++i];
    }
    const char* row = rowName == "lazy"         ? LAZY_ROW
                      : rowName == "real"       ? REAL_ROW
                      : rowName == "real-index" ? REAL_INDEX_ROW
                                                : PLAIN_ROW;
    if (rowName != "plain" && rowName != "lazy" && rowName != "real" && rowName != "real-index") {
        std::fprintf(stderr, "unknown row %s\n", rowName.constData());
        return 2;
    }
    const bool allAlive = cacheName != "screen";
    // Enough to hold every row's delegate (the real row is at most 370 high).
    const QByteArray cache = allAlive ? "cacheBuffer: 500 * 400" : "";
    QByteArray scene(SCENE);
    scene.replace("CACHE", cache).replace("ROW", row);
    nimbi::tracking::registerQmlTypes();

    Harness h;
    auto* pm = holdFiveHundred(h);
    pm->stopTimer();

    QQuickView view;
    nimbi::ui::setupEngine(view.engine());
    view.rootContext()->setContextProperty(QStringLiteral("pm"), pm);
    QQmlComponent component(view.engine());
    component.setData(scene, QUrl(QStringLiteral("file:///bench/RefreshFrame.qml")));
    auto* root = qobject_cast<QQuickItem*>(component.create());
    if (!root) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    root->setProperty("reuse", reuse);
    view.resize(480, 800);
    root->setParentItem(view.contentItem());

    std::atomic<int> frames{0};
    // The phases of a frame, as nanoseconds on one clock: the GUI thread starts the
    // frame (after animations, before polish), the render thread synchronises the
    // scene (after the polish), renders and swaps.
    QElapsedTimer clock;
    clock.start();
    std::atomic<qint64> atSyncStart{0}, atSyncEnd{0}, atRendered{0};
    QObject::connect(
        &view, &QQuickWindow::beforeSynchronizing, &view,
        [&] { atSyncStart = clock.nsecsElapsed(); }, Qt::DirectConnection);
    QObject::connect(
        &view, &QQuickWindow::afterSynchronizing, &view, [&] { atSyncEnd = clock.nsecsElapsed(); },
        Qt::DirectConnection);
    QObject::connect(
        &view, &QQuickWindow::afterRendering, &view, [&] { atRendered = clock.nsecsElapsed(); },
        Qt::DirectConnection);
    // The rows in the view that still show an old record when a frame starts (on the GUI thread,
    // before the polish): the frame measured must show the answer.
    auto* list = root->findChild<QQuickItem*>(QStringLiteral("list"));
    int staleInView = 0;
    QObject::connect(&view, &QQuickWindow::afterAnimating, &view, [&] {
        // The rows under a probe every 16 px down the view (a few calls, so that the
        // check weighs nothing in the frame).
        QSet<QQuickItem*> stale;
        const qreal top = list->property("contentY").toReal();
        for (qreal y = 0; y < list->height(); y += 16) {
            QQuickItem* row = nullptr;
            QMetaObject::invokeMethod(list, "itemAt", Q_RETURN_ARG(QQuickItem*, row),
                                      Q_ARG(qreal, 1), Q_ARG(qreal, top + y));
            if (row && row->property("stale").toBool()) stale.insert(row);
        }
        staleInView = std::max(staleInView, int(stale.size()));
    });
    std::atomic<qint64> atSwapped{0};
    // The GUI thread starts a frame on the window's update request (polish, then sync).
    qint64 atRequest = 0;
    struct UpdateRequests : QObject {
        std::function<void()> seen;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::UpdateRequest) seen();
            return false;
        }
    } updateRequests;
    updateRequests.seen = [&] { atRequest = clock.nsecsElapsed(); };
    view.installEventFilter(&updateRequests);
    QObject::connect(
        &view, &QQuickWindow::frameSwapped, &view,
        [&] {
            atSwapped = clock.nsecsElapsed();
            ++frames;
        },
        Qt::DirectConnection);
    view.show();
    const auto waitFrame = [&](int after) { return harness::waitFrame(frames, after); };
    if (!waitFrame(0)) {
        std::fprintf(stderr, "no frame drawn\n");
        return 1;
    }
    // Let the cache buffer fill up (it is filled over a few frames).
    const int wanted = allAlive ? 500 : 1;
    for (int i = 0; i < 2000 && root->property("alive").toInt() < wanted; ++i) {
        const int f = frames.load();
        root->update();
        view.update();
        waitFrame(f);
    }
    std::printf(
        "renderer: %s, platform: %s, row: %s, cache: %s, delegates reused: %s, "
        "delegates alive: %d\n",
        qPrintable(QString::fromLatin1(qgetenv("QT_QUICK_BACKEND"))),
        qPrintable(QGuiApplication::platformName()), rowName.constData(), cacheName.constData(),
        reuse ? "yes" : "no", root->property("alive").toInt());

    Figures toFrame, toIdle, idleFrame, created, toStart, polish, sync, render, swap;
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
        const qint64 atIdle = clock.nsecsElapsed();
        toIdle.add(double(t.nsecsElapsed()) / 1e6);
        if (!waitFrame(f)) {
            std::fprintf(stderr, "no frame after the answer\n");
            return 1;
        }
        toFrame.add(double(t.nsecsElapsed()) / 1e6);
        const auto ms = [](qint64 from, qint64 to) { return double(to - from) / 1e6; };
        toStart.add(ms(atIdle, atRequest));
        polish.add(ms(atRequest, atSyncStart));
        sync.add(ms(atSyncStart, atSyncEnd));
        render.add(ms(atSyncEnd, atRendered));
        swap.add(ms(atRendered, atSwapped));
        created.add(root->property("created").toInt() - createdBefore);
        if (domain::field::items(pm->listExpeEnCours()).size() != 500 ||
            root->property("alive").toInt() < wanted) {
            std::fprintf(stderr,
                         "expected 500 shipments and at least %d delegates, got %lld and %d\n",
                         wanted, (long long)domain::field::items(pm->listExpeEnCours()).size(),
                         root->property("alive").toInt());
            return 1;
        }
    }
    std::printf("%d refreshes of 500 into 500 (250 new):\n", iterations);
    std::printf("  answer to next frame drawn: median %.2f ms, p90 %.2f ms, max %.2f ms\n",
                toFrame.at(0.5), toFrame.at(0.9), toFrame.at(1.0));
    std::printf("  of which before the event loop: median %.2f ms\n", toIdle.at(0.5));
    std::printf(
        "  then: to the update request %.2f, polish and animations %.2f, sync %.2f, render %.2f, "
        "swap %.2f ms (medians)\n",
        toStart.at(0.5), polish.at(0.5), sync.at(0.5), render.at(0.5), swap.at(0.5));
    std::printf("  a frame with nothing changed: median %.2f ms\n", idleFrame.at(0.5));
    std::printf("  delegates created per refresh: %.0f (delegates alive: %d)\n", created.at(0.5),
                root->property("alive").toInt());
    std::printf("  rows in the view showing an old record as a frame starts: at most %d\n",
                staleInView);
    // NIMBI_BENCH_GRAB=<file.png>: the window after the last refresh, to look at;
    // NIMBI_BENCH_GRAB_ROW=<row>: scrolled to that row first.
    if (const QString grab = qEnvironmentVariable("NIMBI_BENCH_GRAB"); !grab.isEmpty()) {
        bool scrolled = false;
        const int at = qEnvironmentVariableIntValue("NIMBI_BENCH_GRAB_ROW", &scrolled);
        if (scrolled) {
            QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, at),
                                      Q_ARG(int, 1 /* ListView.Beginning */));
            const int f = frames.load();
            view.update();
            waitFrame(f);
        }
        view.grabWindow().save(grab);
    }
    delete root;
    return 0;
}
