/*
 * Builds an application's shared objects from a configuration, then routes messages, answers,
 * faults and published values between them. build() creates, wires and binds the objects and
 * registers the commands; clear() takes everything down and also cleans up after a failed build. A
 * dispatched message goes to its message handlers and then to at most one command; a
 * CommandResponder passes the answer or fault of a pending call to the result or error handlers.
 * Handlers and subscribers refer weakly to their owners, so entries of destroyed objects are
 * skipped, and an exception from one is logged without stopping the others.
 */
#include "platform/container/Container.h"

#include "platform/container/Configuration.h"
#include "platform/container/ContainerAccess.h"

#include <QDir>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QQmlEngine>
#include <QStandardPaths>

#include <exception>

// Declared outside the namespace because the registration function of a QML module is a global
// one; exposeToQml() calls it.
void qml_register_types_Nimbi_Container();

namespace nimbi::container {

Q_LOGGING_CATEGORY(lcContainer, "nimbi.container")

namespace detail {

// Beyond an invalid variant, a valid one can wrap a null: a nullptr, an empty shared pointer or a
// null QObject pointer. Each kind needs its own test. Values such as 0 or false are not null
// answers.
bool isNullAnswer(const QVariant& answer) {
    if (!answer.isValid() || answer.isNull()) return true;
    const QMetaType type = answer.metaType();
    if (type == QMetaType::fromType<std::nullptr_t>()) return true;
    if (type == QMetaType::fromType<QSharedPointer<QObject>>())
        return answer.value<QSharedPointer<QObject>>().isNull();
    if (type.flags().testFlag(QMetaType::PointerToQObject))
        return answer.value<QObject*>() == nullptr;
    return false;
}

// The pointer is borrowed. When the answer holds a QSharedPointer, the object stays alive only
// while the answer or another shared pointer does.
QObject* objectOf(const QVariant& answer) {
    const QMetaType type = answer.metaType();
    if (type == QMetaType::fromType<QSharedPointer<QObject>>())
        return answer.value<QSharedPointer<QObject>>().data();
    if (type.flags().testFlag(QMetaType::PointerToQObject)) return answer.value<QObject*>();
    return nullptr;
}

// Gives the answer as an int only when nothing is lost: 3.0 gives 3, while 3.5 gives nullopt.
// Types outside the switch, such as bool or a numeric string, are not converted.
std::optional<int> integralOf(const QVariant& answer) {
    // A double represents both int limits exactly, so the same bounds serve the integer and the
    // floating-point cases.
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    switch (answer.metaType().id()) {
        case QMetaType::Int:
            return answer.toInt();
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::LongLong:
        case QMetaType::Short:
        case QMetaType::UShort: {
            bool ok = false;
            const qlonglong value = answer.toLongLong(&ok);
            if (ok && value >= lowest && value <= highest) return int(value);
            return std::nullopt;
        }
        // Compared as unsigned, because a value above the qlonglong range would turn negative in
        // toLongLong() and could pass the range test.
        case QMetaType::ULongLong: {
            const qulonglong value = answer.toULongLong();
            if (value <= qulonglong(highest)) return int(value);
            return std::nullopt;
        }
        case QMetaType::Double:
        case QMetaType::Float: {
            const double value = answer.toDouble();
            // The finite test comes first because infinity equals its own truncation; the range
            // test must precede the cast, which is undefined for a double that does not fit an
            // int.
            if (std::isfinite(value) && std::trunc(value) == value && value >= lowest &&
                value <= highest)
                return int(value);
            return std::nullopt;
        }
        default:
            return std::nullopt;
    }
}

QString describe(const Declaration& declaration) {
    if (declaration.id.isEmpty()) return declaration.typeName;
    return QStringLiteral("%1 \"%2\"").arg(declaration.typeName, declaration.id);
}

void missingDependency(const Declaration& declaration, const QString& what) {
    throw ContainerError(
        QStringLiteral("%1 needs %2, and the container has none").arg(describe(declaration), what));
}

}  // namespace detail

// --- Configuration

Configuration::Configuration() = default;
Configuration::~Configuration() = default;

// The returned pointer stays good while further declarations are added: the vector may move its
// unique_ptrs, but not the declarations they point to. The fluent ObjectDeclaration relies on
// this.
detail::Declaration* Configuration::add(std::unique_ptr<detail::Declaration> declaration) {
    declarations_.push_back(std::move(declaration));
    return declarations_.back().get();
}

// --- the container's responder on a pending call

Container::CommandResponder::CommandResponder(Container* container, MessagePtr message,
                                              std::shared_ptr<void> command,
                                              std::function<void(const QVariant&)> commandError,
                                              Unwrap answerOf, Unwrap faultOf)
    : container_(container),
      message_(std::move(message)),
      command_(std::move(command)),
      commandError_(std::move(commandError)),
      answerOf_(answerOf),
      faultOf_(faultOf) {
    // Registered so that clear() can reach every responder still waiting and cut its link to the
    // container. The container must not be null here.
    container->pending_.insert(this);
}

Container::CommandResponder::~CommandResponder() {
    release();
}

// An empty command_ is the mark of an answered call, so after this a later result() or fault()
// returns at once. Dropping the command and its error function also frees what they hold.
void Container::CommandResponder::release() {
    if (container_) container_->pending_.remove(this);
    commandError_ = {};
    command_.reset();
}

void Container::CommandResponder::result(const QVariant& completion) {
    if (!command_) return;  // answered already
    if (container_) {
        // Delivery comes before release(), so the command object is still alive while the result
        // handlers run.
        container_->deliver(container_->resultHandlers_, "result", message_, answerOf_(completion));
    } else {
        qCDebug(lcContainer).noquote()
            << "An answer to" << message_->type() << "came after the container was gone";
    }
    release();
}

void Container::CommandResponder::fault(const QVariant& completion) {
    if (!command_) return;
    const QVariant fault = faultOf_(completion);
    // The command hears of the fault before the error handlers do. What it throws is caught here,
    // so the error handlers are still called and the responder is still released.
    if (commandError_) {
        try {
            commandError_(fault);
        } catch (const std::exception& e) {
            qCWarning(lcContainer).noquote()
                << "The command of" << message_->type() << "failed on a fault:" << e.what();
        } catch (...) {
            qCWarning(lcContainer).noquote() << "The command of" << message_->type()
                                             << "failed on a fault with an unknown error";
        }
    }
    if (container_) container_->deliver(container_->errorHandlers_, "error", message_, fault);
    release();
}

// --- the container

Container::Container(QObject* parent) : QObject(parent) {}

Container::~Container() {
    clear();
}

// The order matters. Handler tables and subscribers go first, so a message or value sent from an
// object's destructor reaches nobody. The objects go next, last created first, so that one may
// still use those created before it. The store closes after them, so a value published during
// their destruction still finds it open.
void Container::clear() {
    messageHandlers_.clear();
    resultHandlers_.clear();
    errorHandlers_.clear();
    commands_.clear();
    subscribers_.clear();
    byId_.clear();
    // The responders of calls still pending outlive the container; they stop using it.
    for (CommandResponder* responder : std::as_const(pending_)) responder->container_ = nullptr;
    pending_.clear();
    while (!objects_.empty()) objects_.pop_back();  // in the reverse order of creation
    store_.close();
    built_ = false;
}

QString Container::storeFile() const {
    // An explicitly set file wins over the default in the application data folder.
    if (!storeFile_.isEmpty()) return storeFile_;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("container.ini"));
}

