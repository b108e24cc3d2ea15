// Timed refreshes over a data set that does not change leave every list as it
// stood: the real app on a phone against the demo portal, every refresh period
// at 2 s, each list longer than the list size the user's settings give it. The
// current shipments, the consignee notices and the network news are watched
// over five refreshes at the top of the list and again scrolled down.

#include <QAbstractItemModel>
#include <QLocale>
#include <QMetaProperty>
#include <QSignalSpy>

#include "e2e/AppDriver.h"
#include "e2e/DemoDataSet.h"

using namespace nimbi;

namespace {

// The list sizes of the test's data set: each list holds more than this.
const int SHIPMENTS_SHOWN = 20;
const int NOTICES_SHOWN = 10;
const int NEWS_SHOWN = 6;

QJsonObject withDate(QJsonObject record, const char* field, const QString& date) {
    record[QLatin1String(field)] = QJsonObject{{QStringLiteral("$date"), date}};
    return record;
}

}  // namespace

class TstE2eRefresh : public QObject, e2e::AppDriver {
    Q_OBJECT

    // The demo data set with 2 s refreshes, and more consignee notices and
    // English news for demo.pella than the lists show.
    QString writeDataSet() {
        QJsonObject root = e2e::demoDataSet();
        e2e::setWebParameters(root, [](const QString& key) -> std::optional<double> {
            if (key.startsWith(QLatin1String("REFRESH_"))) return 2;
            if (key == QLatin1String("EXTRACT_EXPE")) return SHIPMENTS_SHOWN;
            if (key == QLatin1String("EXTRACT_INFOD")) return NOTICES_SHOWN;
            if (key == QLatin1String("EXTRACT_INFOR")) return NEWS_SHOWN;
            return std::nullopt;
        });

        // Copies of the user's consignee notices, spread over the last days.
        QJsonArray notices = root.value(QStringLiteral("notices")).toArray();
        QJsonArray own;
        for (const QJsonValue& n : std::as_const(notices))
            if (n[QLatin1String("account")].toString() == QLatin1String("0012345") &&
                n[QLatin1String("target")].toString() == QLatin1String("DEST"))
                own.append(n);
        for (int i = 0; i < 12; ++i) {
            QJsonObject notice = own.at(i % own.size()).toObject();
            QJsonObject record = notice.value(QStringLiteral("record")).toObject();
            const int id = 6100 + i;
            record[QStringLiteral("id")] = id;
            record[QStringLiteral("envId")] = id;
            record[QStringLiteral("recepisse")] = QStringLiteral("4199%1").arg(id);
            record.remove(QStringLiteral("email"));
            const QString when = QStringLiteral("-%1d %2:%3")
                                     .arg(1 + i % 5)
                                     .arg(8 + i, 2, 10, QLatin1Char('0'))
                                     .arg(i * 4, 2, 10, QLatin1Char('0'));
            record = withDate(withDate(record, "date", when), "heure", when);
            notice[QStringLiteral("record")] = record;
            notices.append(notice);
        }
        root[QStringLiteral("notices")] = notices;

        // More English news than the list shows, all current.
        QJsonArray news = root.value(QStringLiteral("news")).toArray();
        QJsonObject english;
        for (const QJsonValue& item : std::as_const(news))
            if (item[QLatin1String("langue")].toString() == QLatin1String("en"))
                english = item.toObject();
        for (int i = 0; i < 8; ++i) {
            QJsonObject item = english;
            item[QStringLiteral("id")] = 300 + i;
            item[QStringLiteral("codeInformation")] = 300 + i;
            item[QStringLiteral("titre")] = QStringLiteral("Notice %1").arg(i + 1);
            news.append(item);
        }
        root[QStringLiteral("news")] = news;
        return e2e::writeDataSet(root, m_dir.filePath(QStringLiteral("steady.json")));
    }

