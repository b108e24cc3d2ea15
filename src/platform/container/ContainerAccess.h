#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QJSEngine;
class QQmlEngine;

namespace nimbi::container {

class Container;

// What QML sees of the container (the singleton `Container` of "Nimbi.Container"): shared
// objects by class name or id, and the configuration of a screen that asks for its
// presentation model and other shared objects by the types of its properties.
class ContainerAccess : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Container)
    QML_SINGLETON
public:
    explicit ContainerAccess(Container* container);

    // The access of the container that Container::exposeToQml() made reachable; the
    // container keeps it, so QML never owns it.
    static ContainerAccess* create(QQmlEngine*, QJSEngine*);
    static void expose(ContainerAccess* access);

    // The one shared object of that class (with or without namespaces), or null.
    Q_INVOKABLE QObject* getObject(const QString& className) const;
    Q_INVOKABLE QObject* getObjectById(const QString& id) const;
    // Fills the named object-typed properties of `target` by their types and calls its
    // injectionComplete() when it has one; false when one could not be filled.
    Q_INVOKABLE bool configure(QObject* target, const QStringList& properties = {}) const;

private:
    QObject* keep(QObject* object) const;

    QPointer<Container> container_;
};

}  // namespace nimbi::container
