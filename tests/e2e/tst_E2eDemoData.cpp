// The demo portal with the data set and settings the app ships: every user
// signs in, every remote operation answers, and the search filters select by
// their fields.

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include "PortalProcess.h"
#include "platform/amf/Value.h"
#include "platform/remoting/HttpTransport.h"

using namespace nimbi;
using namespace nimbi::remoting;

namespace {

// A variant that holds no ResultEvent (a fault, or the invalid one of a timeout) reads here as a
// default-constructed event. Callers that must tell a failed call from an answer check canConvert
// first, as search() does.
amf::ObjectPtr resultObject(const QVariant& event) {
    return amf::toObject(event.value<ResultEvent>().result);
}

// A result that is not a list reads as an empty one, so a loop over it runs zero times instead of
// failing. The tests check sizes or counts as well for that reason.
QVariantList resultList(const QVariant& event) {
    return event.value<ResultEvent>().result.toList();
}

// The field as text, empty when the record lacks it. `o` is dereferenced at once and must not be
// null.
QString text(const amf::ObjectPtr& o, const char* name) {
    const QVariant v = o->value(QLatin1String(name));
    return amf::isMissing(v) ? QString() : v.toString();
}

}  // namespace

// All tests share one portal process and one set of remote objects. What differs between them is
// the signed-in user: a test that uses filter() signs in first and so does not depend on the tests
// before it.
class E2eDemoDataTest : public QObject {
    Q_OBJECT

    e2e::PortalProcess portal_;
    // Declared before owner_ and so destroyed after it: the responders of the calls keep bare
    // pointers to the entries that this tracker holds.
    e2e::Tracker tracker_;
    QObject owner_;
    // In the order of the data file; signIn() takes an index into this list.
    QList<QPair<QString, QString>> users_;  // login, password (test data)
    // The five remote objects are created in initTestCase, once the portal's URL is known, with
    // owner_ as their owner.
    RemoteObject* user_ = nullptr;
    RemoteObject* expedition_ = nullptr;
    RemoteObject* suivi_ = nullptr;
    RemoteObject* information_ = nullptr;
    RemoteObject* email_ = nullptr;
    // The credentials of the last signIn(), which filter() copies into every filter it makes.
    QString login_;
    QString password_;

    // Every call of the tests goes through the tracker, so that cleanupTestCase can check its
    // completions. The answer holds a ResultEvent, a FaultEvent, or nothing after 20 seconds
    // without either.
    QVariant call(RemoteObject* o, const QString& op, const QVariantList& args = {}) {
        return tracker_.call(o, op, args);
    }

    // A filter of the remote class `alias` that so far selects by nothing but the signed-in user.
    // The credentials are copied in when it is made, so a filter made before a signIn() keeps the
    // earlier user.
    amf::ObjectPtr filter(const QString& alias) const {
        auto f = amf::ObjectPtr::create(alias);
        f->insert(QStringLiteral("login"), login_);
        f->insert(QStringLiteral("password"), password_);
        return f;
    }

    // Runs a shipment search and gives its page object, with `results` and `resultCount`. A fault
    // or a timeout gives null, which the tests can check with QVERIFY.
    amf::ObjectPtr search(const QString& op, const amf::ObjectPtr& f) {
        const QVariant event = call(expedition_, op, {QVariant::fromValue(f)});
        if (!event.canConvert<ResultEvent>()) return {};
        return resultObject(event);
    }

