// The action bar's layout rules, and the sign-in and home screens on their own
// with stand-in models: remember-me is ticked only for a remembered user name,
// a tile's tap is a navigation request, BACK on the home screen signs off, and
// the tiles' sizes follow the stage.

#include "support/SceneHelpers.h"

#include "domain/model/user/Credentials.h"
#include "platform/events/Event.h"
#include "platform/events/EventDispatcher.h"
#include "platform/ui/ActionBar.h"
#include "platform/ui/ButtonBarHost.h"
#include "platform/ui/Stage.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewNavigator.h"
#include "shell/application/SharedObjectManager.h"
#include "shell/views/ActionBarLayout.h"
#include "shell/views/ViewsModule.h"
#include "shell/views/pms/LoginPM.h"
#include "shell/views/pms/WelcomePM.h"

#include <QKeyEvent>
#include <QQmlContext>

using namespace nimbi;
using shell::ActionBarLayout;

// A sign-in screen whose model's store gives back `remembered`.
static const QByteArray LOGIN_SCENE = R"(
import QtQuick
import Nimbi.Platform.Ui
import Nimbi.Views
Item {
    id: root
    property alias nav: navigator
    function show() { navigator.pushView(screen) }
    Component { id: screen; LoginView { model: pm } }
    ViewNavigator { id: navigator; anchors.fill: parent }
})";

// The screen is pushed as soon as the root is complete, so the tests find an active view right
// after load(). The model pm must already be a context property by then. The sign-in scene instead
// waits for a call to show().
static const QByteArray HOME_SCENE = R"(
import QtQuick
import Nimbi.Platform.Ui
import Nimbi.Views
Item {
    id: root
    property var heard: []
    property alias nav: navigator
    Component { id: screen; WelcomeView { model: pm } }
    Component.onCompleted: navigator.pushView(screen)
    ViewNavigator { id: navigator; anchors.fill: parent }
})";

// The sign-in screen's session store without a device store: it gives back
// what the test remembered (nothing when empty).
class RememberingStore : public shell::SharedObjectManager {
    Q_OBJECT
public:
    QVariantMap remembered;
    // Changes only when a test sets it, since saveAutoLogin below drops its argument.
    bool autoLogin = false;
    // The signal hands out a pointer to this member, so the record is valid as long as the store
    // is, and a second restore overwrites it in place.
    domain::Credentials credentials;
    // Answers within the call, so whatever listens to the signal has run before this returns. The
    // argument makes no difference here.
    Q_INVOKABLE void restoreCredentials(bool) {
        if (remembered.isEmpty()) {
            emit credentialsRestored(nullptr);
            return;
        }
        // A key that is missing or holds an invalid QVariant gives a null string. A map with such
        // keys is not empty, so it yields a record with null fields and not the null pointer
        // above.
        credentials.setUsername(remembered.value(QStringLiteral("username")).toString());
        credentials.setPassword(remembered.value(QStringLiteral("password")).toString());
        credentials.setLangage(remembered.value(QStringLiteral("langage")).toString());
        emit credentialsRestored(&credentials);
    }
    Q_INVOKABLE void forgetRestoredPassword() {}
    Q_INVOKABLE bool restoreAutoLogin() const { return autoLogin; }
    Q_INVOKABLE void saveAutoLogin(bool) {}
};

// The sign-in model as the container makes it, over that store: it records
// the sign-ins asked of it instead of sending them, and its screen is the one
// shown at start.
class RecordingLoginPM : public shell::LoginPM {
    Q_OBJECT
public:
    // The store is only pointed to, so it must outlive the model. The tests declare it first for
    // that reason.
    explicit RecordingLoginPM(RememberingStore* store) { som = store; }
    // One entry for each call, in the order user name, password, locale, remember-me. The tests
    // read them by the positions 0, 1 and 3.
    QList<QVariantList> logins;
    Q_INVOKABLE void login(const QString& username, const QString& password, const QString& locale,
                           bool rememberMe) {
        logins.append(QVariantList{username, password, locale, rememberMe});
    }
    Q_INVOKABLE bool takeStartScreen() { return true; }
};

