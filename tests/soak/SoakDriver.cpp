// nimbi-soak: the real app, in this process, against the demo portal with
// every refresh period at 2 s, walked through every screen and control in a
// loop, as a user would: home, the current shipments with their settings panel
// (every kind, back and forth, and the notify check box), a shipment's notices
// with their type bar and panel, the anomaly detail, the search form with its
// pickers and date pop-ups, the results, their notices, the network news, the
// consignee notices, info pro with a shipment's notices and an anomaly detail,
// the tutorial paged through and closed, then a sign-off and a sign-in of the
// next user. On a phone layout the lists are pulled down to refresh and BACK
// leaves the screens.
//
//   nimbi-soak [--rounds N] [--minutes M] [--layout desktop|phone|phone-landscape]
//              [--users a,b] [--pause MS] [--timeout S] [--copies K] [--verbose]
//              [--shots DIR]
//
// One line per round on standard output: its number, the time since the
// start, the resident memory, the live QObjects and the warnings so far (all
// of Qt's and the app's, and among them the QML engine's).
// With --verbose each step is printed as it starts ("step <round>.<n> ..."),
// so that whoever watches a crash knows where it came. A step that cannot be
// done (a screen that does not come, a control that is missing) ends the run
// with status 1 and a line naming the step; a step that hangs the event loop
// is reported by a watchdog, which aborts the program.

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "app/AppModule.h"
#include "app/AppRunner.h"
#include "components/DateSpinnerPopup.h"
#include "components/TutorialViewBase.h"
#include "components/VersatileComboBox.h"
#include "components/VersatileDatePicker.h"
#include "e2e/AppDriver.h"
#include "e2e/DemoDataSet.h"
#include "platform/i18n/ResourceManager.h"
#include "platform/runtime/Platform.h"
#include "platform/runtime/SystemServices.h"
#include "platform/storage/LocalStore.h"
#include "platform/storage/MemorySecureStore.h"
#include "platform/ui/ButtonBarHost.h"
#include "platform/ui/Device.h"
#include "platform/ui/PopupHost.h"
#include "platform/ui/TabbedNavigator.h"
#include "platform/ui/View.h"
#include "shell/Nimbi.h"
#include "support/SceneHelpers.h"

// Qt's hooks for tools that follow its objects (QtCore exports the table).
QT_BEGIN_NAMESPACE
extern quintptr qtHookData[];
QT_END_NAMESPACE

using namespace nimbi;
using components::VersatileComboBox;
using components::VersatileDatePicker;

namespace {

// ---- What the process costs.

// Live QObjects: every construction and destruction, counted through the
// object hooks of QtCore (the slots 3 and 4 of its hook table).
std::atomic<long> liveObjects{0};
using ObjectHook = void (*)(QObject*);
ObjectHook formerAdd = nullptr;
ObjectHook formerRemove = nullptr;
bool objectsCounted = false;

void objectAdded(QObject* o) {
    liveObjects.fetch_add(1, std::memory_order_relaxed);
    if (formerAdd) formerAdd(o);
}
void objectRemoved(QObject* o) {
    liveObjects.fetch_sub(1, std::memory_order_relaxed);
    if (formerRemove) formerRemove(o);
}
// Before the first QObject, so that the count starts at none.
void countObjects() {
    enum { HOOK_DATA_SIZE = 1, ADD_OBJECT = 3, REMOVE_OBJECT = 4 };
    if (qtHookData[HOOK_DATA_SIZE] <= REMOVE_OBJECT) return;
    formerAdd = reinterpret_cast<ObjectHook>(qtHookData[ADD_OBJECT]);
    formerRemove = reinterpret_cast<ObjectHook>(qtHookData[REMOVE_OBJECT]);
    qtHookData[ADD_OBJECT] = reinterpret_cast<quintptr>(&objectAdded);
    qtHookData[REMOVE_OBJECT] = reinterpret_cast<quintptr>(&objectRemoved);
    objectsCounted = true;
}

// The resident memory of this process in kB (VmRSS), or -1.
long residentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Warnings and errors of Qt and of the app, counted on their way to the log.
std::atomic<int> warnings{0};
QtMessageHandler formerHandler = nullptr;
void countMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtWarningMsg || type == QtCriticalMsg) warnings.fetch_add(1);
    formerHandler(type, context, text);
}

// ---- The run.

struct Options {
    int rounds = 0;      // 0: no limit by count
    double minutes = 0;  // 0: no limit by time
    QString layout = QStringLiteral("desktop");
    QStringList users = {QStringLiteral("demo.pella"), QStringLiteral("demo.toval")};
    int pause = 150;   // ms after each step, so that refreshes come in between
    int timeout = 20;  // s a screen, a list or a control is waited for
    bool verbose = false;
    QString shots;   // a folder for a picture of the window at each step
    int copies = 1;  // every shipment of the demo data this many times
};

// A step that could not be done.
struct StepFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Aborts the program when no step has started for `limit` seconds: an event
// loop that hangs (or a wait that never returns) is a fault too, and the abort
// gives its stack to a debugger or a core file.
class Watchdog {
public:
    explicit Watchdog(int limitSeconds) : limit_(limitSeconds) {
        progress("start");
        thread_ = std::thread([this] { watch(); });
    }
    ~Watchdog() {
        stop_ = true;
        thread_.join();
    }
    void progress(const std::string& step) {
        std::lock_guard<std::mutex> lock(mutex_);
        step_ = step;
        last_ = std::chrono::steady_clock::now();
    }

private:
    void watch() {
        while (!stop_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            std::lock_guard<std::mutex> lock(mutex_);
            const auto idle = std::chrono::steady_clock::now() - last_;
            if (idle > std::chrono::seconds(limit_)) {
                std::fprintf(stderr, "nimbi-soak: STUCK at step %s: no progress for %d s\n",
                             step_.c_str(), limit_);
                std::fprintf(stdout, "STUCK at step %s\n", step_.c_str());
                std::fflush(stdout);
                std::fflush(stderr);
                std::abort();
            }
        }
    }