    // Signs in as users_[index]; initTestCase makes sure that at least the indexes 0 to 2 exist.
    // The credentials are stored before the call, so the failure message and the filters made
    // afterwards name the same user.
    void signIn(int index) {
        login_ = users_[index].first;
        password_ = users_[index].second;
        const QVariant event =
            call(user_, QStringLiteral("login"), {login_, password_, QStringLiteral("fr"), true});
        QVERIFY2(event.canConvert<ResultEvent>(), qPrintable(login_));
    }

private slots:
    // Reads the users from the same file that the portal is started on, so the logins tried here
    // are the ones it knows.
    void initTestCase() {
        const QString source = qEnvironmentVariable("NIMBI_SOURCE_DIR");
        const QString data = source + QStringLiteral("/tools/demo-portal/data/demo.json");
        QFile file(data);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Text that is not JSON, or has no `users`, gives an empty array here rather than an
        // error; the size check after the loop catches it.
        for (const QJsonValue& u :
             QJsonDocument::fromJson(file.readAll())[QLatin1String("users")].toArray())
            users_.append(
                {u[QLatin1String("login")].toString(), u[QLatin1String("password")].toString()});
        // Three is the least that the brand test can pass with: two users of PELLA and one of
        // TOVAL.
        QVERIFY(users_.size() >= 3);
        // Started without --quiet, so the portal logs the calls it answers. cleanupTestCase
        // searches that output for passwords, which would prove little with a silent portal.
        QVERIFY(portal_.start({QStringLiteral("--settings"),
                               source + QStringLiteral("/config/nimbi.ini"),
                               QStringLiteral("--data"), data}));
        // The transport is one instance for the whole process, so its session is reset before the
        // first call is made.
        HttpTransport::instance().resetSession();
        // service() builds its channel from the URL that start() read from the portal's first line
        // of output, so it can only follow a successful start.
        user_ = portal_.service(QStringLiteral("userService"), &owner_);
        expedition_ = portal_.service(QStringLiteral("expeditionService"), &owner_);
        suivi_ = portal_.service(QStringLiteral("suiviExpeditionService"), &owner_);
        information_ = portal_.service(QStringLiteral("informationService"), &owner_);
        email_ = portal_.service(QStringLiteral("emailService"), &owner_);
    }

    // Checks what holds for the whole run, whichever tests it contained. The portal stops last,
    // since its output is still being read.
    void cleanupTestCase() {
        // The wait runs the event loop, so a late second completion is counted and the portal's
        // last output is read before the checks.
        QTest::qWait(200);
        // Exactly one completion each: a call that never completed fails this with 0, one that
        // completed twice with 2.
        QVERIFY(tracker_.eachCompletedOnce());
        // No user's password may appear in what the portal has written.
        for (const auto& u : std::as_const(users_))
            QVERIFY(!portal_.output().contains(u.second.toUtf8()));
        portal_.stop();
    }

    // Logs in by direct calls instead of signIn(), because it needs the session object that the
    // login answers. login_ and password_ stay as they were.
    void everyUserHasASessionForTheirBrand() {
        QStringList brands;
        int withAnomalyRight = 0;
        for (int i = 0; i < users_.size(); ++i) {
            const QVariant event =
                call(user_, QStringLiteral("login"),
                     {users_[i].first, users_[i].second, QStringLiteral("fr"), true});
            QVERIFY(event.canConvert<ResultEvent>());
            const amf::ObjectPtr session = resultObject(event);
            QVERIFY(session);
            QCOMPARE(text(session, "identifiant"), users_[i].first);
            brands << text(session, "codeMarque");
            // Counts the users with the right, to be compared with the number of users below.
            withAnomalyRight += session->value(QStringLiteral("isDirectAno")).toBool() ? 1 : 0;
            QVERIFY(!session->value(QStringLiteral("comptes")).toList().isEmpty());
            QVERIFY(!session->value(QStringLiteral("webParametersDTO")).toList().isEmpty());
            QVERIFY(!session->value(QStringLiteral("libellesEtatDTO")).toList().isEmpty());
            QVERIFY(
                !session->value(QStringLiteral("typePrestationCommerciale")).toList().isEmpty());
        }
        QVERIFY(brands.count(QStringLiteral("PELLA")) >= 2);
        QVERIFY(brands.contains(QStringLiteral("TOVAL")));
        // The data must have both kinds of user. With three users, 1 or 2 may have the right; 0 or
        // 3 would leave one side without an example.
        QVERIFY(withAnomalyRight >= 1 && withAnomalyRight < users_.size());
    }

