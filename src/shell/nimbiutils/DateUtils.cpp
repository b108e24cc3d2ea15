#include "shell/nimbiutils/DateUtils.h"

#include <cmath>

namespace nimbi::shell {

namespace {

constexpr double MS_PER_DAY = 86400000.0;
// The range of instants a date can hold: 100 million days either side of the
// epoch.
constexpr double MAX_MS = 8.64e15;

// Days from 1970-01-01 to the first of the given month (month 0 to 11) of the
// proleptic Gregorian calendar.
double daysFromCivil(double year, double month) {
    const double y = month <= 1 ? year - 1 : year;
    const double era = std::floor(y / 400);
    const double yoe = y - era * 400;
    const double mp = month <= 1 ? month + 10 : month - 2;  // March = 0
    const double doy = std::floor((153 * mp + 2) / 5);
    const double doe = yoe * 365 + std::floor(yoe / 4) - std::floor(yoe / 100) + doy;
    return era * 146097 + doe - 719468;
}

// The instant whose local wall-clock reading is `localMs` (milliseconds since
// 1970-01-01 00:00 local). In a gap of a daylight-saving change the offset
// before the change is used, in a repeated hour the earlier reading.
QDateTime fromLocalMs(double localMs) {
    const auto local = static_cast<qint64>(localMs);
    const auto offsetAt = [](qint64 utcMs) {
        return static_cast<qint64>(
                   QDateTime::fromMSecsSinceEpoch(utcMs, Qt::LocalTime).offsetFromUtc()) *
               1000;
    };
    const qint64 before = offsetAt(local - 86400000);
    qint64 utc = local - before;
    const qint64 after = offsetAt(utc);
    if (after != before) {
        const qint64 candidate = local - after;
        // Keep the new offset only when the reading really exists with it.
        if (offsetAt(candidate) == after) utc = candidate;
    }
    return QDateTime::fromMSecsSinceEpoch(utc, Qt::LocalTime);
}

}  // namespace

QDateTime DateUtils::dateAdd(const QString& unit, double amount, const QDateTime& date) {
    if (!date.isValid()) return {};
    if (!std::isfinite(amount)) return {};
    const QDateTime local = date.toLocalTime();
    double fields[7] = {
        static_cast<double>(local.date().year()),   static_cast<double>(local.date().month() - 1),
        static_cast<double>(local.date().day()),    static_cast<double>(local.time().hour()),
        static_cast<double>(local.time().minute()), static_cast<double>(local.time().second()),
        static_cast<double>(local.time().msec())};
    const QString* units[7] = {&YEAR,    &MONTH,   &DAY_OF_MONTH, &HOURS,
                               &MINUTES, &SECONDS, &MILLISECONDS};
    int which = -1;
    for (int i = 0; i < 7; ++i) {
        if (unit == *units[i]) which = i;
    }
    if (which < 0 || amount == 0) return date;
    fields[which] = std::trunc(fields[which] + amount);

    // Carry as the calendar does: months into years, then days and times.
    const double year = fields[0] + std::floor(fields[1] / 12);
    const double month = fields[1] - std::floor(fields[1] / 12) * 12;
    if (std::fabs(year) > 400000) return {};
    const double days = daysFromCivil(year, month) + fields[2] - 1;
    const double timeMs = fields[3] * 3600000 + fields[4] * 60000 + fields[5] * 1000 + fields[6];
    const double localMs = days * MS_PER_DAY + timeMs;
    if (!std::isfinite(localMs) || std::fabs(localMs) > MAX_MS) return {};
    return fromLocalMs(localMs);
}

bool DateUtils::dateEquals(const QDateTime& a, const QDateTime& b) {
    if (!a.isValid() || !b.isValid()) return false;
    const QDateTime x = a.toLocalTime();
    const QDateTime y = b.toLocalTime();
    return x.date() == y.date() && x.time().hour() == y.time().hour() &&
           x.time().minute() == y.time().minute() && x.time().second() == y.time().second();
}

int DateUtils::compareDate(const QDateTime& a, const QDateTime& b) {
    if (!a.isValid() || !b.isValid()) return -1;
    const qint64 x = a.toMSecsSinceEpoch();
    const qint64 y = b.toMSecsSinceEpoch();
    if (x == y) return 0;
    return x < y ? 1 : -1;
}

}  // namespace nimbi::shell