// Ownership is taken before the id is checked, so when a duplicate id throws, the object already
// belongs to objects_ and clear() destroys it. An object without an id can be found only by type
// or class name.
void Container::adopt(const QString& id, QObject* object) {
    objects_.push_back(Entry{id, std::unique_ptr<QObject>(object)});
    if (id.isEmpty()) return;
    if (byId_.contains(id))
        throw ContainerError(QStringLiteral("The id \"%1\" is declared twice").arg(id));
    byId_.insert(id, object);
}

// Works in passes over all declarations instead of finishing one object at a time, so objects may
// depend on each other whatever their order, even in a circle. Any exception on the way empties
// the container again and is passed on to the caller.
void Container::build(Configuration& configuration) {
    if (built_) throw ContainerError(QStringLiteral("The container is built already"));
    try {
        // Opened first because the binding pass already reads stored values into properties and
        // subscribers.
        store_.open(storeFile());
        for (const auto& declaration : configuration.declarations_) {
            // release() moves a ready-made instance out of its declaration, so a configuration can
            // hand it over only once. Instances not reached before a failure stay with the
            // configuration, which destroys them.
            QObject* object =
                declaration->instance ? declaration->instance.release() : declaration->factory();
            if (!object)
                throw ContainerError(
                    QStringLiteral("%1 could not be created").arg(detail::describe(*declaration)));
            declaration->object = object;
            adopt(declaration->id, object);
        }
        // By now every object is registered, so a dependency by type or id finds its target even
        // when that was declared later. The target itself may not be wired yet, so a setter should
        // only keep the pointer.
        for (const auto& declaration : configuration.declarations_)
            for (const auto& step : declaration->wiring) step(*this, declaration->object);
        // Binding can call into objects at once, since a subscriber receives the stored value
        // immediately and a restored property may emit its change signal. That is why every
        // dependency must be in place first.
        for (const auto& declaration : configuration.declarations_)
            for (const auto& step : declaration->bindings) step(*this, declaration->object);
        // Registration looks up the objects that the commands need by id, and a missing one fails
        // the build here instead of at the first message.
        for (const auto& command : configuration.commands_)
            if (command->registerIn) command->registerIn(*this);
        // Set before the ready steps, so these see a finished container. If one of them throws,
        // clear() sets it back to false.
        built_ = true;
        for (const auto& declaration : configuration.declarations_)
            for (const auto& step : declaration->ready) step(declaration->object);
    } catch (...) {
        // The declarations hold plain pointers, which would dangle once clear() destroys the
        // objects.
        for (const auto& declaration : configuration.declarations_) declaration->object = nullptr;
        clear();
        throw;
    }
    qCDebug(lcContainer) << "Built with" << objects_.size() << "shared objects";
}

