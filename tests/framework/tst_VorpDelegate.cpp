/*
 * Drives a delegate that turns an operation name and its arguments into a pending remote call,
 * from the building of its channel out of a configuration to the completion of the call. A
 * delegate needs its remote object and its configuration first; it is then set up explicitly or by
 * its first call. Completions are mostly applied by hand to the pending call, so a socket matters
 * just where a call has to time out. One string list shared by the responders records the order in
 * which they are told, and the static notification tables are reset between tests.
 */
#include "framework/vorp/application/ServiceConfiguration.h"
#include "framework/vorp/delegate/TarvelDelegateToken.h"
#include "framework/vorp/delegate/VorpDelegate.h"
#include "platform/remoting/ChannelGroup.h"
#include "platform/remoting/HttpTransport.h"
#include "platform/remoting/Operation.h"
#include "platform/remoting/RemoteObject.h"

#include <QTcpServer>
#include <QtTest>

using namespace nimbi::framework;
using nimbi::remoting::Channel;
using nimbi::remoting::IResponder;
using nimbi::remoting::PendingCallPtr;
using nimbi::remoting::RemoteObject;

namespace {

// A service delegate as the app's five are: set up on demand through initialize.
class ServiceDelegate : public VorpDelegate {
public:
    using VorpDelegate::VorpDelegate;
    // Lets a test force the set-up before a call, or repeat it on a delegate that is already set
    // up.
    void initialize() { _initialize(); }
    nimbi::remoting::ChannelGroup* builtChannelGroup() const { return channelSet; }
};

// Several recorders write to one list, so their relative order can be compared as plain strings.
// The list is borrowed and has to outlive the pending calls that hold the recorder.
class Recorder : public IResponder {
public:
    Recorder(QStringList* log, QString name) : log(log), name(std::move(name)) {}
    QStringList* log;
    QString name;
    void result(const QVariant&) override { log->append(name + QStringLiteral(" result")); }
    void fault(const QVariant&) override { log->append(name + QStringLiteral(" fault")); }
};

// Stands for a message that joins a call started elsewhere, through setAsyncToken.
class LoggingMessage : public TarvelNotification {
public:
    explicit LoggingMessage(QStringList* log)
        : TarvelNotification(QStringLiteral("UserService_logoff"), QVariantList{}), log(log) {}
    QStringList* log;
    void result(const QVariant& data) override {
        // The base class handles the completion first, so the entry marks the end of that handling
        // and not its beginning.
        TarvelNotification::result(data);
        log->append(QStringLiteral("message result"));
    }
};

// A message whose start calls the remote operation, as the service commands do.
class CallingMessage : public TarvelNotification {
public:
    // The delegate is borrowed: it has to stay alive until the message has started, which for a
    // chained message is later than its send.
    CallingMessage(VorpDelegate* delegate)
        : TarvelNotification(QStringLiteral("UserService_logoff"), QVariantList{}),
          delegate(delegate) {}
    VorpDelegate* delegate;

protected:
    TarvelNotification& doSend() override {
        // Handing the pending call to the message makes the message a responder of it. Its
        // completion or its fault then ends the message and frees its place for the next one in
        // the chain.
        setAsyncToken(delegate->doRun(QStringLiteral("logoff"), {}));
        return *this;
    }
};

}  // namespace

// QtTest runs the slots on a single instance. The configuration is filled again before each of
// them, while the remote object is kept for the whole run with whatever channel group an earlier
// test left on it.
class TestVorpDelegate : public QObject {
    Q_OBJECT

    ServiceConfiguration config;
    RemoteObject remote{QStringLiteral("userService")};
    // Written by the responders; calls left pending by a test may still fail later.
    QStringList log;

