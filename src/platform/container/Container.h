#pragma once

#include "platform/container/CommandFault.h"
#include "platform/container/ContainerError.h"
#include "platform/container/ExecutionError.h"
#include "platform/container/HandlerArguments.h"
#include "platform/container/PendingCallTraits.h"
#include "platform/container/PersistentStore.h"
#include "platform/events/Event.h"
#include "platform/remoting/IResponder.h"

#include <QHash>
#include <QList>
#include <QLoggingCategory>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

class QQmlEngine;

namespace nimbi::container {

Q_DECLARE_LOGGING_CATEGORY(lcContainer)

class Configuration;

// The function a message is given to: it delivers the message synchronously to the
// handlers of its class and selector (the message's type) and runs the command mapped to
// them. A shared pointer to any subclass of the message class converts to it.
using DispatchFunction = std::function<void(const MessagePtr&)>;

// The app's inversion-of-control container and message bus.
//
// Shared objects. Built from a declarative Configuration, the container creates every
// declared object once and owns it until it is destroyed (in the reverse order of the
// declarations). Objects are found by id, or by type: any class of the object, a base or
// an interface class included, as long as exactly one object has it. The configuration
// says which dependencies each object gets (by type or by id), which object receives the
// dispatch function, and which of its members handle which messages.
//
// Messages. A message is an events::Event whose type is its selector. Handlers are bound
// to selectors and to a message class (the class of their message parameter): a handler
// for a base class receives the messages of every derived class. Message handlers run
// synchronously inside dispatch, in the order of their binding.
//
// Commands. A selector mapped for a message class to a command class runs a new command
// object for each message dispatched with it: the command is created and prepared (its
// delegate filled by id), its `execute` is called with the message and returns the
// pending call, to which the container adds itself as the last responder. The answer goes
// to the result handlers of the selector, a fault to the command's `error` and then to the
// error handlers; a result or error handler is called only when the answer is null or of
// the type of its first parameter. The command lives until its answer is handed on. When
// `execute` throws, or starts no call, the error handlers receive the error instead (and a
// message that is itself a responder hears of it first).
//
// A handler that throws is logged and the others still run; nothing escapes from
// dispatch or from the delivery of an answer.
//
// Published values. One value per id can be published; the container keeps it in its own
// persistent store (written at each change) and gives it back at the next start, to the
// subscribers and to the property of the object that publishes it.
//
// Everything happens on the UI thread.
class Container : public QObject {
    Q_OBJECT
public:
    explicit Container(QObject* parent = nullptr);
    ~Container() override;

    // Creates and wires the configuration's objects and registers its handlers and command
    // mappings. Throws ContainerError (or the error an object's construction raised); the
    // container is then left empty.
    void build(Configuration& configuration);
    bool isBuilt() const { return built_; }

    // --- shared objects

    // The object declared under `id`, or nullptr.
    QObject* getObject(const QString& id) const;
    template <class T>
    T* getObject(const QString& id) const {
        return dynamic_cast<T*>(getObject(id));
    }
    // The one object of type T (a base or interface class included), or nullptr when
    // there is none. Throws ContainerError when several objects have that type.
    template <class T>
    T* get() const {
        T* found = nullptr;
        for (const auto& entry : objects_) {
            if (T* typed = dynamic_cast<T*>(entry.object.get())) {
                if (found) throw ContainerError(ambiguityText(typeNameOf<T>()));
                found = typed;
            }
        }
        return found;
    }
    // By the name of a class (as QMetaObject gives it, with or without namespaces) of
    // exactly one object; nullptr when none or several have it.
    QObject* getObjectByClassName(const QString& className) const;
    // The object whose class is or derives from `metaObject`, when there is exactly one.
    QObject* getObjectByMetaObject(const QMetaObject* metaObject) const;
    QList<QObject*> objects() const;

    // Fills the listed QObject-pointer properties of `target` with the shared object of
    // each property's class (without a list: the properties named, comma-separated, by the
    // target's class info "inject"), then calls the target's `injectionComplete()` when it
    // has one. A property that cannot be filled is reported. Returns whether all were.
    bool configure(QObject* target, const QStringList& properties = {});