// --- shared objects

QString Container::ambiguityText(const QString& typeName) {
    return QStringLiteral("Several shared objects have the type %1; ask for one by id")
        .arg(typeName);
}

QObject* Container::getObject(const QString& id) const {
    return byId_.value(id);
}

QList<QObject*> Container::objects() const {
    QList<QObject*> all;
    for (const auto& entry : objects_) all.append(entry.object.get());
    return all;
}

// A match includes subclasses, so asking for a base class that two shared objects have in common
// is ambiguous and gives null with a warning. The loop therefore has to go on after the first hit.
QObject* Container::getObjectByMetaObject(const QMetaObject* metaObject) const {
    if (!metaObject) return nullptr;
    QObject* found = nullptr;
    for (const auto& entry : objects_) {
        if (entry.object->metaObject()->inherits(metaObject)) {
            if (found) {
                qCWarning(lcContainer).noquote()
                    << ambiguityText(QLatin1String(metaObject->className()));
                return nullptr;
            }
            found = entry.object.get();
        }
    }
    return found;
}

// Accepts the full or the unqualified class name, of the object's own class or a base class:
// nimbi::analytics::AnalyticsTracker is also found as AnalyticsTracker. A name matching several
// objects, as QObject does once there are two, gives null with a warning.
QObject* Container::getObjectByClassName(const QString& className) const {
    const auto matches = [&className](const QMetaObject* meta) {
        for (; meta; meta = meta->superClass()) {
            const QString name = QLatin1String(meta->className());
            if (name == className) return true;
            const qsizetype colons = name.lastIndexOf(QLatin1String("::"));
            if (colons >= 0 && QStringView(name).mid(colons + 2) == className) return true;
        }
        return false;
    };
    QObject* found = nullptr;
    for (const auto& entry : objects_) {
        if (!matches(entry.object->metaObject())) continue;
        if (found) {
            qCWarning(lcContainer).noquote() << ambiguityText(className);
            return nullptr;
        }
        found = entry.object.get();
    }
    return found;
}

// Fills object properties of a target by their declared type. With no names given, they come from
// the class info "inject", a comma-separated list: "session, router" yields session and router.
// With no names there either, nothing is filled and the result is true.
bool Container::configure(QObject* target, const QStringList& properties) {
    if (!target) return false;
    const QMetaObject* meta = target->metaObject();
    QStringList names = properties;
    if (names.isEmpty()) {
        const int info = meta->indexOfClassInfo("inject");
        if (info >= 0) {
            for (const QString& name :
                 QString::fromLatin1(meta->classInfo(info).value()).split(QLatin1Char(',')))
                if (!name.trimmed().isEmpty()) names.append(name.trimmed());
        }
    }
    bool complete = true;
    for (const QString& name : std::as_const(names)) {
        const int index = meta->indexOfProperty(name.toLatin1().constData());
        const QMetaProperty property = index >= 0 ? meta->property(index) : QMetaProperty();
        const QMetaObject* wanted = property.isValid() ? property.metaType().metaObject() : nullptr;
        // An unknown name leaves an invalid property, which is not writable, so it ends in the
        // same warning as a read-only property or one that is not a QObject pointer. The remaining
        // names are still tried.
        QObject* object = property.isWritable() &&
                                  property.metaType().flags().testFlag(QMetaType::PointerToQObject)
                              ? getObjectByMetaObject(wanted)
                              : nullptr;
        if (!object || !property.write(target, QVariant::fromValue(object))) {
            qCWarning(lcContainer).noquote() << "Could not fill" << meta->className() << "property"
                                             << name << "with a shared object of its type";
            complete = false;
        }
    }
    // Called even when a property could not be filled, so the target's method must expect null
    // members. The direct connection makes it run before configure() returns.
    if (meta->indexOfMethod("injectionComplete()") >= 0)
        QMetaObject::invokeMethod(target, "injectionComplete", Qt::DirectConnection);
    return complete;
}

