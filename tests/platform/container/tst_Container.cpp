/*
 * Tests the object container by building a small application from fakes: shared objects, a
 * command, messages and remote calls that the test completes by hand. TestConfig wires them
 * together. A dispatched message goes to message handlers by selector and class; if its selector
 * is mapped, a FakeCommand also runs and obtains a FakeCall from the shared Delegate. Answering or
 * failing that call passes through its responders to the result or error handlers, which write to
 * string logs that the tests compare. Published values persist in a file under a temporary
 * directory that init() renews, so tests do not see each other's values.
 */
#include "platform/container/Configuration.h"
#include "platform/container/Container.h"

#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace nimbi;
using container::Configuration;
using container::Container;
using container::ContainerError;
using container::MessagePtr;

// --- messages: events whose type is their selector

class FakeMessage : public events::Event {
public:
    explicit FakeMessage(const QString& selector, QVariant context = {})
        : events::Event(selector), context(std::move(context)) {}
    // Tells FakeCommand::execute() which way to fail; left empty, the command starts a normal
    // call.
    QVariant context;
};
// A message that answers its own call, as the app's requests do.
class RespondingMessage : public FakeMessage, public remoting::IResponder {
public:
    using FakeMessage::FakeMessage;
    void result(const QVariant&) override { heard << "result"; }
    // Records the type of the fault, not its content.
    void fault(const QVariant& f) override {
        heard << QStringLiteral("fault:%1").arg(f.typeName());
    }
    QStringList heard;
};
// Can share a selector with FakeMessage, so tests can tell matching by class from matching by
// selector.
class DerivedMessage : public FakeMessage {
public:
    using FakeMessage::FakeMessage;
};
// Not a FakeMessage: a handler or command that takes FakeMessage must be passed over even when the
// selector matches.
class OtherMessage : public events::Event {
public:
    using events::Event::Event;
};

// --- answers

class FakeRecord : public QObject {
    Q_OBJECT
};
// Must be accepted wherever a handler asks for a FakeRecord.
class DerivedRecord : public FakeRecord {
    Q_OBJECT
};
// Has just QObject in common with FakeRecord, so a handler of FakeRecord must not receive it.
class UnrelatedRecord : public QObject {
    Q_OBJECT
};

// Stands for a typed remote fault. Its type name also appears in the logs, as in
// "error:FakeFault".
struct FakeFault {
    QString code;
    friend bool operator==(const FakeFault&, const FakeFault&) = default;
};
Q_DECLARE_METATYPE(FakeFault)

// --- a pending call of our own: responders in order, completed by the test

class FakeCall {
public:
    void addResponder(QSharedPointer<remoting::IResponder> responder) {
        responders.append(std::move(responder));
    }
    // Completes the call with a result. The list is moved out before the loop, so a responder that
    // adds another one while being called does not disturb the iteration, and a second answer
    // reaches nobody already told. The local copy also keeps the responders alive until each has
    // been called.
    void answer(const QVariant& value) {
        const auto all = std::exchange(responders, {});
        for (const auto& r : all) r->result(value);
    }
    // Same sequence as answer(), but reports a fault.
    void fail(const QVariant& fault) {
        const auto all = std::exchange(responders, {});
        for (const auto& r : all) r->fault(fault);
    }
    QList<QSharedPointer<remoting::IResponder>> responders;
};
using FakeCallPtr = QSharedPointer<FakeCall>;

// Records the order in which the responders of one call hear its completion.
class OrderResponder : public remoting::IResponder {
public:
    OrderResponder(QStringList* log, QString name) : log_(log), name_(std::move(name)) {}
    void result(const QVariant&) override { log_->append(name_); }
    void fault(const QVariant&) override { log_->append(name_); }

private:
    // Not owned: the list belongs to the test and must outlive the call.
    QStringList* log_;
    QString name_;
};

// --- shared objects

class IGreeter {
public:
    // Has no QObject base and no meta-object, so finding an implementation requires a C++ cast
    // from the shared object.
    virtual ~IGreeter() = default;
    virtual QString greet() const = 0;
};