    // Takes its search values from a shipment the portal has just answered, so the test needs few
    // fixed values and each such search has at least one match.
    void searchesSelectByTheirFields() {
        signIn(0);
        const amf::ObjectPtr all = search(QStringLiteral("findAllByFilterDTO"),
                                          filter(QStringLiteral("ExpeditionFilter")));
        QVERIFY(all);
        const QVariantList rows = all->value(QStringLiteral("results")).toList();
        // resultCount counts all shipments that match, while results holds one page of them. The
        // comparisons of whole searches below therefore use the count.
        const int total = all->value(QStringLiteral("resultCount")).toInt();
        // A page of the user's list size, EXTRACT_EXPE (20), of more shipments.
        QVERIFY(total > 20);
        QCOMPARE(rows.size(), 20);
        // The fourth row, which exists because the page was just found to have 20.
        const amf::ObjectPtr sample = amf::toObject(rows.at(3));

        // One search criterion: the filter's field, the value to put there, and what must hold for
        // each row found. The filter's name and the record's can differ: `reference` is checked
        // against reference1, `ville` against egedes.
        struct Case {
            const char* field;
            QString value;
            std::function<bool(const amf::ObjectPtr&)> holds;
        };
        // The lambdas capture `sample` by reference, so this list must not outlive the function's
        // locals.
        const QList<Case> cases = {
            {"recepisse", text(sample, "recepisse"),
             [&](const amf::ObjectPtr& r) {
                 return text(r, "recepisse") == text(sample, "recepisse");
             }},
            {"reference", text(sample, "reference1"),
             [&](const amf::ObjectPtr& r) {
                 return text(r, "reference1").contains(text(sample, "reference1"));
             }},
            {"destinataire", text(sample, "nomdes"),
             [&](const amf::ObjectPtr& r) {
                 return text(r, "nomdes").contains(text(sample, "nomdes"));
             }},
            {"ville", text(sample, "egedes"),
             [&](const amf::ObjectPtr& r) {
                 return text(r, "egedes").contains(text(sample, "egedes"));
             }},
            {"codePostal", text(sample, "cpsdes").left(2),
             [&](const amf::ObjectPtr& r) {
                 // Only the first two characters are searched for: a sample of 75011 searches for
                 // 75, and a row with 75002 is then a right answer too.
                 return text(r, "cpsdes").startsWith(text(sample, "cpsdes").left(2));
             }},
            {"typeConsultation", QStringLiteral("DA"),
             [](const amf::ObjectPtr& r) {
                 // The one case without a value from the sample: the data must have at least one
                 // shipment with this flag set.
                 return r->value(QStringLiteral("instructionADonner")).toBool();
             }},
        };
        for (const Case& c : cases) {
            // A new filter for each case, or the criteria would add up and a later case would be
            // narrowed by the earlier ones.
            amf::ObjectPtr f = filter(QStringLiteral("ExpeditionFilter"));
            f->insert(QLatin1String(c.field), c.value);
            const amf::ObjectPtr page = search(QStringLiteral("findAllByFilterDTO"), f);
            QVERIFY2(page, c.field);
            const QVariantList found = page->value(QStringLiteral("results")).toList();
            QVERIFY2(!found.isEmpty() && found.size() < total, c.field);
            for (const QVariant& row : found) QVERIFY2(c.holds(amf::toObject(row)), c.field);
        }

        // Dates of the last month only, and one account only.
        amf::ObjectPtr recent = filter(QStringLiteral("ExpeditionFilter"));
        recent->insert(QStringLiteral("startDate"), QDateTime::currentDateTimeUtc().addDays(-30));
        recent->insert(QStringLiteral("endDate"), QDateTime::currentDateTimeUtc());
        const int recentCount = search(QStringLiteral("findAllByFilterDTO"), recent)
                                    ->value(QStringLiteral("resultCount"))
                                    .toInt();
        // Strictly between the bounds, so the data needs shipments both younger and older than 30
        // days.
        QVERIFY(recentCount > 0 && recentCount < total);
        amf::ObjectPtr oneAccount = filter(QStringLiteral("ExpeditionFilter"));
        // An account is named by a nested key: the filter's `comptes` is a list of Compte objects,
        // each with a ComptePK in idField that holds the number. A single account is still sent as
        // a list.
        auto key = amf::ObjectPtr::create(QStringLiteral("ComptePK"));
        key->insert(QStringLiteral("compte"), QStringLiteral("0012345"));
        auto account = amf::ObjectPtr::create(QStringLiteral("Compte"));
        account->insert(QStringLiteral("idField"), QVariant::fromValue(key));
        oneAccount->insert(QStringLiteral("comptes"), QVariantList{QVariant::fromValue(account)});
        const int accountCount = search(QStringLiteral("findAllByFilterDTO"), oneAccount)
                                     ->value(QStringLiteral("resultCount"))
                                     .toInt();
        // The number of shipments the demo data gives this account for the first user; a change to
        // those shipments in the data set has to be followed here.
        QCOMPARE(accountCount, 14);

        // Each kind has its operation; returns through the flag.
        int kinds = 0;
        for (const QString& op : {QStringLiteral("findMesExpeditionsByFilterDTO"),
                                  QStringLiteral("findMesEnlevementsHorsSiteByFilterDTO")}) {
            const amf::ObjectPtr page = search(op, filter(QStringLiteral("ExpeditionFilter")));
            QVERIFY(page);
            kinds += page->value(QStringLiteral("resultCount")).toInt();
        }
        amf::ObjectPtr returns = filter(QStringLiteral("ExpeditionFilter"));
        returns->insert(QStringLiteral("isRetours"), true);
        kinds += search(QStringLiteral("findAllByFilterDTO"), returns)
                     ->value(QStringLiteral("resultCount"))
                     .toInt();
        // The three kinds must split the whole without gap or overlap. Of 40 shipments, 25, 10 and
        // 5 would pass; one counted under two kinds would make 41.
        QCOMPARE(kinds, total);

        // Pages of 5.
        amf::ObjectPtr paged = filter(QStringLiteral("ExpeditionFilter"));
        paged->insert(QStringLiteral("nb"), 5);
        // Pages count from 0, so this asks for the second one.
        paged->insert(QStringLiteral("page"), 1);
        const amf::ObjectPtr second = search(QStringLiteral("findAllByFilterDTO"), paged);
        QCOMPARE(second->value(QStringLiteral("results")).toList().size(), 5);
        // Division rounded up: 40 shipments give 44 / 5 = 8 pages, 41 give 45 / 5 = 9, the last
        // with one row.
        QCOMPARE(second->value(QStringLiteral("nbPageTotal")).toInt(), (total + 4) / 5);
        // Page 1 of 5 rows starts at row 1 * 5 = 5 of the unpaged list. This also needs both
        // searches to answer in the same order.
        QCOMPARE(text(amf::toObject(second->value(QStringLiteral("results")).toList().at(0)),
                      "recepisse"),
                 text(amf::toObject(rows.at(5)), "recepisse"));

        // This operation answers a bare number, not a page object, so it goes through call() and
        // not search().
        const QVariant count =
            call(expedition_, QStringLiteral("countInfoPro"),
                 {QVariant::fromValue(filter(QStringLiteral("ExpeditionFilter")))});
        QVERIFY(count.value<ResultEvent>().result.toInt() > 0);
    }

