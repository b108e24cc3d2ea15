/*
 * Checks the message classes: which selector, parameters and context each factory puts into its
 * message, and what happens when a message is sent, answered or cloned. The service factories run
 * through one data-driven test, while application and notification messages have tests of their
 * own. Sending records a message in static tables of running notifications, which all tests share,
 * so cleanup resets them after each test function and each data row. Filters and the caller are
 * file-level objects, because messages are compared by the addresses they carry.
 */
#include "domain/messages/ApplicationMessage.h"
#include "domain/messages/EmailServiceMessage.h"
#include "domain/messages/ExpeditionServiceMessage.h"
#include "domain/messages/InformationServiceMessage.h"
#include "domain/messages/ModelMessageConstants.h"
#include "domain/messages/NotificationMessage.h"
#include "domain/messages/SuiviExpeditionServiceMessage.h"
#include "domain/messages/UserServiceMessage.h"
#include "domain/model/filters/ExpeditionFilter.h"
#include "domain/model/filters/InformationFilter.h"
#include "domain/model/filters/SuiviExpeditionFilter.h"
#include "framework/vorp/application/DataSetter.h"

#include <QSet>
#include <QtTest>

#include <functional>

using namespace nimbi::domain;
using nimbi::framework::CG3Event;
using nimbi::framework::cloneMessage;
using nimbi::framework::DataSetter;
using nimbi::framework::DispatchFunction;
using nimbi::framework::TarvelNotification;
using nimbi::framework::TarvelNotificationPtr;

using Factory = std::function<QSharedPointer<CG3Event>()>;
// Lets a std::function travel through a QVariant, which QFETCH and the test table need; it has to
// stand at global scope, before the first use of the type as a column.
Q_DECLARE_METATYPE(Factory)

namespace {

// The rows keep only pointers to these objects and run after factories_data has returned, so the
// objects must outlive that function.
ExpeditionFilter expeditionFilter;
SuiviExpeditionFilter suiviFilter;
InformationFilter informationFilter;
QObject caller;

// Wraps the same caller address each time, so two separate calls compare equal and a message's
// context can be checked against a fresh ctx().
QVariant ctx() {
    return QVariant::fromValue(&caller);
}
// Takes the filter as its QObject base, so the expected variant holds a QObject pointer whatever
// the concrete filter class is.
QVariant asObject(QObject* o) {
    return QVariant::fromValue(o);
}

}  // namespace

class TestMessages : public QObject {
    Q_OBJECT

private slots:
    // Runs after every data row too. The factories test leaves its message running, and some rows
    // share a selector, such as the two email rows; without the reset the later one would find a
    // running message before it had sent its own.
    void cleanup() { TarvelNotification::resetTables(); }