    // Makes the container reachable from QML as the singleton `Container` of the module
    // "Nimbi.Container" 1.0 (getObject(className), getObjectById(id), configure(target,
    // properties)). Done once per process.
    void exposeToQml();

    // --- messages

    // Stays usable after the container is gone: a message given to it then is dropped
    // with a warning.
    DispatchFunction dispatchFunction();
    void dispatch(const MessagePtr& message);

    // Binds a callable taking the message (`M&`, `M*` or `QSharedPointer<M>`). An owner
    // that is destroyed takes its handlers with it; nullptr: the container's life.
    template <class F>
    void bindMessageHandler(QObject* owner, const QStringList& selectors, F handler);
    // Binds a callable taking (answer, message); see AnswerType for the answer types.
    template <class F>
    void bindResultHandler(QObject* owner, const QStringList& selectors, F handler);
    // Binds a callable taking (fault, message).
    template <class F>
    void bindErrorHandler(QObject* owner, const QStringList& selectors, F handler);

    // Maps `selectors` for messages of class M (or a derived class) to the command class
    // C: C is default-constructible, has `P execute(QSharedPointer<M>)` returning a
    // pending call (see PendingCallTraits) and may have `error(const QVariant&)`.
    // `prepare` runs on each new command before `execute` (it fills the delegate).
    template <class M, class C>
    void mapCommand(const QStringList& selectors, std::function<void(C&)> prepare = {});

    // Commands whose answer has not been handed on yet.
    int pendingCommandCount() const { return int(pending_.size()); }

    // --- published values

    // Where the persistent store lives; set before build. Default: "container.ini" in the
    // app's data location.
    void setStoreFile(const QString& path) { storeFile_ = path; }
    QString storeFile() const;

    // Publishes `value` under `id`: stored, written at once, and handed to every
    // subscriber. Publishing the current value again does nothing.
    void publish(const QString& id, const QVariant& value);
    QVariant publishedValue(const QString& id) const { return store_.value(id); }
    bool hasPublishedValue(const QString& id) const { return store_.contains(id); }
    // Calls `subscriber` with each value published under `id`, and at once with the
    // current one when there is one. Lives as long as `owner` (nullptr: the container).
    void subscribe(const QString& id, QObject* owner,
                   std::function<void(const QVariant&)> subscriber);

    // --- for Configuration
    template <class T>
    static QString typeNameOf() {
        if constexpr (requires { T::staticMetaObject; })
            return QString::fromLatin1(T::staticMetaObject.className());
        else
            return QString::fromLatin1(typeid(T).name());
    }

private:
    using Call = std::function<bool(const MessagePtr&, const QVariant&)>;
    struct Handler {
        QPointer<QObject> owner;
        bool hasOwner = false;
        Call call;
    };
    using HandlerTable = QHash<QString, QList<std::shared_ptr<Handler>>>;
    struct CommandMapping {
        std::function<bool(const events::Event&)> accepts;
        std::function<void(Container&, const MessagePtr&)> run;
    };
    struct Subscriber {
        QPointer<QObject> owner;
        bool hasOwner = false;
        std::function<void(const QVariant&)> call;
    };
    struct Entry {
        QString id;
        std::unique_ptr<QObject> object;
    };

    class CommandResponder;
    friend class CommandResponder;
    friend class Configuration;

    static QString ambiguityText(const QString& typeName);
    void addHandler(HandlerTable& table, QObject* owner, const QStringList& selectors, Call call);
    // Runs the handlers of the message's selector; returns how many were called.
    int deliver(HandlerTable& table, const char* kind, const MessagePtr& message,
                const QVariant& value);
    void runCommand(const CommandMapping& mapping, const MessagePtr& message);
    void adopt(const QString& id, QObject* object);
    void clear();

    template <class F>
    static Call messageCall(F handler);
    template <class F>
    static Call answerCall(F handler);