    // The search form's defaults, the last seven days, find a few shipments
    // of every user, and each of them again by its receipt number.
    void theDefaultSearchFindsRecentShipments() {
        for (int i = 0; i < users_.size(); ++i) {
            signIn(i);
            // The receipt numbers found in the last seven days, narrowed to one receipt when
            // `recepisse` is not empty. It makes its filter at each call, so it searches as the
            // user signed in at that moment.
            const auto lastWeek = [this](const QString& recepisse) {
                const QDateTime now = QDateTime::currentDateTime();
                amf::ObjectPtr f = filter(QStringLiteral("ExpeditionFilter"));
                f->insert(QStringLiteral("startDate"), now.addDays(-7));
                f->insert(QStringLiteral("endDate"), now);
                // An empty number is left out of the filter altogether, so the search is by dates
                // only.
                if (!recepisse.isEmpty()) f->insert(QStringLiteral("recepisse"), recepisse);
                QStringList receipts;
                for (const QVariant& r : search(QStringLiteral("findAllByFilterDTO"), f)
                                             ->value(QStringLiteral("results"))
                                             .toList())
                    receipts << text(amf::toObject(r), "recepisse");
                return receipts;
            };
            const QStringList recent = lastWeek(QString());
            QVERIFY2(recent.size() >= 2, qPrintable(login_));
            // The answer must be exactly this one receipt: a second shipment that also matched the
            // number would fail the comparison.
            for (const QString& recepisse : recent)
                QCOMPARE(lastWeek(recepisse), QStringList{recepisse});
        }
    }