class Delegate : public QObject, public IGreeter {
    Q_OBJECT
public:
    QString greet() const override { return QStringLiteral("hello"); }
    // Started calls wait here until a test takes one out and completes it. Their number also shows
    // how many commands ran.
    QList<FakeCallPtr> calls;
    QStringList* order = nullptr;
    // Adds its own responder before returning the call, so the delegate hears the completion
    // before the command or the container can add theirs.
    FakeCallPtr start() {
        auto call = FakeCallPtr::create();
        if (order) call->addResponder(QSharedPointer<OrderResponder>::create(order, "delegate"));
        calls.append(call);
        return call;
    }
};

class Session : public QObject {
    Q_OBJECT
};

// The main receiver of the tests. Its fields and setter cover the different ways of injecting, its
// handlers cover the accepted parameter forms, and each handler logs a distinct prefix so that one
// string list shows who was called and in what order.
class Model : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY kindChanged)
public:
    Session* session = nullptr;
    QPointer<Delegate> delegate;
    container::DispatchFunction dispatch;
    IGreeter* greeter = nullptr;
    QStringList log;
    // Counts calls instead of setting a flag, so a repeated call would be noticed.
    int readyCalls = 0;

    void setGreeter(IGreeter* g) { greeter = g; }
    void ready() { ++readyCalls; }

    QString kind() const { return kind_; }
    // Emits the signal on a real change only, so writing back the value it already has does not
    // announce it again.
    void setKind(const QString& kind) {
        if (kind == kind_) return;
        kind_ = kind;
        emit kindChanged();
    }

    void onBase(FakeMessage& m) { log << "base:" + m.type(); }
    void onDerived(DerivedMessage* m) { log << "derived:" + m->type(); }
    // A null answer arrives as a null pointer and is logged as "null"; otherwise the run-time
    // class is logged, so a derived record shows its own name.
    void onRecord(FakeRecord* r, FakeMessage& m) {
        log << QStringLiteral("record:%1:%2")
                   .arg(r ? r->metaObject()->className() : "null", m.type());
    }
    void onCount(int count, FakeMessage&) { log << QStringLiteral("count:%1").arg(count); }
    void onText(const QString& text, FakeMessage&) { log << "text:" + text; }
    // Takes an answer of any type. An invalid QVariant has no type name and is logged as "any:".
    void onAny(const QVariant& v, events::Event&) {
        log << QStringLiteral("any:%1").arg(v.typeName());
    }
    // Bound to "find" but asks for an OtherMessage, so a FakeMessage with that selector must not
    // reach it.
    void onOther(const QVariant&, OtherMessage&) { log << "other"; }
    void onFault(const FakeFault& f, FakeMessage&) { log << "fault:" + f.code; }
    // Hears both kinds of failure: for an error raised while starting the command it logs the
    // message, and for any other fault the type name.
    void onError(const QVariant& e, FakeMessage&) {
        if (e.canConvert<container::ExecutionError>())
            log << "error:" + e.value<container::ExecutionError>().message;
        else
            log << QStringLiteral("error:%1").arg(e.typeName());
    }

signals:
    void kindChanged();

private:
    QString kind_;
};

// A second object listening to "find" and to the published kind. Its kind property has no change
// signal, since it receives the value and does not publish it.
class Follower : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString kind MEMBER kind)
public:
    QString kind;
    QStringList log;
    void onRecord(FakeRecord* r, FakeMessage&) { log << (r ? "record" : "null"); }
};

// --- commands

int liveCommands = 0;

// Created by the container for each message, out of the tests' reach, so what the tests need to
// see or set is static. Copying is disabled, so constructor and destructor calls keep liveCommands
// equal to the number of existing commands.
class FakeCommand {
public:
    FakeCommand() { ++liveCommands; }
    ~FakeCommand() { --liveCommands; }
    FakeCommand(const FakeCommand&) = delete;

    // Filled by injection; execute() uses it without a check, so injection has to come first.
    Delegate* delegate = nullptr;
    static inline QStringList errors;
    static inline QStringList* order = nullptr;

