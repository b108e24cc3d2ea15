// Every request of the five remote services through the app's container configuration:
// facade, message, command, delegate and remote object, and back to the handlers of the
// selector. The tests complete the pending calls themselves.

#include "domain/commands/EmailServiceFacade.h"
#include "domain/commands/ExpeditionServiceFacade.h"
#include "domain/commands/InformationServiceFacade.h"
#include "domain/commands/SuiviExpeditionServiceFacade.h"
#include "domain/commands/UserServiceFacade.h"
#include "domain/delegates/EmailServiceDelegate.h"
#include "domain/delegates/UserServiceDelegate.h"
#include "domain/messages/EmailServiceMessage.h"
#include "domain/messages/ExpeditionServiceMessage.h"
#include "domain/messages/InformationServiceMessage.h"
#include "domain/messages/ModelMessageConstants.h"
#include "domain/messages/SuiviExpeditionServiceMessage.h"
#include "domain/messages/UserServiceMessage.h"
#include "domain/model/Email.h"
#include "domain/model/PagedResultDTO.h"
#include "domain/model/filters/ExpeditionFilter.h"
#include "domain/model/filters/InformationFilter.h"
#include "domain/model/filters/SuiviExpeditionFilter.h"
#include "domain/model/user/UserSession.h"
#include "framework/vorp/application/ServiceConfiguration.h"
#include "platform/container/Container.h"
#include "platform/remoting/Fault.h"
#include "platform/remoting/RemoteObject.h"
#include "platform/runtime/AppSettings.h"
#include "shell/MobileAppConfig.h"

#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

using namespace nimbi;
using namespace nimbi::domain;
using framework::CG3Event;
using framework::ITarvelNotificationPtr;
using framework::TarvelNotification;
using M = ModelMessageConstants;

namespace {

// Wraps an object in the form in which the answers carry it. The pointer takes ownership, so it
// must be given a fresh heap object that nothing else deletes.
QSharedPointer<QObject> record(QObject* object) {
    return QSharedPointer<QObject>(object);
}

// The pending call behind a sent message. Null if the message is no TarvelNotification or if no
// call was made for it, as happens with the refused ids further down.
remoting::PendingCallPtr callOf(const ITarvelNotificationPtr& sent) {
    const auto message = sent.dynamicCast<TarvelNotification>();
    return message ? message->asyncToken() : remoting::PendingCallPtr();
}

}  // namespace