    const int limit_;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::string step_;
    std::chrono::steady_clock::time_point last_;
    std::thread thread_;
};

// What the app asks of the system: nothing leaves this process (the anomaly
// detail's map button, an exit asked by BACK on the sign-in screen).
struct NoSystem : runtime::SystemServices {
    QList<QUrl> opened;
    int exits = 0;
    bool openUrl(const QUrl& url) override {
        opened << url;
        return true;
    }
    void exit(int) override { ++exits; }
};

class Soak {
public:
    explicit Soak(const Options& options)
        : o_(options), watchdog_(std::max(180, 6 * options.timeout)) {}
    ~Soak() {
        app_.reset();
        runtime::setSystemServices(nullptr);
        storage::SecureStore::setDefaultStore(nullptr);
        runtime::Platform::instance().clearOverrides();
    }

    int run() {
        QString error;
        if (!prepare(&error)) {
            std::fprintf(stderr, "nimbi-soak: %s\n", qPrintable(error));
            return 2;
        }
        clock_.start();
        try {
            step(QStringLiteral("start the app (%1)").arg(o_.layout));
            startApp();
            for (round_ = 1;; ++round_) {
                stepInRound_ = 0;
                const QString user = o_.users.at((round_ - 1) % o_.users.size());
                signIn(user);
                walk();
                signOff();
                report(user);
                if ((o_.rounds > 0 && round_ >= o_.rounds) ||
                    (o_.minutes > 0 && clock_.elapsed() >= o_.minutes * 60000))
                    break;
            }
        } catch (const StepFailed& e) {
            std::fprintf(stdout, "FAILED in round %d at step %s: %s\n", round_, qPrintable(step_),
                         e.what());
            std::fflush(stdout);
            std::fprintf(stderr, "nimbi-soak: failed in round %d at step %s: %s\n", round_,
                         qPrintable(step_), e.what());
            printQmlWarnings();
            return 1;
        }
        std::fprintf(stdout, "survived %d rounds in %.1f min\n", round_,
                     clock_.elapsed() / 60000.0);
        std::fflush(stdout);
        return 0;
    }

private:
    // ---- Set-up: the data set, the portal, the stores, the layout.

    bool prepare(QString* error) {
        if (!dir_.isValid()) return *error = QStringLiteral("no temporary folder"), false;
        QJsonObject dataSet = e2e::demoDataSet();
        if (dataSet.isEmpty()) return *error = QStringLiteral("cannot read the demo data"), false;
        e2e::setWebParameters(dataSet, [](const QString& key) -> std::optional<double> {
            if (key.startsWith(QLatin1String("REFRESH_"))) return 2;
            return std::nullopt;
        });
        if (o_.copies > 1) multiplyShipments(dataSet, o_.copies);
        if (!readPasswords(dataSet, error)) return false;
        const QString data =
            e2e::writeDataSet(dataSet, dir_.filePath(QStringLiteral("demo-refresh-2s.json")));
        if (data.isEmpty()) return *error = QStringLiteral("cannot write the data set"), false;
        const QString src = qEnvironmentVariable("NIMBI_SOURCE_DIR");
        if (!portal_.start({QStringLiteral("--settings"), src + QStringLiteral("/config/nimbi.ini"),
                            QStringLiteral("--data"), data, QStringLiteral("--quiet")}))
            return *error = QStringLiteral("the demo portal did not start (%1)")
                                .arg(qEnvironmentVariable("NIMBI_DEMO_PORTAL")),
                   false;
        storage::LocalStore::setStorageDirectory(dir_.path());
        storage::SecureStore::setDefaultStore(&secure_);
        runtime::setSystemServices(&system_);
        app::registerQmlTypes();
        return true;
    }

    // Every shipment and info pro shipment of the data set `copies` times
    // (each copy with references of its own), and lists long enough for them:
    // more rows to make at every change and refresh.
    static void multiplyShipments(QJsonObject& root, int copies) {
        int made = 0;
        for (const char* section : {"expeditions", "infoPro"}) {
            const QJsonArray own = root.value(QLatin1String(section)).toArray();
            QJsonArray all = own;
            for (int copy = 1; copy < copies; ++copy) {
                for (const QJsonValue& entry : own) {
                    QJsonObject shipment = entry.toObject();
                    QJsonObject record = shipment.value(QStringLiteral("record")).toObject();
                    const int n = 900000 + made++;
                    record.insert(QStringLiteral("id"), n);
                    record.insert(QStringLiteral("refuniexp"), double(n));
                    record.insert(QStringLiteral("refunienl"), double(n) * 10 + 1);
                    record.insert(QStringLiteral("recepisse"), QStringLiteral("M%1").arg(n));
                    shipment.insert(QStringLiteral("record"), record);
                    all.append(shipment);
                }
            }
            root.insert(QLatin1String(section), all);
        }
        // Lists long enough for every one of them.
        const double limit = std::max(root.value(QStringLiteral("expeditions")).toArray().size(),
                                      root.value(QStringLiteral("infoPro")).toArray().size());
        e2e::setWebParameters(root, [limit](const QString& key) -> std::optional<double> {
            if (key == QLatin1String("EXTRACT_EXPE") || key == QLatin1String("EXTRACT_INFOP"))
                return limit;
            return std::nullopt;
        });
    }

    // The users' passwords, from the data set.
    bool readPasswords(const QJsonObject& data, QString* error) {
        for (const QJsonValue& u : data.value(QStringLiteral("users")).toArray())
            passwords_.insert(u[QStringLiteral("login")].toString(),
                              u[QStringLiteral("password")].toString());
        for (const QString& user : o_.users)
            if (!passwords_.contains(user))
                return *error = QStringLiteral("no user %1 in the demo data").arg(user), false;
        return true;
    }

