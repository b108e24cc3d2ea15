#pragma once

#include <QString>
#include <QStringList>

namespace nimbi::amf {
class ClassRegistry;
}
namespace nimbi::runtime {
class AppSettings;
}

namespace nimbi::domain {

// Makes the records known to the AMF class registry and gives them the class
// aliases of the app's settings file ([aliases] group, "C++ class name =
// server alias", the class named without its namespace).
class RecordClasses {
public:
    static inline const QString ALIASES_GROUP = QStringLiteral("aliases");

    // The records that travel, by class name.
    static QStringList travellingClassNames();
    // Those that go out to the server inside a request: each must have an
    // alias before the first call.
    static QStringList outgoingClassNames();

    // Registers every record class (and the bases that nested record fields
    // are typed with, which never travel by themselves).
    static void registerAll(amf::ClassRegistry& registry);

    // Gives each travelling class the alias the settings hold for it. Returns
    // the outgoing classes that still have no alias, each also reported as a
    // critical message: with one missing, a request would fail at its first
    // call.
    static QStringList applyAliases(amf::ClassRegistry& registry,
                                    const runtime::AppSettings& settings);

    // registerAll, then applyAliases with the app's settings. Safe to call
    // again: the classes are registered once.
    static QStringList setUp(amf::ClassRegistry& registry);

    // The registry the app decodes and encodes its records with, shared by
    // every channel; set up at start-up, only read afterwards.
    static amf::ClassRegistry& appRegistry();

    RecordClasses() = delete;
};

}  // namespace nimbi::domain