    // The context picks the outcome: "throw" raises an ordinary exception, "refuse" raises a fault
    // of the command's own, "nothing" returns a null call, and anything else starts a call on the
    // delegate.
    FakeCallPtr execute(const QSharedPointer<FakeMessage>& message) {
        if (message->context == "throw") throw std::runtime_error("bad arguments");
        if (message->context == "refuse")
            throw container::CommandFault("out of range", QVariant::fromValue(FakeFault{"range"}));
        if (message->context == "nothing") return {};
        FakeCallPtr call = delegate->start();
        // Added after the delegate's responder and before the container can see the call, which
        // fixes its place as second.
        if (order) call->addResponder(QSharedPointer<OrderResponder>::create(order, "message"));
        return call;
    }
    // Collects the fault types passed to the command itself; a failure inside execute() must not
    // end up here.
    void error(const QVariant& fault) { errors << fault.typeName(); }
};

// The wiring shared by most tests. Handlers are bound in a deliberate order, because the expected
// logs list them in that order: onBase before onDerived, onRecord before onAny, onFault before
// onError.
class TestConfig : public Configuration {
public:
    explicit TestConfig(bool broken = false) {
        // Gives a type and an id but no instance, unlike the objects below, which are created here
        // and handed over.
        definition<Delegate>("delegate");
        object(new Session);
        auto model = object(new Model, "model");
        // The session is found by its type, the delegate by id, and the greeter through a setter
        // by interface type.
        model.inject(&Model::session)
            .inject("delegate", &Model::delegate)
            .inject(&Model::setGreeter)
            .dispatch(&Model::dispatch)
            .onMessage({"ping", "derived"}, &Model::onBase)
            .onMessage({"derived"}, &Model::onDerived)
            .onResult({"find"}, &Model::onRecord)
            .onResult({"count"}, &Model::onCount)
            .onResult({"text"}, &Model::onText)
            .onResult({"find", "count", "text"}, &Model::onAny)
            .onResult({"find"}, &Model::onOther)
            .onError({"find", "count"}, &Model::onFault)
            .onError({"find", "count"}, &Model::onError)
            .publishes("kind", "kind")
            .ready(&Model::ready);
        object(new Follower, "follower")
            .onResult({"find"}, &Follower::onRecord)
            .subscribes("kind", "kind");
        // No object has the id "nowhere", so this injection cannot be resolved and the build must
        // fail although the other objects are valid.
        if (broken) object(new Model).inject("nowhere", &Model::delegate);
        // Maps three selectors to one command class. "ping" and "derived" are left out, so those
        // messages reach handlers without starting a command.
        command<FakeMessage, FakeCommand>({"find", "count", "text"})
            .inject("delegate", &FakeCommand::delegate);
    }
};

class tst_Container : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    // The "store" directory does not exist in a fresh temporary directory, so the container has to
    // create it when it saves.
    QString storePath() const { return dir->filePath("store/container.ini"); }
    // Builds a container on the current store file. The path is set before build(), because stored
    // values are already in the shared objects when this returns. The configuration is a local
    // variable, so the container must work after it is destroyed.
    std::unique_ptr<Container> makeContainer() {
        auto c = std::make_unique<Container>();
        c->setStoreFile(storePath());
        TestConfig config;
        c->build(config);
        return c;
    }
    // Sends one message under `selector` and answers its call with `answer`.
    static void request(Container& c, const QString& selector, const QVariant& answer) {
        auto* delegate = c.getObject<Delegate>("delegate");
        c.dispatch(MessagePtr(new FakeMessage(selector)));
        // A failed QVERIFY in a helper returns from the helper alone; here it keeps takeLast()
        // from running on an empty list, and the test's own comparison then fails.
        QVERIFY(!delegate->calls.isEmpty());
        delegate->calls.takeLast()->answer(answer);
    }

