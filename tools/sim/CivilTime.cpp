#include "tools/sim/CivilTime.h"

#include <QtCore/QDate>
#include <QtCore/QTime>

#include <cmath>

namespace {

constexpr qint64 kJulianDayOfEpoch = 2415019;  // 1899-12-30, day 0
constexpr qint64 kMsPerDay = 86400000;

}  // namespace

CivilTime ToCivil(TDateTime moment) {
    const qint64 totalMs = qint64(std::llround(moment * double(kMsPerDay)));
    const qint64 days =
        totalMs >= 0 ? totalMs / kMsPerDay : -((-totalMs + kMsPerDay - 1) / kMsPerDay);
    const qint64 msOfDay = totalMs - days * kMsPerDay;
    const QDate date = QDate::fromJulianDay(days + kJulianDayOfEpoch);
    const QTime time = QTime::fromMSecsSinceStartOfDay(int(msOfDay));
    return CivilTime{date.year(),   date.month(),  date.day(),      time.hour(),
                     time.minute(), time.second(), date.dayOfWeek()};
}

std::optional<TDateTime> FromCivil(const CivilTime& time) {
    const QDate date(time.year, time.month, time.day);
    if (!date.isValid() || !QTime::isValid(time.hour, time.minute, time.second, 0)) {
        return std::nullopt;
    }
    const double seconds = time.hour * 3600.0 + time.minute * 60.0 + time.second;
    return double(date.toJulianDay() - kJulianDayOfEpoch) + seconds / 86400.0;
}
