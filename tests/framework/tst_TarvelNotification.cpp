#include "framework/notification/TarvelNotification.h"
#include "platform/runtime/Runtime.h"

#include <QtTest>

using namespace nimbi::framework;
using nimbi::remoting::Fault;
using nimbi::remoting::FaultEvent;
using nimbi::remoting::PendingCall;
using nimbi::remoting::PendingCallPtr;
using nimbi::remoting::RemotingMessage;
using nimbi::remoting::ResultEvent;

namespace {

// A request that writes every start into a shared log.
class LoggingRequest : public TarvelNotification {
public:
    LoggingRequest(const QString& name, QStringList* log, qint32 maxRetries = 0)
        : TarvelNotification(name, QVariantList{}, QVariant(), maxRetries), log(log) {}
    QStringList* log;
    int starts = 0;

protected:
    TarvelNotification& doSend() override {
        ++starts;
        if (log) log->append(QStringLiteral("start"));
        return *this;
    }
};

QSharedPointer<LoggingRequest> request(const QString& name = QStringLiteral("find"),
                                       QStringList* log = nullptr, qint32 maxRetries = 0) {
    return QSharedPointer<LoggingRequest>::create(name, log, maxRetries);
}

QVariant resultEvent(const QVariant& value) {
    ResultEvent event;
    event.result = value;
    return QVariant::fromValue(event);
}

QVariant faultEvent(const QString& code = QStringLiteral("Server.Processing")) {
    FaultEvent event;
    event.fault.faultCode = code;
    return QVariant::fromValue(event);
}

qsizetype running(const QString& name = QStringLiteral("find")) {
    return TarvelNotification::runningNotifications(name).size();
}

}  // namespace

