#pragma once

// A window with a QML scene for the UI tests: load QML text, find items, and
// drive them with QTest as a user would.

#include "platform/runtime/Platform.h"
#include "platform/ui/UiModule.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <algorithm>
#include <memory>

namespace nimbi::test {

// Waits (up to 10 s) until `item` is shown and stands still. A screen slides
// in, and a row or bar places its children at its next polish, after it has
// shown and sized them: a click before then lands on whatever stood there.
// False when it never settles, or when the app takes it away meanwhile.
inline bool standsStill(QQuickItem* item) {
    const QPointer<QQuickItem> watched(item);
    QRectF before;
    int still = 0;
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 10000) {
        if (!watched) return false;
        const QRectF now = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        still = now == before && item->isVisible() && now.width() > 0 ? still + 1 : 0;
        if (still >= 2) return true;
        before = now;
        QTest::qWait(20);
    }
    return false;
}

// Scrolls the flickable that holds `item` until the item stands in `window`.
inline void reveal(QQuickItem* item, const QQuickWindow* window) {
    const QRectF inWindow = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    if (QRectF(QPointF(0, 0), window->size()).contains(inWindow)) return;
    for (QQuickItem* p = item->parentItem(); p; p = p->parentItem()) {
        if (!p->inherits("QQuickFlickable")) continue;
        auto* content = p->property("contentItem").value<QQuickItem*>();
        const qreal y = item->mapToItem(content, QPointF(0, 0)).y();
        p->setProperty("contentY", std::max(0.0, y - p->height() / 3));
        QTest::qWait(20);
        return;
    }
}

// The controls under `root` (its whole QObject tree, so hidden panels, callouts
// and pop-ups too) that wear Qt Quick Controls' own look instead of one of the
// app's skins: push buttons, radio buttons, check boxes and text fields of the
// stock style. Each is named by its objectName, or its class without one.
inline QStringList stockControls(const QObject* root) {
    QStringList found;
    QList<QObject*> all = root->findChildren<QObject*>();
    all.prepend(const_cast<QObject*>(root));
    for (const QObject* o : std::as_const(all)) {
        bool control = false;
        bool skinned = false;
        for (const QMetaObject* m = o->metaObject(); m; m = m->superClass()) {
            const QByteArray name(m->className());
            if (name == "QQuickAbstractButton" || name == "QQuickTextField") control = true;
            // The app's skins are QML types named Nimbi...Skin.
            if (name.startsWith("Nimbi") && name.contains("Skin")) skinned = true;
        }
        if (control && !skinned)
            found << (o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className())
                                                : o->objectName());
    }
    return found;
}

// Every object under `root` (root included) whose QML type is `type` (its
// class name is the type's name and a suffix).
inline QList<QQuickItem*> itemsOfType(const QObject* root, const char* type) {
    QList<QQuickItem*> found;
    QList<QQuickItem*> all = root->findChildren<QQuickItem*>();
    if (auto* item = qobject_cast<QQuickItem*>(const_cast<QObject*>(root))) all.prepend(item);
    const QByteArray prefix = QByteArray(type) + "_QML";
    for (QQuickItem* item : std::as_const(all))
        for (const QMetaObject* m = item->metaObject(); m; m = m->superClass())
            if (QByteArray(m->className()).startsWith(prefix)) {
                found << item;
                break;
            }
    return found;
}

class Scene {
public:
    explicit Scene(QSize size = QSize(480, 800)) {
        ui::setupEngine(view.engine());
        view.resize(size);
    }
    ~Scene() {
        delete root;
        runtime::Platform::instance().clearOverrides();
    }

    // Makes the scene's root from QML text and shows the window.
    QQuickItem* load(const QByteArray& qml) {
        QQmlComponent component(view.engine());
        component.setData(qml, QUrl(QStringLiteral("file:///scene/Scene.qml")));
        if (!component.isReady()) {
            qWarning().noquote() << component.errorString();
            return nullptr;
        }
        root = qobject_cast<QQuickItem*>(component.create());
        if (!root) return nullptr;
        root->setParentItem(view.contentItem());
        root->setSize(view.size());
        QObject::connect(&view, &QWindow::widthChanged, root,
                         [this] { root->setSize(view.size()); });
        QObject::connect(&view, &QWindow::heightChanged, root,
                         [this] { root->setSize(view.size()); });
        view.show();
        if (!QTest::qWaitForWindowExposed(&view)) return nullptr;
        return root;
    }

    template <typename T = QQuickItem>
    T* find(const char* name) const {
        return root ? root->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    }

    // The centre of `item` in window coordinates.
    static QPoint centreOf(const QQuickItem* item) {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }
    void click(const QQuickItem* item) {
        QTest::mouseClick(&view, Qt::LeftButton, {}, centreOf(item));
    }
    void click(QPoint p) { QTest::mouseClick(&view, Qt::LeftButton, {}, p); }

    QQuickView view;
    QQuickItem* root = nullptr;
};

}  // namespace nimbi::test
