// Date arithmetic by calendar field in local time, run in a zone with
// daylight-saving changes, and the comparisons to the second.

#include "shell/nimbiutils/DateUtils.h"

#include <QtTest>

#include <ctime>
#include <limits>

using nimbi::shell::DateUtils;

namespace {

// The default time, 14:25:36.789, has no zero field, so a step that loses or resets part of the
// time shows up in the comparison.
QDateTime local(int y, int m, int d, int h = 14, int mi = 25, int s = 36, int ms = 789) {
    return QDateTime(QDate(y, m, d), QTime(h, mi, s, ms), Qt::LocalTime);
}

}  // namespace

class tst_DateUtils : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // A zone with summer time, so the local-time rules are exercised.
        qputenv("TZ", "Europe/Paris");
        // Makes the C library read the changed TZ. It has to happen before the data rows build
        // their local dates; the check below fails if the zone did not take effect, as Paris in
        // July is two hours ahead of UTC.
        tzset();
        QCOMPARE(local(2024, 7, 1).offsetFromUtc(), 7200);
    }

    // An invalid expected date stands for "no result".
    void dateAdd_data() {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QDateTime>("from");
        QTest::addColumn<QDateTime>("expected");
        QTest::newRow("3 March minus 7 days")
            << DateUtils::DAY_OF_MONTH << -7.0 << local(2023, 3, 3) << local(2023, 2, 24);
        QTest::newRow("3 March minus 7 days, leap year")
            << DateUtils::DAY_OF_MONTH << -7.0 << local(2024, 3, 3) << local(2024, 2, 25);
        // February 2023 has 28 days, so day 31 runs three days over and lands on 3 March. In the
        // leap year below it runs two days over, to 2 March.
        QTest::newRow("31 May minus 3 months: 31 February carries")
            << DateUtils::MONTH << -3.0 << local(2023, 5, 31) << local(2023, 3, 3);
        QTest::newRow("31 May minus 3 months, leap year")
            << DateUtils::MONTH << -3.0 << local(2024, 5, 31) << local(2024, 3, 2);
        QTest::newRow("February minus 3 months: November of the year before")
            << DateUtils::MONTH << -3.0 << local(2024, 2, 10) << local(2023, 11, 10);
        QTest::newRow("29 February plus one year")
            << DateUtils::YEAR << 1.0 << local(2024, 2, 29) << local(2025, 3, 1);
        QTest::newRow("hours across midnight")
            << DateUtils::HOURS << 12.0 << local(2023, 12, 31) << local(2024, 1, 1, 2);
        QTest::newRow("minutes back")
            << DateUtils::MINUTES << -26.0 << local(2023, 6, 1) << local(2023, 6, 1, 13, 59);
        QTest::newRow("seconds") << DateUtils::SECONDS << 30.0 << local(2023, 6, 1)
                                 << local(2023, 6, 1, 14, 26, 6);
        // 789 + 300 is 1089 ms, so one second carries: 36.789 becomes 37.089.
        QTest::newRow("milliseconds") << DateUtils::MILLISECONDS << 300.0 << local(2023, 6, 1)
                                      << local(2023, 6, 1, 14, 25, 37, 89);
        // Calendar days keep the wall-clock time across a summer-time change,
        // where adding 24 hours would not.
        QTest::newRow("day across the spring change")
            << DateUtils::DAY_OF_MONTH << 1.0 << local(2024, 3, 30) << local(2024, 3, 31);
        // Paris is at UTC+2 on the first date and UTC+1 on the second, so keeping 14:25 means that
        // 31 days and one hour really pass.
        QTest::newRow("month across the autumn change")
            << DateUtils::MONTH << 1.0 << local(2024, 10, 15) << local(2024, 11, 15);
        // A reading that does not exist (the hour skipped in spring) moves on.
        QTest::newRow("into the skipped hour")
            << DateUtils::DAY_OF_MONTH << 1.0 << local(2024, 3, 30, 2, 30, 0, 0)
            << QDateTime::fromMSecsSinceEpoch(
                   QDateTime(QDate(2024, 3, 31), QTime(1, 30), Qt::UTC).toMSecsSinceEpoch(),
                   Qt::LocalTime);
        // The amount loses its fraction before it is applied: 1.9 days count as 1, not as 2.
        QTest::newRow("fraction truncated")
            << DateUtils::DAY_OF_MONTH << 1.9 << local(2023, 6, 1) << local(2023, 6, 2);
        // An unknown unit gives the date back unchanged, whereas a NaN amount or a year out of
        // range, further down, gives an invalid date.
        QTest::newRow("unknown unit")
            << u"week"_qs << 2.0 << local(2023, 6, 1) << local(2023, 6, 1);
        QTest::newRow("zero") << DateUtils::MONTH << 0.0 << local(2023, 6, 1) << local(2023, 6, 1);
        QTest::newRow("missing date") << DateUtils::MONTH << 1.0 << QDateTime() << QDateTime();
        QTest::newRow("not a number")
            << DateUtils::MONTH << std::numeric_limits<double>::quiet_NaN() << local(2023, 6, 1)
            << QDateTime();
        QTest::newRow("beyond the calendar")
            << DateUtils::YEAR << 1e9 << local(2023, 6, 1) << QDateTime();
    }

    void dateAdd() {
        QFETCH(QString, unit);
        QFETCH(double, amount);
        QFETCH(QDateTime, from);
        QFETCH(QDateTime, expected);
        const QDateTime before = from;
        const QDateTime result = DateUtils::dateAdd(unit, amount, from);
        QCOMPARE(from, before);
        // Validity comes first because an invalid date has no meaningful milliseconds to compare.
        QCOMPARE(result.isValid(), expected.isValid());
        if (expected.isValid()) {
            // Compares instants, not readings. The skipped-hour row depends on it: 02:30 does not
            // exist on 31 March 2024, and the expected 01:30 UTC reads 03:30 in Paris.
            QCOMPARE(result.toMSecsSinceEpoch(), expected.toMSecsSinceEpoch());
        }
    }

    // A UTC date is counted in local fields too: 31 May 23:30 UTC is already
    // 1 June in Paris.
    void dateAddUsesLocalFields() {
        // Counted in UTC fields, this would be 31 June, carried to 1 July 23:30 UTC, which is
        // already 2 July in Paris. The date check below tells the two ways apart.
        const QDateTime utc(QDate(2023, 5, 31), QTime(23, 30), Qt::UTC);
        const QDateTime result = DateUtils::dateAdd(DateUtils::MONTH, 1, utc);
        QCOMPARE(result.toLocalTime().date(), QDate(2023, 7, 1));
        QCOMPARE(result.toLocalTime().time(), QTime(1, 30));
    }

    void dateEquals() {
        const QDateTime a = local(2023, 6, 1, 0, 0, 0, 5);
        // 5 ms and 999 ms fall within the same second, so the dates count as equal; a full second
        // more, two lines down, does not.
        QVERIFY(DateUtils::dateEquals(a, local(2023, 6, 1, 0, 0, 0, 999)));
        QVERIFY(DateUtils::dateEquals(a, a.toUTC()));
        QVERIFY(!DateUtils::dateEquals(a, a.addSecs(1)));
        QVERIFY(!DateUtils::dateEquals(a, a.addDays(1)));
        QVERIFY(!DateUtils::dateEquals(a, QDateTime()));
        // Two missing dates are not equal to each other either.
        QVERIFY(!DateUtils::dateEquals(QDateTime(), QDateTime()));
    }

    // The sign is 1 when the second date is the later one, and here a single millisecond decides.
    // A missing date on either side, or on both, gives -1, so swapping the arguments does not flip
    // the sign in that case.
    void compareDate() {
        const QDateTime a = local(2023, 6, 1);
        QCOMPARE(DateUtils::compareDate(a, a.toUTC()), 0);
        QCOMPARE(DateUtils::compareDate(a, a.addMSecs(1)), 1);
        QCOMPARE(DateUtils::compareDate(a.addMSecs(1), a), -1);
        QCOMPARE(DateUtils::compareDate(a, QDateTime()), -1);
        QCOMPARE(DateUtils::compareDate(QDateTime(), a), -1);
        QCOMPARE(DateUtils::compareDate(QDateTime(), QDateTime()), -1);
    }
};

QTEST_GUILESS_MAIN(tst_DateUtils)
#include "tst_DateUtils.moc"
