#pragma once

#include <QtQml/qqmlregistration.h>
#include <QHash>
#include <QList>
#include <QLoggingCategory>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <memory>

class QQmlEngine;
class QJSEngine;
class QTranslator;

namespace nimbi::i18n {

Q_DECLARE_LOGGING_CATEGORY(lcI18n)

// The resource bundle "nimbi": every user text by key, in the four locales the
// app ships. Texts are Qt id-based translations compiled into the program; the
// manager keeps a locale chain (the chosen locale first, "en_US" always last),
// installs the matching translators so that qsTrId() in QML and qtTrId() in C++
// follow it, and asks every attached QML engine to re-evaluate its bindings when
// the chain changes.
//
// In QML (import Nimbi.I18n): plain texts bind with qsTrId("KEY"); texts with
// parameters bind with
//     text: ResourceManager.locale, ResourceManager.getString("KEY", [count])
// so that the binding also depends on the locale and follows a switch.
class ResourceManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(
        QStringList localeChain READ localeChain WRITE setLocaleChain NOTIFY localeChainChanged)
    Q_PROPERTY(QString locale READ locale NOTIFY localeChainChanged)

public:
    static inline const QString BUNDLE_NAME = QStringLiteral("nimbi");
    static inline const QString FALLBACK_LOCALE = QStringLiteral("en_US");
    // The locales of the bundle, in the order of the sign-in screen's language bar.
    static const QStringList& locales();

    static ResourceManager* getInstance();
    ~ResourceManager() override;

    QStringList localeChain() const { return m_chain; }
    // Locales the bundle does not have are dropped with a warning; "en_US" is
    // appended when it is not already the last link.
    void setLocaleChain(const QStringList& chain);
    // Shorthand for a chain of one locale (followed by the fallback).
    Q_INVOKABLE void setLocale(const QString& locale) { setLocaleChain({locale}); }
    QString locale() const { return m_chain.value(0); }

    // The text of `key` in the first locale of the chain that has it, with "{0}",
    // "{1}", "{2}"... replaced by `parameters` in order. A key no locale has gives
    // missingMarker(key) and a warning, never an empty text.
    Q_INVOKABLE QString getString(const QString& key, const QStringList& parameters = {}) const;
    // Whether some locale of the chain has a non-empty text for `key`; silent.
    Q_INVOKABLE bool hasString(const QString& key) const;
    // The text of `key` in one locale, or an empty text; for checks and tools.
    QString textIn(const QString& locale, const QString& key) const;

    static QString fill(const QString& text, const QStringList& parameters);
    static QString missingMarker(const QString& key);
    // The bundle locale for a device's two-letter language code: "fr", "it" and
    // "es" have their own; "en" and every other code give "en_US".
    static QString localeForLanguage(const QString& language);

    // Engines whose bindings must be refreshed on a locale switch. The QML
    // singleton attaches the engine that creates it.
    void attachEngine(QQmlEngine* engine);

    // Registers the module "Nimbi.I18n" 1.0 with its singleton "ResourceManager", the
    // one instance (create() below).
    static void registerQmlTypes();
    static ResourceManager* create(QQmlEngine* engine, QJSEngine*);

signals:
    void localeChainChanged();

private:
    ResourceManager();
    QTranslator* translator(const QString& locale) const;
    void installTranslators();
    void removeTranslators();

    QStringList m_chain;
    mutable QHash<QString, std::shared_ptr<QTranslator>> m_translators;
    QList<QTranslator*> m_installed;
    QList<QPointer<QQmlEngine>> m_engines;
};

}  // namespace nimbi::i18n
