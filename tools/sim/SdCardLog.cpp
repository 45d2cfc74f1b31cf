/*
 * Draws a day's records from a generator that is created anew in each call, so no state carries
 * over from one day to the next. The first draw decides whether the day is empty, the second how
 * many records it has.
 */
#include "tools/sim/SdCardLog.h"

#include "tools/sim/SeededRandom.h"

#include <cstdio>

namespace {

constexpr int kMaxRecordsPerDay = 24;
constexpr int kEmptyDayOneIn = 5;

}  // namespace

std::vector<std::string> SdCardLog::Day(int year, int month, int day) const {
    // The date is packed into one number, 20240315 for 15 March 2024, so each valid date differs
    // before the multiplication spreads its bits.
    SeededRandom random(
        seed_ ^ (std::uint64_t(year) * 10000 + std::uint64_t(month) * 100 + std::uint64_t(day)) *
                    0x2545F4914F6CDD1Dull);
    std::vector<std::string> records;
    if (random.Below(kEmptyDayOneIn) == 0) {
        return records;
    }
    const int count = random.Between(1, kMaxRecordsPerDay);
    const int minutesApart = 24 * 60 / count;
    for (int index = 0; index < count; ++index) {
        // Each record gets its own slot, which keeps them in time order: with 5 records the slots
        // are 288 minutes long, and index 1 falls in minutes 288 to 575.
        const int minuteOfDay = index * minutesApart + random.Below(minutesApart);
        std::string inputs;
        for (int input = 0; input < 8; ++input) {
            inputs.push_back(random.Below(3) == 0 ? char('1' + input) : '-');
        }
        char text[128];
        std::snprintf(text, sizeof text,
                      "%02d/%02d/%02d,%02d:%02d:%02d,In:%s,AN1:%d.%d,AN2:%d.%d,CHG:%d,BAT:%d", day,
                      month, year % 100, minuteOfDay / 60, minuteOfDay % 60, random.Below(60),
                      inputs.c_str(), random.Between(100, 900), random.Below(10),
                      random.Between(100, 900), random.Below(10), random.Between(340, 410),
                      random.Between(320, 390));
        records.emplace_back(text);
    }
    return records;
}