    void startApp() {
        auto& platform = runtime::Platform::instance();
        QSize size(1024, 700);
        if (o_.layout == QLatin1String("desktop")) {
            platform.setVersionOverride(QStringLiteral("LNX 12"));
        } else {
            size = o_.layout == QLatin1String("phone") ? QSize(480, 800) : QSize(800, 480);
            platform.setVersionOverride(QStringLiteral("AND 13"));
            platform.setScreenSizeOverride(size);
            platform.setDensityOverride(240);
        }
        app_ = std::make_unique<shell::AppRunner>();
        QString error;
        const QString src = qEnvironmentVariable("NIMBI_SOURCE_DIR");
        if (!app_->start({src + QStringLiteral("/config/nimbi.ini"),
                          QStringLiteral("http://127.0.0.1:%1").arg(QUrl(portal_.url()).port())},
                         &error))
            fail(QStringLiteral("the app did not start: ") + error);
        window()->resize(size);
        if (!QTest::qWaitForWindowExposed(window(), wait())) fail(QStringLiteral("no window"));
        expectScreen("loginView");
    }

    // ---- Reporting.

    void step(const QString& name) {
        step_ = name;
        ++stepInRound_;
        watchdog_.progress(
            QStringLiteral("%1.%2 %3").arg(round_).arg(stepInRound_).arg(name).toStdString());
        if (o_.verbose) {
            std::fprintf(stdout, "step %d.%d %s\n", round_, stepInRound_, qPrintable(name));
            std::fflush(stdout);
        }
        if (system_.exits > 0) fail(QStringLiteral("the app asked to exit"));
        if (!o_.shots.isEmpty() && app_ && window())
            window()->grabWindow().save(QStringLiteral("%1/%2-%3.png")
                                            .arg(o_.shots)
                                            .arg(round_, 3, 10, QLatin1Char('0'))
                                            .arg(stepInRound_, 3, 10, QLatin1Char('0')));
    }
    void report(const QString& user) {
        const long rss = residentKb();
        std::fprintf(
            stdout,
            "round %d elapsed %.1f s rss %.1f MB qobjects %s warnings %d (qml %d) user %s\n",
            round_, clock_.elapsed() / 1000.0, rss / 1024.0,
            objectsCounted ? qPrintable(QString::number(liveObjects.load())) : "-", warnings.load(),
            app_ ? app_->qmlErrorCount() : 0, qPrintable(user));
        std::fflush(stdout);
        printQmlWarnings();
    }
    // The QML warnings that came since the last report.
    void printQmlWarnings() {
        if (!app_) return;
        const QStringList all = app_->qmlErrors();
        for (int i = int(warningsShown_); i < all.size(); ++i)
            std::fprintf(stdout, "qml: %s\n", qPrintable(all.at(i)));
        warningsShown_ = all.size();
        std::fflush(stdout);
    }

    // Something the log should show that does not stop the walk.
    void note(const QString& what) {
        std::fprintf(stdout, "note %d.%d %s\n", round_, stepInRound_, qPrintable(what));
        std::fflush(stdout);
    }
    [[noreturn]] void fail(const QString& why) { throw StepFailed(why.toStdString()); }

    // ---- The app's parts.

    int wait() const { return o_.timeout * 1000; }
    QQuickWindow* window() const { return app_->window(); }
    shell::Nimbi* app() const { return app_->application(); }
    ui::ButtonBarHost* menu() const { return app() ? app()->menu() : nullptr; }
    ui::View* screen() const {
        return app() && app()->tabbedNavigator() ? app()->tabbedNavigator()->activeView() : nullptr;
    }
    QString screenName() const {
        return screen() ? screen()->objectName() : QStringLiteral("no screen");
    }
    bool screenIs(const char* name) const {
        ui::View* s = screen();
        return s && s->objectName() == QLatin1String(name) && s->isActive() && s->isEnabled();
    }
    QQuickItem* inScreen(const char* name) const {
        return screen() ? screen()->findChild<QQuickItem*>(QString::fromLatin1(name)) : nullptr;
    }
    QQuickItem* need(const char* name) {
        QQuickItem* item = nullptr;
        if (!QTest::qWaitFor([&] { return (item = inScreen(name)) != nullptr; }, wait()))
            fail(QStringLiteral("no %1 on %2").arg(QLatin1String(name), screenName()));
        return item;
    }
    static QQuickItem* partOf(QObject* in, const char* name) {
        return in ? in->findChild<QQuickItem*>(QString::fromLatin1(name)) : nullptr;
    }
    static QQuickItem* itemNamed(QQuickItem* in, const QString& name) {
        if (!in) return nullptr;
        for (QQuickItem* child : in->childItems()) {
            if (child->objectName() == name) return child;
            if (QQuickItem* found = itemNamed(child, name)) return found;
        }
        return nullptr;
    }

    // ---- Driving.

    void waitUntil(const std::function<bool()>& done, const QString& what) {
        if (!QTest::qWaitFor(done, wait())) fail(what);
    }
    void expectScreen(const char* name) {
        if (!QTest::qWaitFor([&] { return screenIs(name); }, wait()))
            fail(QStringLiteral("screen %1 did not come (showing %2)")
                     .arg(QLatin1String(name), screenName()));
    }
    // Until the active screen's busy indicator has stopped: its request ended.
    void waitIdle() {
        waitUntil(
            [this] {
                QQuickItem* busy = inScreen("busyIndicator");
                return !busy || !busy->property("running").toBool();
            },
            QStringLiteral("the request of %1 did not end").arg(screenName()));
    }
    void settle() { QTest::qWait(o_.pause); }

