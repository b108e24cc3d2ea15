// Every service request of the app through its container configuration against the
// demo portal, started as its own process on an ephemeral loopback port with a small
// data set: facade, message, command, delegate, remote object, the portal, and back to
// the result and error handlers of each selector with the answer types they take.

#include "PortalProcess.h"

#include "domain/commands/EmailServiceFacade.h"
#include "domain/commands/ExpeditionServiceFacade.h"
#include "domain/commands/InformationServiceFacade.h"
#include "domain/commands/SuiviExpeditionServiceFacade.h"
#include "domain/commands/UserServiceFacade.h"
#include "domain/messages/EmailServiceMessage.h"
#include "domain/messages/ExpeditionServiceMessage.h"
#include "domain/messages/ModelMessageConstants.h"
#include "domain/messages/SuiviExpeditionServiceMessage.h"
#include "domain/messages/UserServiceMessage.h"
#include "domain/model/Email.h"
#include "domain/model/PagedResultDTO.h"
#include "domain/model/RecordClasses.h"
#include "domain/model/filters/ExpeditionFilter.h"
#include "domain/model/filters/InformationFilter.h"
#include "domain/model/filters/SuiviExpeditionFilter.h"
#include "domain/model/user/UserSession.h"
#include "platform/amf/ClassRegistry.h"
#include "platform/container/Container.h"
#include "platform/remoting/Fault.h"
#include "platform/remoting/HttpTransport.h"
#include "platform/runtime/AppSettings.h"
#include "shell/MobileAppConfig.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace nimbi;
using namespace nimbi::domain;
using framework::CG3Event;
using M = ModelMessageConstants;

namespace {

// This pair must match an account in the data set the portal loads. The sign-in sends it, and the
// shipment and notice filters carry it as well.
const QString USER = QStringLiteral("svc.user");
const QString PASSWORD = QStringLiteral("Svc-Secret-4");

}  // namespace

// Qt Test runs the private slots in declaration order, and they share one portal process, one
// container and the two logs. Sign-in therefore has to stay the first test and sign-off the last.
// Each test notes the size of `log_`, sends a request, then waits for the entry at that index, so
// what earlier tests logged does not disturb it.
class E2eServicesTest : public QObject {
    Q_OBJECT

    e2e::PortalProcess portal_;
    QTemporaryDir dir_;
    runtime::AppSettings settings_;
    amf::ClassRegistry registry_;
    // Built in initTestCase and released in cleanupTestCase, while the registry, the settings and
    // the owner object its handlers were bound with still exist.
    std::unique_ptr<container::Container> c_;
    ExpeditionFilter expeditionFilter_;
    SuiviExpeditionFilter suiviFilter_;
    InformationFilter informationFilter_;
    // A bare QObject that serves only as the owner of a second set of handlers, next to the set
    // bound with a null owner.
    QObject otherModel_;
    // One string per handler call, in order of arrival. Entries are only appended, since tests
    // address them by position.
    QStringList log_;
    QStringList otherLog_;