    // What the rows within the list's viewport show, top to bottom: the field
    // `field` of the record the list's model gives for each of them.
    QStringList onScreen(const char* field) const {
        QStringList shown;
        QQuickItem* list = inScreen("mainGroup");
        if (!list) return shown;
        const qreal top = list->property("contentY").toReal();
        const qreal bottom = top + list->height();
        const QStringList all = listed("mainGroup", field);
        for (int i = 0; i < all.size(); ++i) {
            QQuickItem* row = nullptr;
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row),
                                      Q_ARG(int, i));
            if (row && row->isVisible() && row->y() + row->height() > top && row->y() < bottom)
                shown << all.at(i);
        }
        return shown;
    }

    // Five timed refreshes of the screen's model (its running flag `running`
    // rising and falling), each leaving the rows on screen and the whole list
    // as they were before the first; at the top of the list, then scrolled to
    // its middle.
    void checkSteady(const char* running, const char* field, int shown) {
        QQuickItem* list = inScreen("mainGroup");
        QVERIFY(list);
        QObject* model = screen()->property("model").value<QObject*>();
        QVERIFY(model);
        const QMetaProperty flagProperty =
            model->metaObject()->property(model->metaObject()->indexOfProperty(running));
        QVERIFY(flagProperty.hasNotifySignal());
        QTRY_COMPARE_WITH_TIMEOUT(list->property("count").toInt(), shown, WAIT);
        QVERIFY2(list->property("contentHeight").toReal() > list->height() * 1.5,
                 "the list must be long enough to scroll");
        for (const bool scrolled : {false, true}) {
            const qreal y =
                scrolled ? (list->property("contentHeight").toReal() - list->height()) / 2 : 0.0;
            list->setProperty("contentY", y);
            QTest::qWait(300);  // the rows of the new place are made
            const QStringList rowsBefore = onScreen(field);
            const QStringList listBefore = listed("mainGroup", field);
            QVERIFY(rowsBefore.size() >= 2);
            QSignalSpy flag(model, flagProperty.notifySignal());
            for (int refresh = 1; refresh <= 5; ++refresh) {
                QTRY_VERIFY_WITH_TIMEOUT(flag.size() >= 2 * refresh, WAIT);
                QVERIFY(!flagProperty.read(model).toBool());
                const QString where = QStringLiteral("refresh %1, %2")
                                          .arg(refresh)
                                          .arg(scrolled ? "scrolled" : "at the top");
                QCOMPARE(list->property("contentY").toReal(), y);
                QVERIFY2(onScreen(field) == rowsBefore,
                         qPrintable(where + ": " + onScreen(field).join(u' ') + " instead of " +
                                    rowsBefore.join(u' ')));
                QVERIFY2(listed("mainGroup", field) == listBefore, qPrintable(where));
            }
        }
    }

private slots:
    // The portal on the test's data set; the app on a phone, signed in.
    void initTestCase() {
        app::registerQmlTypes();
        QVERIFY(m_dir.isValid());
        const QString data = writeDataSet();
        QVERIFY(!data.isEmpty());
        QVERIFY(m_portal.start(
            {QStringLiteral("--settings"),
             qEnvironmentVariable("NIMBI_SOURCE_DIR") + QStringLiteral("/config/nimbi.ini"),
             QStringLiteral("--data"), data, QStringLiteral("--quiet")}));
        QVERIFY(useScratchStores());
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        runtime::Platform::instance().setDensityOverride(240);
        QVERIFY(start(QStringLiteral("AND 13"), QSize(480, 800)));
        signIn(e2e::PELLA_USER, e2e::PELLA_PASSWORD);
        QTRY_VERIFY(app()->menu()->isVisible());
    }
    void cleanupTestCase() { tearDown(); }

    void currentShipments() {
        openTab("HOME_MY_EXPEDITIONS", "suiviExpe");
        QObject* shipments = screen()->property("model").value<QObject*>();
        QVERIFY(shipments);
        if (!shipments->property("isAffineAll").toBool())
            shipments->setProperty("currentAffineValue", QStringLiteral("ALL"));
        checkSteady("isRunningSearchExpeditionsEnCours", "recepisse", SHIPMENTS_SHOWN);
    }
    void consigneeNotices() {
        openTab("HOME_INFO_DESTI", "infoDestiView");
        checkSteady("isRunningSearchInfoDesti", "recepisse", NOTICES_SHOWN);
    }
    void networkNews() {
        openTab("HOME_INFO_NETWORK", "infoReseauView");
        checkSteady("isRunningSearchInformation", "titre", NEWS_SHOWN);
    }
};

QTEST_MAIN(TstE2eRefresh)
#include "tst_E2eRefresh.moc"
