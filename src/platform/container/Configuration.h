#pragma once

#include "platform/container/Container.h"
#include "platform/container/PropertyRelay.h"

#include <QMetaProperty>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace nimbi::container {

namespace detail {

// One declared object, as the configuration describes it and the container builds it.
struct Declaration {
    QString id;
    QString typeName;
    std::unique_ptr<QObject> instance;  // an instance the configuration made
    std::function<QObject*()> factory;  // or a definition the container instantiates
    QObject* object = nullptr;          // once the container has it
    // Properties, dependencies and the dispatch function, in the order declared.
    std::vector<std::function<void(Container&, QObject*)>> wiring;
    // Handlers and published values, once every object is wired.
    std::vector<std::function<void(Container&, QObject*)>> bindings;
    // Called last, when the whole container is built.
    std::vector<std::function<void(QObject*)>> ready;
};

struct CommandDeclaration {
    std::function<void(Container&)> registerIn;
};

QString describe(const Declaration& declaration);
[[noreturn]] void missingDependency(const Declaration& declaration, const QString& what);

}  // namespace detail

// What a configuration says about one of its objects. Members may be declared in a base
// class of T.
template <class T>
class ObjectDeclaration {
    static_assert(std::is_base_of_v<QObject, T>, "shared objects are QObjects");

public:
    explicit ObjectDeclaration(detail::Declaration* declaration) : d_(declaration) {}

    // --- dependencies by type: the one shared object of type U

    template <class U, class B>
    ObjectDeclaration& inject(void (B::*setter)(U*)) {
        return wire([setter](Container& c, T& object, const detail::Declaration& d) {
            (object.*setter)(byType<U>(c, d));
        });
    }
    template <class U, class B>
    ObjectDeclaration& inject(U* B::*member) {
        return wire([member](Container& c, T& object, const detail::Declaration& d) {
            object.*member = byType<U>(c, d);
        });
    }
    template <class U, class B>
    ObjectDeclaration& inject(QPointer<U> B::*member) {
        return wire([member](Container& c, T& object, const detail::Declaration& d) {
            object.*member = byType<U>(c, d);
        });
    }

    // --- dependencies by id: the object declared under `id`, which must be a U

    template <class U, class B>
    ObjectDeclaration& inject(const QString& id, void (B::*setter)(U*)) {
        return wire([id, setter](Container& c, T& object, const detail::Declaration& d) {
            (object.*setter)(byId<U>(c, d, id));
        });
    }
    template <class U, class B>
    ObjectDeclaration& inject(const QString& id, U* B::*member) {
        return wire([id, member](Container& c, T& object, const detail::Declaration& d) {
            object.*member = byId<U>(c, d, id);
        });
    }
    template <class U, class B>
    ObjectDeclaration& inject(const QString& id, QPointer<U> B::*member) {
        return wire([id, member](Container& c, T& object, const detail::Declaration& d) {
            object.*member = byId<U>(c, d, id);
        });
    }

    // --- the dispatch function, into a member or through a setter of any function type
    // that a DispatchFunction converts to

    template <class F, class B>
    ObjectDeclaration& dispatch(F B::*member) {
        return wire([member](Container& c, T& object, const detail::Declaration&) {
            object.*member = F(c.dispatchFunction());
        });
    }
    template <class F, class B>
    ObjectDeclaration& dispatch(void (B::*setter)(F)) {
        return wire([setter](Container& c, T& object, const detail::Declaration&) {
            (object.*setter)(std::remove_cvref_t<F>(c.dispatchFunction()));
        });
    }

    // --- plain settings

    ObjectDeclaration& set(std::function<void(T&)> step) {
        return wire([step = std::move(step)](Container&, T& object, const detail::Declaration&) {
            step(object);
        });
    }
    ObjectDeclaration& property(const char* name, const QVariant& value) {
        return wire([name, value](Container&, T& object, const detail::Declaration& d) {
            if (!object.setProperty(name, value))
                throw ContainerError(QStringLiteral("%1 has no writable property %2 for that value")
                                         .arg(detail::describe(d), QLatin1String(name)));
        });
    }