// The home screen's model as the container makes it, without a portal: it
// counts the sign-offs asked of it instead of sending them.
class CountingWelcomePM : public shell::WelcomePM {
    Q_OBJECT
public:
    int logoffs = 0;
    Q_INVOKABLE void logoff() { ++logoffs; }
};

// The tests with a model follow one order: platform overrides, then the model, then the scene,
// then the context property pm, and only then load(). As locals go in reverse order, the scene
// with its bindings is destroyed before the model it refers to.
class TstShellScreens : public QObject {
    Q_OBJECT

    static ui::View* active(QQuickItem* root) {
        // Works for a root that exposes its navigator as the property nav, as both scene texts
        // above do. The view is null while nothing has been pushed.
        return root->property("nav").value<ui::ViewNavigator*>()->activeView();
    }
    static QQuickItem* child(QQuickItem* in, const char* name) {
        // The search goes through all descendants by objectName and gives null when there is none.
        // Names that repeat, such as those inside the home tiles, need the right tile as the
        // starting point.
        return in->findChild<QQuickItem*>(QString::fromLatin1(name));
    }

private slots:
    // The overrides sit in a process-wide instance. This runs after each test and each data row,
    // also a failed one, so that a forced platform or density does not carry over to the next.
    void cleanup() { runtime::Platform::instance().clearOverrides(); }

    // The title's room and place between the navigation and action groups.
    void actionBarTitle_data() {
        QTest::addColumn<qreal>("nav");
        QTest::addColumn<qreal>("action");
        QTest::addColumn<QString>("align");
        QTest::addColumn<qreal>("titleWidth");
        QTest::addColumn<qreal>("p");
        QTest::addColumn<qreal>("q");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<qreal>("x");
        QTest::addColumn<qreal>("w");
        // Left aligned, the title takes all the room whatever its own width: it starts at 80 + 20
        // = 100 and gets 480 - 80 - 120 - 20 - 20 = 240, not 50.
        QTest::newRow("left, paddings")
            << 80.0 << 120.0 << "left" << 50.0 << 20.0 << 20.0 << true << 100.0 << 240.0;
        // Centring is done on the whole bar, not on the room left of the actions: (480 - 100) / 2
        // = 190. The title ends at 290, before the action group's start at 360, so it keeps its
        // width.
        QTest::newRow("centred, fits")
            << 0.0 << 120.0 << "center" << 100.0 << 0.0 << 20.0 << true << 190.0 << 100.0;
        // Centred, the 300 wide title would run from 90 to 390 and into the actions, which start
        // at 360. The room from 80 to 360 is only 280, so it starts at 80 and is cut to that.
        QTest::newRow("centred, pushed right then cut")
            << 80.0 << 120.0 << "center" << 300.0 << 0.0 << 0.0 << true << 80.0 << 280.0;
        // Centred, the title would run from 140 to 340 and reach under both groups. What is left
        // is the 80 between 200 and 280.
        QTest::newRow("centred, both overlaps")
            << 200.0 << 200.0 << "center" << 200.0 << 0.0 << 0.0 << true << 200.0 << 80.0;
        // The groups take 300 + 200 = 500 of the 480, so the title is hidden. The last two numbers
        // only fill the columns, as a hidden title's rectangle is not compared.
        QTest::newRow("no room") << 300.0 << 200.0 << "left" << 50.0 << 0.0 << 0.0 << false << 0.0
                                 << 0.0;
        // The room of 480 - 200 - 200 = 80 is used up by the paddings of 40 + 40. The title still
        // counts as shown, but with an empty rectangle at 0 and not at the padded start of 240.
        QTest::newRow("room under the paddings")
            << 200.0 << 200.0 << "left" << 50.0 << 40.0 << 40.0 << true << 0.0 << 0.0;
    }
    void actionBarTitle() {
        QFETCH(qreal, nav);
        QFETCH(qreal, action);
        QFETCH(QString, align);
        QFETCH(qreal, titleWidth);
        QFETCH(qreal, p);
        QFETCH(qreal, q);
        QFETCH(bool, shown);
        QFETCH(qreal, x);
        QFETCH(qreal, w);
        ActionBarLayout::Input in;
        in.width = 480;
        in.height = 43;
        // A width of 0 in a row means the group is absent, as with the navigation group of the
        // centred title that fits.
        in.navigationShown = nav > 0;
        in.navigationWidth = nav;
        in.actionShown = action > 0;
        in.actionWidth = action;
        in.titleAlign = align;
        in.titleWidth = titleWidth;
        in.titleHeight = 20;
        in.realTextHeight = 21;
        in.titlePaddingLeft = p;
        in.titlePaddingRight = q;
        const auto out = ActionBarLayout::layout(in);
        QCOMPARE(out.titleShown, shown);
        if (!shown) return;
        QCOMPARE(out.title.x(), x);
        QCOMPARE(out.title.width(), w);
        // The height used is the title's 20, not the real text height of 21: (43 - 20) / 2 = 11.5,
        // which adding a half and rounding down turns into 12.
        QCOMPARE(out.title.y(), std::floor((43 - 20) / 2.0 + 0.5));
        // The action group sits against the right edge over the full height, so a width of 120
        // starts at 360.
        QCOMPARE(out.action, QRectF(480 - action, 0, action, 43));
    }