private slots:
    // Runs before each test and each data row. Replacing the directory deletes the previous one
    // with its store file, and the static command state is reset because it would otherwise carry
    // over.
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        FakeCommand::errors.clear();
        FakeCommand::order = nullptr;
        liveCommands = 0;
    }

    void sharedObjectsAreFoundAndInjectedByTypeAndId() {
        auto c = makeContainer();
        auto* model = c->getObject<Model>("model");
        QVERIFY(model);
        QCOMPARE(c->get<Model>(), model);
        // No id was given to the session, so type is the way to reach it.
        QCOMPARE(c->get<Session>(), model->session);
        QCOMPARE(model->delegate.data(), c->getObject<Delegate>("delegate"));
        // An interface type finds the object that implements it.
        QCOMPARE(model->greeter, static_cast<IGreeter*>(c->getObject<Delegate>("delegate")));
        QCOMPARE(c->get<IGreeter>()->greet(), QStringLiteral("hello"));
        QCOMPARE(c->getObjectByClassName("Follower"), c->getObject("follower"));
        // An unknown id gives null, whereas an ambiguous type further down throws.
        QCOMPARE(c->getObject("nothing"), nullptr);
        QCOMPARE(model->readyCalls, 1);
        QVERIFY(model->dispatch);
        // Several objects of one type: by type is ambiguous.
        QVERIFY_THROWS_EXCEPTION(ContainerError, c->get<QObject>());
    }

    void aBuildErrorLeavesNothingBehind() {
        Container c;
        c.setStoreFile(storePath());
        // The flag adds an object whose injection names a missing id.
        TestConfig config(true);
        QVERIFY_THROWS_EXCEPTION(ContainerError, c.build(config));
        QVERIFY(!c.isBuilt());
        QVERIFY(c.objects().isEmpty());
        QCOMPARE(c.getObject("model"), nullptr);

        // Two objects under one id are refused too. The same container is used again, which also
        // shows that a failed build leaves it ready for another attempt.
        struct Twice : Configuration {
            Twice() {
                object(new Session, "same");
                object(new Session, "same");
            }
        } twice;
        QVERIFY_THROWS_EXCEPTION(ContainerError, c.build(twice));
        QVERIFY(c.objects().isEmpty());
    }

    void messagesReachHandlersOfTheirClassAndBaseClasses() {
        auto c = makeContainer();
        auto* model = c->getObject<Model>("model");
        // This one message is a FakeMessage as well, so it produces the first two log entries. The
        // next two produce one entry each, and the last produces none.
        model->dispatch(MessagePtr(new DerivedMessage("derived")));
        model->dispatch(MessagePtr(new FakeMessage("ping")));
        model->dispatch(MessagePtr(new FakeMessage("derived")));  // not a DerivedMessage
        model->dispatch(MessagePtr(new OtherMessage("ping")));    // not a FakeMessage
        QCOMPARE(model->log,
                 (QStringList{"base:derived", "derived:derived", "base:ping", "base:derived"}));
    }

    void aThrowingHandlerDoesNotStopTheOthers() {
        auto c = makeContainer();
        auto* model = c->getObject<Model>("model");
        QStringList seen;
        // Bound between the model's handler and the recording one, so the exception falls in the
        // middle of the sequence; the recording handler must still be called.
        c->bindMessageHandler(nullptr, {"ping"},
                              [](FakeMessage&) { throw std::runtime_error("x"); });
        c->bindMessageHandler(nullptr, {"ping"}, [&seen](FakeMessage& m) { seen << m.type(); });
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("message handler of ping threw"));
        model->dispatch(MessagePtr(new FakeMessage("ping")));
        QCOMPARE(seen, QStringList{"ping"});
        QCOMPARE(model->log, QStringList{"base:ping"});
    }

    void handlersLeaveWithTheirOwner() {
        auto c = makeContainer();
        int calls = 0;
        auto owner = std::make_unique<QObject>();
        // The owner limits the life of the binding: once it is destroyed the second message must
        // not reach the lambda, so the count stays at 1. The handler also shows that a message can
        // be taken by shared pointer.
        c->bindMessageHandler(owner.get(), {"ping"},
                              [&calls](const QSharedPointer<FakeMessage>&) { ++calls; });
        c->dispatch(MessagePtr(new FakeMessage("ping")));
        owner.reset();
        c->dispatch(MessagePtr(new FakeMessage("ping")));
        QCOMPARE(calls, 1);
    }

    void eachMessageRunsANewCommandWithItsDelegate() {
        auto c = makeContainer();
        auto* delegate = c->getObject<Delegate>("delegate");
        c->dispatch(MessagePtr(new FakeMessage("find")));
        c->dispatch(MessagePtr(new FakeMessage("find")));
        QCOMPARE(delegate->calls.size(), 2);
        // A command must stay alive while its call is open, because the fault or result comes
        // later. Two open calls mean two commands.
        QCOMPARE(liveCommands, 2);
        QCOMPARE(c->pendingCommandCount(), 2);
        // Unmapped selector, or a message of a class the mapping does not take: no command.
        c->dispatch(MessagePtr(new FakeMessage("ping")));
        c->dispatch(MessagePtr(new OtherMessage("find")));
        QCOMPARE(delegate->calls.size(), 2);

        // Completing one call releases its own command and leaves the other: the count goes from 2
        // to 1 here, and to 0 after the failure below.
        delegate->calls.takeFirst()->answer(QVariant());
        QCOMPARE(liveCommands, 1);
        QCOMPARE(c->pendingCommandCount(), 1);
        delegate->calls.takeFirst()->fail(QVariant::fromValue(FakeFault{"x"}));
        QCOMPARE(liveCommands, 0);
        QCOMPARE(c->pendingCommandCount(), 0);
        // The first call was answered and the second failed, so error() ran once.
        QCOMPARE(FakeCommand::errors, QStringList{"FakeFault"});
    }

    void theContainerIsTheLastResponder() {
        auto c = makeContainer();
        QStringList order;
        c->getObject<Delegate>("delegate")->order = &order;
        // Points at a local list; init() clears the pointer before the next test, when the list no
        // longer exists.
        FakeCommand::order = &order;
        c->bindResultHandler(nullptr, {"find"},
                             [&order](const QVariant&, FakeMessage&) { order << "handlers"; });
        request(*c, "find", QVariant());
        // The container adds its responder after execute() has returned the call, so delegate and
        // command have already processed an answer when the handlers see it.
        QCOMPARE(order, (QStringList{"delegate", "message", "handlers"}));
    }

    // Each row gives an answer and the log expected from the model. onAny must hear each answer,
    // while typed handlers are passed over when the value does not fit. No row expects "other",
    // although that handler is bound to "find".
    void resultHandlersTakeOnlyAnswersOfTheirType_data() {
        QTest::addColumn<QString>("selector");
        QTest::addColumn<QVariant>("answer");
        QTest::addColumn<QStringList>("expected");
        // The records are held as pointers to QObject, so the type in the QVariant is the same for
        // all three and a match has to look at the object's run-time class.
        auto record = QSharedPointer<QObject>(new FakeRecord);
        auto derived = QSharedPointer<QObject>(new DerivedRecord);
        auto unrelated = QSharedPointer<QObject>(new UnrelatedRecord);
        QTest::newRow("null to every handler")
            << "find" << QVariant() << QStringList{"record:null:find", "any:"};
        QTest::newRow("record") << "find" << QVariant::fromValue(record)
                                << QStringList{"record:FakeRecord:find",
                                               "any:QSharedPointer<QObject>"};
        QTest::newRow("derived record")
            << "find" << QVariant::fromValue(derived)
            << QStringList{"record:DerivedRecord:find", "any:QSharedPointer<QObject>"};
        QTest::newRow("unregistered record skips typed handlers")
            << "find" << QVariant::fromValue(unrelated)
            << QStringList{"any:QSharedPointer<QObject>"};
        // The raw pointer remains valid after this function returns, because the "record" row
        // holds a shared pointer to the same object.
        QTest::newRow("plain object pointer")
            << "find" << QVariant::fromValue<QObject*>(record.data())
            << QStringList{"record:FakeRecord:find", "any:QObject*"};
        QTest::newRow("int count") << "count" << QVariant(7) << QStringList{"count:7", "any:int"};
        // A double is accepted for an int parameter if nothing is lost: 12.0 becomes 12, while 1.5
        // in the next row is refused rather than rounded.
        QTest::newRow("integral double count")
            << "count" << QVariant(12.0) << QStringList{"count:12", "any:double"};
        QTest::newRow("fractional count skipped")
            << "count" << QVariant(1.5) << QStringList{"any:double"};
        // 4294967296 is 2^32, above the int limit of 2147483647, so it is passed over instead of
        // being cut to fit.
        QTest::newRow("count out of range skipped")
            << "count" << QVariant(4294967296.0) << QStringList{"any:double"};
        QTest::newRow("text") << "text" << QVariant(QStringLiteral("ok"))
                              << QStringList{"text:ok", "any:QString"};
        // QVariant could convert 3 to the text "3"; the handler must not be given such a
        // conversion.
        QTest::newRow("number is not text") << "text" << QVariant(3) << QStringList{"any:int"};
    }
    void resultHandlersTakeOnlyAnswersOfTheirType() {
        QFETCH(QString, selector);
        QFETCH(QVariant, answer);
        QFETCH(QStringList, expected);
        auto c = makeContainer();
        auto* model = c->getObject<Model>("model");
        request(*c, selector, answer);
        QCOMPARE(model->log, expected);
    }

    void twoObjectsOnOneSelectorBothHearOneAnswer() {
        auto c = makeContainer();
        request(*c, "find", QVariant::fromValue(QSharedPointer<QObject>(new FakeRecord)));
        QCOMPARE(c->getObject<Follower>("follower")->log, QStringList{"record"});
        // Looks at the first entry alone, since onAny adds a second one to the model's log.
        QCOMPARE(c->getObject<Model>("model")->log.first(),
                 QStringLiteral("record:FakeRecord:find"));
    }

    void faultsReachErrorHandlersOfTheirType() {
        auto c = makeContainer();
        auto* model = c->getObject<Model>("model");
        auto* delegate = c->getObject<Delegate>("delegate");
        c->dispatch(MessagePtr(new FakeMessage("find")));
        delegate->calls.takeLast()->fail(QVariant::fromValue(FakeFault{"Server.Processing"}));
        // The typed handler and the general one both hear the fault, in the order they were bound.
        QCOMPARE(model->log, (QStringList{"fault:Server.Processing", "error:FakeFault"}));
        QCOMPARE(c->getObject<Follower>("follower")->log, QStringList{});  // no result
    }

    // Each context makes execute() fail in a different way before a call exists, so there is no
    // remote answer and the container must report the failure itself.
    void aCommandThatCannotStartReportsToErrorHandlers_data() {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QStringList>("expected");
        // A thrown error is not a fault: handlers of faults only are skipped.
        QTest::newRow("execute throws") << "throw" << QStringList{"error:bad arguments"};
        QTest::newRow("no call started")
            << "nothing" << QStringList{"error:the command started no call"};
        // A command's own fault goes to the error handlers as it stands.
        QTest::newRow("command fault") << "refuse" << QStringList{"fault:range", "error:FakeFault"};
    }
    void aCommandThatCannotStartReportsToErrorHandlers() {
        QFETCH(QString, context);
        QFETCH(QStringList, expected);
        auto c = makeContainer();
        auto* model = c->getObject<Model>("model");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("The command of find"));
        // Created as a message that is also a responder, to show that the sender learns of the
        // failure even without a call to complete.
        auto message = QSharedPointer<RespondingMessage>::create("find", context);
        c->dispatch(message);
        QCOMPARE(model->log, expected);
        // Told exactly once. The type of the fault depends on the row, so the next line checks
        // just the prefix.
        QCOMPARE(message->heard.size(), 1);
        QVERIFY(message->heard.first().startsWith("fault:"));
        QCOMPARE(FakeCommand::errors, QStringList{});  // error() is for remote faults
        // The failed command is destroyed at once rather than kept waiting for an answer.
        QCOMPARE(liveCommands, 0);
        QCOMPARE(c->pendingCommandCount(), 0);
    }

    void anAnswerAfterTheContainerIsGoneIsDropped() {
        auto c = makeContainer();
        auto* delegate = c->getObject<Delegate>("delegate");
        c->dispatch(MessagePtr(new FakeMessage("find")));
        // This pointer keeps the call alive after the container is destroyed, as a request still
        // under way would be.
        FakeCallPtr call = delegate->calls.takeLast();
        // A copy of the function that objects receive by injection; it can outlive the container
        // and must then warn rather than use it.
        container::DispatchFunction dispatch = c->dispatchFunction();
        c.reset();
        call->answer(QVariant());
        // Neither the late answer nor the destroyed container may leave a command behind.
        QCOMPARE(liveCommands, 0);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("after the container was gone"));
        dispatch(MessagePtr(new FakeMessage("ping")));
    }

    void thePublishedValueComesBackAtTheNextStart() {
        {
            // The inner block destroys the first container before the second is built, so the
            // value can reach the second one through the store file alone.
            auto c = makeContainer();
            auto* model = c->getObject<Model>("model");
            QVERIFY(!c->hasPublishedValue("kind"));
            // The change signal publishes the value, and the follower receives it within the same
            // call.
            model->setKind("ENL");
            QCOMPARE(c->publishedValue("kind"), QVariant("ENL"));
            QCOMPARE(c->getObject<Follower>("follower")->kind, QStringLiteral("ENL"));
        }
        QVERIFY(QFile::exists(storePath()));
        auto c = makeContainer();
        // These are new objects, so their value comes from the store and not from memory.
        QCOMPARE(c->getObject<Model>("model")->kind(), QStringLiteral("ENL"));
        QCOMPARE(c->getObject<Follower>("follower")->kind, QStringLiteral("ENL"));
        QStringList heard;
        // Subscribing delivers the current value at once: that is the first "ENL" in the list.
        // Publishing the same value adds nothing, and the changed value adds the second entry.
        c->subscribe("kind", nullptr, [&heard](const QVariant& v) { heard << v.toString(); });
        c->publish("kind", "ENL");  // the same value: nothing happens
        c->publish("kind", "");
        QCOMPARE(heard, (QStringList{"ENL", ""}));
    }

    void aBrokenStoreIsSetAsideAndTheStartGoesOn() {
        // No container has run yet to create the directory, and QFile does not create missing
        // directories.
        QDir().mkpath(QFileInfo(storePath()).absolutePath());
        QFile file(storePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // An unclosed section header, an unterminated quote and bytes that are not valid UTF-8.
        file.write("[published\nkind=\"unterminated\n\xff\xfe[[[");
        file.close();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not be read"));
        auto c = makeContainer();
        // The unreadable file is kept under another name, so its content is not lost when a new
        // store is written.
        QVERIFY(QFile::exists(storePath() + ".broken"));
        c->publish("kind", "EXP");
        QCOMPARE(c->publishedValue("kind"), QVariant("EXP"));
    }

    void screensAskForSharedObjectsByType() {
        auto c = makeContainer();
        // A screen declared in QML, with typed properties to fill.
        c->exposeToQml();
        QQmlEngine engine;
        // Gives QML the type name needed to declare a property of type Model, without letting QML
        // create one.
        qmlRegisterUncreatableType<Model>("Tests", 1, 0, "Model", "a shared object");
        QQmlComponent component(&engine);
        // In QML, getObject() takes a class name and getObjectById() an id, unlike the C++
        // getObject(), which takes an id. configure() fills the listed properties by name and then
        // calls injectionComplete() on the screen.
        component.setData(R"(
            import QtQml
            import Nimbi.Container 1.0
            import Tests 1.0
            QtObject {
                property QtObject byName: Container.getObject("Model")
                property QtObject byId: Container.getObjectById("follower")
                property Model model
                property int completed: 0
                function injectionComplete() { completed++ }
                Component.onCompleted: Container.configure(this, ["model"])
            })",
                          QUrl());
        // The screen is destroyed first, then the component and the engine, and the container
        // last, so QML objects do not outlive the shared objects they refer to.
        std::unique_ptr<QObject> screen(component.create());
        QVERIFY2(screen, qPrintable(component.errorString()));
        QCOMPARE(screen->property("byName").value<QObject*>(), c->getObject("model"));
        QCOMPARE(screen->property("byId").value<QObject*>(), c->getObject("follower"));
        QCOMPARE(screen->property("model").value<QObject*>(), c->getObject("model"));
        QCOMPARE(screen->property("completed").toInt(), 1);
        // The container keeps its objects: QML does not own them.
        QCOMPARE(QQmlEngine::objectOwnership(c->getObject("model")), QQmlEngine::CppOwnership);
    }
};

QTEST_MAIN(tst_Container)
#include "tst_Container.moc"
