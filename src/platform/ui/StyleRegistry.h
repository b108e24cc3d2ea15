#pragma once

#include <QtQml/qqmlregistration.h>
#include <QHash>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantMap>

class QQmlComponent;
class QQmlEngine;

namespace nimbi::ui {

// The app's style declarations: which skin a host takes and named text styles.
//
// A host's skin is, in this order: the skin named for its `styleName`, the skin
// declared for its class or the nearest base class (setSkin), the class's own
// default (Q_CLASSINFO("DefaultSkin", "qrc:/...")) or that of the nearest base
// class that has one. QML subtypes of a host therefore get the host's skin.
class StyleRegistry : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit StyleRegistry(QObject* parent = nullptr) : QObject(parent) {}

    // `className` as moc spells it, namespaces included ("nimbi::components::SettingsMenu").
    Q_INVOKABLE static void setSkin(const QString& className, const QUrl& skin);
    Q_INVOKABLE static void setStyleSkin(const QString& styleName, const QUrl& skin);
    // A named text style: font family, pixel size, colour... as the style's users read them.
    Q_INVOKABLE static void declareStyle(const QString& styleName, const QVariantMap& style);
    Q_INVOKABLE static QVariantMap style(const QString& styleName);
    static void clear();

    // The skin of `host`; empty when nothing names one.
    static QUrl skinUrlFor(const QObject* host, const QString& styleName = {});
    // The compiled skin, made once per engine and address.
    static QQmlComponent* component(QQmlEngine* engine, const QUrl& url);
};

}  // namespace nimbi::ui