    // What the handlers of the app's models take, per selector.
    void bindHandlers(QObject* owner, QStringList* into) {
        // These selectors share one handler because each is answered with a page. The message type
        // goes into the log entry, so an answer under the wrong selector still shows.
        const QStringList searches{M::ExpeditionService_findAllByFilterDTOSuivi,
                                   M::ExpeditionService_findAllByFilterDTOResult,
                                   M::ExpeditionService_findAllByFilterDTOInfoPro,
                                   M::ExpeditionService_findMesExpeditionsByFilterDTOSuivi,
                                   M::ExpeditionService_findMesExpeditionsByFilterDTOResult,
                                   M::ExpeditionService_findEnlevementsHorsSiteByFilterDTOSuivi,
                                   M::ExpeditionService_findEnlevementsHorsSiteByFilterDTOResult};
        // The list spans two services, so its handler takes the common event type instead of one
        // service's message class.
        const QStringList lists{M::SuiviExpeditionService_findInfoDesti,
                                M::SuiviExpeditionService_findInfoDestiSuivi,
                                M::SuiviExpeditionService_findInfoDestiResult,
                                M::SuiviExpeditionService_findInfoDestiInfoPro,
                                M::SuiviExpeditionService_findListInformationPro,
                                M::InformationService_findListInformationTransport};
        // A null session is logged as "session:null", which fails the comparison with a readable
        // value instead of crashing the handler.
        c_->bindResultHandler(
            owner, {M::UserService_login}, [into](UserSession* s, UserServiceMessage&) {
                *into << QStringLiteral("session:%1")
                             .arg(s ? s->property("codeMarque").toString() : "null");
            });
        c_->bindResultHandler(
            owner, {M::UserService_logoff},
            [into](const QString& text, UserServiceMessage&) { *into << "text:" + text; });
        c_->bindResultHandler(
            owner, {M::ExpeditionService_countInfoPro, M::SuiviExpeditionService_countInfoDesti},
            [into](int count, CG3Event& m) {
                *into << QStringLiteral("count:%1:%2").arg(m.type()).arg(count);
            });
        // A missing page is logged as -1, which keeps it apart from a page whose resultCount is 0.
        c_->bindResultHandler(
            owner, searches, [into](PagedResultDTO* page, ExpeditionServiceMessage& m) {
                *into << QStringLiteral("page:%1:%2")
                             .arg(m.type())
                             .arg(page ? page->property("resultCount").toInt() : -1);
            });
        c_->bindResultHandler(owner, lists, [into](const QVariantList& items, CG3Event& m) {
            *into << QStringLiteral("list:%1:%2").arg(m.type()).arg(items.size());
        });
        c_->bindResultHandler(
            owner, {M::EmailService_findByIdEnvoiAlerte},
            [into](Email* email, EmailServiceMessage&) {
                *into << QStringLiteral("email:%1")
                             .arg(email ? email->property("idEnvoiAlerte").toInt() : -1);
            });
        // Bound to every selector, so a request that fails unexpectedly logs its fault code at
        // once. The test then fails on that text instead of waiting for the timeout.
        c_->bindErrorHandler(owner, M::all(), [into](const remoting::Fault& fault, CG3Event& m) {
            *into << QStringLiteral("fault:%1:%2").arg(m.type(), fault.faultCode);
        });
    }

    // Waits for the next entry of the log; empty on timeout.
    QString next(int before) {
        // qWaitFor keeps the event loop running, which lets the answer arrive, and returns
        // immediately if the entry is already there. No expected value is empty, so a timeout of
        // 20 s always fails the caller's comparison. If several entries have arrived, the first
        // new one is returned.
        if (!QTest::qWaitFor([&] { return log_.size() > before; }, 20000)) return {};
        return log_.at(before);
    }

    // Looks the facade up by its type in the container, so it can be called only between the build
    // in initTestCase and the reset in cleanupTestCase.
    template <class F>
    F* facade() {
        return c_->get<F>();
    }

private slots:
    void initTestCase() {
        const QString source = qEnvironmentVariable("NIMBI_SOURCE_DIR");
        const QString appSettings = source + QStringLiteral("/config/nimbi.ini");
        // The portal reads the same settings file as the app. It has to be running before its URL
        // is read below, because the port is chosen at start.
        QVERIFY(portal_.start({QStringLiteral("--settings"), appSettings, QStringLiteral("--data"),
                               qEnvironmentVariable("NIMBI_E2E_DATA") + "/services.json",
                               QStringLiteral("--quiet")}));
        QVERIFY(settings_.load(appSettings));
        const QUrl url(portal_.url());
        settings_.setValue("service", "host",
                           url.adjusted(QUrl::RemovePath | QUrl::RemoveQuery).toString());
        RecordClasses::registerAll(registry_);
        QVERIFY(RecordClasses::applyAliases(registry_, settings_).isEmpty());
        // The transport is a process-wide singleton that receives a pointer to a member of this
        // test, so cleanupTestCase has to take it back.
        remoting::HttpTransport::instance().setClassRegistry(&registry_);

        c_ = std::make_unique<container::Container>();
        // The store lives in the temporary directory, so no run starts from what an earlier one
        // stored. It is set before the container is built.
        c_->setStoreFile(dir_.filePath("container.ini"));
        shell::MobileAppConfig config(settings_);
        c_->build(config);
        bindHandlers(nullptr, &log_);
        bindHandlers(&otherModel_, &otherLog_);

        // The explicit list type is needed because the two pointers have different classes, from
        // which no common element type would be deduced.
        for (AbstractFilter* f :
             std::initializer_list<AbstractFilter*>{&expeditionFilter_, &suiviFilter_}) {
            f->setProperty("login", USER);
            f->setProperty("password", PASSWORD);
        }
        suiviFilter_.setProperty("typeInfoDesti", QStringLiteral("ALL"));
        informationFilter_.setProperty("langue", QStringLiteral("fr"));
        informationFilter_.setProperty("date", QDateTime::currentDateTime());
    }

