// The number and date texts the status line and the page codecs produce and read many times a
// second: pattern formatting, fixed formatting, float reading, Format and FormatDateTime.
#include "platform/core/DateTime.h"
#include "platform/core/DateTimeFormat.h"
#include "platform/core/Format.h"
#include "platform/core/FormatFloat.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/NumberParse.h"

#include <benchmark/benchmark.h>

namespace {

// Passed to every call below, so the machine's locale cannot change the work or the result;
// "1023.75", for one, needs the point as decimal separator.
const TFormatSettings kSettings = TFormatSettings::Invariant();

void BM_FormatFloatPattern(benchmark::State& state) {
    double v = 0.0203649;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatFloat("#0.000000#", v, kSettings));
        // The value moves on each round, so no two neighbouring rounds format the same number:
        // 0.0203649, then 0.0213649.
        v += 0.001;
    }
}
BENCHMARK(BM_FormatFloatPattern);

void BM_FloatToStrFFixed(benchmark::State& state) {
    double v = 18.0025716;
    for (auto _ : state) {
        // Eight significant digits and two decimals: 18.0025716 gives 18.00, and the next round
        // 18.25.
        benchmark::DoNotOptimize(FloatToStrF(v, ffFixed, 8, 2, kSettings));
        v += 0.25;
    }
}
BENCHMARK(BM_FloatToStrFFixed);

void BM_StrToFloat(benchmark::State& state) {
    const String text = "1023.75";
    for (auto _ : state) {
        benchmark::DoNotOptimize(StrToFloat(text, kSettings));
    }
}
BENCHMARK(BM_StrToFloat);

void BM_FormatHexPair(benchmark::State& state) {
    int v = 0;
    for (auto _ : state) {
        // The mask keeps the number within two hex digits: 255 gives FF and 256 starts again at
        // 00.
        benchmark::DoNotOptimize(Format("*PCSO%sTLG*22196#", {IntToHex(v & 0xFF, 2)}, kSettings));
        ++v;
    }
}
BENCHMARK(BM_FormatHexPair);

void BM_FormatDateTime(benchmark::State& state) {
    // Days plus a fraction of a day, added up outside the loop so that only the formatting is
    // timed.
    const TDateTime t = EncodeDate(2015, 7, 3) + EncodeTime(14, 5, 9, 0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatDateTime("YYYY/MM/DD HH:MM:SS", t, kSettings));
    }
}
BENCHMARK(BM_FormatDateTime);

}  // namespace

// Supplies main, which runs all benchmarks registered in the program, not just those above.
BENCHMARK_MAIN();
