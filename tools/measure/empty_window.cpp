// empty-window: the yardstick of the app's start-up. A program that links only
// Qt Quick, shows an empty Qt Quick window and ends after its first frame, as
// `nimbi --self-test` does with the sign-in screen; timed from outside, as a
// whole process. Given a QML file (a Window), it shows that one instead, to
// weigh what a scene's imports and items cost.
//
//   empty-window [FILE.qml]

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QUrl>

#include <cstdio>

int main(int argc, char* argv[]) {
    QElapsedTimer sinceLaunch;
    sinceLaunch.start();
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    const QStringList args = QCoreApplication::arguments();
    if (args.size() > 1)
        engine.load(QUrl::fromLocalFile(args.at(1)));
    else
        engine.loadData("import QtQuick\nWindow { width: 480; height: 800; visible: true }\n");
    if (engine.rootObjects().isEmpty()) return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    if (!window) return 1;
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [&sinceLaunch] {
            static bool done = false;
            if (done) return;
            done = true;
            std::printf("empty-window: first frame after %lld ms\n",
                        static_cast<long long>(sinceLaunch.elapsed()));
            QCoreApplication::exit(0);
        },
        Qt::QueuedConnection);
    return QGuiApplication::exec();
}
