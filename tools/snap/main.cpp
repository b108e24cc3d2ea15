// snap: renders a QML component or a screen of the app to a PNG, headless, so
// that a screen can be looked at without a device.
//
//   snap --type Nimbi.Components/MessagePopUp --set title=Hello -o popup.png
//   snap --qml src/tracking/SuiviExpe.qml --platform AND --density 320 --size 720x1280 -o s.png
//
// A View (a screen) is pushed on a navigator under its action bar; a pop-up is
// opened over a plain stage; the app's frame starts with a stand-in user
// signed in, so that its menu has its items; any other item is laid on the stage at its own size
// (the picture then takes that size unless --size is given). Under xvfb-run the
// picture is drawn with OpenGL, so shader effects show; elsewhere the software
// renderer draws it.

#include "SampleModels.h"
#include "app/AppModule.h"
#include "app/NavigationConfig.h"
#include "components/ComponentsModule.h"
#include "domain/messages/ApplicationMessage.h"
#include "domain/model/Expedition.h"
#include "domain/model/InformationDestinataire.h"
#include "domain/model/InformationReseau.h"
#include "domain/model/user/UserSession.h"
#include "platform/container/Configuration.h"
#include "platform/container/Container.h"
#include "platform/i18n/ResourceManager.h"
#include "platform/runtime/AppSettings.h"
#include "platform/runtime/Platform.h"
#include "platform/ui/ActionBar.h"
#include "platform/ui/PopupHost.h"
#include "platform/ui/SkinHost.h"
#include "platform/ui/UiModule.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewNavigator.h"
#include "shell/Nimbi.h"
#include "shell/nimbiutils/UserInfos.h"
#include "shell/theme/NimbiColorUtils.h"
#include "shell/views/ViewsModule.h"

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlListReference>
#include <QQuickItem>
#include <QQuickView>
#include <QTimer>

#include <cstdio>

namespace {

// Prints the message on stderr and gives back 2, so that main can leave with "return fail(...)" at
// each check.
int fail(const QString& message) {
    std::fprintf(stderr, "snap: %s\n", qPrintable(message));
    return 2;
}

// Reads "720x1280" (or "720X1280") as 720 by 1280. A missing part, text that is no number, or a
// zero or negative side gives a default QSize, which callers detect with isValid().
QSize parseSize(const QString& text) {
    const QStringList parts = text.toLower().split(QLatin1Char('x'));
    if (parts.size() != 2) return {};
    bool okW = false, okH = false;
    const QSize size(parts[0].toInt(&okW), parts[1].toInt(&okH));
    // The sides are compared with zero here because QSize::isValid() by itself accepts 0x0.
    return okW && okH && size.width() > 0 && size.height() > 0 ? size : QSize();
}

// A property value from the command line: numbers and true/false as such.
QVariant parseValue(const QString& text) {
    // Numbers are tried first, so "12" arrives as the double 12 and "007" as 7; a text property
    // gets the number turned back into text. What is neither a number nor true or false stays a
    // string, the empty one included.
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (ok) return number;
    if (text == QLatin1String("true")) return true;
    if (text == QLatin1String("false")) return false;
    return text;
}

// Waits in a nested event loop, not in a sleep: timers, animations and the drawing of the window
// go on meanwhile, and the picture depends on them.
void wait(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// What a frame needs to show its menu: the session holder and the
// navigation objects, with a stand-in user signed in.
class SignedInFrame : public nimbi::container::Configuration {
public:
    // The settings are part of the signature because signIn() passes them when it builds the
    // configuration; nothing here reads them.
    explicit SignedInFrame(const nimbi::runtime::AppSettings&) {
        object(new nimbi::shell::UserInfos);
    }
};

// Gives the frame a configuration, then a session, then announces the user. False means that no
// container came out of the configuration; main then reports the frame's startupError().
bool signIn(nimbi::shell::Nimbi* app) {
    app->setConfiguration([]() -> std::unique_ptr<nimbi::container::Configuration> {
        return std::make_unique<nimbi::shell::WithNavigationObjects<SignedInFrame>>(
            nimbi::runtime::AppSettings::instance());
    });
    if (!app->container()) return false;
    auto session = QSharedPointer<nimbi::domain::UserSession>::create();
    session->setIsDirectAno(true);
    // The session goes in before the message is sent, so that whoever handles the message already
    // finds the user in UserInfos.
    app->container()->get<nimbi::shell::UserInfos>()->setCurrentUserSession(session);
    app->container()->dispatch(nimbi::domain::ApplicationMessage::newUserLoggedMessage({}));
    return true;
}

}  // namespace

// Qt takes "--platform" for its own platform plugin: the device codes are taken
// out of the arguments before Qt sees them (any other value stays Qt's).
QString takeDevicePlatform(int& argc, char** argv) {
    QString code;
    // The arguments are compacted in place: i reads, out writes, and argv[0] stays. With "snap
    // --platform AND -o s.png", argc goes from 5 to 3, argv becomes snap, -o, s.png and the result
    // is "AND". If several device codes are given, the last one wins.
    int out = 1;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        QByteArray value;
        bool pair = false;
        // The value is looked up only when a next argument exists; a trailing "--platform" is left
        // in place for Qt.
        if ((arg == "--platform" || arg == "-platform") && i + 1 < argc) {
            value = QByteArray(argv[i + 1]);
            pair = true;
        } else if (arg.startsWith("--platform=")) {
            // 11 is the length of "--platform=", so the rest is the value.
            value = arg.mid(11);
        }
        // For an argument of another kind the value is empty and matches no code. The comparison
        // ignores case, and the code is returned in capitals, as main compares it.
        const QByteArray upper = value.toUpper();
        if (upper == "AND" || upper == "IOS" || upper == "QNX" || upper == "DESKTOP") {
            code = QString::fromLatin1(upper);
            // In the two-argument form the value is dropped with its option; otherwise it would
            // stay behind as a stray argument.
            if (pair) ++i;
            continue;
        }
        // Something like "--platform offscreen" lands here: the option is copied now and its value
        // on the next turn, so Qt still receives both.
        argv[out++] = argv[i];
    }
    argc = out;
    // Keeps the null pointer that ends argv. The index is within the array, since out is at most
    // the old argc.
    argv[argc] = nullptr;
    return code;
}

