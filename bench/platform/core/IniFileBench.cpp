// A burst of N writes spread over an INI file of S entries, synced once: it must cost the burst
// plus the file (N + S), not the file at each write (N x S). Rows at two sizes and two burst
// lengths show it: the time grows with S and with N added, not multiplied.
#include "platform/core/CodePages.h"
#include "platform/core/IniDocument.h"
#include "platform/core/IniFile.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

String EntryKey(int Number) {
    return QStringLiteral("Entry%1").arg(Number);
}

void WriteSettings(const String& Path, int Entries) {
    IniDocument doc;
    for (int i = 0; i < Entries; ++i) {
        doc.SetValue(QStringLiteral("Section%1").arg(i / 100), EntryKey(i),
                     QStringLiteral("value-%1").arg(i));
    }
    QFile file(Path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        const AnsiString bytes = EncodeWindows1252(doc.Text());
        file.write(bytes.data(), qint64(bytes.size()));
    }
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

}  // namespace
