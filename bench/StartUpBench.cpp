// Start-up on the shop's ten years: the real program (manager-2.2, copied into
// the shop's installation, whose folder is its run directory; manager-1.4 into
// the 1.4 installation on its data set) started as a child process, until its login window is
// exposed and painted (ms) and until the login can be used (ready_ms), both from the moment the
// process was started. Under an X server (DISPLAY set, e.g. Xvfb) the child shows its window there,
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

// The program of an edition and where the build made it.
struct EditionProgram {
    QString edition;
    QString name;
    QString built;
};

const EditionProgram manager22{edition22, QStringLiteral("manager-2.2"),
                               QStringLiteral(MANAGER_PROGRAM)};
const EditionProgram manager14{edition14, QStringLiteral("manager-1.4"),
                               QStringLiteral(MANAGER_PROGRAM_14)};

// The program copied into its edition's installation, once per run.
QString installedProgram(const EditionProgram& program) {
    const QString target = shop(program.edition).directory() + '/' + program.name;
    if (QFile::exists(target))
        return target;
    if (!QFile::copy(program.built, target))
        die(qPrintable("cannot copy " + program.name + " into the installation"));
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return target;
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

void loginWindow(benchmark::State& state, const EditionProgram& edition) {
    const QString program = installedProgram(edition);
    platform::closeAllTables(); // the program opens them itself
    StartTimes sum;
    for (auto _ : state) {
        const StartTimes times = startOnce(program);
        sum.shownMs += times.shownMs;
        sum.readyMs += times.readyMs;
    }
    state.counters["ms"] = sum.shownMs / double(state.iterations());
    state.counters["ready_ms"] = sum.readyMs / double(state.iterations());
}

// Ten starts of each program; max is the slowest.
const bool registered = [] {
    for (const auto& [name, program] : {std::pair{"StartUp/LoginWindow", &manager22},
                                        std::pair{"Edition14/StartUp/LoginWindow", &manager14}})
        benchmark::RegisterBenchmark(name, loginWindow, *program)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->Repetitions(10)
            ->ComputeStatistics(
                "max",
                [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); })
            ->ReportAggregatesOnly(true);
    return true;
}();

} // namespace