    // Whether the middle of `item` lies in the window, where a click can reach it.
    bool inWindow(const QQuickItem* item) const {
        const QPointF c = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        return QRectF(QPointF(0, 0), window()->size()).contains(c);
    }
    // A click on the middle of `item` once it shows and stands still.
    void click(QQuickItem* item, const QString& what) {
        if (!item) fail(QStringLiteral("no %1 on %2").arg(what, screenName()));
        const QPointer<QQuickItem> watched(item);
        if (!QTest::qWaitFor([&] { return !watched || item->isVisible(); }, wait()))
            fail(what + QStringLiteral(" is not shown"));
        if (!watched) fail(what + QStringLiteral(" was taken away"));
        test::reveal(item, window());
        if (!test::standsStill(item))
            fail(what +
                 (watched ? QStringLiteral(" keeps moving") : QStringLiteral(" was taken away")));
        if (!inWindow(item)) fail(what + QStringLiteral(" lies outside the window"));
        const QPointF c = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(window(), Qt::LeftButton, {}, c.toPoint());
    }
    void click(const char* name) { click(need(name), QString::fromLatin1(name)); }
    void backKey() { QTest::keyClick(window(), Qt::Key_Back); }
    // Back from a pushed screen: BACK on a phone, the back button elsewhere.
    void back() {
        if (ui::Device::isMobile())
            backKey();
        else
            click("btnBack");
    }
    void type(QQuickItem* input, const QString& text, const QString& what) {
        click(input, what);
        input->setProperty("text", QString());
        for (const QChar c : text) {
            QTest::sendKeyEvent(QTest::Press, window(), Qt::Key_unknown, QString(c),
                                Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, window(), Qt::Key_unknown, QString(c),
                                Qt::NoModifier);
        }
        if (input->property("text").toString() != text)
            fail(what + QStringLiteral(" did not take the text"));
    }

    // The menu item of the label `key`, -1 when it has none shown.
    int menuIndex(const char* key) const { return e2e::menuIndex(menu(), key); }
    void openTab(int index, const char* name) {
        if (!menu()) fail(QStringLiteral("no menu"));
        click(menu()->buttonAt(index), QStringLiteral("menu item %1").arg(index));
        expectScreen(name);
    }
    void openTab(const char* key, const char* name) {
        const int index = menuIndex(key);
        if (index < 0) fail(QStringLiteral("no menu item %1").arg(QLatin1String(key)));
        openTab(index, name);
    }

