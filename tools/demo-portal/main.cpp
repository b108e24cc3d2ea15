// The demo portal: a stand-in for the portal's remoting endpoint, serving the
// seeded data set on 127.0.0.1 so the app can be run and tested on one machine.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTextStream>
#include <cstdio>

#include "DemoData.h"
#include "DemoPortal.h"

using nimbi::demoportal::DemoData;
using nimbi::demoportal::DemoPortal;

namespace {

// The repository's config/nimbi.ini and data set, found from the build tree
// first and then beside the executable.
QString defaultPath(const char* compiled, const QString& besideExe) {
    // Neither path is promised to exist: the fallback beside the executable is returned unchecked,
    // so the caller has to cope with a missing file. applicationDirPath() needs the
    // QCoreApplication that main creates first.
    const QString fromBuild = QString::fromUtf8(compiled);
    if (QFileInfo::exists(fromBuild)) return fromBuild;
    return QDir(QCoreApplication::applicationDirPath()).filePath(besideExe);
}

}  // namespace

// Exit codes: 2 for a bad port, settings file or data set, 1 when the port cannot be opened,
// otherwise whatever the event loop returns.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("demo-portal"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Stand-in portal speaking AMF remoting over HTTP"));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"),
                                        QStringLiteral("Port on 127.0.0.1 (0 picks a free one)."),
                                        QStringLiteral("N"), QStringLiteral("8400"));
    const QCommandLineOption dataOption(
        QStringLiteral("data"), QStringLiteral("The data set (JSON)."), QStringLiteral("FILE"));
    const QCommandLineOption settingsOption(
        QStringLiteral("settings"),
        QStringLiteral("The app's settings file (destinations, aliases)."), QStringLiteral("FILE"));
    const QCommandLineOption slowOption(QStringLiteral("slow"),
                                        QStringLiteral("Delay every answer by MS milliseconds."),
                                        QStringLiteral("MS"));
    const QCommandLineOption unavailableOption(
        QStringLiteral("unavailable"), QStringLiteral("Answer 503 for the first S seconds."),
        QStringLiteral("S"));
    const QCommandLineOption malformedOption(
        QStringLiteral("malformed"),
        QStringLiteral("Answer the next N requests with a broken packet."), QStringLiteral("N"));
    const QCommandLineOption quietOption(QStringLiteral("quiet"),
                                         QStringLiteral("No log line per call."));
    parser.addOptions({portOption, dataOption, settingsOption, slowOption, unavailableOption,
                       malformedOption, quietOption});
    // Ends the process itself on --help, an unknown option or a missing value, so the code below
    // sees only options that parsed.
    parser.process(app);

    QTextStream err(stderr);
    bool ok = false;
    // Text such as "abc" or "-1" clears ok, while 70000 parses and is caught by the range test.
    // That test keeps the later cast to quint16 exact: 65536 would wrap to 0 and pick a free port.
    const uint port = parser.value(portOption).toUInt(&ok);
    if (!ok || port > 65535) {
        err << "demo-portal: --port wants a number from 0 to 65535\n";
        return 2;
    }
    const QString settingsPath =
        parser.isSet(settingsOption)
            ? parser.value(settingsOption)
            : defaultPath(NIMBI_DEFAULT_SETTINGS, QStringLiteral("nimbi.ini"));
    const QString dataPath = parser.isSet(dataOption)
                                 ? parser.value(dataOption)
                                 : defaultPath(NIMBI_DEFAULT_DATA, QStringLiteral("demo.json"));
    // QSettings treats a missing file as an empty one, so without this test a mistyped path would
    // quietly run on the defaults.
    if (!QFileInfo::exists(settingsPath)) {
        err << "demo-portal: settings file not found: " << settingsPath << '\n';
        return 2;
    }

    QSettings settings(settingsPath, QSettings::IniFormat);
    DemoPortal::Config config;
    // The defaults in Config double as the fallback, so an absent key leaves the member as it was.
    config.context = settings.value(QStringLiteral("service/context"), config.context).toString();
    config.endpoint =
        settings.value(QStringLiteral("service/endpoint"), config.endpoint).toString();
    settings.beginGroup(QStringLiteral("destinations"));
    // A key missing from the file maps to its own name, so all five services have an entry.
    for (const QString& key :
         {QStringLiteral("userService"), QStringLiteral("expeditionService"),
          QStringLiteral("suiviExpeditionService"), QStringLiteral("informationService"),
          QStringLiteral("emailService")})
        config.destinations.insert(key, settings.value(key, key).toString());
    // Groups nest: left open, this one would turn the next into "destinations/aliases".
    settings.endGroup();
    settings.beginGroup(QStringLiteral("aliases"));
    // Keys are C++ class names, possibly with their namespace; the data set
    // names classes without it.
    for (const QString& key : settings.childKeys()) {
        const QString alias = settings.value(key).toString();
        config.aliases.insert(key, alias);
        // The last "::" section is the bare class name: "a::B" is stored under both "a::B" and
        // "B". A key without a namespace yields itself, and the second insert changes nothing.
        config.aliases.insert(key.section(QStringLiteral("::"), -1), alias);
    }
    settings.endGroup();

    DemoData data;
    try {
        // Needs the aliases complete, hence after the settings are read.
        data = DemoData::load(dataPath, config.aliases);
    } catch (const std::exception& e) {
        err << "demo-portal: " << e.what() << '\n';
        return 2;
    }

    QTextStream out(stdout);
    // The portal keeps the pointer to out, so out is declared first and destroyed last. data is
    // moved from and must not be read again.
    DemoPortal portal(config, std::move(data), parser.isSet(quietOption) ? nullptr : &out);
    if (parser.isSet(slowOption)) portal.faults().slowMs = parser.value(slowOption).toInt();
    // The span counts from startup, not from the first request: with 10, a start at 12:00:00 gives
    // 503 until 12:00:10.
    if (parser.isSet(unavailableOption))
        portal.faults().unavailableUntil =
            QDateTime::currentDateTimeUtc().addSecs(parser.value(unavailableOption).toInt());
    if (parser.isSet(malformedOption))
        portal.faults().malformedCount = parser.value(malformedOption).toInt();

    // Zero means failure even when port 0 was asked for, since success returns the port actually
    // bound.
    if (!portal.listen(static_cast<quint16>(port))) {
        err << "demo-portal: cannot listen on 127.0.0.1:" << port << '\n';
        return 1;
    }
    // Printed only after listening, when a port picked by the system is known. The flush matters
    // because exec() blocks, and a program waiting on this line through a pipe could otherwise
    // wait on a buffer.
    out << "listening on " << portal.endpointUrl() << '\n';
    out.flush();
    return app.exec();
}