    // A shipment's notice counters count the notices listed for it, sent
    // (an e-mail "S", an SMS "OK") and not.
    void noticeCountersCountTheNotices() {
        int counted = 0;
        for (int i = 0; i < users_.size(); ++i) {
            signIn(i);
            amf::ObjectPtr all = filter(QStringLiteral("ExpeditionFilter"));
            // Asks for up to 1000 rows in one page, so the loop sees more than the list size a
            // user normally gets.
            all->insert(QStringLiteral("nb"), 1000);
            for (const QVariant& row : search(QStringLiteral("findAllByFilterDTO"), all)
                                           ->value(QStringLiteral("results"))
                                           .toList()) {
                const amf::ObjectPtr shipment = amf::toObject(row);
                amf::ObjectPtr mine = filter(QStringLiteral("SuiviExpeditionFilter"));
                mine->insert(QStringLiteral("typeInfoDesti"), QStringLiteral("ALL"));
                // The filter takes the reference as text. Going through toLongLong keeps all its
                // digits, where QString::number of a double would turn 1234567 into 1.23457e+06.
                mine->insert(
                    QStringLiteral("refuniexp"),
                    QString::number(shipment->value(QStringLiteral("refuniexp")).toLongLong()));
                // Also the most notices this test can count for a shipment; one with more would
                // come out short of its counters.
                mine->insert(QStringLiteral("nb"), 20);
                int sent = 0, notSent = 0;
                for (const QVariant& n :
                     resultList(call(suivi_, QStringLiteral("findListInformationDestinataire"),
                                     {QVariant::fromValue(mine)}))) {
                    const amf::ObjectPtr notice = amf::toObject(n);
                    const QString channel = text(notice, "typeEnvoi").trimmed();
                    // The code S has two meanings here: as typeEnvoi it is the SMS channel, as
                    // emailStatut it is an e-mail that was sent.
                    const bool out = (channel == QLatin1String("E") &&
                                      text(notice, "emailStatut") == QLatin1String("S")) ||
                                     (channel == QLatin1String("S") &&
                                      text(notice, "smsStatut") == QLatin1String("OK"));
                    // The conditional picks the variable itself, which is then incremented.
                    // Whatever is not recognised as sent counts as not sent.
                    ++(out ? sent : notSent);
                }
                const QString what = login_ + QLatin1Char(' ') + text(shipment, "recepisse");
                QVERIFY2(shipment->value(QStringLiteral("compteurNotifEnvoye")).toInt() == sent,
                         qPrintable(what));
                QVERIFY2(
                    shipment->value(QStringLiteral("compteurNotifNonEnvoye")).toInt() == notSent,
                    qPrintable(what));
                counted += sent + notSent;
            }
        }
        // Without this the test would pass on data with no notices, where every counter is 0 and
        // equals 0.
        QVERIFY(counted > 0);
    }

