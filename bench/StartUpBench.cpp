// Start-up on the shop's ten years: the real program (manager-2.2, copied into
// the shop's installation, whose folder is its run directory) started as a
// child process, until its login window is exposed and painted (ms) and until
// the login can be used (ready_ms), both from the moment the process was started.
// Under an X server (DISPLAY set, e.g. Xvfb) the child shows its window there,
// else on the offscreen platform.
//
// The program reports the two moments itself: a benchmark build (MANAGER_BENCH)
// compiles in two lines on standard error, "start-up shown <ns>" and "start-up
// ready <ns>", stamped with the monotonic clock this process reads too. The
// program reads no environment, so a build flag is the honest way to learn what
// happens inside it; the lines cost microseconds.

#include "PlainSqlite.h"
#include "ShopInstallation.h"
#include "SideBySide.h"
#include "platform/RecordDatabase.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <benchmark/benchmark.h>

using namespace bench;

namespace {

constexpr int startTimeoutMs = 60'000;

QString installedProgram() {
    static const QString path = [] {
        const QString target = shop().directory() + QStringLiteral("/manager-2.2");
        QFile::remove(target);
        if (!QFile::copy(QStringLiteral(MANAGER_PROGRAM), target))
            die("cannot copy manager-2.2 into the installation");
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return target;
    }();
    return path;
}

double stampedMs(const QByteArray& line, Clock::time_point start) {
    const qint64 ns = line.split(' ').value(2).trimmed().toLongLong();
    return double(ns -
                  std::chrono::duration_cast<std::chrono::nanoseconds>(start.time_since_epoch())
                      .count()) /
           1e6;
}

struct StartTimes {
    double shownMs = 0;
    double readyMs = 0;
};

StartTimes startOnce(const QString& program) {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                       !environment.value(QStringLiteral("DISPLAY")).isEmpty()
                           ? QStringLiteral("xcb")
                           : QStringLiteral("offscreen"));
    child.setProcessEnvironment(environment);
    child.setReadChannel(QProcess::StandardError);
    StartTimes times;
    const Clock::time_point start = Clock::now();
    child.start(program, {});
    bool ready = false;
    while (!ready && child.waitForReadyRead(startTimeoutMs)) {
        while (child.canReadLine()) {
            const QByteArray line = child.readLine();
            if (line.startsWith("start-up shown "))
                times.shownMs = stampedMs(line, start);
            if (line.startsWith("start-up ready ")) {
                times.readyMs = stampedMs(line, start);
                ready = true;
            }
        }
    }
    child.kill();
    child.waitForFinished();
    if (!ready)
        die("the program never reported its login ready");
    return times;
}

void loginWindow(benchmark::State& state) {
    platform::closeAllTables(); // the program opens them itself
    const QString program = installedProgram();
    StartTimes sum;
    for (auto _ : state) {
        const StartTimes times = startOnce(program);
        sum.shownMs += times.shownMs;
        sum.readyMs += times.readyMs;
    }
    state.counters["ms"] = sum.shownMs / double(state.iterations());
    state.counters["ready_ms"] = sum.readyMs / double(state.iterations());
}

} // namespace

BENCHMARK(loginWindow)
    ->Name("StartUp/LoginWindow")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(10)
    ->ComputeStatistics("max",
                        [](const std::vector<double>& v) {
                            return *std::max_element(v.begin(), v.end());
                        })
    ->ReportAggregatesOnly(true);