// Each test gets a fresh container, built by init() and torn down by cleanup(). A test sends a
// request through a facade, takes the pending call with callOf and applies an answer or a fault to
// it; the handlers from bindHandlers then write lines to a log. Comparing the whole log shows
// which handlers ran, with what and how often.
class tst_ServiceRequests : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    runtime::AppSettings settings;
    std::unique_ptr<container::Container> c;
    // The filters are passed by address as request arguments, so they are members and outlive the
    // calls. Their contents are not set, since the tests look only at which object was sent.
    ExpeditionFilter expeditionFilter;
    SuiviExpeditionFilter suiviFilter;
    InformationFilter informationFilter;
    QStringList log;

    // Binds a result handler for each selector the tests send, and one error handler. Each line
    // starts with its kind, such as count: or page:, so an answer that ends up in the wrong
    // handler shows in the text. The handlers keep the raw pointer, so the list must stay alive
    // while answers can still come.
    void bindHandlers(QObject* owner, QStringList* into) {
        const QStringList searches{M::ExpeditionService_findAllByFilterDTOSuivi,
                                   M::ExpeditionService_findAllByFilterDTOResult,
                                   M::ExpeditionService_findAllByFilterDTOInfoPro,
                                   M::ExpeditionService_findMesExpeditionsByFilterDTOSuivi,
                                   M::ExpeditionService_findMesExpeditionsByFilterDTOResult,
                                   M::ExpeditionService_findEnlevementsHorsSiteByFilterDTOSuivi,
                                   M::ExpeditionService_findEnlevementsHorsSiteByFilterDTOResult};
        const QStringList lists{M::SuiviExpeditionService_findInfoDesti,
                                M::SuiviExpeditionService_findInfoDestiSuivi,
                                M::SuiviExpeditionService_findInfoDestiResult,
                                M::SuiviExpeditionService_findInfoDestiInfoPro,
                                M::SuiviExpeditionService_findListInformationPro,
                                M::InformationService_findListInformationTransport};
        const QStringList counts{M::ExpeditionService_countInfoPro,
                                 M::SuiviExpeditionService_countInfoDesti};
        // A null answer arrives as a null session, so the pointer is tested before it is
        // described. The username shows that the context given to login comes back with the
        // message.
        c->bindResultHandler(
            owner, {M::UserService_login}, [into](UserSession* s, UserServiceMessage& m) {
                *into << QStringLiteral("session:%1:%2")
                             .arg(s ? "set" : "null",
                                  m.context().toMap().value("username").toString());
            });
        c->bindResultHandler(
            owner, {M::UserService_logoff},
            [into](const QString& text, UserServiceMessage&) { *into << "text:" + text; });
        // The two counts belong to different services, so the handler takes the common CG3Event,
        // and type() tells which selector was answered.
        c->bindResultHandler(owner, counts, [into](int count, CG3Event& m) {
            *into << QStringLiteral("count:%1:%2").arg(m.type()).arg(count);
        });
        c->bindResultHandler(
            owner, searches, [into](PagedResultDTO* page, ExpeditionServiceMessage& m) {
                *into << QStringLiteral("page:%1:%2").arg(m.type(), page ? "set" : "null");
            });
        // Only the size is written, so an empty list still leaves a line, ending in 0, and can be
        // told from a handler that was not called.
        c->bindResultHandler(owner, lists, [into](const QVariantList& items, CG3Event& m) {
            *into << QStringLiteral("list:%1:%2").arg(m.type()).arg(items.size());
        });
        c->bindResultHandler(owner, {M::EmailService_findByIdEnvoiAlerte},
                             [into](Email* email, EmailServiceMessage&) {
                                 *into << QStringLiteral("email:%1").arg(email ? "set" : "null");
                             });
        // Bound to M::all(), so an unexpected fault on any of those selectors adds a line and
        // breaks the log comparison of a result test.
        c->bindErrorHandler(owner, M::all(), [into](const remoting::Fault& fault, CG3Event& m) {
            *into << QStringLiteral("fault:%1:%2").arg(m.type(), fault.faultCode);
        });
    }

    template <class F>
    F* facade() {
        // Needs a live container, so it cannot be used once c has been reset.
        return c->get<F>();
    }

