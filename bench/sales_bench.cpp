// The sales-slip window on a busy shop's ten years: entering and saving a
// 12-row slip through the real window, set beside the bare posting of a slip of
// that size on the same tables; the cascading product lists of a cell entry and
// the earlier-sale price recall, each against one frame.
//
// The window runs on an offscreen QApplication in a fresh installation whose
// data tables are the generated ones. Message boxes are scripted, printouts go
// to a sink and the save's phases are clocked from the success box and the sink.

#include "BarePosting.h"
#include "PlainSqlite.h"
#include "ShopData.h"
#include "data/Installation.h"
#include "data/Program.h"
#include "data/SettingsRecord.h"
#include "data/TableBackup.h"
#include "data/Tables.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/ItemGridControl.h"
#include "platform/RecordDatabase.h"
#include "platform/Report.h"
#include "platform/TextServices.h"
#include "platform/Windows.h"
#include "sales/EarlierSalePrice.h"
#include "sales/SalesSlipWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

using namespace bench;

namespace {

using Clock = std::chrono::steady_clock;

const QString adminName = QStringLiteral("老板");
const QString savedMessage = QStringLiteral("订单数据保存成功");
// The budget at about sixty frames a second. printSummary holds the product lists and the price
// recall to it as a wall time per iteration.
constexpr double frameMs = 16.0;
// A factor, not a time: printSummary multiplies it by the bare posting of the same run, so a bare
// posting of 20 ms allows the window 30 ms.
constexpr double postingTarget = 1.5;
constexpr int itemRows = 12; // the half-page slip
// Button numbers passed to clickButton on the window's toolbar.
constexpr int buttonNew = 1;
constexpr int buttonSave = 3;

double millisecondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// The CPU time of this thread: the save waits on the disk, and a busy machine
// stretches that wait far more than the work.
double threadCpuMs() {
    // Only the difference of two readings taken on the same thread has a meaning. 2 s and
    // 500,000,000 ns give 2500 ms; work done on other threads is not counted.
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// ---------------------------------------------------------------------------
// The installation: edition 2.2 made new, its data tables replaced by the shop's.

class ShopInstallation {
public:
    // The order matters. The shop's tables go in before openAllTables opens them, and the login
    // and slip settings come last because they write into the program state that resetProgram and
    // loadSettings have just prepared.
    ShopInstallation() {
        if (!directory_.isValid())
            die("no temporary folder");
        data::InstallationRequest request;
        request.directory = directory_.path();
        request.adminName = adminName;
        request.adminPassword = QStringLiteral("bench-admin-1");
        request.templateSourceDirectory = QStringLiteral(MANAGER_TEMPLATE_DIR);
        QString error;
        if (!data::createInstallation(request, &error))
            die(qPrintable(error));
        copyShopTables(directory_.path() + QStringLiteral("/sover"), postingAliases());
        platform::setRunDirectory(directory_.path());
        // The clock is fixed so that slips entered through the window get the same date and time
        // on every run. The destructor passes an invalid QDateTime to end this.
        platform::setCurrentDateTimeForTests(QDateTime(QDate(2024, 6, 1), QTime(10, 30)));
        data::resetProgram();
        data::openAllTables(directory_.path());
        data::loadSettings();
        logInAdministrator();
        useHalfPageSlip();
    }
    // The tables are closed in the body, before directory_ is destroyed as a member and deletes
    // the folder with the files in it.
    ~ShopInstallation() {
        platform::closeAllTables();
        platform::setCurrentDateTimeForTests(QDateTime());
    }
    ShopInstallation(const ShopInstallation&) = delete;
    ShopInstallation& operator=(const ShopInstallation&) = delete;

    // A file where the backup folder belongs: every copy of the backup then fails
    // at once, which leaves the save without its backup.
    void blockBackupDrive() const {
        const QString folder = data::backupFolder();
        // An existing backup folder must go first, since a file cannot be opened for writing where
        // a folder stands. The parent is then made in case it was never there. The blocker closes
        // empty at the end of the method and stays on disk until freeBackupDrive.
        QDir(folder).removeRecursively();
        QDir().mkpath(QFileInfo(folder).absolutePath());
        QFile blocker(folder);
        if (!blocker.open(QIODevice::WriteOnly))
            die("cannot block the backup drive");
    }
    // Removes a file only. If a real backup folder stands there, or nothing at all, the call fails
    // without effect, so the benchmarks may call it without a block before it.
    void freeBackupDrive() const { QFile::remove(data::backupFolder()); }

private:
    static void logInAdministrator() {
        data::Program& state = data::program();
        // The session is filled in directly, with no login window to drive.
        state.currentUser = adminName;
        state.currentRole = data::roleAdministrator;
    }
    // Twelve item rows, prices recalled from earlier sales, no warning boxes.
    static void useHalfPageSlip() {
        // A reference to the live settings: the changes hold in memory for this run and are not
        // written back here. The warnings are off because saveOneSlip accepts exactly one message
        // box, and a second one would end the run.
        data::Settings& s = data::program().currentSettings;
        s.paperLayout = data::paperHalves;
        s.priceMode = data::priceFromSales;
        s.warnBelowCost = false;
        s.warnBelowStock = false;
        s.allowNegativeStock = true;
        s.pricePerCustomer = false;
    }

    // Removes the whole installation from disk when it is destroyed.
    QTemporaryDir directory_;
};

// ---------------------------------------------------------------------------
// Message boxes and printouts, each stamped with the time it came.

class StampedDialogs : public platform::ScriptedDialogs {
public:
    int messageBox(const QString& text, int flags, const QString& caption) override {
        // The stamp is taken before the scripted answer, so the posting phase ends at the moment
        // the box is asked for. Each box overwrites the stamp; it belongs to the success box only
        // because saveOneSlip checks that there was no other.
        lastBoxAt = Clock::now();
        lastBoxCpuMs = threadCpuMs();
        return ScriptedDialogs::messageBox(text, flags, caption);
    }
    Clock::time_point lastBoxAt;
    double lastBoxCpuMs = 0;
};

// Holds the scripted dialogs and the print sink in place for its lifetime and puts the previous
// ones back afterwards. The sink captures this object's address, so the object must neither be
// copied nor outlived by the sink.
class Stamps {
public:
    Stamps() {
        auto dialogs = std::make_unique<StampedDialogs>();
        // The plain pointer is taken before the move, because ownership then passes to the
        // platform. It is valid for as long as these dialogs stay installed.
        dialogs_ = dialogs.get();
        previousDialogs_ = platform::installDialogs(std::move(dialogs));
        // The sink draws nothing. It notes when the printout arrived and counts it, and the count
        // lets saveOneSlip tell a new printout from the stamp of an earlier one.
        previousSink_ = platform::installPrintSink([this](const platform::PrintDataSource&) {
            lastPrintAt = Clock::now();
            ++printouts;
        });
    }
    ~Stamps() {
        // Both are handed back here, so that no later printout calls into a destroyed object.
        platform::installPrintSink(previousSink_);
        platform::installDialogs(std::move(previousDialogs_));
    }
    Stamps(const Stamps&) = delete;
    Stamps& operator=(const Stamps&) = delete;

    StampedDialogs& dialogs() { return *dialogs_; }
    Clock::time_point lastPrintAt;
    int printouts = 0;

private:
    StampedDialogs* dialogs_ = nullptr;
    std::unique_ptr<platform::Dialogs> previousDialogs_;
    platform::PrintSink previousSink_;
};

// These globals are emptied by hand at the end of main. Left to static destruction, they would go
// only after the QApplication, which the window needs.
std::unique_ptr<ShopInstallation> installation;
std::unique_ptr<Stamps> stamps;

// ---------------------------------------------------------------------------
// The window, driven as a user drives it.

class SlipClerk {
public:
    SlipClerk() : window_(platform::createWindow<sales::SalesSlipWindow>()) {}

    template <class Control> Control& control(const char* name) const {
        // Matches both the type and the object name, so asking for the wrong control class counts
        // as not found and ends the run with the name looked for.
        auto* found = window_->findChild<Control*>(QString::fromUtf8(name));
        if (found == nullptr)
            die(name);
        return *found;
    }
    platform::ItemGridControl& grid() const {
        return control<platform::ItemGridControl>("订单高级表格");
    }
    void click(int button) const { control<platform::EventToolbar>("工具条1").clickButton(button); }

    // New slip n: an existing customer, unsettled, and 12 products typed row by
    // row (key, 件数, price), as a user enters them.
    void enterSlip(int n) const {
        // Starting a new slip first lets one call follow another whether or not the slip before it
        // was saved.
        click(buttonNew);
        const Slip slip = slipNumber(n);
        // Grid rows count from 1 and the products array from 0. The product numbers themselves
        // count from 1 while ShopNames counts from 0, hence the second subtraction: a stored 57 is
        // product 56. The customer below is shifted in the same way.
        for (int row = 1; row <= itemRows; ++row)
            typeRow(row, slip.products[row - 1] - 1);
        const int customer = slip.customer - 1;
        platform::setComboText(control<QComboBox>("客户组合框"), ShopNames::customerName(customer));
        control<QLineEdit>("联系电话编辑框").setText(ShopNames::customerPhone(customer));
        control<QComboBox>("结算情况组合框").setCurrentText(QStringLiteral("未结算"));
    }
    void save() const { click(buttonSave); }

private:
    void typeRow(int row, int product) const {
        // The three parts of the product key in the order of grid columns 0 to 2, typed from left
        // to right.
        const QString cells[] = {ShopNames::productColour(product), ShopNames::productName(product),
                                 ShopNames::productSpec(product)};
        for (int column = 0; column < 3; ++column)
            grid().gridTypeCell(row, column, cells[column]);
        // Counts run from 1 to 5 and vary by row: rows 1 to 6 get 2, 3, 4, 5, 1, 2.
        grid().gridTypeCell(row, 4, QString::number(row % 5 + 1));
        // The price comes last, after the key cells, so a fixed 88.00 is typed whatever the row
        // held before.
        grid().gridTypeCell(row, 6, QStringLiteral("88.00"));
    }

    std::unique_ptr<sales::SalesSlipWindow> window_;
};

std::unique_ptr<SlipClerk> clerk;
// Shared by all benchmarks and raised before use, so the first slip is number 1 and no two entries
// of a run use the same number.
int slipsEntered = 0;

int orderRecords() {
    // Leaves the orders table selected, a global state of the record database. Callers must select
    // again before working on another table.
    platform::selectTable(data::alias::orders);
    return platform::recordCount();
}

// The newest order holds all 12 item rows (an empty row is stored as bare
// backslashes).
bool lastOrderIsWhole() {
    platform::selectTable(data::alias::orders);
    // The highest record number is taken as the newest order, which rests on saving appending its
    // record. saveOneSlip therefore checks first that the count has risen by one.
    platform::gotoRecord(platform::recordCount());
    // With 12 rows this reads 项目12, the last field a full slip fills; if a row had been lost, this
    // field would be the one left empty.
    const QString lastItem = platform::readField(QStringLiteral("项目%1").arg(itemRows)).toString();
    return !lastItem.isEmpty() && !lastItem.startsWith(QLatin1Char('\\'));
}

// ---------------------------------------------------------------------------
// Entering and saving.

void barePosting(benchmark::State& state) {
    // Starts far above the numbers the window uses. Each repetition calls the function afresh, so
    // each begins again with slip 1000001.
    int n = 1000000;
    for (auto _ : state)
        postBareSlip(++n);
}

void enterSlip(benchmark::State& state) {
    // The slip is never saved; the next one starts with the new button and takes its place.
    for (auto _ : state)
        clerk->enterSlip(++slipsEntered);
}

// One save of a freshly entered slip, its phases added to the totals: the checks
// and the posting up to the success box, the printout, and what follows it
// (the window's reset and the backup).
struct SavePhases {
    // Sums over all iterations of one repetition. saveSlips turns them into averages: 20 saves
    // with 600 ms of posting are reported as 30 ms.
    double postingMs = 0;
    double postingCpuMs = 0;
    double printMs = 0;
    double afterPrintMs = 0;
};

void saveOneSlip(benchmark::State& state, SavePhases& phases) {
    // Entering the slip and counting the records stay outside the measured time, so that the
    // benchmark's own figure is the save click alone.
    state.PauseTiming();
    clerk->enterSlip(++slipsEntered);
    // Emptied so that the check after the save sees only boxes that this save brought up.
    stamps->dialogs().boxes.clear();
    const int ordersBefore = orderRecords();
    const int printoutsBefore = stamps->printouts;
    state.ResumeTiming();
    // Separate readings are needed because the benchmark's timer gives one total and cannot be
    // split at the box and the printout.
    const Clock::time_point start = Clock::now();
    const double startCpuMs = threadCpuMs();
    clerk->save();
    const Clock::time_point end = Clock::now();
    state.PauseTiming();
    const auto& boxes = stamps->dialogs().boxes;
    // A save that was refused or cut short would look fast, so every sign of success is required:
    // one box with the right text, one new printout, one new order, and a full last row. The order
    // of the tests matters, since the newest order is read only once the count shows that there is
    // a new one.
    if (boxes.size() != 1 || boxes.front().text != savedMessage ||
        stamps->printouts != printoutsBefore + 1 || orderRecords() != ordersBefore + 1 ||
        !lastOrderIsWhole())
        die(qPrintable(QStringLiteral("the slip was not saved: %1")
                           .arg(stamps->dialogs().texts().join(QLatin1Char('|')))));
    // The three wall phases join without a gap. With the box at 40 ms, the printout at 55 and the
    // end at 60, they add 40, 15 and 5. This holds only because the printout follows the box.
    phases.postingMs += millisecondsBetween(start, stamps->dialogs().lastBoxAt);
    // Both readings come from this thread: the click runs the save directly, and the box is
    // stamped inside it.
    phases.postingCpuMs += stamps->dialogs().lastBoxCpuMs - startCpuMs;
    phases.printMs += millisecondsBetween(stamps->dialogs().lastBoxAt, stamps->lastPrintAt);
    phases.afterPrintMs += millisecondsBetween(stamps->lastPrintAt, end);
    // The timer has to be running again when the loop moves on to the next iteration or ends.
    state.ResumeTiming();
}

void saveSlips(benchmark::State& state) {
    SavePhases phases;
    for (auto _ : state)
        saveOneSlip(state, phases);
    using benchmark::Counter;
    // printSummary looks the counters up by these exact names, so a change of wording here has to
    // be made there too.
    state.counters["posting ms"] = Counter(phases.postingMs, Counter::kAvgIterations);
    state.counters["posting cpu ms"] = Counter(phases.postingCpuMs, Counter::kAvgIterations);
    state.counters["print ms"] = Counter(phases.printMs, Counter::kAvgIterations);
    state.counters["after print ms"] = Counter(phases.afterPrintMs, Counter::kAvgIterations);
}

void saveWithoutBackup(benchmark::State& state) {
    // Also deletes whatever backup an earlier benchmark left; freeing the place afterwards lets
    // the next one write a real backup.
    installation->blockBackupDrive();
    saveSlips(state);
    installation->freeBackupDrive();
}

void saveWithBackup(benchmark::State& state) {
    // Makes sure that no blocking file is in the way, whichever benchmarks were filtered out
    // before this one.
    installation->freeBackupDrive();
    saveSlips(state);
}

void backupAlone(benchmark::State& state) {
    installation->freeBackupDrive();
    for (auto _ : state)
        data::backupTables();
}

// ---------------------------------------------------------------------------
// The product lists of a cell entry, on row 1 holding product 0's key: each
// entry moves the cursor in from column 8, which builds nothing.

void enterKeyCell(benchmark::State& state, int column) {
    // One slip serves the whole repetition. It is entered before the loop, so typing it is not
    // measured.
    clerk->enterSlip(++slipsEntered);
    platform::ItemGridControl& grid = clerk->grid();
    for (auto _ : state) {
        state.PauseTiming();
        // The cursor must leave the cell each time, as only entering it is to be measured; the way
        // out is not timed.
        grid.gridMoveCursor(1, 8);
        state.ResumeTiming();
        grid.gridMoveCursor(1, column);
    }
    // Read once after the last entry. An empty list would make the times meaningless, so it ends
    // the run instead of being reported.
    const qsizetype offered = grid.gridListItems(column).size();
    if (offered == 0)
        die("an empty product list");
    state.counters["offered"] = double(offered);
}

// ---------------------------------------------------------------------------
// The earlier-sale price over 100,000 orders, searched from the newest back.

struct Recall {
    const char* name;
    // Called inside the timed loop, so building the key counts towards the recall.
    std::function<QString(int)> key; // of the i-th search
    bool forCustomer;
};

QString soldProductKey(int i) {
    // Walks through the products of slip 1 and starts over after slipRows searches, so successive
    // searches ask for different products that are known from a slip.
    const int product = slipNumber(1).products[i % slipRows] - 1;
    return sales::earlierSaleKey(ShopNames::productColour(product), ShopNames::productName(product),
                                 ShopNames::productSpec(product));
}

void recallPrice(benchmark::State& state, const Recall& recall) {
    // An empty optional searches the sales to all customers. The restricted case keeps to one
    // fixed customer while the product changes.
    const std::optional<QString> customer =
        recall.forCustomer ? std::optional(ShopNames::customerName(7)) : std::nullopt;
    int found = 0;
    int i = 0;
    for (auto _ : state)
        found += sales::findEarlierSalePrice(recall.key(i++), customer).has_value();
    // The share of searches that found a price: 1 when each did, 0 when none did. It shows whether
    // a case really measured a hit or a search without result.
    state.counters["found"] = benchmark::Counter(found, benchmark::Counter::kAvgIterations);
}

// ---------------------------------------------------------------------------
// The fastest repetition of each benchmark set against its target.

class TargetReporter : public benchmark::ConsoleReporter {
public:
    TargetReporter() : ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        // Aggregates such as the mean and the median also arrive as runs and are skipped, as are
        // failed runs; otherwise a mean could pass for a repetition. The console output still
        // receives everything.
        for (const Run& run : runs)
            if (!run.error_occurred && run.run_type == Run::RT_Iteration)
                keepFastest(run);
        ConsoleReporter::ReportRuns(runs);
    }

    void printSummary() const {
        const double bare = fastest("BarePosting");
        const double bareCpu = fastestCpu("BarePosting");
        const double posting = counter("Save/WithoutBackup", "posting ms");
        const double postingCpu = counter("Save/WithoutBackup", "posting cpu ms");
        std::printf("\n%-40s %10s %10s %8s\n", "work (fastest repetition)", "ms", "target", "met");
        line("bare posting, wall", bare, 0);
        line("bare posting, cpu", bareCpu, 0);
        // Without a bare posting the target is 0, and line then prints the time with no verdict.
        line("save: checks + posting, wall", posting, bare * postingTarget);
        line("save: checks + posting, cpu", postingCpu, bareCpu * postingTarget);
        // Both must have run, as the ratio divides by the bare time.
        if (bare > 0 && posting > 0)
            std::printf("  to the bare posting: %.2fx wall, %.2fx cpu (target %.1fx)\n",
                        posting / bare, postingCpu / bareCpu, postingTarget);
        line("save: printout", counter("Save/WithoutBackup", "print ms"), 0);
        line("save: reset, backup blocked", counter("Save/WithoutBackup", "after print ms"), 0);
        line("save without backup (whole click)", fastest("Save/WithoutBackup"), 0);
        line("save with backup (whole click)", fastest("Save/WithBackup"), 0);
        line("save with backup: reset + backup", counter("Save/WithBackup", "after print ms"), 0);
        line("backup alone", fastest("Backup/Alone"), 0);
        line("entering 12 rows", fastest("Entry/TwelveRows"), 0);
        for (const char* name : {"ProductList/Column0", "ProductList/Column1",
                                 "ProductList/Column2", "EarlierSalePrice/SoldBefore",
                                 "EarlierSalePrice/NeverSold", "EarlierSalePrice/ForOneCustomer"})
            line(name, fastest(name), frameMs);
    }

private:
    // All values come from one repetition, the one with the least wall time. Its CPU time need not
    // be the lowest measured.
    struct Best {
        double ms;
        double cpuMs;
        std::map<std::string, double> counters;
    };
    void keepFastest(const Run& run) {
        // The bare registered name, without the suffixes for iterations and repetitions, so that
        // all repetitions fall under one entry and printSummary can ask for it.
        const std::string& name = run.run_name.function_name;
        const double ms = run.GetAdjustedRealTime();
        const auto found = best_.find(name);
        if (found != best_.end() && found->second.ms <= ms)
            return;
        // The times are in the unit of the run, which is milliseconds because registerAll sets
        // that for every benchmark.
        Best best{ms, run.GetAdjustedCPUTime(), {}};
        // The averaging over iterations is already done when a run reaches the reporter, so the
        // plain value is the figure per iteration.
        for (const auto& [counterName, value] : run.counters)
            best.counters[counterName] = value.value;
        best_[name] = best;
    }
    double fastest(const std::string& name) const {
        const auto found = best_.find(name);
        // Zero stands for "not run" and makes line leave the row out.
        return found == best_.end() ? 0 : found->second.ms;
    }
    double fastestCpu(const std::string& name) const {
        const auto found = best_.find(name);
        return found == best_.end() ? 0 : found->second.cpuMs;
    }
    double counter(const std::string& name, const std::string& counterName) const {
        const auto found = best_.find(name);
        // A benchmark that ran but lacks the counter throws here, so a misspelt counter name does
        // not pass for a filtered-out benchmark.
        return found == best_.end() ? 0 : found->second.counters.at(counterName);
    }
    // Work that was not run (filtered out) is left out.
    static void line(const std::string& work, double ms, double target) {
        if (ms <= 0)
            return;
        // A target of 0 means that the time is shown for information only.
        if (target <= 0) {
            std::printf("%-40s %10.3f %10s %8s\n", work.c_str(), ms, "-", "");
            return;
        }
        // A time equal to the target counts as met.
        std::printf("%-40s %10.3f %10.3f %8s\n", work.c_str(), ms, target,
                    ms <= target ? "yes" : "NO");
    }
    std::map<std::string, Best> best_;
};

void registerAll() {
    // Iterations are fixed because the saves change the tables: a count chosen by the library
    // would vary the amount of data from run to run. Aggregates alone would leave the reporter no
    // single repetitions to pick from.
    const auto add = [](const char* name, auto function, int iterations, int repetitions) {
        benchmark::RegisterBenchmark(name, function)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(iterations)
            ->Repetitions(repetitions)
            ->ReportAggregatesOnly(false);
    };
    // The lists and the recall first, on the shop's data as generated.
    for (int column = 0; column < 3; ++column)
        add(("ProductList/Column" + std::to_string(column)).c_str(),
            [column](benchmark::State& state) { enterKeyCell(state, column); }, 50, 3);
    // Static because the lambdas below keep references to these entries and run only after
    // registerAll has returned.
    static const Recall recalls[] = {
        {"EarlierSalePrice/SoldBefore", soldProductKey, false},
        {"EarlierSalePrice/NeverSold", [](int) { return QStringLiteral("无\\此\\货\\"); }, false},
        {"EarlierSalePrice/ForOneCustomer", soldProductKey, true},
    };
    for (const Recall& recall : recalls)
        add(
            recall.name, [&recall](benchmark::State& state) { recallPrice(state, recall); }, 12, 3);
    // From here on the benchmarks add records, which is why nothing that searches the generated
    // orders may be registered after them.
    add("BarePosting", barePosting, 100, 3);
    add("Entry/TwelveRows", enterSlip, 5, 3);
    add("Save/WithoutBackup", saveWithoutBackup, 20, 3);
    add("Save/WithBackup", saveWithBackup, 5, 2);
    add("Backup/Alone", backupAlone, 5, 2);
}

} // namespace

int main(int argc, char** argv) {
    // Has to be set before the QApplication is constructed, which is when Qt picks its platform
    // plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    generateShopData();
    // The generated tables must exist before the installation copies them, and the window is
    // created last, once the tables are open and the dialogs are scripted.
    installation = std::make_unique<ShopInstallation>();
    stamps = std::make_unique<Stamps>();
    clerk = std::make_unique<SlipClerk>();

    registerAll();
    benchmark::Initialize(&argc, argv);
    TargetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printSummary();
    benchmark::Shutdown();

    // The reverse of the set-up: the window goes while its tables are still open, then the dialogs
    // are handed back, then the tables are closed and the folder is deleted.
    clerk.reset();
    stamps.reset();
    installation.reset();
    return 0;
}