    // Clicks the part `part` of the first row of the active list that shows
    // it. A timed refresh may give a row another record, or move it, between
    // the look and the click: then the rows are looked through again.
    void clickRowPart(const char* part, const QString& what) {
        QQuickItem* list = need("mainGroup");
        waitUntil([list] { return list->property("count").toInt() > 0; },
                  QStringLiteral("the list of %1 stays empty").arg(screenName()));
        const auto rowAt = [list](int i) {
            QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, i), Q_ARG(int, 1));
            QQuickItem* row = nullptr;
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row),
                                      Q_ARG(int, i));
            // The notice screens load their row into a Loader.
            if (row && row->inherits("QQuickLoader"))
                row = qobject_cast<QQuickItem*>(row->property("item").value<QObject*>());
            return row;
        };
        for (int attempt = 0; attempt < 5; ++attempt) {
            QPointer<QQuickItem> row;
            QPointer<QQuickItem> found;
            const int count = list->property("count").toInt();
            for (int i = 0; i < count && !found; ++i) {
                row = rowAt(i);
                QQuickItem* candidate = partOf(row, part);
                if (candidate && candidate->isVisible()) found = candidate;
            }
            if (!found) fail(QStringLiteral("no row with %1 on %2").arg(what, screenName()));
            const QPointer<QObject> record = row->property("data").value<QObject*>();
            if (test::standsStill(found) && row && found && found->isVisible() && record &&
                row->property("data").value<QObject*>() == record && inWindow(found)) {
                const QPointF c =
                    found->mapToScene(QPointF(found->width() / 2, found->height() / 2));
                QTest::mouseClick(window(), Qt::LeftButton, {}, c.toPoint());
                return;
            }
            note(QStringLiteral("the row with %1 changed before the click; looking again")
                     .arg(what));
            settle();
        }
        fail(QStringLiteral("the rows of %1 keep changing under %2").arg(screenName(), what));
    }
    void toTop() {
        if (QQuickItem* list = inScreen("mainGroup"))
            QMetaObject::invokeMethod(list, "positionViewAtBeginning");
        QTest::qWait(50);
    }

    // On a phone, a pull down the active list: the screen's reload runs and
    // ends, and its header is ready again.
    void pullToRefresh() {
        if (!ui::Device::isMobile()) return;
        step(QStringLiteral("%1: pull to refresh").arg(screenName()));
        toTop();
        waitIdle();
        QSignalSpy refreshing(screen(), SIGNAL(refreshingChanged()));
        // Half the window's height down, slowly, from a fifth of it.
        const QPoint from(window()->width() / 3, window()->height() / 5);
        const int dy = window()->height() / 40;
        QTest::mousePress(window(), Qt::LeftButton, {}, from);
        for (int i = 1; i <= 20; ++i) QTest::mouseMove(window(), from + QPoint(0, dy * i), 30);
        QTest::mouseRelease(window(), Qt::LeftButton, {}, from + QPoint(0, dy * 20), 30);
        waitUntil(
            [&] { return refreshing.size() >= 2 && !screen()->property("refreshing").toBool(); },
            QStringLiteral("the pull did not reload %1").arg(screenName()));
        settle();
    }

    // The three segments of the active screen's type bar, each with its
    // request ended, then back to the one selected first.
    void typeBar() {
        auto* bar = qobject_cast<ui::ButtonBarHost*>(need("buttonBar"));
        if (!bar || bar->count() != 3)
            fail(QStringLiteral("no three-segment type bar on ") + screenName());
        const int first = bar->selectedIndex();
        for (int i : {(first + 1) % 3, (first + 2) % 3, first < 0 ? 0 : first}) {
            step(QStringLiteral("%1: type segment %2").arg(screenName()).arg(i));
            click(bar->buttonAt(i), QStringLiteral("type segment %1").arg(i));
            waitUntil([&] { return bar->selectedIndex() == i; },
                      QStringLiteral("the type bar did not select segment %1").arg(i));
            waitIdle();
            settle();
        }
    }
    // The screen's panel of notice types, opened by `gear`: each type, back
    // to the first checked, closed again.
    void typePanel(const char* gear, const char* panelName) {
        step(QStringLiteral("%1: notice type panel").arg(screenName()));
        click(gear);
        QQuickItem* panel = need(panelName);
        waitUntil([panel] { return panel->isVisible(); }, QStringLiteral("the panel did not open"));
        QString checked;
        for (const char* type : {"typeAll", "typeDest", "typeExpe"})
            if (QQuickItem* b = partOf(panel, type); b && b->property("checked").toBool())
                checked = QString::fromLatin1(type);
        for (const char* type : {"typeDest", "typeExpe", "typeAll"}) {
            click(partOf(panel, type), QString::fromLatin1(type));
            waitIdle();
        }
        if (!checked.isEmpty()) click(panel->findChild<QQuickItem*>(checked), checked);
        waitIdle();
        click(gear);
        waitUntil([panel] { return !panel->isVisible(); },
                  QStringLiteral("the panel did not close"));
        settle();
    }
    // The gear's callout of an information screen, with its notify switch
    // changed and changed back.
    void gearCallout() {
        step(QStringLiteral("%1: settings callout").arg(screenName()));
        auto* callout = screen()->property("settingsMenuMobile").value<ui::PopupHost*>();
        if (!callout) fail(QStringLiteral("no callout on ") + screenName());
        click("btnLeftIcon");
        waitUntil([callout] { return callout->isOpen(); },
                  QStringLiteral("the callout did not open"));
        if (QQuickItem* notify = partOf(callout, "notify")) {
            click(notify, QStringLiteral("notify"));
            click(notify, QStringLiteral("notify"));
        }
        click("btnLeftIcon");
        waitUntil([callout] { return !callout->isOpen(); },
                  QStringLiteral("the callout did not close"));
        settle();
    }

    // ---- The walk.

    void signIn(const QString& user) {
        step(QStringLiteral("sign in as %1").arg(user));
        expectScreen("loginView");
        type(need("txtUsername"), user, QStringLiteral("the user field"));
        type(need("txtPassword"), passwords_.value(user), QStringLiteral("the password field"));
        if (QQuickItem* remember = inScreen("chkRemember");
            remember && remember->property("checked").toBool())
            click(remember, QStringLiteral("remember me"));
        QTest::keyClick(window(), Qt::Key_Return);
        expectScreen("welcomeView");
        waitUntil([this] { return menu() && menu()->isVisible() && menu()->count() > 0; },
                  QStringLiteral("the menu did not show"));
        settle();
    }
    // From home: the sign-off button on the desktop, BACK on a phone.
    void signOff() {
        step(QStringLiteral("home"));
        openTab(0, "welcomeView");
        settle();
        step(QStringLiteral("sign off"));
        if (ui::Device::isMobile())
            backKey();
        else
            click("btnActionDisconnect");
        expectScreen("loginView");
        settle();
    }

    void walk() {
        step(QStringLiteral("home"));
        expectScreen("welcomeView");
        settle();
        step(QStringLiteral("home: shipments tile"));
        click("SuiviExpeIcon");
        expectScreen("suiviExpe");
        waitIdle();
        shipmentKinds();
        pullToRefresh();
        notices("suiviExpeNotif", "suiviExpeNotifSettingMenu");
        expectScreen("suiviExpe");
        anomaly();
        search();
        information();
        tutorial();
    }

    // The panel of the current shipments: every kind, back and forth, each
    // answer on screen before the next, and the notify box changed and
    // changed back; all shipments at the end.
    void shipmentKinds() {
        step(QStringLiteral("shipments: settings panel"));
        click("settingsButton");
        QQuickItem* panel = need("suiviExpeSettingMenu");
        waitUntil([panel] { return panel->isVisible(); }, QStringLiteral("the panel did not open"));
        int change = 0;
        for (const char* kind : {"affineEnl", "affineExp", "affineRet", "affineAll", "affineExp",
                                 "affineAll", "affineRet", "affineEnl", "affineAll"}) {
            step(QStringLiteral("shipments: kind %1").arg(QLatin1String(kind)));
            click(partOf(panel, kind), QString::fromLatin1(kind));
            waitUntil([&] { return partOf(panel, kind)->property("checked").toBool(); },
                      QStringLiteral("%1 is not checked").arg(QLatin1String(kind)));
            waitIdle();
            settle();
            // The list stays on screen a while now and then, so that a
            // refresh comes in as well.
            QTest::qWait(change++ % 3 * 700);
        }
        step(QStringLiteral("shipments: notify box"));
        click(partOf(panel, "notify"), QStringLiteral("notify"));
        settle();
        click(partOf(panel, "notify"), QStringLiteral("notify"));
        click("settingsButton");
        waitUntil([panel] { return !panel->isVisible(); },
                  QStringLiteral("the panel did not close"));
        waitUntil(
            [this] {
                return inScreen("mainGroup") &&
                       inScreen("mainGroup")->property("count").toInt() > 0;
            },
            QStringLiteral("no current shipments"));
        settle();
    }

    // The notices of the first row with a notice counter: the type bar, the
    // panel, back to the list.
    void notices(const char* target, const char* panelName) {
        const QString list = screenName();
        step(QStringLiteral("%1: a shipment's notices").arg(list));
        toTop();
        clickRowPart("nbNotif", QStringLiteral("a notice counter"));
        expectScreen(target);
        waitIdle();
        settle();
        typeBar();
        typePanel("settingsButton", panelName);
        step(QStringLiteral("%1: back").arg(QLatin1String(target)));
        back();
    }

    // The anomaly detail of the first row that has one, its map button, back.
    void anomaly() {
        const QByteArray list = screenName().toLatin1();
        step(QStringLiteral("%1: anomaly detail").arg(QLatin1String(list)));
        toTop();
        clickRowPart("suiviGroup", QStringLiteral("an anomaly button"));
        expectScreen("infoAnomalieView");
        settle();
        // The map button, when the shipment has an address to show.
        if (!screen()->property("mapUrl").toString().isEmpty()) {
            const qsizetype opened = system_.opened.size();
            QQuickItem* map = need("mapButton");
            click(map, QStringLiteral("the map button"));
            if (!QTest::qWaitFor([&] { return system_.opened.size() > opened; }, wait())) {
                const QRectF r = map->mapRectToScene(QRectF(0, 0, map->width(), map->height()));
                fail(QStringLiteral("the map did not open (screen %1 \"%2\", map address \"%3\", "
                                    "button %4 at %5,%6 %7x%8)")
                         .arg(screenName(), screen()->title(),
                              screen()->property("mapUrl").toString(),
                              map->isEnabled() ? QStringLiteral("enabled")
                                               : QStringLiteral("disabled"))
                         .arg(r.x())
                         .arg(r.y())
                         .arg(r.width())
                         .arg(r.height()));
            }
        }
        step(QStringLiteral("anomaly detail: back"));
        back();
        expectScreen(list.constData());
        settle();
    }

    // The search form with every picker, the results, a shipment's notices,
    // back through the results and the form to the current shipments.
    void search() {
        step(QStringLiteral("shipments: search"));
        click("searchButtonContainer");
        expectScreen("searchFormExpe");
        QQuickItem* form = need("form");
        waitUntil([form] { return form->property("skinItem").value<QQuickItem*>() != nullptr; },
                  QStringLiteral("the search form has no skin"));
        settle();
        for (const char* name : {"lstCompte", "lstKind", "lstPrestaComm"}) picker(name);
        dates();
        for (const char* field : {"txtRecepisse", "txtReference"})
            if (QObject* input = formPart(field)) input->setProperty("text", QString());

        step(QStringLiteral("search: search"));
        click(qobject_cast<QQuickItem*>(formPart("btnSearch")),
              QStringLiteral("the search button"));
        expectScreen("expeResult");
        waitUntil(
            [this] {
                return inScreen("mainGroup") &&
                       inScreen("mainGroup")->property("count").toInt() > 0;
            },
            QStringLiteral("the search found nothing"));
        settle();
        resultCallout();
        notices("expeResultNotif", "expeResultNotifSettingMenu");
        expectScreen("expeResult");
        step(QStringLiteral("results: back"));
        back();
        expectScreen("searchFormExpe");
        settle();
        step(QStringLiteral("search: back"));
        back();
        expectScreen("suiviExpe");
        settle();
    }
    QObject* formPart(const char* name) {
        QQuickItem* skin = need("form")->property("skinItem").value<QQuickItem*>();
        QObject* part = skin ? skin->property(name).value<QObject*>() : nullptr;
        if (!part) fail(QStringLiteral("no %1 in the search form").arg(QLatin1String(name)));
        return part;
    }
    // A list picker: another entry, then the first one again (or, with one
    // entry, the close button).
    void picker(const char* name) {
        step(QStringLiteral("search: picker %1").arg(QLatin1String(name)));
        auto* picker = qobject_cast<VersatileComboBox*>(formPart(name));
        if (!picker) fail(QStringLiteral("%1 is not a list picker").arg(QLatin1String(name)));
        const int first = std::max(0, picker->selectedIndex());
        const int count = picker->count();
        if (count == 0) fail(QStringLiteral("%1 has no entries").arg(QLatin1String(name)));
        const auto open = [&] {
            click(qobject_cast<QQuickItem*>(picker->part(QStringLiteral("btnSelect"))),
                  QString::fromLatin1(name));
            waitUntil([picker] { return picker->listShown(); },
                      QStringLiteral("%1 did not open its list").arg(QLatin1String(name)));
        };
        const auto tapRow = [&](int row) {
            auto* list = qobject_cast<QQuickItem*>(picker->part(QStringLiteral("lstPopup")));
            QQuickItem* item = nullptr;
            waitUntil(
                [&] {
                    return (item = itemNamed(list, QStringLiteral("row%1").arg(row))) != nullptr;
                },
                QStringLiteral("%1 shows no row %2").arg(QLatin1String(name)).arg(row));
            click(item, QStringLiteral("row %1 of %2").arg(row).arg(QLatin1String(name)));
            waitUntil([picker] { return !picker->listShown(); },
                      QStringLiteral("%1 did not close its list").arg(QLatin1String(name)));
        };
        open();
        if (count == 1) {
            click(qobject_cast<QQuickItem*>(picker->part(QStringLiteral("closeButton"))),
                  QStringLiteral("the list's close button"));
            waitUntil([picker] { return !picker->listShown(); },
                      QStringLiteral("the list did not close"));
        } else {
            tapRow((first + 1) % count);
            settle();
            open();
            tapRow(first);
        }
        settle();
    }
    // The period: the start two months back through its pop-up (a wheel
    // turned, then the date set, OK), the end's pop-up opened and cancelled.
    void dates() {
        step(QStringLiteral("search: date from"));
        auto* from = qobject_cast<VersatileDatePicker*>(formPart("dateFrom"));
        auto* to = qobject_cast<VersatileDatePicker*>(formPart("dateTo"));
        if (!from || !to) fail(QStringLiteral("the period fields are not date pickers"));
        const auto popupOf = [this](VersatileDatePicker* field) {
            auto* popup = qobject_cast<components::DateSpinnerPopup*>(
                field->part(QStringLiteral("datePicker")));
            if (!popup) fail(QStringLiteral("a date field has no pop-up"));
            return popup;
        };
        const auto button = [this](components::DateSpinnerPopup* popup, const char* name) {
            QQuickItem* content = popup->spinnerContent();
            QQuickItem* item = content ? content->property(name).value<QQuickItem*>() : nullptr;
            if (!item) fail(QStringLiteral("the date pop-up has no %1").arg(QLatin1String(name)));
            return item;
        };
        click(qobject_cast<QQuickItem*>(from->part(QStringLiteral("bmp"))),
              QStringLiteral("the calendar button"));
        waitUntil([from] { return from->datePickerShown(); },
                  QStringLiteral("the date pop-up did not open"));
        components::DateSpinnerPopup* popup = popupOf(from);
        QQuickItem* days = button(popup, "daySpinner");
        turn(days, days->property("currentIndex").toInt() > 3 ? 2 : -2);
        const QDate start = QDate::currentDate().addDays(-60);
        popup->setYearMonthDay(start.year(), start.month() - 1, start.day());
        click(button(popup, "okButton"), QStringLiteral("OK"));
        waitUntil([from] { return !from->datePickerShown(); },
                  QStringLiteral("OK did not close the pop-up"));
        if (from->date().date() != start) fail(QStringLiteral("OK did not store the date"));
        settle();

        step(QStringLiteral("search: date to"));
        click(qobject_cast<QQuickItem*>(to->part(QStringLiteral("bmp"))),
              QStringLiteral("the calendar button"));
        waitUntil([to] { return to->datePickerShown(); },
                  QStringLiteral("the date pop-up did not open"));
        click(button(popupOf(to), "cancelButton"), QStringLiteral("cancel"));
        waitUntil([to] { return !to->datePickerShown(); },
                  QStringLiteral("cancel did not close the pop-up"));
        settle();
    }
    // Turns a wheel by `rows` rows (positive: to earlier values) with a slow drag.
    void turn(QQuickItem* wheel, int rows) {
        if (!test::standsStill(wheel)) fail(QStringLiteral("the wheel keeps moving"));
        const QPoint from =
            wheel->mapToScene(QPointF(wheel->width() / 2, wheel->height() / 2)).toPoint();
        const QPoint to = from + QPoint(0, int(rows * wheel->height() / 3));
        QTest::mousePress(window(), Qt::LeftButton, {}, from);
        for (int i = 1; i <= 20; ++i) QTest::mouseMove(window(), from + (to - from) * i / 20, 20);
        QTest::qWait(200);
        QTest::mouseRelease(window(), Qt::LeftButton, {}, to, 20);
        waitUntil([wheel] { return !wheel->property("moving").toBool(); },
                  QStringLiteral("the wheel does not stop"));
    }
    void resultCallout() {
        step(QStringLiteral("results: settings callout"));
        auto* callout = screen()->property("settingsMenuMobile").value<ui::PopupHost*>();
        if (!callout) fail(QStringLiteral("no callout on the results"));
        click("btnLeftIcon");
        waitUntil([callout] { return callout->isOpen(); },
                  QStringLiteral("the callout did not open"));
        settle();
        click("btnLeftIcon");
        waitUntil([callout] { return !callout->isOpen(); },
                  QStringLiteral("the callout did not close"));
        settle();
    }

    // The information tabs: network news, consignee notices and, for a user
    // who has it, info pro with a shipment's notices and an anomaly detail.
    void information() {
        step(QStringLiteral("network news"));
        openTab("HOME_INFO_NETWORK", "infoReseauView");
        waitIdle();
        settle();
        gearCallout();
        pullToRefresh();
        if (ui::Device::isMobile()) {
            step(QStringLiteral("network news: BACK"));
            backKey();
            settle();
            expectScreen("infoReseauView");
        }

        step(QStringLiteral("consignee notices"));
        openTab("HOME_INFO_DESTI", "infoDestiView");
        waitIdle();
        settle();
        typeBar();
        consigneePanel();
        pullToRefresh();

        if (menuIndex("HOME_INFO_PRO") < 0) return;
        step(QStringLiteral("info pro"));
        openTab("HOME_INFO_PRO", "infoPro");
        waitIdle();
        settle();
        gearCallout();
        pullToRefresh();
        notices("infoProNotif", "infoProNotifSettingMenu");
        expectScreen("infoPro");
        anomaly();
    }
    // The consignee notices' panel: the shipper's notices, then the
    // consignee's again.
    void consigneePanel() {
        step(QStringLiteral("consignee notices: panel"));
        click("btnLeftIcon");
        QQuickItem* panel = nullptr;
        waitUntil(
            [&] {
                return (panel = screen()->property("sm").value<QQuickItem*>()) &&
                       panel->isVisible();
            },
            QStringLiteral("the panel did not open"));
        for (const char* type : {"typeExpe", "typeDest"}) {
            click(partOf(panel, type), QString::fromLatin1(type));
            waitIdle();
            settle();
        }
        if (QQuickItem* notify = partOf(panel, "notify")) {
            click(notify, QStringLiteral("notify"));
            click(notify, QStringLiteral("notify"));
        }
        click("btnLeftIcon");
        waitUntil([panel] { return !panel->isVisible(); },
                  QStringLiteral("the panel did not close"));
        settle();
    }

    // The tutorial from the current shipments: paged forward through every
    // area and back two pages, then closed (BACK on a phone, the quit button
    // elsewhere).
    void tutorial() {
        step(QStringLiteral("tutorial"));
        openTab("HOME_MY_EXPEDITIONS", "suiviExpe");
        settle();
        click("tutoButton");
        auto* overlay = qobject_cast<components::TutorialViewBase*>(app()->tutoView());
        if (!overlay) fail(QStringLiteral("no tutorial overlay"));
        const auto closed = [&] {
            waitUntil([&] { return !overlay->isVisible() && !app()->tutoVisible(); },
                      QStringLiteral("the tutorial did not close"));
            settle();
        };
        // A turned phone shows a message in place of the pages, with the
        // overlay's own quit button.
        waitUntil([overlay] { return overlay->isVisible() && overlay->skinItem(); },
                  QStringLiteral("the tutorial did not show"));
        if (overlay->skinState() == QLatin1String("landscape")) {
            step(QStringLiteral("tutorial: quit the turned phone's message"));
            click(overlay->skinItem()->property("quitButton").value<QQuickItem*>(),
                  QStringLiteral("the quit button"));
            closed();
            return;
        }
        const auto page = [overlay]() -> QString {
            QQuickItem* p = overlay->page();
            return p && overlay->isVisible() ? p->objectName() : QString();
        };
        waitUntil([&] { return !page().isEmpty(); },
                  QStringLiteral("the tutorial did not show a page"));
        const auto onPage = [overlay](const char* name) -> QQuickItem* {
            auto* p = qobject_cast<components::TutorialViewBase*>(overlay->page());
            QQuickItem* group = p ? p->contentGroup() : nullptr;
            for (QQuickItem* child : group ? group->childItems() : QList<QQuickItem*>())
                if (child->objectName() == QLatin1String(name)) return child;
            return nullptr;
        };
        const auto turnPage = [&](const char* button) {
            const QString before = page();
            step(QStringLiteral("tutorial: %1 from %2").arg(QLatin1String(button), before));
            QQuickItem* b = nullptr;
            waitUntil([&] { return (b = onPage(button)) && b->isVisible() && b->width() > 0; },
                      QStringLiteral("the page %1 has no %2").arg(before, QLatin1String(button)));
            click(b, QString::fromLatin1(button));
            waitUntil(
                [&] { return !page().isEmpty() && page() != before; },
                QStringLiteral("%1 did not turn the page %2").arg(QLatin1String(button), before));
            settle();
        };
        for (int i = 0; i < 4; ++i) turnPage("nextButton");
        for (int i = 0; i < 2; ++i) turnPage("prevButton");
        step(QStringLiteral("tutorial: close"));
        if (ui::Device::isMobile()) {
            backKey();
        } else {
            click(onPage("quitButton"), QStringLiteral("the quit button"));
        }
        closed();
    }

    const Options o_;
    Watchdog watchdog_;
    QTemporaryDir dir_;
    e2e::PortalProcess portal_;
    storage::MemorySecureStore secure_;
    NoSystem system_;
    QHash<QString, QString> passwords_;
    std::unique_ptr<shell::AppRunner> app_;
    QElapsedTimer clock_;
    int round_ = 0;
    int stepInRound_ = 0;
    QString step_;
    qsizetype warningsShown_ = 0;
};

}  // namespace