    // A refresh names what the list holds: the portal answers, of the page
    // that the list shows, only what the list lacks or what changed since.
    void aRefreshSendsWhatThePageAddsOrChanged() {
        signIn(0);
        // The receipts answered to a refresh by a list that already holds `held`; the filter is
        // otherwise the plain search.
        const auto shipments = [this](const QVariantList& held) {
            amf::ObjectPtr f = filter(QStringLiteral("ExpeditionFilter"));
            f->insert(QStringLiteral("expeditions"), held);
            const amf::ObjectPtr page = search(QStringLiteral("findAllByFilterDTO"), f);
            QStringList receipts;
            for (const QVariant& r : page->value(QStringLiteral("results")).toList())
                receipts << text(amf::toObject(r), "recepisse");
            return receipts;
        };
        const QVariantList first =
            search(QStringLiteral("findAllByFilterDTO"), filter(QStringLiteral("ExpeditionFilter")))
                ->value(QStringLiteral("results"))
                .toList();
        QCOMPARE(first.size(), 20);
        const QString newest = text(amf::toObject(first.first()), "recepisse");
        const QString third = text(amf::toObject(first.at(2)), "recepisse");

        // The whole page held: nothing, although the search finds more.
        QCOMPARE(shipments(first), QStringList());
        // The newest shipment not held yet (it came after the list was made).
        QCOMPARE(shipments(first.mid(1)), QStringList{newest});
        // A held shipment whose state has changed since the list took it.
        QVariantList changed = first;
        // A copy of the record, not another pointer to it: the date is changed below, and the
        // record in `first` must keep its own.
        auto stale = amf::ObjectPtr::create(*amf::toObject(first.at(2)));
        // One hour back, so the held state is older than the portal's: a state of 10:00 is sent as
        // 09:00.
        stale->insert(QStringLiteral("clDateSit"),
                      stale->value(QStringLiteral("clDateSit")).toDateTime().addSecs(-3600));
        // Replaces the third row in `changed` only; `first` is a separate list and stays as
        // answered.
        changed[2] = QVariant::fromValue(stale);
        QCOMPARE(shipments(changed), QStringList{third});

        // The same for a page of three notices (the notices of one shipment
        // ask for 20).
        const auto noticesHeld = [this](const QVariantList& held) {
            amf::ObjectPtr f = filter(QStringLiteral("SuiviExpeditionFilter"));
            f->insert(QStringLiteral("typeInfoDesti"), QStringLiteral("ALL"));
            f->insert(QStringLiteral("nb"), 3);
            f->insert(QStringLiteral("infosDesti"), held);
            QStringList ids;
            for (const QVariant& n :
                 resultList(call(suivi_, QStringLiteral("findListInformationDestinataire"),
                                 {QVariant::fromValue(f)})))
                ids << text(amf::toObject(n), "envId");
            return ids;
        };
        amf::ObjectPtr all = filter(QStringLiteral("SuiviExpeditionFilter"));
        all->insert(QStringLiteral("typeInfoDesti"), QStringLiteral("ALL"));
        const QVariantList notices = resultList(call(
            suivi_, QStringLiteral("findListInformationDestinataire"), {QVariant::fromValue(all)}));
        // More than three, so that the page of three leaves some out and an empty answer below
        // cannot come from a lack of further notices.
        QVERIFY(notices.size() > 3);
        QCOMPARE(noticesHeld(notices.mid(0, 3)), QStringList());
        // Holds the second and third notices of a page of three, so only the first is missing and
        // only its id may come back.
        QCOMPARE(noticesHeld(notices.mid(1, 2)),
                 QStringList{text(amf::toObject(notices.first()), "envId")});
    }

