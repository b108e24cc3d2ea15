/*
 * Keeps the declared content in a list of its own and gives its items a visual parent. That parent
 * is the skin's contentGroup while there is one and the container otherwise, so place() runs again
 * for the whole list whenever the part comes or goes. The list holds guarded pointers: an object
 * destroyed elsewhere leaves a null entry, which the loops skip.
 */
#include "platform/ui/SkinContainer.h"

namespace nimbi::ui {

SkinContainer::SkinContainer(QQuickItem* parent) : SkinHost(parent) {}

QQmlListProperty<QObject> SkinContainer::content() {
    return QQmlListProperty<QObject>(this, nullptr, &SkinContainer::appendContent,
                                     &SkinContainer::countContent, &SkinContainer::contentAt,
                                     &SkinContainer::clearContent);
}

QList<QObject*> SkinContainer::contentObjects() const {
    QList<QObject*> out;
    for (const auto& o : content_)
        if (o) out.append(o);
    return out;
}

QList<SkinHost::PartDeclaration> SkinContainer::skinParts() const {
    auto parts = SkinHost::skinParts();
    parts.append({"contentGroup", false, PartKind::Item});
    return parts;
}

void SkinContainer::attachPart(const QByteArray& name, QObject* part) {
    SkinHost::attachPart(name, part);
    if (name != "contentGroup") return;
    contentGroup_ = qobject_cast<QQuickItem*>(part);
    for (const auto& o : content_)
        if (o) place(o);
    emit contentGroupChanged();
}

void SkinContainer::detachPart(const QByteArray& name, QObject* part) {
    SkinHost::detachPart(name, part);
    if (name != "contentGroup") return;
    contentGroup_ = nullptr;
    // With contentGroup_ already null, place() moves the items back under the container, out of
    // the old skin before it is deleted.
    for (const auto& o : content_)
        if (o) place(o);
    emit contentGroupChanged();
}

void SkinContainer::place(QObject* object) {
    // Only an object without an owner is adopted. Objects that are not items, such as timers, stay
    // in the list but have no place on screen.
    if (!object->parent()) object->setParent(this);
    if (auto* item = qobject_cast<QQuickItem*>(object))
        item->setParentItem(contentGroup_ ? contentGroup_.data() : this);
}

void SkinContainer::appendContent(QQmlListProperty<QObject>* list, QObject* object) {
    auto* self = static_cast<SkinContainer*>(list->object);
    if (!object) return;
    self->content_.append(object);
    self->place(object);
}

qsizetype SkinContainer::countContent(QQmlListProperty<QObject>* list) {
    return static_cast<SkinContainer*>(list->object)->content_.size();
}

QObject* SkinContainer::contentAt(QQmlListProperty<QObject>* list, qsizetype index) {
    return static_cast<SkinContainer*>(list->object)->content_.value(index);
}

void SkinContainer::clearContent(QQmlListProperty<QObject>* list) {
    auto* self = static_cast<SkinContainer*>(list->object);
    // Takes the items off the screen without deleting them; their QObject parent stays as it was.
    for (const auto& o : self->content_)
        if (auto* item = qobject_cast<QQuickItem*>(o.data())) item->setParentItem(nullptr);
    self->content_.clear();
}

}  // namespace nimbi::ui
