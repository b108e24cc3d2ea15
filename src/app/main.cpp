#include "domain/model/RecordClasses.h"
#include "platform/events/EventFlow.h"
#include "platform/runtime/AppSettings.h"

#include <QCommandLineParser>
#include <QGuiApplication>

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Nimbi"));
    QGuiApplication::setOrganizationName(QStringLiteral("Velmar"));

    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption(nimbi::runtime::AppSettings::commandLineOption());
    parser.process(app);

    const QString settingsFile = parser.isSet(QStringLiteral("settings"))
                                     ? parser.value(QStringLiteral("settings"))
                                     : nimbi::runtime::AppSettings::defaultPath();
    nimbi::runtime::AppSettings::instance().load(settingsFile);
    // Every record gets its wire alias now, so that a missing one shows at
    // start rather than at the first request that needs it.
    nimbi::domain::RecordClasses::setUp(nimbi::domain::RecordClasses::appRegistry());

    nimbi::events::registerQmlTypes();
    return QGuiApplication::exec();
}