    // The bar's states follow what the active screen puts in it; a screen's
    // own title content stands in the title group in place of the title text,
    // and the bar's measured width adds up its parts.
    void actionBarStatesAndTitleContent() {
        // The density is fixed before the scene exists, because the paddings and the height of 43
        // expected below are those for 160.
        runtime::Platform::instance().setDensityOverride(160);
        test::Scene scene(QSize(480, 300));
        shell::setupViews(scene.view.engine());
        QVERIFY(scene.load(R"(
import QtQuick
import Nimbi.Platform.Ui
Item {
    ViewNavigator { objectName: "nav"; anchors.fill: parent }
    property Component plain: View { title: "Shipments" }
    property Component withAction: View {
        title: "Shipments"
        actionContent: [ Rectangle { objectName: "act"; width: 20; height: 20 } ]
    }
    property Component withEverything: View {
        title: "Shipments"
        navigationContent: [ Rectangle { objectName: "back"; width: 40; height: 20 } ]
        actionContent: [ Rectangle { width: 20; height: 20 }, Rectangle { width: 20; height: 20 } ]
        titleContent: [ Rectangle { objectName: "own"; width: 100; height: 30 } ]
    }
})"));
        auto* nav = scene.find<ui::ViewNavigator>("nav");
        ui::ActionBar* bar = nav->actionBar();
        auto push = [&](const char* which) {
            nav->pushView(scene.root->property(which));
            // The skin is brought up to date at once, so that state and parts can be read on the
            // next line without waiting for a frame.
            bar->applySkinNow();
        };
        push("plain");
        QCOMPARE(bar->skinState(), QStringLiteral("title"));
        // Fetched once and kept, as are the parts taken from it: the pushes below switch the state
        // of this same skin item and do not replace it.
        QQuickItem* skin = bar->skinItem();
        auto part = [skin](const char* name) { return skin->property(name).value<QQuickItem*>(); };
        QVERIFY(part("titleDisplay")->isVisible());
        const qreal padding = ActionBarLayout::titlePaddingFor(160);
        const qreal textWidth =
            skin->findChild<QQuickItem*>(QStringLiteral("titleText"))->implicitWidth();
        // With a title alone, the bar measures its text with one padding on each side. The groups
        // of the later screens add to this sum.
        QCOMPARE(skin->implicitWidth(), 2 * padding + textWidth);

        push("withAction");
        QCOMPARE(bar->skinState(), QStringLiteral("titleWithAction"));
        QQuickItem* actions = part("actionGroup");
        QTRY_COMPARE(actions->implicitWidth(), 20 + padding);  // no gap, the right padding
        QCOMPARE(skin->implicitWidth(), 2 * padding + textWidth + 20 + padding);

        push("withEverything");
        QCOMPARE(bar->skinState(), QStringLiteral("titleContentWithActionAndNavigation"));
        auto* own = scene.root->findChild<QQuickItem*>(QStringLiteral("own"));
        QVERIFY(own);
        // The screen's own item is moved into the skin's title group. It is still found from the
        // scene's root because findChild follows object ownership, which the visual parent does
        // not change.
        QCOMPARE(own->parentItem(), part("titleGroup"));
        QTRY_VERIFY(own->isVisible());
        QVERIFY(!part("titleDisplay")->isVisible());
        // The two rectangles of 20 stand side by side without a gap, giving 40, and one padding
        // follows on the right.
        QTRY_COMPARE(actions->implicitWidth(), 40 + padding);
        // The title group fills the room between the groups, its content after
        // the title padding.
        QTRY_COMPARE(own->mapToItem(skin, QPointF(0, 0)).x(), padding + 40 + padding);
        // Navigation has its padding on the left, the actions on the right, and the title content
        // on both sides: four paddings plus 40 + 100 + 40 in all.
        QCOMPARE(skin->implicitWidth(), (padding + 40) + (2 * padding + 100) + (40 + padding));
        QCOMPARE(skin->implicitHeight(), 43.0);

        // Going back must undo the whole state: the title text is visible again in place of the
        // own content, and the navigation group leaves the state's name.
        nav->popView();
        bar->applySkinNow();
        QCOMPARE(bar->skinState(), QStringLiteral("titleWithAction"));
        QVERIFY(part("titleDisplay")->isVisible());
    }

    // A language item without an icon is left without one (and without the
    // icon's shadow); the others get their flag, inset by density on mobile:
    // 40 high at 240 gives a flag 30 high, 5 from each edge. The sign-in box's
    // four languages each have a flag, a neutral one for those without a
    // drawing; its bar is hidden and makes its buttons only once shown.
    void languageBarIcons() {
        runtime::Platform::instance().setVersionOverride(QStringLiteral("AND 13"));
        runtime::Platform::instance().setDensityOverride(240);
        test::Scene scene(QSize(480, 300));
        shell::setupViews(scene.view.engine());
        QVERIFY(scene.load(R"(
import QtQuick
import Nimbi.Platform.Ui
import Nimbi.Views
Item {
    ButtonBarHost {
        objectName: "bar"
        width: 300; height: 40
        requireSelection: true
        styleName: "languageBar"
        dataProvider: [ { label: "fr_FR", icon: "qrc:/Nimbi/Skins/flag_fr.qml" },
                        { label: "xx_XX" },
                        "it_IT" ]
    }
    LoginBox { objectName: "box"; y: 50; width: 400 }
})"));
        auto* bar = scene.find<ui::ButtonBarHost>("bar");
        QCOMPARE(bar->count(), 3);
        // The icon properties belong to the button's skin, not to the button host, so each lookup
        // goes through skinItem().
        auto segment = [bar](int i) {
            return qobject_cast<ui::SkinHost*>(bar->buttonAt(i))->skinItem();
        };
        QQuickItem* flag = segment(0)->property("iconDisplay").value<QQuickItem*>();
        QVERIFY(flag);
        QCOMPARE(segment(0)->property("iconInset").toReal(), 5.0);
        QCOMPARE(segment(0)->property("iconFilters").toList().size(), 1);
        const QRectF box = flag->parentItem()->mapRectToItem(
            bar->buttonAt(0),
            QRectF(0, 0, flag->parentItem()->width(), flag->parentItem()->height()));
        // Three buttons share the bar's 300, so each is 100 wide. An inset of 5 on every side
        // leaves 90 by 30 at (5, 5), measured in the button's own coordinates.
        QCOMPARE(box, QRectF(5, 5, 100 - 10, 30));
        QCOMPARE(flag->height(), 30.0);  // letterboxed: the 3:2 flag is 45 wide
        QCOMPARE(flag->width(), 45.0);
        // Covers both ways to have no icon: an object without that key, and a bare string as the
        // entry.
        for (int i : {1, 2}) {
            QVERIFY(!segment(i)->property("iconDisplay").value<QQuickItem*>());
            QVERIFY(segment(i)->property("iconFilters").toList().isEmpty());
        }

        auto* box2 = scene.find<QQuickItem>("box");
        auto* languages = qobject_cast<ui::SkinHost*>(box2)
                              ->skinItem()
                              ->property("languageButtonBar")
                              .value<ui::ButtonBarHost*>();
        QVERIFY(languages);
        QCOMPARE(languages->count(), 4);
        // count() is already 4 because it follows the data, while the buttons themselves do not
        // exist as long as the bar is hidden. Showing it makes them at once, so the loop needs no
        // wait.
        QVERIFY(!languages->buttonAt(0));
        languages->setVisible(true);
        for (int i = 0; i < 4; ++i) {
            const QVariantMap item = languages->dataProvider().toList().at(i).toMap();
            // Each entry must name an icon, whether or not the language has a drawing of its own.
            // The button is then checked as well, since a name alone does not prove that the icon
            // was made.
            QVERIFY(!item.value(QStringLiteral("icon")).toString().isEmpty());
            auto* button = qobject_cast<ui::SkinHost*>(languages->buttonAt(i));
            QVERIFY(button && button->skinItem());
            QVERIFY(button->skinItem()->property("iconDisplay").value<QQuickItem*>());
        }
    }

    void actionBarSizesByDensity() {
        // The heights keep the proportion of the densities up to rounding: half of 86 is 43, and
        // three quarters, 64.5, is expected as 65. The padding does not: 120 gives 13, not half of
        // the 20 at 240.
        QCOMPARE(ActionBarLayout::contentHeightFor(320), 86.0);
        QCOMPARE(ActionBarLayout::contentHeightFor(240), 65.0);
        QCOMPARE(ActionBarLayout::contentHeightFor(160), 43.0);
        QCOMPARE(ActionBarLayout::titlePaddingFor(240), 20.0);
        QCOMPARE(ActionBarLayout::titlePaddingFor(120), 13.0);
    }

    // Remember-me is ticked only when a user name was remembered: a store with
    // a notify flag alone gives a record of empty fields, which ticks nothing.
    void rememberMeOnlyForARememberedUser_data() {
        QTest::addColumn<QVariantMap>("remembered");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QString>("user");
        // An empty map makes the store answer with a null record, while the next row gives a
        // record whose fields are null. The screen has to treat both alike.
        QTest::newRow("nothing") << QVariantMap() << false << "";
        QTest::newRow("a notify flag only")
            << QVariantMap{{"username", QVariant()}, {"password", QVariant()}} << false << "";
        QTest::newRow("a user") << QVariantMap{{"username", "demo.pella"},
                                               {"password", "secret"},
                                               {"langage", "fr_FR"}}
                                << true << "demo.pella";
    }
    void rememberMeOnlyForARememberedUser() {
        QFETCH(QVariantMap, remembered);
        QFETCH(bool, ticked);
        QFETCH(QString, user);
        runtime::Platform::instance().setVersionOverride(QStringLiteral("LNX 12"));
        RememberingStore store;
        store.remembered = remembered;
        RecordingLoginPM pm(&store);
        test::Scene scene;
        scene.view.rootContext()->setContextProperty(QStringLiteral("pm"), &pm);
        shell::setupViews(scene.view.engine());
        QQuickItem* root = scene.load(LOGIN_SCENE);
        QVERIFY(root);
        // The call runs directly, so the screen has been pushed and the store has answered when
        // active() is asked on the next line.
        QMetaObject::invokeMethod(root, "show");
        ui::View* screen = active(root);
        QVERIFY(screen);
        QQuickItem* box = child(screen, "loginBox");
        // The box's property and the check box itself are compared separately, so a lost link
        // between the two is noticed.
        QCOMPARE(box->property("isRememberMeSelected").toBool(), ticked);
        QCOMPARE(child(screen, "chkRemember")->property("checked").toBool(), ticked);
        QCOMPARE(child(screen, "txtUsername")->property("text").toString(), user);
        // No auto-login was asked: nothing was sent.
        QCOMPARE(pm.logins.size(), 0);
        // ENTER signs in with the form and the language bar's locale.
        QTest::keyClick(&scene.view, Qt::Key_Return);
        QCOMPARE(pm.logins.size(), 1);
        // The form is passed on as it stands: in the first two rows ENTER still makes one call,
        // with an empty user name and remember-me off.
        QCOMPARE(pm.logins[0].value(0).toString(), user);
        QCOMPARE(pm.logins[0].value(3).toBool(), ticked);
    }

    // Sign-in at start-up goes only with a password: a keychain that could not
    // give it back leaves the form to the user, with no refusal shown.
    void autoLoginNeedsTheRememberedPassword_data() {
        QTest::addColumn<QVariant>("password");
        QTest::addColumn<int>("logins");
        QTest::newRow("password kept") << QVariant(QStringLiteral("secret")) << 1;
        // The invalid variant becomes a null password in a record that still has its user name, as
        // when the secure store fails.
        QTest::newRow("no password back") << QVariant() << 0;
    }
    void autoLoginNeedsTheRememberedPassword() {
        QFETCH(QVariant, password);
        QFETCH(int, logins);
        runtime::Platform::instance().setVersionOverride(QStringLiteral("LNX 12"));
        RememberingStore store;
        // The choice is on in both rows, so the password alone decides whether a sign-in is sent.
        store.autoLogin = true;
        store.remembered =
            QVariantMap{{"username", "demo.pella"}, {"password", password}, {"langage", "fr_FR"}};
        RecordingLoginPM pm(&store);
        test::Scene scene;
        scene.view.rootContext()->setContextProperty(QStringLiteral("pm"), &pm);
        shell::setupViews(scene.view.engine());
        QQuickItem* root = scene.load(LOGIN_SCENE);
        QVERIFY(root);
        QMetaObject::invokeMethod(root, "show");
        ui::View* screen = active(root);
        QVERIFY(screen);
        QCOMPARE(pm.logins.size(), logins);
        // With no sign-in expected the list is empty and has no element 0 to read.
        if (logins) QCOMPARE(pm.logins[0].value(1).toString(), QStringLiteral("secret"));
        // A missing password stops this one sign-in but does not untick the user's choice, and the
        // user name is filled in all the same.
        QCOMPARE(child(screen, "chkAutoLogin")->property("checked").toBool(), true);
        QCOMPARE(child(screen, "txtUsername")->property("text").toString(),
                 QStringLiteral("demo.pella"));
    }

    // Home: a tile's tap asks the application for its tab; BACK signs off (on a
    // phone); the info pro tile shows only with the user's right.
    void homeTilesAndBack() {
        runtime::Platform::instance().setVersionOverride(QStringLiteral("AND 13"));
        CountingWelcomePM pm;
        test::Scene scene;
        scene.view.rootContext()->setContextProperty(QStringLiteral("pm"), &pm);
        shell::setupViews(scene.view.engine());
        QQuickItem* root = scene.load(HOME_SCENE);
        QVERIFY(root);
        // The tiles send their navigation requests to the application object, so it has to be the
        // root the listeners are attached to.
        ui::Stage::setApplicationObject(root);
        QStringList heard;
        // All three types are listened to although only two tiles are tapped, so that a request
        // for the wrong tab would appear in the list.
        for (const char* type : {"goToSuiviExpe", "goToInfoReseau", "goToInfoDesti"})
            events::EventDispatcher::addEventListener(
                root, QString::fromLatin1(type), this,
                [&heard](events::Event& e) { heard << e.type(); });
        ui::View* screen = active(root);
        QTRY_VERIFY(screen && screen->isActive());
        // The model has no user with the right, so the tile stays hidden.
        QVERIFY(!child(screen, "infoProIcon")->isVisible());
        // A tap is aimed at the tile's place on the stage, so the layout must have given it a size
        // first.
        QTRY_VERIFY(child(screen, "infoDestiIcon")->width() > 0);
        scene.click(child(screen, "infoDestiIcon"));
        scene.click(child(screen, "SuiviExpeIcon"));
        QCOMPARE(heard,
                 (QStringList{QStringLiteral("goToInfoDesti"), QStringLiteral("goToSuiviExpe")}));
        QTest::keyClick(&scene.view, Qt::Key_Back);
        QCOMPARE(pm.logoffs, 1);
        // Reset while root still exists: the scene deletes it when this function returns.
        ui::Stage::setApplicationObject(nullptr);
    }

    // Each tile's icon and caption stay inside its background on phones and
    // tablets held either way and on a desktop window.
    void tileContentFits_data() {
        QTest::addColumn<bool>("mobile");
        QTest::addColumn<QSize>("stage");
        QTest::newRow("phone") << true << QSize(480, 800);
        QTest::newRow("turned phone") << true << QSize(800, 480);
        // The turned phone above with 65 taken off its height, 480 - 65 = 415, which is the action
        // bar's height at density 240.
        QTest::newRow("turned phone, below an action bar") << true << QSize(800, 415);
        QTest::newRow("small phone") << true << QSize(320, 480);
        QTest::newRow("small turned phone") << true << QSize(480, 320);
        QTest::newRow("low turned phone") << true << QSize(640, 290);
        QTest::newRow("turned tablet") << true << QSize(1280, 800);
        QTest::newRow("tablet") << true << QSize(800, 1280);
        QTest::newRow("desktop") << false << QSize(1024, 700);
        QTest::newRow("small desktop window") << false << QSize(480, 400);
    }
    void tileContentFits() {
        QFETCH(bool, mobile);
        QFETCH(QSize, stage);
        // Desktop rows set nothing and rely on cleanup() having removed the override of the row
        // before.
        if (mobile) runtime::Platform::instance().setVersionOverride(QStringLiteral("AND 13"));
        CountingWelcomePM pm;
        test::Scene scene(stage);
        scene.view.rootContext()->setContextProperty(QStringLiteral("pm"), &pm);
        shell::setupViews(scene.view.engine());
        QQuickItem* root = scene.load(HOME_SCENE);
        QVERIFY(root);
        ui::View* screen = active(root);
        QTRY_VERIFY(screen && screen->isActive());
        for (const char* name : {"SuiviExpeIcon", "infoReseauIcon", "infoDestiIcon"}) {
            QQuickItem* tile = child(screen, name);
            QTRY_VERIFY(tile->height() > 0);
            // All rectangles are compared in scene coordinates, because the tile's contents are
            // scaled and their local sizes would not be comparable with the background's.
            const QRectF box = child(tile, "background")
                                   ->mapRectToScene(child(tile, "background")->boundingRect());
            QQuickItem* icons = child(tile, "myIconContainer");
            QQuickItem* caption = child(tile, "labelHome");
            const QRectF icon = icons->mapRectToScene(icons->boundingRect());
            // The height of the laid-out text is used in place of the item's own height, so lines
            // running past the item's bounds are measured too.
            const QRectF text = caption->mapRectToScene(
                QRectF(0, 0, caption->width(), caption->property("contentHeight").toReal()));
            auto where = [&](const char* what, const QRectF& r) {
                // QString reads %10 as one marker, so filling in %1 first does not damage the last
                // number.
                return QStringLiteral("%1: %2 at %3,%4 %5x%6, the tile at %7,%8 %9x%10")
                    .arg(QString::fromLatin1(name), QString::fromLatin1(what))
                    .arg(r.x())
                    .arg(r.y())
                    .arg(r.width())
                    .arg(r.height())
                    .arg(box.x())
                    .arg(box.y())
                    .arg(box.width())
                    .arg(box.height());
            };
            // Touching edges count as inside. A rectangle without width or height is never
            // contained, so an icon or caption that collapsed to nothing fails too.
            QVERIFY2(box.contains(icon), qPrintable(where("icon", icon)));
            QVERIFY2(box.contains(text), qPrintable(where("caption", text)));
        }
    }

    // The tile sizes: the portrait and landscape bounds.
    void tileSizes_data() {
        QTest::addColumn<bool>("mobile");
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<qreal>("large");
        QTest::addColumn<qreal>("other");
        QTest::addColumn<int>("font");
        // In portrait the width decides, and 300 still belongs to the small sizes. The larger ones
        // start at 301, as the next row shows.
        QTest::newRow("portrait 300") << true << 300 << 500 << 2.0 << 0.5 << 10;
        QTest::newRow("portrait 301") << true << 301 << 500 << 3.0 << 1.2 << 12;
        // In landscape the height decides, and here 300 already belongs to the larger sizes. Only
        // 299 falls to the small ones, so the bound is on the other side than in portrait.
        QTest::newRow("landscape 300 high") << true << 500 << 300 << 3.0 << 1.3 << 20;
        QTest::newRow("landscape 299 high") << true << 500 << 299 << 2.0 << 0.6 << 12;
        QTest::newRow("desktop") << false << 1024 << 700 << 3.0 << 1.0 << 0;
    }
    void tileSizes() {
        QFETCH(bool, mobile);
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(qreal, large);
        QFETCH(qreal, other);
        QFETCH(int, font);
        CountingWelcomePM pm;
        test::Scene scene;
        scene.view.rootContext()->setContextProperty(QStringLiteral("pm"), &pm);
        shell::setupViews(scene.view.engine());
        QQuickItem* root = scene.load(HOME_SCENE);
        QQuickItem* tile = child(active(root), "SuiviExpeIcon");
        // layoutFor is called with explicit platform and size, so neither an override nor the
        // scene's real size enters into the result. A QML function takes and returns QVariant,
        // which is why each argument is wrapped as one.
        QVariant big, small;
        QMetaObject::invokeMethod(tile, "layoutFor", Q_RETURN_ARG(QVariant, big),
                                  Q_ARG(QVariant, mobile), Q_ARG(QVariant, w), Q_ARG(QVariant, h),
                                  Q_ARG(QVariant, true));
        QMetaObject::invokeMethod(tile, "layoutFor", Q_RETURN_ARG(QVariant, small),
                                  Q_ARG(QVariant, mobile), Q_ARG(QVariant, w), Q_ARG(QVariant, h),
                                  Q_ARG(QVariant, false));
        QCOMPARE(big.toMap().value("scale").toReal(), large);
        QCOMPARE(small.toMap().value("scale").toReal(), other);
        // The font size is compared only for the call with true as its last argument. The other
        // call is checked for its scale alone.
        QCOMPARE(big.toMap().value("fontSize").toInt(), font);
        // The home screen's row of three: 80 high on a turned phone 300 high, 140 at 301.
        QVariant row;
        QMetaObject::invokeMethod(active(root), "layoutFor", Q_RETURN_ARG(QVariant, row),
                                  Q_ARG(QVariant, true), Q_ARG(QVariant, 800),
                                  Q_ARG(QVariant, 300));
        // The row's bound is not the tile's: at a height of 300 the tile already has its larger
        // scale while the row is still 80 high, and one more pixel gives 140. The two are easy to
        // confuse when changing either.
        QCOMPARE(row.toMap().value("rowHeight").toReal(), 80.0);
        QMetaObject::invokeMethod(active(root), "layoutFor", Q_RETURN_ARG(QVariant, row),
                                  Q_ARG(QVariant, true), Q_ARG(QVariant, 800),
                                  Q_ARG(QVariant, 301));
        QCOMPARE(row.toMap().value("rowHeight").toReal(), 140.0);
    }
};

// The screens need a GUI application for their windows and key events, unlike a test that only
// needs an event loop.
QTEST_MAIN(TstShellScreens)
#include "tst_ShellScreens.moc"
