#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QStringList>

namespace nimbi::container {
class Container;
}

namespace nimbi::components {

// How a screen made from QML reaches the container's shared objects (its
// presentation model, the analytics client): the singleton Injection of
// Nimbi.Components. Without a container (a screen drawn alone, by snap or a
// scene test) every look-up gives null and the screen shows its empty state.
class Injection : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool available READ available NOTIFY availableChanged)

public:
    explicit Injection(QObject* parent = nullptr);

    // The container the screens take their objects from; not owned.
    static void setContainer(container::Container* container);
    static container::Container* containerInUse();

    bool available() const;

    // The one shared object of that class name (with or without namespaces), or null.
    Q_INVOKABLE QObject* getObject(const QString& className) const;

signals:
    void availableChanged();
};

}  // namespace nimbi::components
