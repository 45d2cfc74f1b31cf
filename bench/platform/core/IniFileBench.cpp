// A burst of N writes spread over an INI file of S entries, synced once: it must cost the burst
// plus the file (N + S), not the file at each write (N x S). Rows at two sizes and two burst
// lengths show it: the time grows with S and with N added, not multiplied.
//
// Reads right after another writer's change, or of a file whose time lies ahead of the clock,
// must not read the whole file at every access: their rows exceed the unchanged file's by the
// one reading of the changed file, not by a reading per access.
#include "platform/core/AtomicFile.h"
#include "platform/core/CodePages.h"
#include "platform/core/IniDocument.h"
#include "platform/core/IniFile.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>

#include <benchmark/benchmark.h>

namespace {

String EntryKey(int Number) {
    return QStringLiteral("Entry%1").arg(Number);
}

// The first entry holds Round, so that each round's file differs from the last.
void WriteSettings(const String& Path, int Entries, int Round = 0) {
    IniDocument doc;
    for (int i = 0; i < Entries; ++i) {
        doc.SetValue(QStringLiteral("Section%1").arg(i / 100), EntryKey(i),
                     QStringLiteral("value-%1").arg(i));
    }
    doc.SetValue(QStringLiteral("Section0"), EntryKey(0), QString::number(Round));
    // Another program's save, past the shared store: a new file put in the old one's place.
    WriteFileAtomically(Path, EncodeWindows1252(doc.Text()));
}

void BM_IniBurstSpreadOverFile(benchmark::State& state) {
    const int entries = int(state.range(0));
    const int writes = int(state.range(1));
    QTemporaryDir dir;
    const String path = dir.filePath(QStringLiteral("settings.ini"));
    WriteSettings(path, entries);
    int round = 0;
    for (auto _ : state) {
        TIniFile ini(path);
        ++round;
        for (int w = 0; w < writes; ++w) {
            // Each write a line that grows or shrinks, at places spread over the whole file.
            const int at = int(std::int64_t(w) * entries / writes);
            ini.WriteString(QStringLiteral("Section%1").arg(at / 100), EntryKey(at),
                            QString(1 + (round + w) % 8, u'v'));
        }
        ini.UpdateFile();
    }
    state.SetItemsProcessed(state.iterations() * writes);
}
BENCHMARK(BM_IniBurstSpreadOverFile)
    ->ArgsProduct({{1000, 8000}, {100, 1000}})
    ->MinTime(1.0)
    ->Unit(benchmark::kMillisecond);

enum class Before { Nothing, AnotherWritersChange, AChangeStampedAnHourAhead };

void SetModifiedAnHourAhead(const String& Path) {
    timespec times[2] = {{0, UTIME_OMIT}, {std::time(nullptr) + 3600, 0}};
    ::utimensat(AT_FDCWD, QFile::encodeName(Path).constData(), times, 0);
}

// 1,000 reads by a program that holds its settings file open, of a 100-KB file.
void BM_IniReadsAfter(benchmark::State& state, Before Change) {
    constexpr int kEntries = 4400;
    constexpr int kReads = 1000;
    QTemporaryDir dir;
    const String path = dir.filePath(QStringLiteral("settings.ini"));
    WriteSettings(path, kEntries);
    const TIniFile ini(path);
    int round = 0;
    for (auto _ : state) {
        if (Change != Before::Nothing) {
            state.PauseTiming();
            WriteSettings(path, kEntries, ++round);
            if (Change == Before::AChangeStampedAnHourAhead) {
                SetModifiedAnHourAhead(path);
            }
            state.ResumeTiming();
        }
        for (int r = 0; r < kReads; ++r) {
            const int at = r * kEntries / kReads;
            benchmark::DoNotOptimize(
                ini.ReadString(QStringLiteral("Section%1").arg(at / 100), EntryKey(at), String()));
        }
    }
    state.SetItemsProcessed(state.iterations() * kReads);
    state.SetLabel(QStringLiteral("%1-KB file").arg(QFileInfo(path).size() / 1024).toStdString());
}
BENCHMARK_CAPTURE(BM_IniReadsAfter, anUnchangedFile, Before::Nothing)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_IniReadsAfter, anotherWritersChange, Before::AnotherWritersChange)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_IniReadsAfter, aChangeStampedAnHourAhead, Before::AChangeStampedAnHourAhead)
    ->Unit(benchmark::kMillisecond);

}  // namespace
