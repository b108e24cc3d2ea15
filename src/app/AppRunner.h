#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QQmlApplicationEngine;
class QQuickWindow;

namespace nimbi::amf {
class ClassRegistry;
}
namespace nimbi::container {
class Container;
class Configuration;
}  // namespace nimbi::container

namespace nimbi::shell {

class Nimbi;

// Starts the app in this process: the settings, the remoting client and the
// record classes, the remembered brand theme, the container built from the
// app's configuration, and the main window with its first screen. The program
// runs one; a test may run several in turn (one at a time).
class AppRunner {
public:
    struct Options {
        // The settings file; empty: the one beside the program, else the built-in one.
        QString settingsFile;
        // Replaces the settings' [service] host when given; an empty one is
        // refused like any other that is not a portal address.
        std::optional<QString> serviceHost;
    };

    // The settings built into the program: the demo portal on 127.0.0.1.
    static inline const QString EMBEDDED_SETTINGS = QStringLiteral(":/Nimbi/App/nimbi.ini");

    AppRunner();
    ~AppRunner();
    AppRunner(const AppRunner&) = delete;
    AppRunner& operator=(const AppRunner&) = delete;

    // False with `error` set when the app cannot start (nothing is left running).
    bool start(const Options& options, QString* error);
    // Closes the window and takes everything down, in order.
    void stop();

    QQuickWindow* window() const { return window_; }
    // The application object, where screens raise their navigation requests.
    Nimbi* application() const;
    // The application's container (null before the start and after the stop).
    container::Container* container() const;
    QQmlApplicationEngine* engine() const { return engine_.get(); }
    QString settingsFile() const { return settingsFile_; }
    // QML errors and warnings reported since the start.
    int qmlErrorCount() const { return qmlErrors_; }
    QStringList qmlErrors() const { return qmlErrorTexts_; }

private:
    // The steps of the start, in order; each sets `error` when it fails.
    // Reads the settings file and applies the service host given.
    bool loadSettings(const Options& options, QString* error);
    // Prepares the remoting client: its settings and the record classes.
    bool setUpRemoting(QString* error);
    // Makes the QML engine and the main window from the main QML.
    bool makeWindow(QString* error);
    // Has the window's application object build the container from the app's configuration.
    bool buildContainer(QString* error);

    std::unique_ptr<QQmlApplicationEngine> engine_;
    QPointer<QQuickWindow> window_;
    QString settingsFile_;
    int qmlErrors_ = 0;
    QStringList qmlErrorTexts_;
};

}  // namespace nimbi::shell