    void cleanupTestCase() {
        c_.reset();
        remoting::HttpTransport::instance().setClassRegistry(nullptr);
    }

    // Sign-in first: the portal's session serves the requests that follow.
    void signInGivesTheSessionToTheLoginHandlers() {
        // Taken before the request is sent; taken afterwards, it could already count the answer,
        // and next() would wait for a further entry.
        const int before = log_.size();
        facade<UserServiceFacade>()->login(USER, PASSWORD, "fr", QVariantMap{{"username", USER}},
                                           true);
        QCOMPARE(next(before), QStringLiteral("session:PELLA"));
    }

    void everyRequestIsAnsweredWithItsType_data() {
        QTest::addColumn<int>("request");
        QTest::addColumn<QString>("expected");
        // The position in this list is the request number used by the switch in the test. Adding
        // or moving an entry means renumbering the cases to match.
        const QStringList expected{
            "count:ExpeditionService_countInfoPro:1",
            "page:ExpeditionService_findAllByFilterDTOResult:2",
            "page:ExpeditionService_findAllByFilterDTOInfoPro:2",
            "page:ExpeditionService_findAllByFilterDTOSuivi:2",
            "page:ExpeditionService_findMesExpeditionsByFilterDTOResult:1",
            "page:ExpeditionService_findMesExpeditionsByFilterDTOSuivi:1",
            "page:ExpeditionService_findEnlevementsHorsSiteByFilterDTOResult:1",
            "page:ExpeditionService_findEnlevementsHorsSiteByFilterDTOSuivi:1",
            "count:SuiviExpeditionService_countInfoDesti:1",
            "list:SuiviExpeditionService_findInfoDesti:1",
            "list:SuiviExpeditionService_findInfoDestiSuivi:1",
            "list:SuiviExpeditionService_findInfoDestiResult:1",
            "list:SuiviExpeditionService_findListInformationPro:1",
            "list:SuiviExpeditionService_findInfoDestiInfoPro:1",
            "list:InformationService_findListInformationTransport:1",
            "email:7001",
        };
        // The row name is the first two fields: "count:ExpeditionService_countInfoPro:1" gives
        // "count:ExpeditionService_countInfoPro", while "email:7001" has only two and is used
        // whole.
        for (int i = 0; i < expected.size(); ++i)
            QTest::newRow(qPrintable(expected.at(i).section(':', 0, 1))) << i << expected.at(i);
    }
    void everyRequestIsAnsweredWithItsType() {
        QFETCH(int, request);
        QFETCH(QString, expected);
        auto* expeditions = facade<ExpeditionServiceFacade>();
        auto* suivis = facade<SuiviExpeditionServiceFacade>();
        ExpeditionFilter* ef = &expeditionFilter_;
        SuiviExpeditionFilter* sf = &suiviFilter_;
        const int before = log_.size();
        switch (request) {
            case 0:
                expeditions->countInfoPro(ef);
                break;
            case 1:
                expeditions->findAllByFilterDTOResult(ef);
                break;
            case 2:
                expeditions->findAllByFilterDTOInfoPro(ef);
                break;
            case 3:
                expeditions->findAllByFilterDTOSuivi(ef);
                break;
            case 4:
                expeditions->findMesExpeditionsByFilterDTOResult(ef);
                break;
            case 5:
                expeditions->findMesExpeditionsByFilterDTOSuivi(ef);
                break;
            case 6:
                expeditions->findEnlevementsHorsSiteByFilterDTOResult(ef);
                break;
            case 7:
                expeditions->findEnlevementsHorsSiteByFilterDTOSuivi(ef);
                break;
            case 8:
                suivis->countInfoDesti(sf);
                break;
            case 9:
                suivis->findInfoDesti(sf);
                break;
            case 10:
                suivis->findInfoDestiSuivi(sf);
                break;
            case 11:
                suivis->findInfoDestiResult(sf);
                break;
            // The operation and its selector differ in name: findInfoPro is answered under
            // findListInformationPro.
            case 12:
                suivis->findInfoPro(sf);
                break;
            // The braces limit the scope of `message`; without them the later case labels would
            // jump past its initialisation, which does not compile.
            case 13: {
                // Mapped, though no facade operation sends it.
                auto message = SuiviExpeditionServiceMessage::Ptr::create(
                    M::SuiviExpeditionService_findInfoDestiInfoPro,
                    QVariantList{QVariant::fromValue<QObject*>(sf)});
                message->send(suivis->dispatch);
                break;
            }
            case 14:
                facade<InformationServiceFacade>()->findListInformationTransportMessage(
                    &informationFilter_);
                break;
            case 15:
                // The id is sent as a double, but the handler reads it back as an int, hence
                // "email:7001" with no decimals.
                facade<EmailServiceFacade>()->findById(7001.0);
                break;
        }
        QCOMPARE(next(before), expected);
        // Once the answer has been logged, no command may be left waiting in the container.
        QCOMPARE(c_->pendingCommandCount(), 0);
    }

