#pragma once

#include <QObject>
#include <QString>

namespace nimbi::shell {

// The analytics property to report to, chosen by the portal host the app
// talks to. The three property ids and the two host addresses are deployment
// settings (group [analytics] of the app settings); the defaults below are
// the ones the settings file ships with.
class TrackerConstants : public QObject {
    Q_OBJECT

public:
    Q_INVOKABLE explicit TrackerConstants(QObject* parent = nullptr) : QObject(parent) {}

    // Property id for the portal's acceptance-test host.
    static QString WEB_ID_RECETTE();
    // Property id for the portal's production host.
    static QString WEB_ID_PROD();
    // Property id for any other host and for debug runs.
    static QString WEB_ID_LOCAL();
    // The hosts' addresses ("http://host", no port, path or trailing slash).
    static QString RECETTE_HOST();
    static QString PROD_HOST();

    // The property for `hostAddress`: the acceptance or production id when
    // it equals that host's address exactly, the local id otherwise; always
    // the local id for a debug build under a debugger.
    static QString getWebId(const QString& hostAddress);
    // The same decision with the two runtime facts given.
    static QString getWebId(const QString& hostAddress, bool debugBuild, bool debuggerAttached);
};

}  // namespace nimbi::shell