    void factories_data() {
        QTest::addColumn<Factory>("factory");
        QTest::addColumn<QString>("selector");
        QTest::addColumn<QVariantList>("parameters");
        QTest::addColumn<QString>("className");

        const QVariantList expe{asObject(&expeditionFilter)};
        const QVariantList suivi{asObject(&suiviFilter)};
        // The Factory parameter turns each lambda into the exact type of the "factory" column. A
        // test row checks the type of each streamed value against its column, so streaming a bare
        // lambda would not do.
        auto row = [](const char* name, Factory f, const QString& selector,
                      const QVariantList& params, const char* cls) {
            QTest::newRow(name) << f << selector << params << QString::fromLatin1(cls);
        };
        using E = ExpeditionServiceMessage;
        using S = SuiviExpeditionServiceMessage;
        row(
            "login",
            [] {
                return UserServiceMessage::newLoginMessage(QStringLiteral("u"), QStringLiteral("p"),
                                                           QStringLiteral("fr"), ctx(), true);
            },
            QStringLiteral("UserService_login"),
            QVariantList{QStringLiteral("u"), QStringLiteral("p"), QStringLiteral("fr"), true},
            "UserServiceMessage");
        row(
            "logoff", [] { return UserServiceMessage::newLogoffMessage(ctx()); },
            QStringLiteral("UserService_logoff"), QVariantList{}, "UserServiceMessage");
        // These factories share one signature, so a table of function pointers covers them. A call
        // through a function pointer can't use default arguments, which is why all three are
        // passed below.
        const struct {
            const char* name;
            E::Ptr (*make)(ExpeditionFilter*, const QVariant&, const QVariant&);
            const char* selector;
        } expeditions[] = {
            {"countInfoPro", &E::newCountInfoPro, "ExpeditionService_countInfoPro"},
            {"allInfoPro", &E::newFindAllByFilterDTOInfoProMessage,
             "ExpeditionService_findAllByFilterDTOInfoPro"},
            {"allResult", &E::newFindAllByFilterDTOResultMessage,
             "ExpeditionService_findAllByFilterDTOResult"},
            {"allSuivi", &E::newFindAllByFilterDTOSuiviMessage,
             "ExpeditionService_findAllByFilterDTOSuivi"},
            {"mesResult", &E::newFindMesExpeditionsByFilterDTOResultMessage,
             "ExpeditionService_findMesExpeditionsByFilterDTOResult"},
            {"mesSuivi", &E::newFindMesExpeditionsByFilterDTOSuiviMessage,
             "ExpeditionService_findMesExpeditionsByFilterDTOSuivi"},
            {"enlResult", &E::newFindEnlevementsHorsSiteByFilterDTOResultMessage,
             "ExpeditionService_findEnlevementsHorsSiteByFilterDTOResult"},
            {"enlSuivi", &E::newFindEnlevementsHorsSiteByFilterDTOSuiviMessage,
             "ExpeditionService_findEnlevementsHorsSiteByFilterDTOSuivi"},
        };
        // The pointer is captured by value because the factory is called only later, when the row
        // runs, and by then the loop variable and the table are gone.
        for (const auto& e : expeditions)
            row(
                e.name, [make = e.make] { return make(&expeditionFilter, ctx(), QVariant()); },
                QString::fromLatin1(e.selector), expe, "ExpeditionServiceMessage");
        const struct {
            const char* name;
            S::Ptr (*make)(SuiviExpeditionFilter*, const QVariant&, const QVariant&);
            const char* selector;
        } suivis[] = {
            {"countInfoDesti", &S::countInfoDestiMessage, "SuiviExpeditionService_countInfoDesti"},
            {"infoDesti", &S::newFindInfoDestiMessage, "SuiviExpeditionService_findInfoDesti"},
            {"infoDestiSuivi", &S::newFindInfoDestiSuiviMessage,
             "SuiviExpeditionService_findInfoDestiSuivi"},
            {"infoDestiResult", &S::newFindInfoDestiResultMessage,
             "SuiviExpeditionService_findInfoDestiResult"},
            {"infoDestiInfoPro asks under the result selector", &S::newFindInfoDestiInfoProMessage,
             "SuiviExpeditionService_findInfoDestiResult"},
            {"infoPro", &S::newFindInfoProMessage, "SuiviExpeditionService_findListInformationPro"},
        };
        // Two entries of this table expect the same selector, so a row is identified by its name
        // and not by its selector.
        for (const auto& s : suivis)
            row(
                s.name, [make = s.make] { return make(&suiviFilter, ctx(), QVariant()); },
                QString::fromLatin1(s.selector), suivi, "SuiviExpeditionServiceMessage");
        row(
            "information",
            [] {
                return InformationServiceMessage::newFindListInformationTransportMessage(
                    &informationFilter, ctx());
            },
            QStringLiteral("InformationService_findListInformationTransport"),
            QVariantList{asObject(&informationFilter)}, "InformationServiceMessage");
        // The flag shows up in neither the selector nor the parameter list: this row and the next
        // differ only in the flag and expect identical values.
        row(
            "email, flag true", [] { return EmailServiceMessage::newFindById(42, ctx(), true); },
            QStringLiteral("EmailService_findByIdEnvoiAlerte"), QVariantList{42.0},
            "EmailServiceMessage");
        row(
            "email, flag false", [] { return EmailServiceMessage::newFindById(42, ctx(), false); },
            QStringLiteral("EmailService_findByIdEnvoiAlerte"), QVariantList{42.0},
            "EmailServiceMessage");
    }
    void factories() {
        QFETCH(Factory, factory);
        QFETCH(QString, selector);
        QFETCH(QVariantList, parameters);
        QFETCH(QString, className);
        const auto message = factory();
        QCOMPARE(message->type(), selector);
        // Guards against a factory whose selector is not listed in the constants; a new selector
        // has to be added there as well.
        QVERIFY(ModelMessageConstants::all().contains(selector));
        QCOMPARE(message->parameterList(), parameters);
        QCOMPARE(message->context(), ctx());
        QVERIFY(!message->model().isValid());
        QCOMPARE(message->maxRetries, 0);
        // typeid names are implementation-defined and often carry extra characters around the
        // class name, hence contains and not equality.
        QVERIFY(QString::fromLatin1(typeid(*message).name()).contains(className));
        // Built, not sent.
        QCOMPARE(TarvelNotification::runningNotifications(selector).size(), 0);

        // A clone is a fresh message of the same class with the same values.
        message->send();
        // The source has been sent by now, so the zero start time and empty send values checked
        // below show that the state of a run does not pass to the clone.
        const auto copy = cloneMessage(*message);
        QCOMPARE(typeid(*copy), typeid(*message));
        QCOMPARE(copy->type(), selector);
        QCOMPARE(copy->parameterList(), parameters);
        // Compares the pointer itself: the clone refers to the same caller, not to another object.
        QCOMPARE(copy->context().value<QObject*>(), &caller);
        QCOMPARE(copy->startTime(), 0);
        QVERIFY(copy->sendValues().isEmpty());
    }

    void selectorsAreTheirOwnNames() {
        const QStringList all = ModelMessageConstants::all();
        // The list size and the set size are both checked, so a duplicate fails even when the
        // total is right. Adding or removing a selector means changing both numbers.
        QCOMPARE(all.size(), 32);
        QCOMPARE(QSet<QString>(all.begin(), all.end()).size(), 32);
        // Mapped although no factory builds it.
        QVERIFY(all.contains(QStringLiteral("SuiviExpeditionService_findInfoDestiInfoPro")));
        QCOMPARE(ModelMessageConstants::VelmarExpeditionService_printIntegrationIds,
                 QStringLiteral("VelmarExpeditionService_printIntegrationIds"));
    }

