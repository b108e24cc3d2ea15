#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

class QJSEngine;
class QQmlEngine;

namespace nimbi::shell {

// The settings the screens read, as the singleton UiSettings of Nimbi.Views: the
// program fills it from its settings file before the main QML loads. A screen drawn
// alone (snap, a scene test) sees the empty defaults.
class UiSettings : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The portal's host name, shown on the sign-in box ("" when unknown).
    Q_PROPERTY(QString portalHost READ portalHost WRITE setPortalHost NOTIFY portalHostChanged)

public:
    static UiSettings* instance();
    static UiSettings* create(QQmlEngine*, QJSEngine*);

    QString portalHost() const { return m_portalHost; }
    void setPortalHost(const QString& host);

signals:
    void portalHostChanged();

private:
    UiSettings() = default;

    QString m_portalHost;
};

}  // namespace nimbi::shell