void Container::exposeToQml() {
    // One flag for the whole process, never reset: after the first container has been exposed, no
    // other can be, even once that one is gone.
    static bool registered = false;
    if (registered) {
        qCWarning(lcContainer) << "A container is exposed to QML already";
        return;
    }
    registered = true;
    // The access object is a child of this container and is destroyed with it. It is set before
    // the types are registered, so it is there when QML first asks for the singleton.
    ContainerAccess::expose(new ContainerAccess(this));
    qml_register_types_Nimbi_Container();
}

// --- messages

DispatchFunction Container::dispatchFunction() {
    // Copies of this function are kept by objects and may outlive the container, so it captures a
    // QPointer instead of a plain this.
    return [container = QPointer<Container>(this)](const MessagePtr& message) {
        if (!container) {
            qCWarning(lcContainer).noquote()
                << "Message" << (message ? message->type() : QString())
                << "dispatched after the container was gone; nobody hears it";
            return;
        }
        container->dispatch(message);
    };
}

void Container::addHandler(HandlerTable& table, QObject* owner, const QStringList& selectors,
                           Call call) {
    // One Handler is shared by all the selectors. hasOwner records whether there was an owner at
    // all, because a null owner alone could mean either "never had one" or "destroyed since". A
    // selector listed twice gets the handler twice.
    auto handler = std::make_shared<Handler>(Handler{owner, owner != nullptr, std::move(call)});
    for (const QString& selector : selectors) table[selector].append(handler);
}

// Returns how many handlers took the message. One whose call returns false is not counted, while
// one that throws is, since it did start on the message.
int Container::deliver(HandlerTable& table, const char* kind, const MessagePtr& message,
                       const QVariant& value) {
    const QString selector = message->type();
    auto it = table.find(selector);
    if (it == table.end()) return 0;
    // Handlers whose owner is gone leave the table; the others run from a copy, so that a
    // handler may bind new handlers (heard from the next message on).
    it->removeIf([](const std::shared_ptr<Handler>& h) { return h->hasOwner && !h->owner; });
    const QList<std::shared_ptr<Handler>> handlers = *it;
    int called = 0;
    for (const auto& handler : handlers) {
        // Checked again because an earlier handler of this same round may have destroyed the owner
        // of a later one.
        if (handler->hasOwner && !handler->owner) continue;
        try {
            if (handler->call(message, value)) ++called;
        } catch (const std::exception& e) {
            ++called;
            qCWarning(lcContainer).noquote()
                << "A" << kind << "handler of" << selector << "threw:" << e.what();
        } catch (...) {
            ++called;
            qCWarning(lcContainer).noquote()
                << "A" << kind << "handler of" << selector << "threw an unknown error";
        }
    }
    return called;
}

// Message handlers all run before any command starts. Of the commands mapped to the type, the
// first whose accepts() agrees wins, so the order of mapping decides between overlapping ones.
void Container::dispatch(const MessagePtr& message) {
    if (!message) return;
    deliver(messageHandlers_, "message", message, QVariant());
    const auto it = commands_.constFind(message->type());
    if (it == commands_.constEnd()) return;
    for (const CommandMapping& mapping : *it) {
        if (!mapping.accepts(*message)) continue;
        runCommand(mapping, message);
        return;  // one command per message
    }
}