    void sendGivesTheMessageToTheDispatchFunction() {
        auto message = UserServiceMessage::newLogoffMessage(ctx());
        QList<TarvelNotificationPtr> dispatched;
        // A failing QCOMPARE in here returns from the lambda only. The message is then not
        // appended, so the comparison after send fails as well.
        DispatchFunction dispatch = [&](const TarvelNotificationPtr& m) {
            // Already running while the container delivers it.
            QCOMPARE(TarvelNotification::runningNotifications(QStringLiteral("UserService_logoff")),
                     QList<TarvelNotificationPtr>{m});
            dispatched << m;
        };
        message->send(dispatch);
        // Checked right after send with no event loop in between, so delivery has to happen within
        // the send call.
        QCOMPARE(dispatched, QList<TarvelNotificationPtr>{message});
        // The result ends the run even when it is an invalid QVariant, and the message leaves the
        // running table.
        message->result(QVariant());
        QVERIFY(TarvelNotification::runningNotifications(QStringLiteral("UserService_logoff"))
                    .isEmpty());

        // Without a dispatch function the message starts and nobody hears it.
        auto lonely = UserServiceMessage::newLogoffMessage(ctx());
        // A context that holds no dispatch function is accepted: the message is still recorded as
        // running. The count of 1 is this message alone, since the previous one has already been
        // answered.
        lonely->send(QStringLiteral("not a function"));
        QCOMPARE(
            TarvelNotification::runningNotifications(QStringLiteral("UserService_logoff")).size(),
            1);
    }

    void applicationMessages() {
        const auto logged = ApplicationMessage::newUserLoggedMessage(ctx());
        QCOMPARE(logged->type(), QStringLiteral("application_userLogged"));
        // A message about no particular view has a null view ID and a count of 0.
        QVERIFY(logged->viewID().isNull());
        QCOMPARE(logged->count(), 0);
        QVERIFY(logged->parameterList().isEmpty());
        QCOMPARE(ApplicationMessage::newUserUnLoggedMessage(ctx())->type(),
                 QStringLiteral("application_userUnLogged"));

        const auto reset =
            ApplicationMessage::newResetCountViewMessage(QStringLiteral("homeView"), QVariant());
        QCOMPARE(reset->type(), QStringLiteral("application_resetCountView"));
        QCOMPARE(reset->viewID(), QStringLiteral("homeView"));
        // The reset message carries a count of 0 without being given one.
        QCOMPARE(reset->count(), 0);
        QCOMPARE(ApplicationMessage::newDisplayViewMessage(QStringLiteral("v"), ctx())->type(),
                 QStringLiteral("application_displayView"));

        const auto update = ApplicationMessage::newUpdateCountViewMessage(
            QStringLiteral("infoProView"), 3, ctx(), QStringLiteral("model"));
        QCOMPARE(update->type(), QStringLiteral("application_updateCountView"));
        // Unlike the service messages, this one has a view ID, a count and a model; a field left
        // out when cloning would show in one of the next checks.
        const auto copy = cloneMessage(*update);
        QCOMPARE(copy->viewID(), QStringLiteral("infoProView"));
        QCOMPARE(copy->count(), 3);
        QCOMPARE(copy->model(), QVariant(QStringLiteral("model")));
        QCOMPARE(copy->context().value<QObject*>(), &caller);

        // Given straight to the dispatch function, it never enters the tables.
        DispatchFunction dispatch = [](const TarvelNotificationPtr&) {};
        dispatch(update);
        QVERIFY(TarvelNotification::runningNotifications(update->type()).isEmpty());
        QVERIFY(TarvelNotification::chainedNotifications(update->type()).isEmpty());
    }

    void notificationMessageSharesItsList() {
        QObject record;
        const QVariantList items{QVariant::fromValue(&record)};
        const auto message = NotificationMessage::newUpdateMessage(items, ctx());
        QCOMPARE(message->type(), QStringLiteral("notifications_update"));
        const auto copy = cloneMessage(*message);
        // Equal data addresses prove that both messages share one implicitly shared list. A deep
        // copy, or a write that detaches the list, would hold equal items at another address.
        QCOMPARE(copy->notifications().constData(), message->notifications().constData());
        QCOMPARE(copy->notifications().first().value<QObject*>(), &record);
    }

    void dataSetterWritesTheHostProperty() {
        QObject host;
        // The second argument names the property on the host that receives the value. objectName
        // serves here because every QObject has it, so the host needs no class of its own.
        DataSetter sink(&host, QStringLiteral("objectName"));
        // The sink is written under the fixed name "data", and the value must arrive in the host's
        // objectName.
        sink.setProperty("data", QStringLiteral("written"));
        QCOMPARE(host.objectName(), QStringLiteral("written"));
    }
};

QTEST_GUILESS_MAIN(TestMessages)
#include "tst_Messages.moc"
