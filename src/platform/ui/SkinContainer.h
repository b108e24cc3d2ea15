#pragma once

#include "platform/ui/SkinHost.h"

#include <QQmlListProperty>

namespace nimbi::ui {

// A skinnable container: what its users declare inside it is its `content`,
// placed into the skin's optional `contentGroup` part, or under the host itself
// while the skin has none, so declared content is never lost.
class SkinContainer : public nimbi::ui::SkinHost {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "content")
    Q_PROPERTY(QQmlListProperty<QObject> content READ content)
    Q_PROPERTY(QQuickItem* contentGroup READ contentGroup NOTIFY contentGroupChanged)

public:
    explicit SkinContainer(QQuickItem* parent = nullptr);

    QQmlListProperty<QObject> content();
    QList<QObject*> contentObjects() const;
    QQuickItem* contentGroup() const { return contentGroup_; }

signals:
    void contentGroupChanged();

protected:
    QList<PartDeclaration> skinParts() const override;
    void attachPart(const QByteArray& name, QObject* part) override;
    void detachPart(const QByteArray& name, QObject* part) override;

private:
    static void appendContent(QQmlListProperty<QObject>* list, QObject* object);
    static qsizetype countContent(QQmlListProperty<QObject>* list);
    static QObject* contentAt(QQmlListProperty<QObject>* list, qsizetype index);
    static void clearContent(QQmlListProperty<QObject>* list);
    void place(QObject* object);

    QList<QPointer<QObject>> content_;
    QPointer<QQuickItem> contentGroup_;
};

}  // namespace nimbi::ui