private slots:
    void init() {
        // A new directory for each test, so that no store file is carried over from the test
        // before.
        dir = std::make_unique<QTemporaryDir>();
        settings.clear();
        settings.setValue("service", "host", "http://127.0.0.1:9");
        settings.setValue("service", "context", "velmar");
        settings.setValue("service", "endpoint", "messagebroker/amf");
        settings.setValue("service", "channelId", "my-amf");
        settings.setValue("service", "pollingEnabled", "false");
        // The destination names differ from the object ids. A test that finds dest-userService
        // therefore knows that the name came from these settings and not from the id.
        for (const char* id : {"userService", "expeditionService", "suiviExpeditionService",
                               "informationService", "emailService"})
            settings.setValue("destinations", id, QStringLiteral("dest-%1").arg(id));
        c = std::make_unique<container::Container>();
        c->setStoreFile(dir->filePath("container.ini"));
        // The configuration is made from the settings, so they have to be filled in by now.
        shell::MobileAppConfig config(settings);
        c->build(config);
        log.clear();
        // The handlers are bound in the container, so each new container needs them again.
        bindHandlers(nullptr, &log);
    }

    void cleanup() {
        // The container goes first, then the notification tables. Those are static and would carry
        // messages of one test into the next.
        c.reset();
        TarvelNotification::resetTables();
    }

    void theConfigurationWiresFacadesDelegatesAndRemoteObjects() {
        auto* users = UserServiceFacade::getInstance();
        // getInstance() and the container must hand out the same object. Otherwise code that calls
        // getInstance() would get a facade without the dispatch function and the delegate.
        QCOMPARE(users, facade<UserServiceFacade>());
        QVERIFY(users->dispatch);
        // From here the chain is followed link by link: facade to delegate, delegate to remote
        // object, remote object to destination name, and delegate to the service configuration
        // with its host and channel.
        auto* delegate = c->getObject<UserServiceDelegate>("userServiceDelegate");
        QCOMPARE(users->delegate.data(), delegate);
        QVERIFY(delegate->dispatcher);
        QCOMPARE(delegate->service.data(), c->getObject<remoting::RemoteObject>("userService"));
        QCOMPARE(delegate->service->destination(), QStringLiteral("dest-userService"));
        auto* serviceConfig = c->getObject<framework::ServiceConfiguration>("serviceConfig");
        QCOMPARE(delegate->remotingConfiguration(), serviceConfig);
        QCOMPARE(serviceConfig->hostname(), QStringLiteral("http://127.0.0.1:9"));
        QCOMPARE(serviceConfig->channelId(), QStringLiteral("my-amf"));
        QCOMPARE(ExpeditionServiceFacade::getInstance()->delegate.data(),
                 c->getObject("expeditionServiceDelegate"));
        QVERIFY(SuiviExpeditionServiceFacade::getInstance()->dispatch);
        QCOMPARE(InformationServiceFacade::getInstance()->delegate.data(),
                 c->getObject("informationServiceDelegate"));
        QCOMPARE(EmailServiceFacade::getInstance()->delegate.data(),
                 c->getObject("emailServiceDelegate"));

        try {
            // The container has already made the one instance, so a second construction throws.
            // The comparison after the block shows that the failed attempt has not replaced the
            // first one.
            UserServiceFacade second;
            QFAIL("a second facade was built");
        } catch (const SingletonError& e) {
            QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("Singleton error"));
        }
        QCOMPARE(UserServiceFacade::getInstance(), users);
    }

    // Every facade operation and every mapped selector, to its remote operation and back.
    void everyRequestReachesItsOperationAndItsHandlers() {
        // Travels with the login message but is not among the remote arguments: the expected body
        // holds only the user, the password, the language and the flag.
        const QVariantMap context{{"username", "u"}};
        const auto dispatchDirect = [this](const QString& selector) -> ITarvelNotificationPtr {
            // Mapped, but no facade operation sends it.
            auto message = SuiviExpeditionServiceMessage::Ptr::create(
                selector, QVariantList{QVariant::fromValue<QObject*>(&suiviFilter)});
            // Sent through the facade's own dispatch function, so the message takes the same path
            // as one from a facade method. It is returned so that callOf can find its pending
            // call.
            message->send(facade<SuiviExpeditionServiceFacade>()->dispatch);
            return message;
        };
        // The expected bodies hold the filters as QObject pointers. They compare by address, so a
        // request that sent a copy of the filter would fail.
        QObject* expFilter = &expeditionFilter;
        QObject* suivi = &suiviFilter;
        QObject* info = &informationFilter;
        // One request with the remote call and the log line it must lead to. send is a function so
        // that the request goes out only when the loop reaches it, after the log has been cleared.
        struct Case {
            const char* name;
            std::function<ITarvelNotificationPtr()> send;
            QString destination;
            QString operation;
            QVariantList body;
            QVariant answer;
            QString expected;
        };
        auto* users = facade<UserServiceFacade>();
        auto* expeditions = facade<ExpeditionServiceFacade>();
        auto* suivis = facade<SuiviExpeditionServiceFacade>();
        auto* infos = facade<InformationServiceFacade>();
        auto* emails = facade<EmailServiceFacade>();
        // A function and not a shared value, so that each case gets a page object of its own.
        const auto page = [] { return QVariant::fromValue(record(new PagedResultDTO)); };
        // Builds a case from a pointer to a facade method. Default arguments do not apply through
        // such a pointer, so the two trailing ones are written as {}. The inner lambda copies what
        // it uses, because it runs after this call has returned.
        const auto exp = [&](auto method, const char* name, const char* operation,
                             const QString& selector) {
            return Case{name,
                        [=, this] { return (expeditions->*method)(&expeditionFilter, {}, {}); },
                        "dest-expeditionService",
                        operation,
                        QVariantList{QVariant::fromValue(expFilter)},
                        page(),
                        "page:" + selector + ":set"};
        };
        // These operations return a count or a list, so the answer and the log line are passed in,
        // whereas exp can fix both because its operations all return a page.
        const auto sui = [&](auto method, const char* name, const char* operation,
                             const QString& /*selector*/, QVariant answer, QString expected) {
            return Case{name,
                        [=, this] { return (suivis->*method)(&suiviFilter, {}, {}); },
                        "dest-suiviExpeditionService",
                        operation,
                        QVariantList{QVariant::fromValue(suivi)},
                        answer,
                        expected};
        };
        // An object and a plain number, to show that a mixed list arrives with both its items.
        const QVariant twoItems = QVariantList{QVariant::fromValue(record(new QObject)), 2};
        // Several requests share a remote operation and differ only in selector: the three
        // findAllByFilterDTO variants make the same call, yet each answer must come back under its
        // own selector. findInfoDestiInfoPro is answered under the findInfoDestiResult selector.
        // An answer is converted to the handler's type, so 4.0 arrives as the count 4. findById
        // cuts the fraction towards zero: 3.7 sends 3, and -3.7 sends -3, not -4. A null answer
        // still calls the handler, with a null pointer.
        const std::vector<Case> cases{
            {"login", [&] { return users->login("u", "p", "fr", context, true); },
             "dest-userService", "login", QVariantList{"u", "p", "fr", true},
             QVariant::fromValue(record(new UserSession)), "session:set:u"},
            {"login answered with null", [&] { return users->login("u", "p", "fr", context); },
             "dest-userService", "login", QVariantList{"u", "p", "fr", false}, QVariant(),
             "session:null:u"},
            {"logoff", [&] { return users->logoff(); }, "dest-userService", "logoff",
             QVariantList{}, QVariant(QStringLiteral("OK")), "text:OK"},
            {"countInfoPro", [&] { return expeditions->countInfoPro(&expeditionFilter); },
             "dest-expeditionService", "countInfoPro", QVariantList{QVariant::fromValue(expFilter)},
             QVariant(4.0), "count:ExpeditionService_countInfoPro:4"},
            exp(&ExpeditionServiceFacade::findAllByFilterDTOResult, "findAllByFilterDTOResult",
                "findAllByFilterDTO", M::ExpeditionService_findAllByFilterDTOResult),
            exp(&ExpeditionServiceFacade::findAllByFilterDTOInfoPro, "findAllByFilterDTOInfoPro",
                "findAllByFilterDTO", M::ExpeditionService_findAllByFilterDTOInfoPro),
            exp(&ExpeditionServiceFacade::findAllByFilterDTOSuivi, "findAllByFilterDTOSuivi",
                "findAllByFilterDTO", M::ExpeditionService_findAllByFilterDTOSuivi),
            exp(&ExpeditionServiceFacade::findMesExpeditionsByFilterDTOResult,
                "findMesExpeditionsByFilterDTOResult", "findMesExpeditionsByFilterDTO",
                M::ExpeditionService_findMesExpeditionsByFilterDTOResult),
            exp(&ExpeditionServiceFacade::findMesExpeditionsByFilterDTOSuivi,
                "findMesExpeditionsByFilterDTOSuivi", "findMesExpeditionsByFilterDTO",
                M::ExpeditionService_findMesExpeditionsByFilterDTOSuivi),
            exp(&ExpeditionServiceFacade::findEnlevementsHorsSiteByFilterDTOResult,
                "findEnlevementsHorsSiteByFilterDTOResult", "findMesEnlevementsHorsSiteByFilterDTO",
                M::ExpeditionService_findEnlevementsHorsSiteByFilterDTOResult),
            exp(&ExpeditionServiceFacade::findEnlevementsHorsSiteByFilterDTOSuivi,
                "findEnlevementsHorsSiteByFilterDTOSuivi", "findMesEnlevementsHorsSiteByFilterDTO",
                M::ExpeditionService_findEnlevementsHorsSiteByFilterDTOSuivi),
            sui(&SuiviExpeditionServiceFacade::countInfoDesti, "countInfoDesti", "countInfoDesti",
                M::SuiviExpeditionService_countInfoDesti, QVariant(7),
                "count:SuiviExpeditionService_countInfoDesti:7"),
            sui(&SuiviExpeditionServiceFacade::findInfoDesti, "findInfoDesti",
                "findListInformationDestinataire", M::SuiviExpeditionService_findInfoDesti,
                twoItems, "list:SuiviExpeditionService_findInfoDesti:2"),
            sui(&SuiviExpeditionServiceFacade::findInfoDestiInfoPro, "findInfoDestiInfoPro",
                "findListInformationDestinataire", M::SuiviExpeditionService_findInfoDestiResult,
                QVariantList{}, "list:SuiviExpeditionService_findInfoDestiResult:0"),
            sui(&SuiviExpeditionServiceFacade::findInfoDestiResult, "findInfoDestiResult",
                "findListInformationDestinataire", M::SuiviExpeditionService_findInfoDestiResult,
                twoItems, "list:SuiviExpeditionService_findInfoDestiResult:2"),
            sui(&SuiviExpeditionServiceFacade::findInfoDestiSuivi, "findInfoDestiSuivi",
                "findListInformationDestinataire", M::SuiviExpeditionService_findInfoDestiSuivi,
                twoItems, "list:SuiviExpeditionService_findInfoDestiSuivi:2"),
            sui(&SuiviExpeditionServiceFacade::findInfoPro, "findInfoPro", "findListInformationPro",
                M::SuiviExpeditionService_findListInformationPro, twoItems,
                "list:SuiviExpeditionService_findListInformationPro:2"),
            {"findInfoDestiInfoPro selector, sent by no facade",
             [&] { return dispatchDirect(M::SuiviExpeditionService_findInfoDestiInfoPro); },
             "dest-suiviExpeditionService", "findListInformationDestinataire",
             QVariantList{QVariant::fromValue(suivi)}, twoItems,
             "list:SuiviExpeditionService_findInfoDestiInfoPro:2"},
            {"findListInformationTransportMessage",
             [&] { return infos->findListInformationTransportMessage(&informationFilter); },
             "dest-informationService", "findListInformationTransport",
             QVariantList{QVariant::fromValue(info)}, twoItems,
             "list:InformationService_findListInformationTransport:2"},
            {"findById", [&] { return emails->findById(3.7); }, "dest-emailService",
             "findByIdEnvoiAlerte", QVariantList{3}, QVariant::fromValue(record(new Email)),
             "email:set"},
            {"findById below zero", [&] { return emails->findById(-3.7); }, "dest-emailService",
             "findByIdEnvoiAlerte", QVariantList{-3}, QVariant(), "email:null"},
        };
        QSet<QString> selectors;
        for (const Case& testCase : cases) {
            // The log is shared by all cases, so without this the comparison below would also see
            // earlier lines.
            log.clear();
            const ITarvelNotificationPtr sent = testCase.send();
            const auto message = sent.dynamicCast<CG3Event>();
            QVERIFY2(message, testCase.name);
            selectors.insert(message->type());
            const remoting::PendingCallPtr call = callOf(sent);
            // The call must exist as soon as send() returns; the loop does not wait for an event
            // loop.
            QVERIFY2(call, testCase.name);
            QCOMPARE(call->message().destination, testCase.destination);
            QCOMPARE(call->message().operation, testCase.operation);
            QCOMPARE(call->message().body, testCase.body);
            // The handlers run before applyResult returns, so the log can be read straight away.
            call->applyResult(testCase.answer, {});
            // Comparing the whole list also catches a handler that ran twice, or a fault written
            // beside the result.
            QVERIFY2(log == QStringList{testCase.expected},
                     qPrintable(QStringLiteral("%1: %2").arg(testCase.name, log.join(", "))));
            // An answered message has to leave the table of running ones, or it would look as if
            // it were still waiting.
            QVERIFY(TarvelNotification::runningNotifications(message->type()).isEmpty());
        }
        // The 21 cases use 18 selectors, because login, findInfoDestiResult and
        // findByIdEnvoiAlerte each occur twice. A case with a new selector raises this number.
        QCOMPARE(selectors.size(), 18);
        QCOMPARE(c->pendingCommandCount(), 0);
    }

    void anAnswerOfAnotherTypeReachesNoHandler() {
        const auto call = callOf(facade<UserServiceFacade>()->login("u", "p", "fr"));
        // The login handler takes a UserSession, which a page cannot be converted to. The handler
        // is not called with null instead, as it would be for a null answer, and the empty log
        // shows that no fault is reported either.
        call->applyResult(QVariant::fromValue(record(new PagedResultDTO)), {});
        QCOMPARE(log, QStringList{});
    }

    void aFaultReachesTheErrorHandlersOfItsSelector() {
        const auto sent =
            facade<ExpeditionServiceFacade>()->findAllByFilterDTOSuivi(&expeditionFilter);
        remoting::Fault fault;
        fault.faultCode = "Server.Processing";
        // Completes the call the other way: the error handler gets the fault with its code
        // unchanged, and no page line is written.
        callOf(sent)->applyFault(fault);
        QCOMPARE(log,
                 QStringList{"fault:ExpeditionService_findAllByFilterDTOSuivi:Server.Processing"});
        // The message keeps the fault as well, so whoever sent the request can read it from the
        // returned notification.
        QVERIFY(sent.dynamicCast<TarvelNotification>()->faultEvent().has_value());
    }

    void aNoticeIdOutsideThe32BitRangeEndsWithAFault_data() {
        QTest::addColumn<double>("id");
        // The first two values lie just outside the range: 2^31 is one above the largest 32-bit
        // integer, 2147483647, and -2147483649 is one below the smallest. NaN is neither less nor
        // greater than any limit, so a check that only asks whether the id is too small or too
        // large would let it through.
        QTest::newRow("2^31") << 2147483648.0;
        QTest::newRow("below -2^31") << -2147483649.0;
        QTest::newRow("not a number") << std::nan("");
    }
    void aNoticeIdOutsideThe32BitRangeEndsWithAFault() {
        QFETCH(double, id);
        // Has to be announced before the request, because the warning is written while findById
        // runs. The test also fails if no such warning comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refused its message"));
        const auto sent = facade<EmailServiceFacade>()->findById(id);
        QVERIFY(!callOf(sent));  // nothing went to the service
        // No fault is applied by the test: the refusal itself reports one, and it has reached the
        // error handler by the time findById returns.
        QCOMPARE(log, QStringList{
                          "fault:EmailService_findByIdEnvoiAlerte:Client.Error.InvalidArgument"});
        // A refused message must not stay behind as running, since no answer will ever complete
        // it.
        QVERIFY(TarvelNotification::runningNotifications(M::EmailService_findByIdEnvoiAlerte)
                    .isEmpty());
    }

    void twoModelsOnOneSelectorBothHearOneAnswer() {
        // The two objects stand for two models. Each gets a log of its own, so that it can be seen
        // which of them heard the answer.
        QObject first, second;
        QStringList firstLog, secondLog;
        bindHandlers(&first, &firstLog);
        bindHandlers(&second, &secondLog);
        const auto sent =
            facade<SuiviExpeditionServiceFacade>()->findInfoDestiInfoPro(&suiviFilter);
        // A single answer to a single call has to reach each set of handlers exactly once.
        callOf(sent)->applyResult(QVariantList{1}, {});
        const QStringList expected{"list:SuiviExpeditionService_findInfoDestiResult:1"};
        QCOMPARE(firstLog, expected);
        QCOMPARE(secondLog, expected);
        // The handlers that init() bound without an owner hear it too: binding more handlers to a
        // selector does not replace the earlier ones.
        QCOMPARE(log, expected);
    }

    // Runs last: the facade that getInstance creates here stays for the rest of the run.
    void aFacadeMadeBeforeTheContainerSaysSoAndSendsNothing() {
        // The container has to go first. While it lives, getInstance() returns the facade that it
        // has wired, and the dispatch function would be set.
        c.reset();
        ExpeditionServiceFacade* orphan = ExpeditionServiceFacade::getInstance();
        QVERIFY(!orphan->dispatch);
        // The warning is the only sign that the request went nowhere, so its text must name the
        // facade and the cause. The test fails if it is not written.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("ExpeditionServiceFacade has no dispatch function.*"
                                                "before the container.*not sent"));
        const auto sent = orphan->countInfoPro(&expeditionFilter);
        // The caller still gets a message object and not null, although nothing was sent.
        QVERIFY(sent);
        // The unsent message is in neither table, so it is not left waiting for an answer that
        // cannot come.
        QVERIFY(
            TarvelNotification::runningNotifications(M::ExpeditionService_countInfoPro).isEmpty());
        QVERIFY(
            TarvelNotification::chainedNotifications(M::ExpeditionService_countInfoPro).isEmpty());
        // The configuration cannot make its own facade any more.
        QVERIFY_THROWS_EXCEPTION(SingletonError, shell::MobileAppConfig{settings});
    }
};

QTEST_MAIN(tst_ServiceRequests)
#include "tst_ServiceRequests.moc"
