#pragma once

#include <QDateTime>
#include <QString>

namespace nimbi::shell {

// Date arithmetic by named calendar field in local time, and comparisons, for
// the date windows of the list requests and the count of the day's items.
class DateUtils {
public:
    // The fields dateAdd can change.
    static inline const QString YEAR = QStringLiteral("fullYear");
    static inline const QString MONTH = QStringLiteral("month");
    static inline const QString DAY_OF_MONTH = QStringLiteral("date");
    static inline const QString HOURS = QStringLiteral("hours");
    static inline const QString MINUTES = QStringLiteral("minutes");
    static inline const QString SECONDS = QStringLiteral("seconds");
    static inline const QString MILLISECONDS = QStringLiteral("milliseconds");

    // A new date: `date` with `amount` added to the named field of its local
    // calendar date and time, the overflow carried into the larger fields and
    // the other fields kept (31 May minus 3 months is 31 February, that is
    // 3 March, or 2 March in a leap year). An unknown unit or an amount of 0
    // gives an unchanged copy; a missing date, or an amount that is not a
    // finite number, a missing date.
    static QDateTime dateAdd(const QString& unit, double amount, const QDateTime& date);

    // Both dates given and equal, in local time, to the second (the
    // milliseconds are not compared).
    static bool dateEquals(const QDateTime& a, const QDateTime& b);

    // 0 for the same instant, 1 when `a` is earlier than `b`, -1 otherwise
    // (later, or either date missing).
    static int compareDate(const QDateTime& a, const QDateTime& b);

    DateUtils() = delete;
};

}  // namespace nimbi::shell