int main(int argc, char* argv[]) {
    countObjects();
    formerHandler = qInstallMessageHandler(countMessage);
    // Where the program finds the sources and the portal unless told.
    if (qEnvironmentVariableIsEmpty("NIMBI_SOURCE_DIR"))
        qputenv("NIMBI_SOURCE_DIR", NIMBI_SOAK_SOURCE_DIR);
    if (qEnvironmentVariableIsEmpty("NIMBI_DEMO_PORTAL"))
        qputenv("NIMBI_DEMO_PORTAL", NIMBI_SOAK_DEMO_PORTAL);
    // The app's own debug lines only when asked for.
    if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
        qputenv("QT_LOGGING_RULES", "nimbi.*.debug=false");
    QGuiApplication::setApplicationName(QStringLiteral("Nimbi"));
    QGuiApplication::setOrganizationName(QStringLiteral("Velmar"));
    QGuiApplication application(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Walks every screen of the app against the demo portal, in a loop."));
    parser.addHelpOption();
    const QCommandLineOption rounds(QStringLiteral("rounds"), QStringLiteral("Rounds to walk."),
                                    QStringLiteral("N"));
    const QCommandLineOption minutes(QStringLiteral("minutes"),
                                     QStringLiteral("Minutes to walk (the round under way ends)."),
                                     QStringLiteral("M"));
    const QCommandLineOption layout(QStringLiteral("layout"),
                                    QStringLiteral("desktop, phone or phone-landscape."),
                                    QStringLiteral("LAYOUT"), QStringLiteral("desktop"));
    const QCommandLineOption users(QStringLiteral("users"),
                                   QStringLiteral("Users signed in in turn, one per round."),
                                   QStringLiteral("a,b"), QStringLiteral("demo.pella,demo.toval"));
    const QCommandLineOption pause(QStringLiteral("pause"),
                                   QStringLiteral("Milliseconds after each step."),
                                   QStringLiteral("MS"), QStringLiteral("150"));
    const QCommandLineOption timeout(QStringLiteral("timeout"),
                                     QStringLiteral("Seconds a screen or control is waited for."),
                                     QStringLiteral("S"), QStringLiteral("20"));
    const QCommandLineOption verbose(QStringLiteral("verbose"),
                                     QStringLiteral("Print every step."));
    const QCommandLineOption shots(
        QStringLiteral("shots"), QStringLiteral("Save a picture of the window at each step there."),
        QStringLiteral("DIR"));
    const QCommandLineOption copies(
        QStringLiteral("copies"),
        QStringLiteral("Every shipment of the demo data this many times (longer lists)."),
        QStringLiteral("K"), QStringLiteral("1"));
    parser.addOptions({rounds, minutes, layout, users, pause, timeout, verbose, shots, copies});
    parser.process(application);

    Options o;
    o.rounds = parser.value(rounds).toInt();
    o.minutes = parser.value(minutes).toDouble();
    o.layout = parser.value(layout);
    o.users = parser.value(users).split(u',', Qt::SkipEmptyParts);
    o.pause = parser.value(pause).toInt();
    o.timeout = std::max(1, parser.value(timeout).toInt());
    o.verbose = parser.isSet(verbose);
    o.shots = parser.value(shots);
    o.copies = std::max(1, parser.value(copies).toInt());
    if (!QStringList{QStringLiteral("desktop"), QStringLiteral("phone"),
                     QStringLiteral("phone-landscape")}
             .contains(o.layout) ||
        o.users.isEmpty()) {
        std::fputs(qPrintable(parser.helpText()), stderr);
        return 2;
    }
    if (o.rounds <= 0 && o.minutes <= 0) o.rounds = 1;
    return Soak(o).run();
}
