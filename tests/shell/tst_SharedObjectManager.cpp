/*
 * Checks how SharedObjectManager divides remembered sign-in data between a LocalStore file in a
 * temporary directory and a secure store that holds the password. Each test starts from an
 * emptied, flushed file and a new manager over both stores. It drives the manager or its static
 * filter functions, in places after writing raw values into the store, then compares the answers
 * with the file's text and the secure store's entries. Credentials are saved and restored
 * asynchronously, so the helpers save and restore run the event loop until the signal or callback
 * arrives.
 */
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "domain/model/RecordField.h"
#include "domain/model/user/Compte.h"
#include "domain/model/user/ComptePK.h"
#include "platform/amf/Value.h"
#include "platform/storage/MemorySecureStore.h"
#include "shell/application/SharedObjectManager.h"
#include "shell/nimbiutils/ConstantUtils.h"

using nimbi::domain::Credentials;
using nimbi::domain::ExpeditionFilter;
using nimbi::shell::SharedObjectManager;
using nimbi::storage::LocalStore;
using nimbi::storage::MemorySecureStore;
using SOM = SharedObjectManager;

namespace {

// A file that cannot be opened reads as empty text: a check that something is present then fails,
// while a check that something is absent passes.
QString fileText(const LocalStore& store) {
    QFile f(store.filePath());
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Waits for the record of restoreCredentials.
QSharedPointer<Credentials> restore(SharedObjectManager& som) {
    bool done = false;
    QSharedPointer<Credentials> result;
    som.restoreCredentials([&](QSharedPointer<Credentials> c) {
        done = true;
        result = c;
    });
    // qWaitFor runs the event loop until the callback sets done or its default five seconds are
    // up. A null record is also the normal answer for an empty store, so the warning is what tells
    // a timeout apart from it.
    if (!QTest::qWaitFor([&] { return done; })) qWarning("restoreCredentials never answered");
    return result;
}

// Returns the first argument of credentialsSaved. False means either that the manager reported a
// failure or that no signal came within the wait.
bool save(SharedObjectManager& som, const QString& user, const QString& password, bool remember,
          const QString& locale, const QString& brand) {
    QSignalSpy saved(&som, &SharedObjectManager::credentialsSaved);
    som.saveCredentials(user, password, remember, locale, brand);
    // wait() reacts only to emissions that come after it starts, so this helper counts on the
    // manager answering from the event loop, once saveCredentials has returned.
    return saved.wait() && saved.first().first().toBool();
}

}  // namespace

// Members are destroyed in reverse order of declaration: the manager goes before the secure store
// whose raw pointer it was given, and the temporary directory, which deletes itself with its
// files, goes last.
class TestSharedObjectManager : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QSharedPointer<LocalStore> m_store;
    std::unique_ptr<MemorySecureStore> m_secure;
    std::unique_ptr<SharedObjectManager> m_som;

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        // This runs once, ahead of the first init(), because getLocal() there has to find its file
        // under the temporary directory.
        LocalStore::setStorageDirectory(m_dir.path());
    }

    void init() {
        m_store = LocalStore::getLocal(nimbi::shell::ConstantUtils::SHARED_OBJECT_NAME);
        // Every test asks for the same store name, so what the previous test left must be cleared
        // in memory and also flushed. Otherwise the file checks could find old keys.
        m_store->clear();
        QVERIFY(m_store->flush());
        m_secure = std::make_unique<MemorySecureStore>();
        m_som = std::make_unique<SharedObjectManager>(m_store, m_secure.get());
    }

    void cleanup() {
        // The manager is released first because it was built with a plain pointer to the secure
        // store, which the next line deletes.
        m_som.reset();
        m_secure.reset();
    }

    void emptyStore() {
        QVERIFY(restore(*m_som).isNull());
        QVERIFY(!m_som->restoreAutoLogin());
        QVERIFY(m_som->restoreBrandname().isNull());
        QVERIFY(SOM::restoreSafeFilter(*m_store).isNull());
        // The QML form answers through its signal, with nothing.
        QSignalSpy restored(m_som.get(), &SharedObjectManager::credentialsRestored);
        m_som->restoreCredentials();
        // The signal may have come during the call itself, in which case wait() would sit out its
        // time for a second one. The count is therefore looked at first.
        QVERIFY(restored.count() == 1 || restored.wait());
        QCOMPARE(restored.first().first().value<Credentials*>(), nullptr);
    }

    void notifyFlags_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("defaultValue");
        QTest::addColumn<bool>("expected");
        QTest::newRow("absent, default true") << QVariant() << true << true;
        QTest::newRow("absent, default false") << QVariant() << false << false;
        QTest::newRow("false over default true") << QVariant(false) << true << false;
        QTest::newRow("true over default false") << QVariant(true) << false << true;
        QTest::newRow("empty text gives the default") << QVariant(QString()) << true << true;
        // The default is true here and the result still false: a value that is present but not
        // Boolean does not bring the default back, unlike the empty text in the row above.
        QTest::newRow("not a Boolean reads false") << QVariant(42) << true << false;
        QTest::newRow("other text reads false") << QVariant(QStringLiteral("yes")) << true << false;
    }
    void notifyFlags() {
        QFETCH(QVariant, stored);
        QFETCH(bool, defaultValue);
        QFETCH(bool, expected);
        // An invalid QVariant stands for a key never written, so the two "absent" rows leave the
        // store as init() emptied it.
        if (stored.isValid()) m_store->setValue(SOM::INFO_PRO_IS_NOTIFIED, stored);
        QCOMPARE(m_som->getIsNotified(SOM::INFO_PRO_IS_NOTIFIED, defaultValue), expected);
    }

    // A flag is written at once, reads back the same from the file, and keys
    // match exactly, letter case included.
    void setIsNotifiedFlushesAndKeysAreExact() {
        m_som->setIsNotified(SOM::INFO_RESEAU_IS_NOTIFIED, false);
        QVERIFY(fileText(*m_store).contains(QStringLiteral("infoReseauIsNotified=false")));
        // The default passed is the opposite of the stored value, so a lookup that missed the key
        // would give true and fail. The next line uses the same trick the other way round: only
        // the first letter's case differs, and the default comes back.
        QVERIFY(!m_som->getIsNotified(SOM::INFO_RESEAU_IS_NOTIFIED, true));
        QVERIFY(m_som->getIsNotified(QStringLiteral("InfoReseauIsNotified"), true));
        // As the next run sees it: the file's text.
        m_store->setValue(SOM::INFO_RESEAU_IS_NOTIFIED, QStringLiteral("false"));
        QVERIFY(!m_som->getIsNotified(SOM::INFO_RESEAU_IS_NOTIFIED, true));
        m_store->setValue(SOM::EXPE_IS_NOTIFIED, QStringLiteral("true"));
        QVERIFY(m_som->getIsNotified(SOM::EXPE_IS_NOTIFIED, false));
    }

    void storeWithOnlyAFlagGivesAnEmptyRecord() {
        m_som->setIsNotified(SOM::INFO_DESTI_IS_NOTIFIED, false);
        auto c = restore(*m_som);
        // One key of any kind in the store is enough to get a record instead of the null that
        // emptyStore() expects. Its fields are null strings, so callers must test the user name
        // and not only the pointer.
        QVERIFY(c);
        QVERIFY(c->username().isNull());
        QVERIFY(c->password().isNull());
        QVERIFY(c->langage().isNull());
        QVERIFY(c->brandName().isNull());
        QVERIFY(m_secure->entries().isEmpty());
    }

    // Remember on: the three keys on disk at once, the password only in the
    // secure store, the other keys untouched; the auto-login flag set before
    // reaches disk with this flush.
    void rememberKeepsCredentialsAndPasswordApart() {
        m_som->setIsNotified(SOM::EXPE_IS_NOTIFIED, true);
        m_som->saveAutoLogin(true);
        // saveAutoLogin changes the store in memory without flushing. The flag reaches the file
        // only when the save below flushes, which is why it is looked for again in onDisk.
        QVERIFY(!fileText(*m_store).contains(SOM::AUTOLOGIN_KEY));
        QVERIFY(save(*m_som, QStringLiteral("alice"), QStringLiteral("s3cr=t"), true,
                     QStringLiteral("es_ES"), QStringLiteral("TOVAL")));

        const QString onDisk = fileText(*m_store);
        QVERIFY(onDisk.contains(QStringLiteral("wvelmar_login=alice")));
        QVERIFY(onDisk.contains(QStringLiteral("wvelmar_langage=es_ES")));
        QVERIFY(onDisk.contains(QStringLiteral("wvelmar_brandname=TOVAL")));
        QVERIFY(onDisk.contains(QStringLiteral("wvelmar_autologin=true")));
        // Only the part before the equals sign is searched for, so the password would be found
        // even if the file format wrote that sign in an escaped form.
        QVERIFY(!onDisk.contains(QStringLiteral("s3cr")));
        for (const QString& key : m_store->keys())
            QVERIFY(!m_store->value(key).toString().contains(QStringLiteral("s3cr")));
        // The parentheses around the expected hash are needed: the preprocessor would otherwise
        // split the macro's arguments at the comma in QHash<QString, QString>.
        QCOMPARE(m_secure->entries(), (QHash<QString, QString>{{"alice", "s3cr=t"}}));
        QVERIFY(m_som->getIsNotified(SOM::EXPE_IS_NOTIFIED));

        auto c = restore(*m_som);
        QVERIFY(c);
        QCOMPARE(c->username(), QStringLiteral("alice"));
        QCOMPARE(c->password(), QStringLiteral("s3cr=t"));
        QCOMPARE(c->langage(), QStringLiteral("es_ES"));
        QCOMPARE(c->brandName(), QStringLiteral("TOVAL"));
        QVERIFY(m_som->restoreAutoLogin());
        QCOMPARE(m_som->restoreBrandname(), QStringLiteral("TOVAL"));
    }

    // Another user remembered: the first user's password goes too.
    void rememberingAnotherUserRemovesThePreviousPassword() {
        QVERIFY(save(*m_som, QStringLiteral("alice"), QStringLiteral("a-pw"), true,
                     QStringLiteral("fr_FR"), QStringLiteral("PELLA")));
        // Saving the same user again replaces the password under the same key, so there is still
        // one entry, now with a-pw2.
        QVERIFY(save(*m_som, QStringLiteral("alice"), QStringLiteral("a-pw2"), true,
                     QStringLiteral("fr_FR"), QStringLiteral("PELLA")));
        QCOMPARE(m_secure->entries(), (QHash<QString, QString>{{"alice", "a-pw2"}}));
        QVERIFY(save(*m_som, QStringLiteral("bob"), QStringLiteral("b-pw"), true,
                     QStringLiteral("it_IT"), QStringLiteral("PELLA")));
        // The whole hash is compared, not just bob's entry, so a password left behind for alice
        // would fail here.
        QCOMPARE(m_secure->entries(), (QHash<QString, QString>{{"bob", "b-pw"}}));
        QCOMPARE(restore(*m_som)->password(), QStringLiteral("b-pw"));
    }

    // Remember off empties everything, on disk too: flags fall back to their
    // defaults, the search filter and the password are gone.
    void rememberOffEmptiesTheWholeStore() {
        QVERIFY(save(*m_som, QStringLiteral("alice"), QStringLiteral("a-pw"), true,
                     QStringLiteral("fr_FR"), QStringLiteral("TOVAL")));
        // One value of each other kind is put in beside the credentials, so that the save with
        // remember off has a flag, the auto-login choice and a filter to remove as well.
        m_som->setIsNotified(SOM::INFO_DESTI_IS_NOTIFIED, false);
        m_som->saveAutoLogin(true);
        ExpeditionFilter filter;
        filter.setVille(QStringLiteral("Lyon"));
        SOM::saveSafeFilter(*m_store, filter);
        QVERIFY(SOM::restoreSafeFilter(*m_store));

        QVERIFY(save(*m_som, QStringLiteral("alice"), QStringLiteral("a-pw"), false,
                     QStringLiteral("fr_FR"), QStringLiteral("TOVAL")));
        QVERIFY(m_store->isEmpty());
        // Entries are written as key=value, so a file without an equals sign holds none of them.
        QVERIFY(!fileText(*m_store).contains(u'='));
        QVERIFY(m_secure->entries().isEmpty());
        QVERIFY(m_som->getIsNotified(SOM::INFO_DESTI_IS_NOTIFIED, true));
        QVERIFY(!m_som->restoreAutoLogin());
        QVERIFY(SOM::restoreSafeFilter(*m_store).isNull());
        QVERIFY(restore(*m_som).isNull());
    }

    // No keychain on the device: the user name is still remembered, the
    // password is not, and the failure is reported.
    void unavailableSecureStore() {
        m_secure->setUnavailable(true);
        // An expected warning has to be announced before the call that prints it, and the test
        // fails if it does not come. These lines therefore also check that the failure is logged.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not be kept")));
        QVERIFY(!save(*m_som, QStringLiteral("alice"), QStringLiteral("a-pw"), true,
                      QStringLiteral("fr_FR"), QStringLiteral("PELLA")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not be read")));
        auto c = restore(*m_som);
        // The user name was written although the save as a whole answered false: losing the
        // password does not undo the rest.
        QCOMPARE(c->username(), QStringLiteral("alice"));
        QVERIFY(c->password().isNull());
    }

    // A keychain that never answers: the remembered fields come back without
    // the password once the time limit is up, and saving reports the password
    // as not kept.
    void unansweringSecureStore() {
        // This save has to come while the secure store still answers, so that there is a user name
        // to bring back and a password that could be missed.
        QVERIFY(save(*m_som, QStringLiteral("erin"), QStringLiteral("e-pw"), true,
                     QStringLiteral("it_IT"), QStringLiteral("PELLA")));
        // The limit of 200 ms is far below the five seconds the helpers wait, so the manager's own
        // answer arrives before a helper gives up.
        m_secure->setTimeLimit(std::chrono::milliseconds(200));
        m_secure->setAnswering(false);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no answer within")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not be read")));
        auto c = restore(*m_som);
        QVERIFY(c);
        QCOMPARE(c->username(), QStringLiteral("erin"));
        QVERIFY(c->password().isNull());

        QSignalSpy notKept(m_som.get(), &SharedObjectManager::passwordNotKept);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no answer within")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not be kept")));
        QVERIFY(!save(*m_som, QStringLiteral("erin"), QStringLiteral("e-pw2"), true,
                      QStringLiteral("it_IT"), QStringLiteral("PELLA")));
        // The signal comes once for the failed save, beside the false that credentialsSaved
        // carries.
        QCOMPARE(notKept.size(), 1);
    }

    // The search filter comes back as a filter record with its criteria,
    // never with the user's login or password, and it is on disk at once.
    void safeFilterRoundTripWithoutCredentials() {
        ExpeditionFilter filter;
        filter.setLogin(QStringLiteral("alice"));
        filter.setPassword(QStringLiteral("a-pw"));
        filter.setVille(QStringLiteral("Lyon"));
        filter.setCodePostal(QStringLiteral("69001"));
        filter.setDestinataire(QStringLiteral("Martin"));
        filter.setRecepisse(QStringLiteral("R-1"));
        filter.setReference(QStringLiteral("REF"));
        filter.setTypeConsultation(QStringLiteral("EC"));
        // The date is in UTC, so the comparison after the round trip does not depend on the time
        // zone of the machine.
        const QDateTime start(QDate(2026, 12, 1), QTime(0, 0), Qt::UTC);
        filter.setStartDate(start);
        auto compte = nimbi::domain::field::makeRecord<nimbi::domain::Compte>();
        compte->setNom(QStringLiteral("Dupont SA"));
        auto pk = nimbi::domain::field::makeRecord<nimbi::domain::ComptePK>();
        // The key is text with leading zeros. Passing through a number on the way would turn 00042
        // into 42 and fail the last comparison of the round trip.
        pk->setCompte(QStringLiteral("00042"));
        compte->setIdField(pk);
        filter.setComptes(
            QVariantList{QVariant::fromValue(nimbi::domain::field::RecordPtr(compte))});

        SOM::saveSafeFilter(*m_store, filter);
        QVERIFY(fileText(*m_store).contains(SOM::SAFE_FILTER_KEY));
        QVERIFY(!fileText(*m_store).contains(QStringLiteral("a-pw")));

        auto back = SOM::restoreSafeFilter(*m_store);
        QVERIFY(back);
        // Both fields were set on the filter that was saved, so null here means they were left out
        // on the way and not merely absent from the start.
        QVERIFY(back->login().isNull());
        QVERIFY(back->password().isNull());
        QCOMPARE(back->ville(), QStringLiteral("Lyon"));
        QCOMPARE(back->codePostal(), QStringLiteral("69001"));
        QCOMPARE(back->destinataire(), QStringLiteral("Martin"));
        QCOMPARE(back->recepisse(), QStringLiteral("R-1"));
        QCOMPARE(back->reference(), QStringLiteral("REF"));
        QCOMPARE(back->typeConsultation(), QStringLiteral("EC"));
        QCOMPARE(back->startDate(), start);
        const QVariantList comptes = back->comptes().toList();
        QCOMPARE(comptes.size(), 1);
        // The list holds generic records. The cast gives null if the element came back as another
        // type, so it is checked before use, and so is the nested key below.
        auto c =
            qSharedPointerObjectCast<nimbi::domain::Compte>(nimbi::amf::toRecord(comptes.first()));
        QVERIFY(c);
        QCOMPARE(c->nom(), QStringLiteral("Dupont SA"));
        auto backPk = qSharedPointerObjectCast<nimbi::domain::ComptePK>(c->idField());
        QVERIFY(backPk);
        QCOMPARE(backPk->compte(), QStringLiteral("00042"));
        // The caller's filter is left as it was.
        QCOMPARE(filter.password(), QStringLiteral("a-pw"));

        // A value that is not a filter is ignored, not handed out: broken
        // bytes, or text, as a store file edited by hand gives.
        for (const QVariant& value : {QVariant(QByteArray("\x0a\xff\x01")),
                                      QVariant(QStringLiteral("ville=Lyon; codePostal=69001"))}) {
            m_store->setValue(SOM::SAFE_FILTER_KEY, value);
            // One announcement covers one message, so it is repeated for each of the two bad
            // values.
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("no readable record")));
            QVERIFY(SOM::restoreSafeFilter(*m_store).isNull());
        }
    }
};

// The guiless variant creates only a QCoreApplication: the event loop is needed for the signals, a
// display is not.
QTEST_GUILESS_MAIN(TestSharedObjectManager)
#include "tst_SharedObjectManager.moc"