    // Gives null while the object has no group, so a test can check that no set-up took place
    // without dereferencing a missing group.
    Channel* channelOf(const RemoteObject& object) {
        return object.channelGroup() ? object.channelGroup()->currentChannel() : nullptr;
    }

private slots:
    // Runs before each test and each data row. All the values are written again because tests
    // change the host, the context and the endpoint of the shared configuration.
    void init() {
        log.clear();
        config.setHostname(QStringLiteral("http://127.0.0.1:9"));
        config.setContext(QStringLiteral("velmar"));
        config.setEndpoint(QStringLiteral("messagebroker/amf"));
        config.setChannelId(QStringLiteral("my-amf"));
        config.setPollingEnabled(false);
    }
    void cleanup() {
        // The tables are static: a run restriction or a waiting message left by one test would
        // otherwise hold back messages of the same name in the next.
        TarvelNotification::resetTables();
        // Replaced channel sets go once control is back in the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The first three columns are written to the configuration, the last two are what the channel
    // built from it must show. The address is host, context and endpoint joined by single slashes.
    void channelFromConfiguration_data() {
        QTest::addColumn<QString>("hostname");
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<bool>("polling");
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("streaming");
        QTest::newRow("default endpoint: plain channel")
            << QStringLiteral("http://127.0.0.1:9") << QStringLiteral("messagebroker/amf") << false
            << QStringLiteral("http://127.0.0.1:9/velmar/messagebroker/amf") << false;
        // Here "amfstreaming" stands at index 14 of the endpoint and a streaming channel is
        // expected. The next row has it at index 0 and expects a plain one, so finding the text is
        // not enough.
        QTest::newRow("amfstreaming after other text: streaming")
            << QStringLiteral("https://portal.example")
            << QStringLiteral("messagebroker/amfstreaming") << true
            << QStringLiteral("https://portal.example/velmar/messagebroker/amfstreaming") << true;
        QTest::newRow("amfstreaming at the start: plain")
            << QStringLiteral("https://portal.example") << QStringLiteral("amfstreaming") << false
            << QStringLiteral("https://portal.example/velmar/amfstreaming") << false;
        // The joining slash is added without a look at the host, so a host that ends in a slash
        // gives two in a row.
        QTest::newRow("trailing slash of the host is kept")
            << QStringLiteral("https://portal.example/") << QStringLiteral("messagebroker/amf")
            << false << QStringLiteral("https://portal.example//velmar/messagebroker/amf") << false;
    }
    void channelFromConfiguration() {
        QFETCH(QString, hostname);
        QFETCH(QString, endpoint);
        QFETCH(bool, polling);
        QFETCH(QString, url);
        QFETCH(bool, streaming);
        config.setHostname(hostname);
        config.setEndpoint(endpoint);
        config.setPollingEnabled(polling);
        RemoteObject object(QStringLiteral("userService"));
        ServiceDelegate delegate;
        // Both pointers go in before the set-up, which reads the configuration and puts the new
        // channel group on the remote object.
        delegate.service = &object;
        delegate.setRemotingConfiguration(&config);
        QVERIFY(!delegate.isInitialized());
        delegate.initialize();
        QVERIFY(delegate.isInitialized());
        Channel* channel = channelOf(object);
        QVERIFY(channel);
        // The remote object holds the very group the delegate built, not a copy of it.
        QCOMPARE(object.channelGroup(), delegate.builtChannelGroup());
        QCOMPARE(channel->uri(), url);
        QCOMPARE(channel->id(), QStringLiteral("my-amf"));
        QCOMPARE(channel->isStreaming(), streaming);
        QCOMPARE(channel->pollingEnabled(), polling);
    }

    void delegatesShareTheConfigurationNotTheChannel() {
        // Declared before the delegates, hence destroyed after them: the delegates' pointers stay
        // valid to the end. No destination is given, as building a channel does not need one.
        RemoteObject objects[5];
        ServiceDelegate delegates[5];
        for (int i = 0; i < 5; ++i) {
            delegates[i].service = &objects[i];
            delegates[i].setRemotingConfiguration(&config);
            delegates[i].initialize();
        }
        // The first object is the reference: the others must have another group than it, with the
        // same address and channel id.
        for (int i = 1; i < 5; ++i) {
            QVERIFY(objects[i].channelGroup() != objects[0].channelGroup());
            QCOMPARE(channelOf(objects[i])->uri(), channelOf(objects[0])->uri());
            QCOMPARE(channelOf(objects[i])->id(), channelOf(objects[0])->id());
        }
    }

    void setUpOnceUntilInitializedAgain() {
        ServiceDelegate delegate;
        delegate.service = &remote;
        delegate.setRemotingConfiguration(&config);
        // No explicit set-up here: the first call does it before it sends.
        const PendingCallPtr first = delegate.doRun(QStringLiteral("logoff"), {});
        QVERIFY(first);
        const Channel* channel = channelOf(remote);
        // A change made after the set-up has no effect on the channel in use: the second call
        // keeps both the same channel and the old address.
        config.setContext(QStringLiteral("changed"));
        delegate.doRun(QStringLiteral("logoff"), {});
        QCOMPARE(channelOf(remote), channel);
        QCOMPARE(channel->uri(), QStringLiteral("http://127.0.0.1:9/velmar/messagebroker/amf"));
        // An explicit set-up builds a new group from the current values. The channel pointer taken
        // above belongs to the replaced group, so the channel is looked up again rather than read
        // through it.
        delegate.initialize();
        QCOMPARE(channelOf(remote)->uri(),
                 QStringLiteral("http://127.0.0.1:9/changed/messagebroker/amf"));
    }

    void doRunSendsTheOperation() {
        // The responder given to the constructor is attached to the calls the delegate starts,
        // which is why the count below is 1 before anybody else has joined.
        ServiceDelegate delegate(
            QSharedPointer<Recorder>::create(&log, QStringLiteral("delegate")));
        delegate.service = &remote;
        delegate.setRemotingConfiguration(&config);
        const QVariantList arguments{QStringLiteral("u"), QStringLiteral("p"), QStringLiteral("fr"),
                                     true};
        const PendingCallPtr pending = delegate.doRun(QStringLiteral("login"), arguments);
        QVERIFY(pending);
        // The message can be read as soon as the call exists, so no server has to answer.
        QCOMPARE(pending->message().operation, QStringLiteral("login"));
        QCOMPARE(pending->message().destination, QStringLiteral("userService"));
        QCOMPARE(pending->message().body, arguments);
        // The arguments are kept on the operation of the remote object as well as in the message
        // body.
        QCOMPARE(remote.operation(QStringLiteral("login"))->arguments(), arguments);
        QCOMPARE(pending->responderCount(), 1);  // the delegate's own responder
    }

    void runStartsATokenOfTheOperation() {
        ServiceDelegate delegate;
        delegate.service = &remote;
        delegate.setRemotingConfiguration(&config);
        const auto started = delegate.run(QStringLiteral("findAllByFilterDTO"), {42});
        // The run method hands back the general notification type. The cast checks the concrete
        // type and gives access to the pending call, while the shared pointer above keeps owning
        // the token.
        auto* token = dynamic_cast<TarvelDelegateToken*>(started.data());
        QVERIFY(token);
        QCOMPARE(token->name(), QStringLiteral("findAllByFilterDTO"));
        QCOMPARE(token->parameters().toList(), QVariantList{42});
        QCOMPARE(token->delegate, &delegate);
        QVERIFY(token->token());
        QCOMPARE(token->token()->responderCount(), 1);  // the token itself
        // Never queued nor stamped.
        QCOMPARE(token->startTime(), 0);
        QVERIFY(TarvelNotification::runningNotifications(token->name()).isEmpty());
        QVERIFY(TarvelNotification::chainedNotifications(token->name()).isEmpty());

        // A completion stamps the end time and keeps the event: elapsed equals the end time.
        token->result(QVariant::fromValue(nimbi::remoting::ResultEvent{}));
        // The start time is still 0, so the difference is the end time itself: an end at 5000
        // gives an elapsed time of 5000.
        QCOMPARE(token->elapsed(), token->endTime());
        QVERIFY(token->resultEvent());
    }

    void respondersHearTheCompletionInOrder() {
        ServiceDelegate delegate(
            QSharedPointer<Recorder>::create(&log, QStringLiteral("delegate")));
        delegate.service = &remote;
        delegate.setRemotingConfiguration(&config);
        // Two responders are on the call when this returns: the delegate's own first, then the
        // token.
        const auto started = delegate.run(QStringLiteral("logoff"), {});
        const PendingCallPtr pending = static_cast<TarvelDelegateToken*>(started.data())->token();
        started->resultTo([&](const QVariant&) { log << QStringLiteral("token result"); });
        // What the command and the container add afterwards.
        auto message = QSharedPointer<LoggingMessage>::create(&log);
        // The message becomes the third responder and the container's recorder the fourth.
        message->setAsyncToken(pending);
        pending->addResponder(QSharedPointer<Recorder>::create(&log, QStringLiteral("container")));
        // The responders are called before this returns, in the order they were added, so the log
        // can be compared at once with no event loop.
        pending->applyResult(QStringLiteral("done"), QVariant());
        QCOMPARE(log, (QStringList{"delegate result", "token result", "message result",
                                   "container result"}));
        // The token exposes the bare value given to the call, not the event around it.
        QCOMPARE(started->resultData(), QVariant(QStringLiteral("done")));
    }

    void aCallThatIsNeverAnsweredStillCompletes() {
        // A server that takes the request and never answers.
        QTcpServer silent;
        // Listening is enough: nothing in the test reads from a connection or replies to it. The
        // system picks a free port, which is read back for the host name.
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        auto& transport = nimbi::remoting::HttpTransport::instance();
        // The transport is shared by the whole process, so its deadline is kept here and put back
        // at the end. At 200 ms a call fails soon enough for the waits below.
        const auto timeout = transport.callDeadline();
        transport.setCallDeadline(std::chrono::milliseconds(200));
        config.setHostname(QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort()));
        RemoteObject object(QStringLiteral("userService"));
        ServiceDelegate delegate;
        delegate.service = &object;
        delegate.setRemotingConfiguration(&config);

        // With one place for this name, the second message has to wait until the first has
        // completed.
        TarvelNotification::addRunRestriction(QStringLiteral("UserService_logoff"), 1);
        auto first = QSharedPointer<CallingMessage>::create(&delegate);
        auto second = QSharedPointer<CallingMessage>::create(&delegate);
        QStringList faults;
        first->faultTo(
            [&](const nimbi::remoting::FaultEvent& event) { faults << event.fault.faultCode; });
        // Takes the single place and starts its call at once; the next send finds the place taken
        // and is chained.
        first->send();
        second->send();
        QCOMPARE(
            TarvelNotification::chainedNotifications(QStringLiteral("UserService_logoff")).size(),
            1);
        // The first call times out: it leaves its place and the waiting one starts.
        QTRY_COMPARE_WITH_TIMEOUT(faults.size(), 1, 5000);
        QVERIFY(!faults.first().isEmpty());
        // The deadline of the second call counts from its own start: with the first failing at
        // about 200 ms, the second runs until about 400 ms and is still listed here.
        QCOMPARE(TarvelNotification::runningNotifications(QStringLiteral("UserService_logoff")),
                 QList<TarvelNotificationPtr>{second});
        // The second call times out as well, which empties the table: a place is given back even
        // when no message is waiting for it.
        QTRY_VERIFY_WITH_TIMEOUT(
            TarvelNotification::runningNotifications(QStringLiteral("UserService_logoff"))
                .isEmpty(),
            5000);
        transport.setCallDeadline(timeout);
    }

