// The backup after a saved sales slip on the shop's ten years: what the click pays
// (starting it), what the worker spends, set beside a plain copy with fsync of the
// files the slip changed, measured in the same run.

#include "BarePosting.h"
#include "PlainSqlite.h"
#include "ShopData.h"
#include "ShopInstallation.h"
#include "data/Installation.h"
#include "data/TableBackup.h"
#include "data/Tables.h"
#include "platform/Files.h"
#include "platform/RecordDatabase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <fcntl.h>
#include <unistd.h>

using namespace bench;

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point from) {
    return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

// An installation whose sover/ holds the shop's tables, the backup drive inside it.
class BackupShop {
public:
    BackupShop() {
        if (!directory_.isValid())
            die("no temporary folder");
        installShop(directory_.path());
        openPostingTables(sover());
    }
    ~BackupShop() {
        data::waitForBackup();
        platform::closeAllTables();
    }
    BackupShop(const BackupShop&) = delete;
    BackupShop& operator=(const BackupShop&) = delete;

    QString sover() const { return directory_.path() + QStringLiteral("/sover"); }
    QString plainFolder() const { return directory_.path() + QStringLiteral("/plain"); }

private:
    QTemporaryDir directory_;
};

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

double plainCopyOfSlipFiles(const BackupShop& shop) {
    QDir().mkpath(shop.plainFolder());
    const Clock::time_point start = Clock::now();
    for (const QString& alias : postingAliases()) {
        const QString file = layoutOf(alias).file + QStringLiteral(".edb");
        plainCopy(shop.sover() + QLatin1Char('/') + file,
                  shop.plainFolder() + QLatin1Char('/') + file);
    }
    const int folder = ::open(QFile::encodeName(shop.plainFolder()).constData(), O_RDONLY);
    ::fsync(folder);
    ::close(folder);
    return msSince(start);
}

void backupAfterSave(benchmark::State& state) {
    BackupShop shop;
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
        plainMs += plainCopyOfSlipFiles(shop);
        state.ResumeTiming();
    }
    const double runs = double(state.iterations());
    state.counters["clickMs"] = clickMs / runs;
    state.counters["backupMs"] = backupMs / runs;
    state.counters["plainMs"] = plainMs / runs;
    state.counters["ratio"] = backupMs / plainMs;
}

} // namespace

BENCHMARK(backupAfterSave)->Name("Backup/AfterSave")->Unit(benchmark::kMillisecond)->Iterations(10);