    // --- handlers: members taking the message, or (answer, message), or (fault, message)

    template <class R, class P, class B>
    ObjectDeclaration& onMessage(const QStringList& selectors, R (B::*method)(P)) {
        return bind([selectors, method](Container& c, T& object) {
            c.bindMessageHandler(&object, selectors,
                                 [o = &object, method](P message) { (o->*method)(message); });
        });
    }
    template <class R, class A, class P, class B>
    ObjectDeclaration& onResult(const QStringList& selectors, R (B::*method)(A, P)) {
        return bind([selectors, method](Container& c, T& object) {
            c.bindResultHandler(&object, selectors, [o = &object, method](A answer, P message) {
                (o->*method)(answer, message);
            });
        });
    }
    template <class R, class A, class P, class B>
    ObjectDeclaration& onError(const QStringList& selectors, R (B::*method)(A, P)) {
        return bind([selectors, method](Container& c, T& object) {
            c.bindErrorHandler(&object, selectors, [o = &object, method](A fault, P message) {
                (o->*method)(fault, message);
            });
        });
    }

    // --- the published value

    // The object publishes its property under `id`: at the start the property takes the
    // stored value (when there is one); each change of the property (its NOTIFY signal)
    // is published and stored.
    ObjectDeclaration& publishes(const QString& id, const char* propertyName) {
        return bind([id, propertyName](Container& c, T& object) {
            publishProperty(c, object, id, propertyName);
        });
    }
    // The property takes every value published under `id`, the stored one at the start.
    ObjectDeclaration& subscribes(const QString& id, const char* propertyName) {
        return bind([id, propertyName](Container& c, T& object) {
            QObject* target = &object;
            c.subscribe(id, target, [target, propertyName](const QVariant& value) {
                target->setProperty(propertyName, value);
            });
        });
    }

    // Called once the whole container is built.
    template <class B>
    ObjectDeclaration& ready(void (B::*method)()) {
        d_->ready.push_back([method](QObject* o) { (static_cast<T*>(o)->*method)(); });
        return *this;
    }

private:
    template <class U>
    static U* byType(Container& c, const detail::Declaration& d) {
        U* found = nullptr;
        try {
            found = c.template get<U>();
        } catch (const ContainerError& e) {
            throw ContainerError(detail::describe(d) + QStringLiteral(": ") +
                                 QString::fromUtf8(e.what()));
        }
        if (!found)
            detail::missingDependency(
                d, QStringLiteral("a shared %1").arg(Container::typeNameOf<U>()));
        return found;
    }
    template <class U>
    static U* byId(Container& c, const detail::Declaration& d, const QString& id) {
        U* found = dynamic_cast<U*>(c.getObject(id));
        if (!found)
            detail::missingDependency(
                d, QStringLiteral("\"%1\" as a %2").arg(id, Container::typeNameOf<U>()));
        return found;
    }
    static void publishProperty(Container& c, T& object, const QString& id, const char* name) {
        const QMetaObject* meta = object.metaObject();
        const int index = meta->indexOfProperty(name);
        if (index < 0)
            throw ContainerError(QStringLiteral("%1 has no property %2 to publish")
                                     .arg(Container::typeNameOf<T>(), QLatin1String(name)));
        const QMetaProperty property = meta->property(index);
        if (c.hasPublishedValue(id)) property.write(&object, c.publishedValue(id));
        if (!property.hasNotifySignal())
            throw ContainerError(QStringLiteral("%1's property %2 has no change signal to publish")
                                     .arg(Container::typeNameOf<T>(), QLatin1String(name)));
        QObject* source = &object;
        Container* container = &c;
        QPointer<Container> guard(container);
        const QMetaMethod signal = property.notifySignal();
        // A functor cannot be connected to a QMetaMethod: go through a small relay.
        auto* relay = new detail::PropertyRelay(source, [guard, source, property, id] {
            if (guard) guard->publish(id, property.read(source));
        });
        QObject::connect(source, signal, relay,
                         relay->metaObject()->method(relay->metaObject()->indexOfSlot("fire()")));
    }

