/*
 * Answers which skin a host gets and shares the components that make them. The lookup tables are
 * static and common to the whole program; clear() empties them but leaves the component cache
 * alone, and skins already made stay as they are.
 */
#include "platform/ui/StyleRegistry.h"

#include "platform/ui/UiLog.h"

#include <QMetaClassInfo>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

namespace nimbi::ui {

namespace {
struct Tables {
    QHash<QString, QUrl> byClass;
    QHash<QString, QUrl> byStyle;
    QHash<QString, QVariantMap> styles;
};
Tables& tables() {
    static Tables t;
    return t;
}
}  // namespace

void StyleRegistry::setSkin(const QString& className, const QUrl& skin) {
    tables().byClass.insert(className, skin);
}

void StyleRegistry::setStyleSkin(const QString& styleName, const QUrl& skin) {
    tables().byStyle.insert(styleName, skin);
}

void StyleRegistry::declareStyle(const QString& styleName, const QVariantMap& style) {
    tables().styles.insert(styleName, style);
}

QVariantMap StyleRegistry::style(const QString& styleName) {
    return tables().styles.value(styleName);
}

void StyleRegistry::clear() {
    tables() = Tables{};
}

QUrl StyleRegistry::skinUrlFor(const QObject* host, const QString& styleName) {
    if (!host) return {};
    const Tables& t = tables();
    if (!styleName.isEmpty()) {
        const auto it = t.byStyle.constFind(styleName);
        if (it != t.byStyle.cend()) return *it;
    }
    // The whole class chain is searched here before any DefaultSkin counts. A skin set for
    // "nimbi::ui::SkinHost" therefore beats the default that SkinButton declares.
    for (const QMetaObject* mo = host->metaObject(); mo; mo = mo->superClass()) {
        const auto it = t.byClass.constFind(QString::fromLatin1(mo->className()));
        if (it != t.byClass.cend()) return *it;
    }
    for (const QMetaObject* mo = host->metaObject(); mo; mo = mo->superClass()) {
        const int i = mo->indexOfClassInfo("DefaultSkin");
        // Only the class that declares it counts, not an inherited entry.
        if (i >= mo->classInfoOffset()) return QUrl(QString::fromUtf8(mo->classInfo(i).value()));
    }
    return {};
}

QQmlComponent* StyleRegistry::component(QQmlEngine* engine, const QUrl& url) {
    if (!engine || url.isEmpty()) return nullptr;
    static QHash<QPair<QQmlEngine*, QUrl>, QPointer<QQmlComponent>> cache;
    const auto key = qMakePair(engine, url);
    // The engine owns the component, so the entry turns null when the engine is deleted and a
    // later call makes a new one. A component with errors stays cached too, so its error is logged
    // here once, not for each host.
    QPointer<QQmlComponent>& slot = cache[key];
    if (!slot) {
        auto* c = new QQmlComponent(engine, url, QQmlComponent::PreferSynchronous, engine);
        if (c->isError()) qCWarning(lcUi).noquote() << "Skin" << url.toString() << c->errorString();
        slot = c;
    }
    return slot;
}

}  // namespace nimbi::ui
