// The backup after a saved sales slip on the shop's ten years: what the click pays
// (starting it), what the worker spends, set beside a plain copy with fsync of the
// files the slip changed, measured in the same run.

#include "BarePosting.h"
#include "PlainSqlite.h"
#include "ShopData.h"
#include "ShopInstallation.h"
#include "SideBySide.h"
#include "data/TableBackup.h"
#include "data/Tables.h"
#include "platform/Files.h"
#include "platform/RecordDatabase.h"

#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

using namespace bench;

namespace {

QString plainFolder() {
    return shop().directory() + QStringLiteral("/plain");
}

// Copies the file with read and write, then makes it and its name durable.
void plainCopy(const QString& source, const QString& target) {
    QFile input(source);
    QFile output(target);
    if (!input.open(QIODevice::ReadOnly) || !output.open(QIODevice::WriteOnly))
        die("plain copy: cannot open");
    constexpr qint64 chunk = 1 << 20;
    while (!input.atEnd())
        output.write(input.read(chunk));
    output.flush();
    ::fsync(output.handle());
}

double plainCopyOfSlipFiles() {
    QDir().mkpath(plainFolder());
    const Clock::time_point start = Clock::now();
    for (const QString& alias : postingAliases()) {
        const QString file = layoutOf(alias).file + QStringLiteral(".edb");
        plainCopy(shop().sover() + QLatin1Char('/') + file,
                  plainFolder() + QLatin1Char('/') + file);
    }
    const int folder = ::open(QFile::encodeName(plainFolder()).constData(), O_RDONLY);
    ::fsync(folder);
    ::close(folder);
    return msSince(start);
}

void backupAfterSave(benchmark::State& state) {
    openShop();
    data::waitForBackup();
    data::backupTables(); // the run's first backup copies everything
    double clickMs = 0;
    double backupMs = 0;
    double plainMs = 0;
    int slip = 0;
    for (auto _ : state) {
        state.PauseTiming();
        postBareSlip(slip++);
        state.ResumeTiming();
        const Clock::time_point start = Clock::now();
        data::startBackupAfterSave();
        clickMs += msSince(start);
        data::waitForBackup();
        backupMs += msSince(start);
        state.PauseTiming();
        plainMs += plainCopyOfSlipFiles();
        state.ResumeTiming();
    }
    setSideBySideCounters(state, backupMs, plainMs);
    state.counters["click_ms"] = clickMs / double(state.iterations());
}

} // namespace

BENCHMARK(backupAfterSave)->Name("Backup/AfterSave")->Unit(benchmark::kMillisecond);
