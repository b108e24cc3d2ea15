/*
 * Builds a QML engine and the application object, gives it small QML screens, then starts it with
 * a container configured by Config. Startup runs inside build(), which then fetches the navigation
 * controller and two presentation models from the running app for tests to use directly. Those
 * pointers are borrowed and last until reset(), which the destructor also calls.
 */
#pragma once

// The main application over a whole container configuration, with stand-in
// screens (TestView) on its tabs: for tests that drive navigation through the
// real stack. build() reports a failure through QTest; check
// QTest::currentTestFailed() after it.

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>

#include <memory>

#include "platform/container/Container.h"
#include "platform/runtime/AppSettings.h"
#include "platform/ui/UiModule.h"
#include "shell/NavigationController.h"
#include "shell/Nimbi.h"
#include "shell/ViewNavigatorCustom.h"
#include "shell/views/pms/LoginPM.h"
#include "shell/views/pms/WelcomePM.h"
#include "support/TestView.h"

template <typename Config>
class StandInApp {
public:
    ~StandInApp() { reset(); }

    // Ends the application before the engine its screens came from.
    void reset() {
        // nav, login and home were obtained through the application, so they are cleared below
        // once it is gone.
        app.reset();
        delete engine;
        engine = nullptr;
        nav = nullptr;
        login = nullptr;
        home = nullptr;
    }

    void build() {
        nimbi::ui::registerQmlTypes();
        qmlRegisterType<TestView>("Test", 1, 0, "TestView");
        engine = new QQmlEngine;
        nimbi::ui::setupEngine(engine);
        app = std::make_unique<nimbi::shell::Nimbi>();
        QQmlEngine::setContextForObject(app.get(), engine->rootContext());
        const char* tabs[] = {"loginView", "suiviExpeView", "infoNetworkView", "infoDestiView",
                              "infoProView"};
        // The array follows the navigators' index order, so loginView is the first view of
        // navigator 0.
        for (int i = 0; i < 5; ++i) app->navigatorAt(i)->setFirstView(screen(tabs[i]));
        app->setScreens({{"LoginView", QVariant::fromValue<QObject*>(screen("loginView"))},
                         {"WelcomeView", QVariant::fromValue<QObject*>(screen("homeView"))},
                         {"PlaceholderView", QVariant::fromValue<QObject*>(screen(""))}});
        app->setConfiguration([]() -> std::unique_ptr<nimbi::container::Configuration> {
            return std::make_unique<Config>(nimbi::runtime::AppSettings::instance());
        });
        // The app starts inside a window's item tree; the window is local to build(), so the app
        // is detached before it is destroyed.
        QQuickWindow window;
        app->setParentItem(window.contentItem());
        // The object is made in C++, so the two calls the QML engine would make around creation
        // are made here, after the screens and configuration are set.
        static_cast<QQmlParserStatus*>(app.get())->classBegin();
        static_cast<QQmlParserStatus*>(app.get())->componentComplete();
        app->setParentItem(nullptr);
        // A failed check returns from build() at once, so without a container the three pointers
        // below are not set.
        QVERIFY2(app->container(), qPrintable(app->startupError()));
        nav = dynamic_cast<nimbi::shell::NavigationController*>(app->navigationController());
        login = app->container()->template get<nimbi::shell::LoginPM>();
        home = app->container()->template get<nimbi::shell::WelcomePM>();
        QVERIFY(nav && login && home);
        QCOMPARE(nav->currentViewID(), QStringLiteral("loginView"));
    }

    QString activeId() const {
        return nimbi::shell::NavigationController::viewIdOf(app->activeView());
    }

    QQmlEngine* engine = nullptr;
    std::unique_ptr<nimbi::shell::Nimbi> app;
    nimbi::shell::NavigationController* nav = nullptr;
    nimbi::shell::LoginPM* login = nullptr;
    nimbi::shell::WelcomePM* home = nullptr;

private:
    QQmlComponent* screen(const QString& viewId) {
        // Parented to the engine, so reset() frees the components along with it.
        auto* c = new QQmlComponent(engine, engine);
        c->setData(
            QStringLiteral("import Test 1.0\nTestView { viewId: \"%1\" }").arg(viewId).toUtf8(),
            QUrl());
        return c;
    }
};