    // A set-up that could not be done is tried again at the next call, once the
    // configuration and the remote object are there.
    void failedSetUpIsTriedAgain() {
        RemoteObject object(QStringLiteral("userService"));
        ServiceDelegate delegate;
        delegate.service = &object;
        // QtTest also fails the test when an announced message does not come, so this line checks
        // the warning as well as hiding it.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no service configuration"));
        delegate.doRun(QStringLiteral("logoff"), {});
        QVERIFY(!delegate.isInitialized());
        QVERIFY(!channelOf(object));
        delegate.setRemotingConfiguration(&config);
        // The same delegate is used again: the failed attempt left it not initialized, so this
        // call goes through the set-up once more.
        QVERIFY(delegate.doRun(QStringLiteral("logoff"), {}));
        QVERIFY(delegate.isInitialized());
        QVERIFY(channelOf(object));
    }

    // A call keeps its responders until it completes: a token it cannot keep
    // alive starts none, instead of leaving the call a pointer that may dangle.
    void unownedTokenStartsNoCall() {
        ServiceDelegate delegate;
        delegate.service = &remote;
        delegate.setRemotingConfiguration(&config);
        // Lives on the stack, so no shared pointer owns it and the call could not hold on to it.
        TarvelDelegateToken token(&delegate, QStringLiteral("logoff"), {});
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not owned by a shared pointer"));
        token.send();
        QVERIFY(!token.token());
    }

