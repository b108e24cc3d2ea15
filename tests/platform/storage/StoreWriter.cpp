// Usage: nimbi_store_writer DIR STORE KEY VALUE
// Sets KEY in STORE without flushing and quits through the event loop.
#include <QCoreApplication>
#include <QTimer>

#include "platform/storage/LocalStore.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5) return 2;
    nimbi::storage::LocalStore::setStorageDirectory(args[1]);
    nimbi::storage::LocalStore::getLocal(args[2])->setValue(args[3], args[4]);
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