class TestTarvelNotification : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { TarvelNotification::resetTables(); }

    void isAnEventOfItsName() {
        auto r = request(QStringLiteral("UserService_login"));
        QCOMPARE(r->type(), QStringLiteral("UserService_login"));
        QCOMPARE(r->name(), QStringLiteral("UserService_login"));
        QVERIFY(!r->bubbles());
        QVERIFY(!r->cancelable());
    }

    void runLimits_data() {
        QTest::addColumn<int>("allLimit");   // -1: no "*" entry
        QTest::addColumn<int>("nameLimit");  // -1: no entry for the name
        QTest::addColumn<int>("expectedRunning");
        QTest::newRow("no limit anywhere") << -1 << -1 << 3;
        QTest::newRow("limit 1 for the name") << -1 << 1 << 1;
        QTest::newRow("\"*\" wins over the name") << 2 << 5 << 2;
        QTest::newRow("\"*\" 0 means no limit") << 0 << 1 << 3;
        QTest::newRow("another name's limit") << -1 << -1 << 3;
    }
    void runLimits() {
        QFETCH(int, allLimit);
        QFETCH(int, nameLimit);
        QFETCH(int, expectedRunning);
        if (allLimit >= 0) TarvelNotification::addRunRestriction(QStringLiteral("*"), allLimit);
        if (nameLimit >= 0)
            TarvelNotification::addRunRestriction(QStringLiteral("find"), nameLimit);
        TarvelNotification::addRunRestriction(QStringLiteral("other"), 1);
        QList<QSharedPointer<LoggingRequest>> sent;
        for (int i = 0; i < 3; ++i) {
            sent << request();
            sent.last()->send();
        }
        QCOMPARE(running(), expectedRunning);
        QCOMPARE(TarvelNotification::chainedNotifications(QStringLiteral("find")).size(),
                 3 - expectedRunning);
        int started = 0;
        for (const auto& r : sent) started += r->starts;
        QCOMPARE(started, expectedRunning);
    }

    void waitingRequestStartsWhenOneCompletes() {
        TarvelNotification::addRunRestriction(QStringLiteral("find"), 1);
        auto first = request(), second = request(), third = request();
        first->send();
        second->send();
        third->send();
        QCOMPARE(second->starts, 0);
        first->result(resultEvent(1));
        QCOMPARE(second->starts, 1);
        QCOMPARE(TarvelNotification::runningNotifications(QStringLiteral("find")),
                 QList<TarvelNotificationPtr>{second});
        second->fault(faultEvent());  // no retry allowed: the fault completes it
        QCOMPARE(third->starts, 1);
        QCOMPARE(running(), 1);
    }

    void resendingAWaitingRequestKeepsOnePlace() {
        TarvelNotification::addRunRestriction(QStringLiteral("find"), 1);
        auto first = request(), second = request();
        first->send();
        second->send(QStringLiteral("old"));
        second->send(QStringLiteral("new"));
        QCOMPARE(TarvelNotification::chainedNotifications(QStringLiteral("find")).size(), 1);
        QCOMPARE(second->sendValues(), QVariantList{QStringLiteral("new")});
        first->result(resultEvent(1));
        QCOMPARE(second->starts, 1);
    }

    void aRunningRequestSentAgainRunsTwice() {
        auto r = request();
        r->send();
        r->send();
        QCOMPARE(r->starts, 2);
        QCOMPARE(running(), 2);
        r->result(resultEvent(1));
        QCOMPARE(running(), 1);
    }

    void retryLookups_data() {
        QTest::addColumn<int>("allRetries");   // -1: no "*" entry
        QTest::addColumn<int>("nameRetries");  // -1: no entry for the name
        QTest::addColumn<int>("maxRetries");
        QTest::addColumn<int>("expectedRetries");
        QTest::newRow("nothing set") << -1 << -1 << 0 << 0;
        QTest::newRow("the name wins over \"*\"") << 3 << 1 << 0 << 1;
        QTest::newRow("\"*\" alone") << 2 << -1 << 0 << 2;
        QTest::newRow("the request's own wins") << 3 << 1 << 2 << 2;
    }
    void retryLookups() {
        QFETCH(int, allRetries);
        QFETCH(int, nameRetries);
        QFETCH(int, maxRetries);
        QFETCH(int, expectedRetries);
        if (allRetries >= 0)
            TarvelNotification::addRetryRestriction(QStringLiteral("*"), allRetries);
        if (nameRetries >= 0)
            TarvelNotification::addRetryRestriction(QStringLiteral("find"), nameRetries);
        auto r = request(QStringLiteral("find"), nullptr, maxRetries);
        int handled = 0;
        TarvelNotification::addFaultHandler(QStringLiteral("*"),
                                            [&](TarvelNotification*) { ++handled; });
        r->send();
        int faults = 0;
        while (running() > 0 && faults < 10) {
            r->fault(faultEvent());
            ++faults;
        }
        QCOMPARE(faults, 1 + expectedRetries);
        QCOMPARE(r->starts, 1 + expectedRetries);
        QCOMPARE(r->retries(), expectedRetries);
        QCOMPARE(handled, 1);  // only the failure that used up the retries
    }

    void oneRetryOrderOfEvents() {
        TarvelNotification::addRetryRestriction(QStringLiteral("find"), 1);
        QStringList log;
        auto other = request();
        auto r = request(QStringLiteral("find"), &log);
        TarvelNotification::addFaultHandler(QStringLiteral("find"), [&](TarvelNotification* req) {
            QCOMPARE(req, r.data());
            log << QStringLiteral("global");
        });
        r->faultTo([&](const FaultEvent& event) {
            log << QStringLiteral("callback ") + event.fault.faultCode;
        });
        other->send();
        r->send();
        log.clear();

        r->fault(faultEvent(QStringLiteral("first")));
        QCOMPARE(log, (QStringList{"start", "callback first"}));
        // Back at the head of the running list.
        QCOMPARE(TarvelNotification::runningNotifications(QStringLiteral("find")).first(),
                 TarvelNotificationPtr(r));
        QCOMPARE(r->faultEvent()->fault.faultCode, QStringLiteral("first"));

        log.clear();
        r->fault(faultEvent(QStringLiteral("second")));
        QCOMPARE(log, (QStringList{"global", "callback second"}));
        QCOMPARE(TarvelNotification::runningNotifications(QStringLiteral("find")),
                 QList<TarvelNotificationPtr>{other});
    }

    void globalFaultHandlerTables() {
        NotificationCallback handler = [](const QVariant&) {};
        NotificationCallback sameIdentity = handler;
        QVERIFY(!TarvelNotification::removeGlobalFaultHandler(QStringLiteral("find"), handler));
        TarvelNotification::addFaultHandler(QStringLiteral("find"), handler);
        TarvelNotification::addFaultHandler(QStringLiteral("find"), sameIdentity);
        QVERIFY(!TarvelNotification::removeGlobalFaultHandler(
            QStringLiteral("find"), NotificationCallback([](const QVariant&) {})));
        QVERIFY(TarvelNotification::removeGlobalFaultHandler(QStringLiteral("find"), handler));
        // It was kept once only.
        QVERIFY(!TarvelNotification::removeGlobalFaultHandler(QStringLiteral("find"), handler));

        // The emptied list does not fall back to the "*" handlers.
        int all = 0;
        TarvelNotification::addFaultHandler(QStringLiteral("*"), [&](const QVariant&) { ++all; });
        auto r = request();
        r->send();
        r->fault(faultEvent());
        QCOMPARE(all, 0);
        auto elsewhere = request(QStringLiteral("other"));
        elsewhere->send();
        elsewhere->fault(faultEvent());
        QCOMPARE(all, 1);
    }

    void globalHandlerTakingTheValueIsCalledAgain() {
        QString code;
        TarvelNotification::addFaultHandler(
            QStringLiteral("find"), [&](const FaultEvent& event) { code = event.fault.faultCode; });
        auto r = request();
        r->send();
        r->fault(faultEvent(QStringLiteral("Channel.Call.Failed")));
        QCOMPARE(code, QStringLiteral("Channel.Call.Failed"));
    }

    void resultArgumentLadder_data() {
        QTest::addColumn<QVariant>("completion");
        QTest::addColumn<int>("callbackKind");
        QTest::addColumn<QString>("expected");  // what the callback received
        enum { AnyValue, Text, Request, Event };
        const QVariant withText = resultEvent(QStringLiteral("session"));
        QTest::newRow("any value gets the result value")
            << withText << int(AnyValue) << QStringLiteral("value session");
        QTest::newRow("typed value gets the result value")
            << withText << int(Text) << QStringLiteral("text session");
        QTest::newRow("request callback, second rung")
            << withText << int(Request) << QStringLiteral("request find");
        QTest::newRow("event callback, third rung")
            << withText << int(Event) << QStringLiteral("event session");
        QTest::newRow("null result value gives the request first")
            << resultEvent(QVariant::fromValue(nullptr)) << int(AnyValue)
            << QStringLiteral("request");
        QTest::newRow("not a result event gives the request first")
            << QVariant(QStringLiteral("raw")) << int(AnyValue) << QStringLiteral("request");
        QTest::newRow("text callback reaches the raw value on the third rung")
            << QVariant(QStringLiteral("raw")) << int(Text) << QStringLiteral("text raw");
    }
    void resultArgumentLadder() {
        QFETCH(QVariant, completion);
        QFETCH(int, callbackKind);
        QFETCH(QString, expected);
        auto r = request();
        QString got;
        switch (callbackKind) {
            case 0:
                r->resultTo([&](const QVariant& v) {
                    got = detail::requestOf(v) ? QStringLiteral("request")
                                               : QStringLiteral("value ") + v.toString();
                });
                break;
            case 1:
                r->resultTo([&](const QString& s) { got = QStringLiteral("text ") + s; });
                break;
            case 2:
                r->resultTo(
                    [&](TarvelNotification* n) { got = QStringLiteral("request ") + n->name(); });
                break;
            case 3:
                r->resultTo([&](const ResultEvent& e) {
                    got = QStringLiteral("event ") + e.result.toString();
                });
                break;
        }
        r->send();
        r->result(completion);
        QCOMPARE(got, expected);
        QCOMPARE(running(), 0);
    }

    void resultArgumentError() {
        auto r = request();
        r->resultTo([](const QDate&) {});
        r->send();
        try {
            r->result(resultEvent(QStringLiteral("session")));
            QFAIL("no argument error");
        } catch (const CallbackArgumentError& error) {
            const QString text = QString::fromStdString(error.what());
            QVERIFY2(text.startsWith(QStringLiteral(
                         "result() call argument error, faulty callback was registered at: \n "
                         "root cause is: Error #1034")),
                     qPrintable(text));
        }
        // With debug mode on, the registration's stack text is in the message.
        TarvelNotification::debugMode(true);
        auto traced = request();
        traced->resultTo([](const QDate&) {});
        const QString stack = nimbi::runtime::currentStackTrace();
        traced->send();
        try {
            traced->result(resultEvent(1));
            QFAIL("no argument error");
        } catch (const CallbackArgumentError& error) {
            const QString text = QString::fromStdString(error.what());
            QVERIFY(text.contains(QStringLiteral("\n root cause is: ")));
            QCOMPARE(stack.isEmpty(), text.startsWith(QStringLiteral(
                                          "result() call argument error, faulty callback was "
                                          "registered at: \n")));
        }
    }

    void callbackErrorsStopTheCompletion() {
        TarvelNotification::addRunRestriction(QStringLiteral("find"), 1);
        auto r = request(), waiting = request();
        bool secondCalled = false;
        r->resultTo([](const QVariant&) { throw std::runtime_error("broken callback"); });
        r->resultTo([&](const QVariant&) { secondCalled = true; });
        r->send();
        waiting->send();
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, r->result(resultEvent(1)));
        QVERIFY(!secondCalled);
        QCOMPARE(waiting->starts, 0);  // the start of waiting requests was skipped
        QCOMPARE(running(), 0);
        // A later send under the name starts it.
        auto later = request();
        later->send();
        QCOMPARE(waiting->starts, 1);
    }

    void faultArgumentLadder() {
        auto r = request();
        QStringList got;
        r->faultTo([&](const FaultEvent& e) { got << e.fault.faultCode; });
        r->faultTo([&](TarvelNotification* n) { got << n->name(); });
        r->send();
        r->fault(faultEvent(QStringLiteral("code")));
        QCOMPARE(got, (QStringList{"code", "find"}));

        auto bad = request();
        bad->faultTo([](const QDate&) {});
        bad->send();
        try {
            bad->fault(faultEvent());
            QFAIL("no argument error");
        } catch (const CallbackArgumentError& error) {
            QVERIFY(QString::fromStdString(error.what())
                        .startsWith(QStringLiteral("fault() call argument error, faulty callback "
                                                   "was registered at: \n root exception is: ")));
        }
    }

    void timesAndData() {
        auto r = request();
        QVERIFY(r->getKeyValueData(QStringLiteral("k")).isNull());
        r->withKeyValueData(QStringLiteral("k"), 5)
            .withData(QStringLiteral("d"))
            .usingFilteringContext(7);
        QCOMPARE(r->getKeyValueData(QStringLiteral("k")), QVariant(5));
        QVERIFY(!r->getKeyValueData(QStringLiteral("absent")).isValid());
        QCOMPARE(r->data(), QVariant(QStringLiteral("d")));
        QCOMPARE(r->filteringContext(), QVariant(7));

        QTest::qWait(2);
        r->send();
        QCOMPARE(r->elapsed(), -r->startTime());
        QTest::qWait(2);
        r->result(resultEvent(QStringLiteral("x")));
        QCOMPARE(r->elapsed(), r->endTime() - r->startTime());
        QVERIFY(r->endTime() >= r->startTime());
        QCOMPARE(r->resultData(), QVariant(QStringLiteral("x")));
        r->result(QVariant(3));  // not a result event: the last one is forgotten
        QVERIFY(!r->resultEvent());
        QVERIFY(r->resultData().isNull());
    }

    void commandResponderHearsResultsOnly() {
        struct Command : nimbi::remoting::IResponder {
            int results = 0, faults = 0;
            void result(const QVariant&) override { ++results; }
            void fault(const QVariant&) override { ++faults; }
        };
        auto command = QSharedPointer<Command>::create();
        auto r = request();
        r->fromCommand(command);
        r->send();
        r->result(resultEvent(1));
        r->send();
        r->fault(faultEvent());
        QCOMPARE(command->results, 1);
        QCOMPARE(command->faults, 0);
    }

    void asyncTokenRegistersOnce() {
        auto token = PendingCallPtr::create(RemotingMessage{});
        auto r = request();
        r->setAsyncToken(token);
        r->setAsyncToken(token);
        QCOMPARE(token->responderCount(), 1);
        QCOMPARE(r->asyncToken(), token);
        auto other = PendingCallPtr::create(RemotingMessage{});
        other->addResponder(QSharedPointer<LoggingRequest>(request()));
        r->setAsyncToken(other);  // a call that has responders, but not this request
        QCOMPARE(other->responderCount(), 2);
        QCOMPARE(r->asyncToken(), other);
    }

    void disposeForgetsCallbacksButCompletes() {
        TarvelNotification::addRunRestriction(QStringLiteral("find"), 1);
        auto r = request(), waiting = request();
        bool called = false;
        r->withKeyValueData(QStringLiteral("k"), 1).withData(2);
        r->resultTo([&](const QVariant&) { called = true; });
        r->send(QStringLiteral("value"));
        waiting->send();
        r->dispose();
        QVERIFY(r->parameters().isNull() && r->data().isNull() && r->sendValues().isEmpty());
        QCOMPARE(r->getKeyValueData(QStringLiteral("k")), QVariant(1));
        QCOMPARE(r->name(), QStringLiteral("find"));
        r->result(resultEvent(1));
        QVERIFY(!called);
        QCOMPARE(waiting->starts, 1);
    }

    void unownedRequestIsNotQueued() {
        LoggingRequest onStack(QStringLiteral("find"), nullptr);
        onStack.send();
        QCOMPARE(onStack.starts, 0);
        QCOMPARE(TarvelNotification::chainedNotifications(QStringLiteral("find")).size(), 0);
    }
};

QTEST_GUILESS_MAIN(TestTarvelNotification)
#include "tst_TarvelNotification.moc"