    // Writing the pending call asks the call whether the request already
    // answers it: a token started its call and is a responder already.
    void setAsyncTokenAddsTheRequestOnce() {
        ServiceDelegate delegate;
        delegate.service = &remote;
        delegate.setRemotingConfiguration(&config);
        // Starting the call already registers the token as its responder, so the count is 1 before
        // the pending call is written again.
        const auto started = delegate.run(QStringLiteral("logoff"), {});
        auto* token = static_cast<TarvelDelegateToken*>(started.data());
        const PendingCallPtr pending = token->token();
        QCOMPARE(pending->responderCount(), 1);
        token->setAsyncToken(pending);
        token->setAsyncToken(pending);
        QCOMPARE(pending->responderCount(), 1);
        int results = 0;
        started->resultTo([&](const QVariant&) { ++results; });
        pending->applyResult(QStringLiteral("done"), QVariant());
        // A second registration would show here as 2, since the handler runs once for each time
        // the token is told.
        QCOMPARE(results, 1);
    }

    // Without a remote object doRun gives a null call, whereas run still gives a token, one that
    // holds no call. Whoever uses run has to look at the token's call to know whether anything
    // started.
    void withoutRemoteObjectNothingStarts() {
        ServiceDelegate delegate;
        delegate.setRemotingConfiguration(&config);
        QVERIFY(!delegate.doRun(QStringLiteral("login"), {}));
        const auto started = delegate.run(QStringLiteral("login"), {});
        QVERIFY(!static_cast<TarvelDelegateToken*>(started.data())->token());
    }
};

// A core application gives the event loop that the time-outs and the deferred deletions need,
// without a display.
QTEST_GUILESS_MAIN(TestVorpDelegate)
#include "tst_VorpDelegate.moc"