    void noticesNewsAndEmail() {
        signIn(0);
        amf::ObjectPtr week = filter(QStringLiteral("SuiviExpeditionFilter"));
        week->insert(QStringLiteral("startDate"), QDateTime::currentDateTimeUtc().addDays(-7));
        week->insert(QStringLiteral("endDate"), QDateTime::currentDateTimeUtc());
        week->insert(QStringLiteral("typeInfoDesti"), QStringLiteral("ALL"));
        const QVariantList notices =
            resultList(call(suivi_, QStringLiteral("findListInformationDestinataire"),
                            {QVariant::fromValue(week)}));
        QVERIFY(notices.size() >= 5);
        QStringList channels;
        // Stays -1 when no notice carries an e-mail, which the check before the e-mail call turns
        // into a failure. With several, the last one is used.
        int emailId = -1;
        for (const QVariant& n : notices) {
            const amf::ObjectPtr notice = amf::toObject(n);
            channels << text(notice, "typeEnvoi");
            if (const amf::ObjectPtr mail = amf::toObject(notice->value(QStringLiteral("email"))))
                emailId = mail->value(QStringLiteral("idEnvoiAlerte")).toInt();
        }
        QVERIFY(channels.contains(QStringLiteral("E")) && channels.contains(QStringLiteral("S")));
        // Count and list get the same filter, without a page size, so they must select alike and
        // the list must hold the whole selection.
        const QVariant counted =
            call(suivi_, QStringLiteral("countInfoDesti"), {QVariant::fromValue(week)});
        QCOMPARE(counted.value<ResultEvent>().result.toInt(), notices.size());
        // Only that the operation answers is checked; its list may be empty.
        QVERIFY(call(suivi_, QStringLiteral("findListInformationPro"), {QVariant::fromValue(week)})
                    .canConvert<ResultEvent>());

        QVERIFY(emailId > 0);
        const amf::ObjectPtr mail =
            resultObject(call(email_, QStringLiteral("findByIdEnvoiAlerte"), {emailId}));
        QVERIFY(mail);
        QCOMPARE(mail->value(QStringLiteral("idEnvoiAlerte")).toInt(), emailId);

        for (const QString& lang : {QStringLiteral("fr"), QStringLiteral("en"),
                                    QStringLiteral("es"), QStringLiteral("it")}) {
            // Made directly and not by filter(), so it carries no login or password: news is asked
            // for by language and date.
            auto f = amf::ObjectPtr::create(QStringLiteral("InformationFilter"));
            f->insert(QStringLiteral("langue"), lang);
            f->insert(QStringLiteral("date"), QDateTime::currentDateTimeUtc());
            const QVariantList news =
                resultList(call(information_, QStringLiteral("findListInformationTransport"),
                                {QVariant::fromValue(f)}));
            QVERIFY2(!news.isEmpty(), qPrintable(lang));
            // One message that starts today is enough. Its date is taken in local time, as
            // currentDate() is: midnight at UTC+1 is 23:00 of the day before in UTC and would give
            // the wrong day.
            bool startsToday = false;
            for (const QVariant& item : news)
                startsToday |= amf::toObject(item)
                                   ->value(QStringLiteral("dateDebut"))
                                   .toDateTime()
                                   .toLocalTime()
                                   .date() == QDate::currentDate();
            QVERIFY2(startsToday, qPrintable(lang));

            // The messages the app holds (their codes in infosTpsIds) do not come again.
            QVariantList held;
            for (const QVariant& item : news)
                held << amf::toObject(item)->value(QStringLiteral("codeInformation"));
            // Only the first code is sent as held, so of four messages three must come back. The
            // filter is the one used above, with the same language and date.
            f->insert(QStringLiteral("infosTpsIds"), QVariantList{held.first()});
            const QVariantList rest =
                resultList(call(information_, QStringLiteral("findListInformationTransport"),
                                {QVariant::fromValue(f)}));
            QCOMPARE(rest.size(), news.size() - 1);
            for (const QVariant& item : rest)
                QVERIFY(amf::toObject(item)->value(QStringLiteral("codeInformation")) !=
                        held.first());
        }
    }

    // Signs in itself, so there is a session to end whatever ran before.
    void signOffEndsTheSession() {
        signIn(1);
        QVERIFY(call(user_, QStringLiteral("logoff")).canConvert<ResultEvent>());
        // The filter still carries the login and password, so the fault shows that they do not
        // replace the session.
        const QVariant after =
            call(expedition_, QStringLiteral("findAllByFilterDTO"),
                 {QVariant::fromValue(filter(QStringLiteral("ExpeditionFilter")))});
        // A fault counts as a completion in the tracker, so this expected refusal does not upset
        // the check in cleanupTestCase.
        QVERIFY(after.canConvert<FaultEvent>());
        QVERIFY(after.value<FaultEvent>().fault.channelFault().cause().description.contains(
            QLatin1String("502")));
    }
};

// Supplies main() with the application object whose event loop the waits depend on. Qt Test runs
// the private slots in the order of their declaration, between initTestCase and cleanupTestCase.
QTEST_MAIN(E2eDemoDataTest)
#include "tst_E2eDemoData.moc"