// Covers failures while the command is being run. An exception becomes an error value, which goes
// to the message itself if it is an IResponder and then to the error handlers of its type.
void Container::runCommand(const CommandMapping& mapping, const MessagePtr& message) {
    QVariant error;
    try {
        mapping.run(*this, message);
        // CommandFault derives from std::runtime_error, so its catch has to stay ahead of
        // std::exception; otherwise its own fault value would be replaced by an ExecutionError.
        return;
    } catch (const CommandFault& fault) {
        qCWarning(lcContainer).noquote()
            << "The command of" << message->type() << "refused its message:" << fault.what();
        error = fault.fault();
    } catch (const std::exception& e) {
        qCWarning(lcContainer).noquote()
            << "The command of" << message->type() << "could not start:" << e.what();
        error = QVariant::fromValue(ExecutionError{QString::fromUtf8(e.what())});
    } catch (...) {
        qCWarning(lcContainer).noquote()
            << "The command of" << message->type() << "could not start: unknown error";
        error = QVariant::fromValue(ExecutionError{QStringLiteral("unknown error")});
    }
    // A message that answers its own call hears of the failure first, as it would of a
    // remote fault, so that it is not left waiting for an answer that never comes.
    if (auto* responder = dynamic_cast<remoting::IResponder*>(message.data())) {
        // Whatever the message throws on its fault step is only logged, so the error handlers
        // below are still told.
        try {
            responder->fault(error);
        } catch (const std::exception& e) {
            qCWarning(lcContainer).noquote()
                << "The message" << message->type() << "failed on its fault step:" << e.what();
        } catch (...) {
            qCWarning(lcContainer).noquote()
                << "The message" << message->type() << "failed on its fault step";
        }
    }
    deliver(errorHandlers_, "error", message, error);
}

// --- published values

void Container::publish(const QString& id, const QVariant& value) {
    // Stopping at an equal value ends the echo between objects that both publish and subscribe to
    // one id: a change to 5 sets the other's property to 5, whose change signal publishes 5 again
    // and returns here.
    if (store_.contains(id) && store_.value(id) == value) return;
    // Stored before anyone is told, so a nested publish of the same value stops above. A
    // subscriber added during the round receives this value from subscribe() and is not in the
    // copy below, so it hears it once.
    store_.setValue(id, value);
    auto it = subscribers_.find(id);
    if (it == subscribers_.end()) return;
    it->removeIf([](const std::shared_ptr<Subscriber>& s) { return s->hasOwner && !s->owner; });
    const QList<std::shared_ptr<Subscriber>> subscribers = *it;
    for (const auto& subscriber : subscribers) {
        try {
            subscriber->call(value);
        } catch (const std::exception& e) {
            qCWarning(lcContainer).noquote() << "A subscriber of" << id << "threw:" << e.what();
        } catch (...) {
            qCWarning(lcContainer).noquote() << "A subscriber of" << id << "threw an unknown error";
        }
    }
}

// Joins the list first and then receives the stored value, if any, before returning, so the
// callback must be ready to run at once. Without an owner the subscription lasts until clear().
void Container::subscribe(const QString& id, QObject* owner,
                          std::function<void(const QVariant&)> subscriber) {
    auto entry =
        std::make_shared<Subscriber>(Subscriber{owner, owner != nullptr, std::move(subscriber)});
    subscribers_[id].append(entry);
    if (!store_.contains(id)) return;
    try {
        entry->call(store_.value(id));
    } catch (const std::exception& e) {
        qCWarning(lcContainer).noquote() << "A subscriber of" << id << "threw:" << e.what();
    } catch (...) {
        qCWarning(lcContainer).noquote() << "A subscriber of" << id << "threw an unknown error";
    }
}

// --- QML access

ContainerAccess::ContainerAccess(Container* container)
    : QObject(container), container_(container) {}

namespace {
// A QPointer, so the access reads as null after its container has destroyed it.
QPointer<ContainerAccess>& exposedAccess() {
    static QPointer<ContainerAccess> access;
    return access;
}
}  // namespace

void ContainerAccess::expose(ContainerAccess* access) {
    exposedAccess() = access;
}

// Gives QML the existing access object instead of a new one, or null when none is exposed. C++
// ownership keeps the engine from deleting an object that belongs to the container.
ContainerAccess* ContainerAccess::create(QQmlEngine*, QJSEngine*) {
    ContainerAccess* access = exposedAccess();
    if (access) QQmlEngine::setObjectOwnership(access, QQmlEngine::CppOwnership);
    return access;
}

QObject* ContainerAccess::keep(QObject* object) const {
    // The container owns its objects: QML must never collect them.
    if (object) QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    return object;
}

// Takes a class name, unlike Container::getObject(), which takes an id; getObjectById() is the
// counterpart of that one.
QObject* ContainerAccess::getObject(const QString& className) const {
    return container_ ? keep(container_->getObjectByClassName(className)) : nullptr;
}

QObject* ContainerAccess::getObjectById(const QString& id) const {
    return container_ ? keep(container_->getObject(id)) : nullptr;
}

// Also false when the container is gone, so QML cannot tell that apart from a property left
// unfilled.
bool ContainerAccess::configure(QObject* target, const QStringList& properties) const {
    return container_ && container_->configure(target, properties);
}

}  // namespace nimbi::container