    ObjectDeclaration& wire(std::function<void(Container&, T&, const detail::Declaration&)> step) {
        detail::Declaration* d = d_;
        d_->wiring.push_back([step = std::move(step), d](Container& c, QObject* o) {
            step(c, *static_cast<T*>(o), *d);
        });
        return *this;
    }
    ObjectDeclaration& bind(std::function<void(Container&, T&)> step) {
        d_->bindings.push_back(
            [step = std::move(step)](Container& c, QObject* o) { step(c, *static_cast<T*>(o)); });
        return *this;
    }

    detail::Declaration* d_;
};

// What a configuration says about one command mapping.
template <class M, class C>
class CommandDeclaration {
public:
    explicit CommandDeclaration(detail::CommandDeclaration* declaration, QStringList selectors)
        : d_(declaration), selectors_(std::move(selectors)) {
        update();
    }

    // Each new command gets the object declared under `id` (which must be a U).
    template <class U, class B>
    CommandDeclaration& inject(const QString& id, U* B::*member) {
        steps_.push_back([id, member](Container& c) -> std::function<void(C&)> {
            U* object = dynamic_cast<U*>(c.getObject(id));
            if (!object)
                throw ContainerError(
                    QStringLiteral("The command %1 needs \"%2\" as a %3")
                        .arg(Container::typeNameOf<C>(), id, Container::typeNameOf<U>()));
            return [object, member](C& command) { command.*member = object; };
        });
        update();
        return *this;
    }

private:
    using Step = std::function<std::function<void(C&)>(Container&)>;

    void update() {
        d_->registerIn = [selectors = selectors_, steps = steps_](Container& c) {
            std::vector<std::function<void(C&)>> prepared;
            for (const Step& step : steps) prepared.push_back(step(c));
            c.template mapCommand<M, C>(selectors, [prepared](C& command) {
                for (const auto& prepare : prepared) prepare(command);
            });
        };
    }

    detail::CommandDeclaration* d_;
    QStringList selectors_;
    std::vector<Step> steps_;
};

// The base of the app's declarative configurations: a subclass declares, in its
// constructor, every shared object (with its id, dependencies, dispatch function,
// handlers and published values) and every command mapping. Container::build reads it.
class Configuration {
public:
    Configuration();
    virtual ~Configuration();
    Configuration(const Configuration&) = delete;
    Configuration& operator=(const Configuration&) = delete;

protected:
    // An object the configuration made; the container takes it over when it is built.
    template <class T>
    ObjectDeclaration<T> object(T* instance, const QString& id = {}) {
        auto d = std::make_unique<detail::Declaration>();
        d->id = id;
        d->typeName = Container::typeNameOf<T>();
        d->instance.reset(instance);
        return ObjectDeclaration<T>(add(std::move(d)));
    }
    // An object the container creates while it is built, with `factory` or with T's
    // default constructor.
    template <class T>
    ObjectDeclaration<T> definition(const QString& id = {}, std::function<T*()> factory = {}) {
        auto d = std::make_unique<detail::Declaration>();
        d->id = id;
        d->typeName = Container::typeNameOf<T>();
        if (factory)
            d->factory = [factory = std::move(factory)]() -> QObject* { return factory(); };
        else
            d->factory = []() -> QObject* { return new T; };
        return ObjectDeclaration<T>(add(std::move(d)));
    }
    // Maps `selectors` for messages of class M to the command class C.
    template <class M, class C>
    CommandDeclaration<M, C> command(const QStringList& selectors) {
        commands_.push_back(std::make_unique<detail::CommandDeclaration>());
        return CommandDeclaration<M, C>(commands_.back().get(), selectors);
    }

private:
    friend class Container;
    detail::Declaration* add(std::unique_ptr<detail::Declaration> declaration);

    std::vector<std::unique_ptr<detail::Declaration>> declarations_;
    std::vector<std::unique_ptr<detail::CommandDeclaration>> commands_;
};

}  // namespace nimbi::container