    std::vector<Entry> objects_;
    QHash<QString, QObject*> byId_;
    HandlerTable messageHandlers_;
    HandlerTable resultHandlers_;
    HandlerTable errorHandlers_;
    QHash<QString, QList<CommandMapping>> commands_;
    QSet<CommandResponder*> pending_;
    QHash<QString, QList<std::shared_ptr<Subscriber>>> subscribers_;
    QString storeFile_;
    PersistentStore store_;
    bool built_ = false;
};

// The container's responder on one pending call: it keeps the command alive and hands the
// answer or the fault to the handlers of the message's selector.
class Container::CommandResponder final : public remoting::IResponder {
public:
    using Unwrap = QVariant (*)(const QVariant&);

    CommandResponder(Container* container, MessagePtr message, std::shared_ptr<void> command,
                     std::function<void(const QVariant&)> commandError, Unwrap answerOf,
                     Unwrap faultOf);
    ~CommandResponder() override;

    void result(const QVariant& completion) override;
    void fault(const QVariant& completion) override;

private:
    friend class Container;
    void release();

    QPointer<Container> container_;
    MessagePtr message_;
    std::shared_ptr<void> command_;
    std::function<void(const QVariant&)> commandError_;
    Unwrap answerOf_;
    Unwrap faultOf_;
};

template <class F>
Container::Call Container::messageCall(F handler) {
    static_assert(detail::arityOf<F> == 1, "a message handler takes the message");
    using P = detail::ArgumentOf<F, 0>;
    return [handler = std::move(handler)](const MessagePtr& message, const QVariant&) {
        const auto typed = MessageArgument<P>::from(message);
        if (!MessageArgument<P>::accepted(typed)) return false;
        handler(MessageArgument<P>::pass(typed));
        return true;
    };
}

template <class F>
Container::Call Container::answerCall(F handler) {
    static_assert(detail::arityOf<F> == 2, "a result or error handler takes (answer, message)");
    using A = std::remove_cvref_t<detail::ArgumentOf<F, 0>>;
    using P = detail::ArgumentOf<F, 1>;
    return [handler = std::move(handler)](const MessagePtr& message, const QVariant& answer) {
        const auto typed = MessageArgument<P>::from(message);
        if (!MessageArgument<P>::accepted(typed)) return false;
        std::optional<A> value = AnswerType<A>::from(answer);
        if (!value) return false;
        handler(*value, MessageArgument<P>::pass(typed));
        return true;
    };
}

template <class F>
void Container::bindMessageHandler(QObject* owner, const QStringList& selectors, F handler) {
    addHandler(messageHandlers_, owner, selectors, messageCall(std::move(handler)));
}

template <class F>
void Container::bindResultHandler(QObject* owner, const QStringList& selectors, F handler) {
    addHandler(resultHandlers_, owner, selectors, answerCall(std::move(handler)));
}

template <class F>
void Container::bindErrorHandler(QObject* owner, const QStringList& selectors, F handler) {
    addHandler(errorHandlers_, owner, selectors, answerCall(std::move(handler)));
}

template <class M, class C>
void Container::mapCommand(const QStringList& selectors, std::function<void(C&)> prepare) {
    static_assert(std::is_base_of_v<events::Event, M>, "messages are events");
    CommandMapping mapping;
    mapping.accepts = [](const events::Event& message) {
        return dynamic_cast<const M*>(&message) != nullptr;
    };
    mapping.run = [prepare](Container& container, const MessagePtr& message) {
        auto command = std::make_shared<C>();
        if (prepare) prepare(*command);
        auto pending = command->execute(message.template dynamicCast<M>());
        using P = decltype(pending);
        using Traits = PendingCallTraits<P>;
        if (Traits::isNull(pending)) throw std::runtime_error("the command started no call");
        std::function<void(const QVariant&)> onError;
        if constexpr (requires(C & c, const QVariant& f) { c.error(f); })
            onError = [raw = command.get()](const QVariant& fault) { raw->error(fault); };
        Traits::addResponder(pending, QSharedPointer<remoting::IResponder>(new CommandResponder(
                                          &container, message, command, std::move(onError),
                                          &Traits::answerOf, &Traits::faultOf)));
    };
    for (const QString& selector : selectors) commands_[selector].append(mapping);
}

}  // namespace nimbi::container
