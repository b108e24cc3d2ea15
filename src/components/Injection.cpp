/*
 * Holds one container for the whole process and answers look-ups from QML through it. Each
 * Injection adds itself to a shared list, so that setContainer can tell them all to read
 * `available` again.
 */
#include "components/Injection.h"

#include "platform/container/Container.h"

#include <QQmlEngine>

namespace nimbi::components {

namespace {
QPointer<container::Container>& current() {
    static QPointer<container::Container> container;
    return container;
}
// Weak pointers: a destroyed instance leaves a null entry, which setContainer skips.
QList<QPointer<Injection>>& instances() {
    static QList<QPointer<Injection>> list;
    return list;
}
}  // namespace

Injection::Injection(QObject* parent) : QObject(parent) {
    instances().append(this);
}

void Injection::setContainer(container::Container* container) {
    current() = container;
    for (const auto& i : instances())
        if (i) emit i->availableChanged();
}

container::Container* Injection::containerInUse() {
    return current();
}

// A container that is set but not yet built counts as unavailable, so look-ups give null until
// then.
bool Injection::available() const {
    return current() && current()->isBuilt();
}

QObject* Injection::getObject(const QString& className) const {
    if (!available()) return nullptr;
    QObject* found = current()->getObjectByClassName(className);
    // The container owns its objects: QML must never collect them.
    if (found) QQmlEngine::setObjectOwnership(found, QQmlEngine::CppOwnership);
    return found;
}

}  // namespace nimbi::components