int main(int argc, char** argv) {
    // Without a display and without a choice by the caller, Qt draws offscreen. The variable has
    // to be set before QGuiApplication is made, which loads the platform plugin.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Has to come before QGuiApplication, whose constructor would take the device code for the
    // name of a platform plugin.
    const QString devicePlatform = takeDevicePlatform(argc, argv);
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("snap"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Renders a QML component or a screen of the app to a PNG."));
    parser.addHelpOption();
    const QCommandLineOption qmlOpt({QStringLiteral("q"), QStringLiteral("qml")},
                                    QStringLiteral("QML file or qrc: address of the component."),
                                    QStringLiteral("file"));
    const QCommandLineOption typeOpt({QStringLiteral("t"), QStringLiteral("type")},
                                     QStringLiteral("A type of a module, as Module/Type "
                                                    "(Nimbi.Components/BusyGroup)."),
                                     QStringLiteral("type"));
    const QCommandLineOption outOpt({QStringLiteral("o"), QStringLiteral("out")},
                                    QStringLiteral("The PNG to write."), QStringLiteral("png"));
    // Only for --help: the value is taken out of the arguments before Qt starts.
    const QCommandLineOption platformOpt(
        QStringLiteral("platform"),
        QStringLiteral("AND, IOS or QNX for the mobile branches, desktop for the others "
                       "(default: AND)."),
        QStringLiteral("code"));
    const QCommandLineOption densityOpt(
        QStringLiteral("density"), QStringLiteral("Density class: 160, 240 or 320 (default 160)."),
        QStringLiteral("class"), QStringLiteral("160"));
    const QCommandLineOption sizeOpt(QStringLiteral("size"),
                                     QStringLiteral("Stage size WxH (default 480x800, or the "
                                                    "component's own size)."),
                                     QStringLiteral("WxH"));
    const QCommandLineOption orientationOpt(QStringLiteral("orientation"),
                                            QStringLiteral("portrait or landscape."),
                                            QStringLiteral("orientation"));
    const QCommandLineOption brandOpt(
        QStringLiteral("brand"),
        QStringLiteral("Brand code for the colour theme (PELLA, TOVAL...)."),
        QStringLiteral("code"));
    const QCommandLineOption localeOpt(
        QStringLiteral("locale"),
        QStringLiteral("Locale of the texts: fr_FR, en_US, es_ES, it_IT."),
        QStringLiteral("locale"));
    const QCommandLineOption stateOpt(
        QStringLiteral("state"),
        QStringLiteral("Skin state (skinned components) or state to show."),
        QStringLiteral("name"));
    const QCommandLineOption setOpt(QStringLiteral("set"),
                                    QStringLiteral("Sets a property of the component: name=value "
                                                   "(repeatable)."),
                                    QStringLiteral("name=value"));
    const QCommandLineOption waitOpt(
        QStringLiteral("wait"),
        QStringLiteral("Milliseconds to let animations settle (default 300)."),
        QStringLiteral("ms"), QStringLiteral("300"));
    parser.addOptions({qmlOpt, typeOpt, outOpt, platformOpt, densityOpt, sizeOpt, orientationOpt,
                       brandOpt, localeOpt, stateOpt, setOpt, waitOpt});
    // Ends the program by itself on --help, on an unknown option or on an option without its
    // value; the code below sees only arguments that parsed.
    parser.process(app);

    // The two are equal when both are given and when neither is, so one test refuses both cases.
    if (parser.isSet(qmlOpt) == parser.isSet(typeOpt))
        return fail(QStringLiteral("give one of --qml or --type"));
    if (!parser.isSet(outOpt)) return fail(QStringLiteral("give the PNG to write with --out"));

    // The device to pretend.
    auto& platform = nimbi::runtime::Platform::instance();
    // The empty string means that no device code was among the arguments.
    const QString code = devicePlatform.isEmpty() ? QStringLiteral("AND") : devicePlatform;
    if (code == QLatin1String("AND") || code == QLatin1String("IOS") ||
        code == QLatin1String("QNX"))
        platform.setVersionOverride(code + QStringLiteral(" snap"));
    else if (code == QLatin1String("DESKTOP"))
        platform.setVersionOverride(QStringLiteral("LNX snap"));
    const int density = parser.value(densityOpt).toInt();
    // Text that is no number reads as 0 and is refused here as well.
    if (density != 160 && density != 240 && density != 320)
        return fail(QStringLiteral("the density class is 160, 240 or 320"));
    platform.setDensityOverride(density);
    // Stays invalid until --size or --orientation sets it; an invalid size later lets the
    // component's own size decide.
    QSize size;
    if (parser.isSet(sizeOpt)) {
        size = parseSize(parser.value(sizeOpt));
        if (!size.isValid()) return fail(QStringLiteral("the size is WxH, as 480x800"));
    }
    if (parser.isSet(orientationOpt)) {
        const QString o = parser.value(orientationOpt).toLower();
        if (o != QLatin1String("portrait") && o != QLatin1String("landscape"))
            return fail(QStringLiteral("the orientation is portrait or landscape"));
        const bool portrait = o == QLatin1String("portrait");
        // An orientation without --size settles the stage at 480x800 or, turned, 800x480, so the
        // picture no longer shrinks to the component.
        if (!size.isValid()) size = QSize(480, 800);
        // Swaps the sides when they disagree with the orientation: 720x1280 with landscape becomes
        // 1280x720. For a square, a swap changes nothing.
        if (portrait != (size.height() > size.width())) size.transpose();
        platform.setOrientationOverride(portrait ? nimbi::runtime::Platform::Portrait
                                                 : nimbi::runtime::Platform::Landscape);
    }
    bool okWait = false;
    const int waitMs = parser.value(waitOpt).toInt(&okWait);
    // Zero is accepted: the last wait then just lets the event loop turn briefly.
    if (!okWait || waitMs < 0) return fail(QStringLiteral("--wait takes milliseconds"));

    // As the app's window: smooth vector icons when OpenGL draws.
    nimbi::ui::requestSmoothShapes();
    QQuickView view;
    view.setColor(Qt::white);
    nimbi::app::registerQmlTypes();
    // Records the samples declare, with the fields the portal sends (Nimbi.Samples).
    qmlRegisterType<nimbi::domain::Expedition>("Nimbi.Samples", 1, 0, "Expedition");
    qmlRegisterType<nimbi::domain::InformationDestinataire>("Nimbi.Samples", 1, 0,
                                                            "InformationDestinataire");
    qmlRegisterType<nimbi::domain::InformationReseau>("Nimbi.Samples", 1, 0, "InformationReseau");
    // The screens' models, filled from those records.
    qmlRegisterType<nimbi::snap::SampleWelcomePM>("Nimbi.Samples", 1, 0, "SampleWelcomePM");
    qmlRegisterType<nimbi::snap::SampleSuiviExpeditionPM>("Nimbi.Samples", 1, 0,
                                                          "SampleSuiviExpeditionPM");
    qmlRegisterType<nimbi::snap::SampleExpeditionPM>("Nimbi.Samples", 1, 0, "SampleExpeditionPM");
    qmlRegisterType<nimbi::snap::SampleInfoReseauPM>("Nimbi.Samples", 1, 0, "SampleInfoReseauPM");
    qmlRegisterType<nimbi::snap::SampleInfoDestiPM>("Nimbi.Samples", 1, 0, "SampleInfoDestiPM");
    qmlRegisterType<nimbi::snap::SampleInfoProPM>("Nimbi.Samples", 1, 0, "SampleInfoProPM");
    nimbi::shell::setupViews(view.engine());
    // Brand and locale are set before the component is created, so its first bindings already see
    // them.
    if (parser.isSet(brandOpt))
        nimbi::shell::NimbiColorUtils::getInstance()->setCurrentBrand(parser.value(brandOpt));
    if (parser.isSet(localeOpt)) {
        auto* bundle = nimbi::i18n::ResourceManager::getInstance();
        bundle->attachEngine(view.engine());
        bundle->setLocale(parser.value(localeOpt));
    }

    QQmlComponent component(view.engine());
    if (parser.isSet(qmlOpt)) {
        const QString where = parser.value(qmlOpt);
        // A relative path is taken from the current directory; a qrc: address is used as it
        // stands.
        const QUrl url = where.startsWith(QLatin1String("qrc:"))
                             ? QUrl(where)
                             : QUrl::fromLocalFile(QDir::current().absoluteFilePath(where));
        // A local file is compiled before the call returns, which the isReady() check below relies
        // on.
        component.loadUrl(url, QQmlComponent::PreferSynchronous);
    } else {
        const QString spec = parser.value(typeOpt);
        const int slash = spec.lastIndexOf(QLatin1Char('/'));
        // Refuses a missing slash (-1), a leading one and a trailing one, so that both the module
        // and the type have a name.
        if (slash <= 0 || slash == spec.size() - 1)
            return fail(QStringLiteral("--type is Module/Type, as Nimbi.Components/BusyGroup"));
        // Builds a small document around the type: Nimbi.Components/BusyGroup becomes an import of
        // QtQuick, an import of Nimbi.Components and "BusyGroup {}".
        const QByteArray qml = "import QtQuick\nimport " + spec.left(slash).toUtf8() + "\n" +
                               spec.mid(slash + 1).toUtf8() + " {}\n";
        // The address is a base for relative references and a name for error messages; no such
        // file is read.
        component.setData(qml, QUrl(QStringLiteral("file:///snap/Snap.qml")));
    }
    if (!component.isReady()) return fail(component.errorString().trimmed());

    // The stage: a plain item filling the window.
    auto* stage = new QQuickItem;
    stage->setParentItem(view.contentItem());
    // Creation is split in two so that the --set values are in place before Component.onCompleted
    // handlers run. Each beginCreate() needs its completeCreate().
    QObject* made = component.beginCreate(view.engine()->rootContext());
    auto* item = qobject_cast<QQuickItem*>(made);
    if (!item) {
        // The creation is finished before the object is deleted. If nothing was made, the delete
        // acts on null and does nothing.
        component.completeCreate();
        delete made;
        return fail(QStringLiteral("the component is not an Item"));
    }
    for (const QString& assignment : parser.values(setOpt)) {
        // The first "=" separates, so the value may contain others: "title=a=b" sets title to
        // "a=b", and "title=" sets an empty text.
        const int eq = assignment.indexOf(QLatin1Char('='));
        if (eq <= 0) return fail(QStringLiteral("--set takes name=value"));
        const QByteArray name = assignment.left(eq).toUtf8();
        // setProperty() would quietly add a dynamic property under an unknown name, so a misspelt
        // one is caught here.
        if (item->metaObject()->indexOfProperty(name.constData()) < 0)
            return fail(
                QStringLiteral("the component has no property %1").arg(QString::fromUtf8(name)));
        item->setProperty(name.constData(), parseValue(assignment.mid(eq + 1)));
    }
    component.completeCreate();

    // At most one of these casts is expected to hold; when both are null the item is laid on the
    // stage directly.
    auto* asView = qobject_cast<nimbi::ui::View*>(item);
    auto* asPopup = qobject_cast<nimbi::ui::PopupHost*>(item);
    if (!size.isValid()) {
        const QSizeF own(item->implicitWidth(), item->implicitHeight());
        // An item with a size of its own gets a margin of 8 on each side: 100.4 by 40 gives a
        // stage of 117 by 56. Screens, pop-ups and items without a size get 480x800.
        size = !asView && !asPopup && own.width() > 0 && own.height() > 0
                   ? QSize(qCeil(own.width()) + 16, qCeil(own.height()) + 16)
                   : QSize(480, 800);
    }
    // Without --orientation the stage's shape decides: taller than wide is portrait, and a square
    // counts as landscape.
    if (!parser.isSet(orientationOpt))
        platform.setOrientationOverride(size.height() > size.width()
                                            ? nimbi::runtime::Platform::Portrait
                                            : nimbi::runtime::Platform::Landscape);
    platform.setScreenSizeOverride(size);
    view.resize(size);
    stage->setSize(size);
    view.show();
    // The scene goes on once the window is drawn, so its animations (a pop-up
    // fading in) run while snap waits.
    QElapsedTimer exposure;
    exposure.start();
    while (!view.isExposed() && exposure.elapsed() < 5000) wait(10);
    // The wait above gives up after 5 seconds, so a window that is not exposed ends in an error
    // instead of a hang.
    if (!view.isExposed()) return fail(QStringLiteral("the window was never shown"));

    if (asView) {
        auto* navigator = new nimbi::ui::ViewNavigator;
        // The navigator is made in C++ and so has no QML context; it gets the root one before it
        // is used.
        QQmlEngine::setContextForObject(navigator, view.engine()->rootContext());
        // The QObject parent ties its lifetime to the stage, and the parent item makes it show
        // there; one does not imply the other.
        navigator->setParent(stage);
        navigator->setParentItem(stage);
        navigator->setSize(size);
        navigator->actionBar()->completeFromCode(view.engine()->rootContext());
        navigator->pushView(QVariant::fromValue<QObject*>(item));
    } else if (asPopup) {
        // Just the owner is set here; showing the pop-up over the stage is left to open().
        item->setParent(stage);
        asPopup->open(stage);
    } else {
        item->setParent(stage);
        item->setParentItem(stage);
        const QSizeF own(item->implicitWidth(), item->implicitHeight());
        // The test is on --size, not on the stage's size: with --orientation alone the item keeps
        // its own size on the 480x800 stage, while an explicit --size stretches it over the whole
        // stage.
        if (own.width() > 0 && own.height() > 0 && !parser.isSet(sizeOpt)) {
            // Half of the 16 added to the stage's size above, which centres the item in its
            // margin.
            item->setPosition(QPointF(8, 8));
        } else {
            item->setSize(size);
        }
    }
    // The app's frame starts signed in, so that its menu has its items.
    if (auto* app = qobject_cast<nimbi::shell::Nimbi*>(item); app && !signIn(app))
        return fail(QStringLiteral("the frame cannot start: %1").arg(app->startupError()));
    if (parser.isSet(stateOpt)) {
        auto* host = qobject_cast<nimbi::ui::SkinHost*>(item);
        // For a skinned component the state belongs to the skin item; without a skin it is set on
        // the item itself.
        QQuickItem* target = host && host->skinItem() ? host->skinItem() : item;
        target->setProperty("state", parser.value(stateOpt));
    }

    // A skin's transitions (fades) run to their end first: the first frames of
    // shader effects can take a while under a software OpenGL.
    if (auto* host = qobject_cast<nimbi::ui::SkinHost*>(item); host && host->skinItem()) {
        QElapsedTimer settling;
        settling.start();
        // Looks through the skin item's "transitions" list and tells whether one is still running.
        auto running = [host] {
            QQmlListReference transitions(host->skinItem(), "transitions");
            for (qsizetype i = 0; i < transitions.count(); ++i)
                if (transitions.at(i) && transitions.at(i)->property("running").toBool())
                    return true;
            return false;
        };
        // Gives transitions started by the state change a moment to begin; checked at once, they
        // could look finished. The loop after it stops at 5 seconds, so an endless transition
        // cannot block the picture.
        wait(20);
        while (running() && settling.elapsed() < 5000) wait(20);
    }
    // Comes on top of the skin's settling time, for the animations that the loop above does not
    // watch, such as a pop-up fading in.
    wait(waitMs);
    const QImage picture = view.grabWindow();
    if (picture.isNull()) return fail(QStringLiteral("nothing was drawn"));
    // The format is named, so a PNG is written whatever the file's extension.
    if (!picture.save(parser.value(outOpt), "PNG"))
        return fail(QStringLiteral("cannot write %1").arg(parser.value(outOpt)));
    // The size printed is the picture's, in pixels; on a display with a scale factor it can be
    // larger than the stage.
    std::printf("%s %dx%d\n", qPrintable(parser.value(outOpt)), picture.width(), picture.height());
    return 0;
}