    void twoModelsOnOneSelectorBothHearOneAnswer() {
        const int before = log_.size();
        const int otherBefore = otherLog_.size();
        // The answer to this operation comes under findInfoDestiResult, not under a selector of
        // its own name.
        facade<SuiviExpeditionServiceFacade>()->findInfoDestiInfoPro(&suiviFilter_);
        const QString expected =
            QStringLiteral("list:SuiviExpeditionService_findInfoDestiResult:1");
        QCOMPARE(next(before), expected);
        // There is no second wait: both handlers must have run by the time the first entry is
        // seen. Comparing everything logged since the start also catches a duplicate.
        QCOMPARE(otherLog_.mid(otherBefore), QStringList{expected});
        QTest::qWait(100);  // nothing more arrives
        QCOMPARE(log_.size(), before + 1);
    }

    void aServerFaultReachesTheErrorHandlers() {
        int before = log_.size();
        facade<EmailServiceFacade>()->findById(999.0);
        QCOMPARE(next(before),
                 QStringLiteral("fault:EmailService_findByIdEnvoiAlerte:Server.Processing"));

        // A separate filter keeps the shared one's valid password intact. The fault expected here
        // shows that the filter's credentials count even though a session is already signed in.
        ExpeditionFilter wrong;
        wrong.setProperty("login", USER);
        wrong.setProperty("password", QStringLiteral("not-the-password"));
        before = log_.size();
        facade<ExpeditionServiceFacade>()->findAllByFilterDTOSuivi(&wrong);
        QCOMPARE(next(before),
                 QStringLiteral("fault:ExpeditionService_findAllByFilterDTOSuivi:Server.Security"));
    }

    // Has to remain the last test, because it ends the session the others depend on.
    void signOffLast() {
        const int before = log_.size();
        facade<UserServiceFacade>()->logoff();
        QCOMPARE(next(before), QStringLiteral("text:OK"));
    }
};

// Only a core application is created, which is enough for the event loop the requests need, so no
// display is required. The moc file is included below because the Q_OBJECT class is defined in
// this source file.
QTEST_GUILESS_MAIN(E2eServicesTest)
#include "tst_E2eServices.moc"
