// The sales-slip window on the shop's data (2.2's, and 1.4's on its own data set):
// the save of a slip of the paper's rows through
// the real window (its checks and posting beside one plain SQLite transaction
// with the same writes, and the whole click until the window is ready for the
// next slip), the earlier-sale price recall and the cascading product lists of
// a cell entry, each against one frame.
//
// Message boxes are scripted, printouts go to a sink and the save's phases are
// clocked from the success box.

#include "BarePosting.h"
#include "PlainSqlite.h"
#include "ShopData.h"
#include "ShopInstallation.h"
#include "SideBySide.h"
#include "data/EarlierSalePrice.h"
#include "data/EditionProfile.h"
#include "data/OrderItemIndex.h"
#include "data/Program.h"
#include "data/SettingsRecord.h"
#include "data/TableBackup.h"
#include "data/Tables.h"
#include "edition14/SalesSlipWindow.h"
#include "platform/Dialogs.h"
#include "platform/ItemGridControl.h"
#include "platform/RecordDatabase.h"
#include "platform/Report.h"
#include "platform/TextServices.h"
#include "platform/WindowSeam.h"
#include "platform/Windows.h"
#include "sales/SalesSlipWindow.h"

#include <QLineEdit>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>
#include <optional>

using namespace bench;

namespace {

const QString savedMessage = QStringLiteral("订单数据保存成功");
constexpr int buttonNew = 1;
constexpr int buttonSave = 3;

// The sales slip of an edition: its window and the item rows of its paper.
struct SlipEdition {
    QString edition;
    QString paperLayout; // empty: the edition's fixed one
    int itemRows;
    std::function<std::unique_ptr<sales::SalesSlipWindow>()> make;
};

// 2.2's half-page slip of twelve rows.
const SlipEdition edition22Slip{bench::edition22, data::paperHalves, 12,
                                [] { return platform::createWindow<sales::SalesSlipWindow>(); }};
// 1.4's one paper of six rows.
const SlipEdition edition14Slip{bench::edition14, QString(), 6, [] {
                                    return platform::createWindow<edition14::SalesSlipWindow>();
                                }};
// 1.2's one paper of ten rows, on 1.4's window.
const SlipEdition edition12Slip{bench::edition12, QString(), 10, [] {
                                    return platform::createWindow<edition14::SalesSlipWindow>();
                                }};

// The edition's installation, slips on its paper, prices recalled from earlier
// sales, no warning boxes.
void openSalesShop(const SlipEdition& slip) {
    openShop(slip.edition);
    data::Settings& s = data::program().currentSettings;
    if (!slip.paperLayout.isEmpty())
        s.paperLayout = slip.paperLayout;
    s.priceMode = data::priceFromSales;
    s.warnBelowCost = false;
    s.warnBelowStock = false;
    s.allowNegativeStock = true;
    s.pricePerCustomer = false;
}

// ---------------------------------------------------------------------------
// Message boxes and printouts, each stamped with the time it came.

class StampedDialogs : public platform::ScriptedDialogs {
public:
    int messageBox(const QString& text, int flags, const QString& caption) override {
        lastBoxAt = Clock::now();
        return ScriptedDialogs::messageBox(text, flags, caption);
    }
    Clock::time_point lastBoxAt;
};

class Stamps {
public:
    Stamps() {
        auto dialogs = std::make_unique<StampedDialogs>();
        dialogs_ = dialogs.get();
        previousDialogs_ = platform::installDialogs(std::move(dialogs));
        previousSink_ = platform::installPrintSink([this](const platform::PrintDataSource&) {
            lastPrintAt = Clock::now();
            ++printouts;
        });
    }
    ~Stamps() {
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

// ---------------------------------------------------------------------------
// The window, driven as a user drives it.

class SlipClerk {
public:
    explicit SlipClerk(const SlipEdition& slip) : window_(slip.make()), itemRows_(slip.itemRows) {}

    template <class Control> Control& control(const char* name) const {
        auto* found = window_->findChild<Control*>(QString::fromUtf8(name));
        if (found == nullptr)
            die(name);
        return *found;
    }
    platform::ItemGridControl& grid() const {
        return control<platform::ItemGridControl>("订单高级表格");
    }
    void click(int button) const { control<platform::EventToolbar>("工具条1").clickButton(button); }

    // New slip n: an existing customer, unsettled, and a product on every item row
    // typed row by row (key, 件数, price), as a user enters them.
    void enterSlip(int n) const {
        click(buttonNew);
        const Slip slip = slipNumber(n);
        for (int row = 1; row <= itemRows_; ++row)
            typeRow(row, slip.products[row - 1] - 1);
        const int customer = slip.customer - 1;
        platform::setComboText(control<QComboBox>("客户组合框"), ShopNames::customerName(customer));
        control<QLineEdit>("联系电话编辑框").setText(ShopNames::customerPhone(customer));
        control<QComboBox>("结算情况组合框").setCurrentText(QStringLiteral("未结算"));
    }
    void save() const { click(buttonSave); }

private:
    void typeRow(int row, int product) const {
        const QString cells[] = {ShopNames::productColour(product), ShopNames::productName(product),
                                 ShopNames::productSpec(product)};
        for (int column = 0; column < 3; ++column)
            grid().gridTypeCell(row, column, cells[column]);
        grid().gridTypeCell(row, 4, QString::number(row % 5 + 1));
        grid().gridTypeCell(row, 6, QStringLiteral("88.00"));
    }

    std::unique_ptr<sales::SalesSlipWindow> window_;
    int itemRows_;
};

int slipsEntered = 0;

int orderRecords() {
    platform::selectTable(data::alias::orders);
    return platform::recordCount();
}

// The newest order holds all its item rows (an empty row is stored as bare
// backslashes).
bool lastOrderIsWhole(int itemRows) {
    platform::selectTable(data::alias::orders);
    platform::gotoRecord(platform::recordCount());
    const QString lastItem = platform::readField(QStringLiteral("项目%1").arg(itemRows)).toString();
    return !lastItem.isEmpty() && !lastItem.startsWith(QLatin1Char('\\'));
}

// ---------------------------------------------------------------------------
// Saving: each save of a freshly entered slip is clocked from the click to the
// success box (the checks and the posting) and to the click's end (the printout,
// the window's reset and the start of the backup), and slip n is posted with
// plain SQLite on a copy of the files.

struct SaveTimes {
    double postingMs = 0; // click to success box
    double printMs = 0;   // success box to printout
    double clickMs = 0;   // the whole click
    double plainMs = 0;
};

double msBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

void saveOneSlip(benchmark::State& state, const SlipEdition& slip, const SlipClerk& clerk,
                 Stamps& stamps, PlainSlipPosting& plain, SaveTimes& times) {
    state.PauseTiming();
    // A user does not save the next slip while the last one's backup still runs.
    data::waitForBackup();
    const int n = ++slipsEntered;
    clerk.enterSlip(n);
    stamps.dialogs().boxes.clear();
    const int ordersBefore = orderRecords();
    const int printoutsBefore = stamps.printouts;
    state.ResumeTiming();
    const Clock::time_point start = Clock::now();
    clerk.save();
    times.clickMs += msSince(start);
    state.PauseTiming();
    const auto& boxes = stamps.dialogs().boxes;
    if (boxes.size() != 1 || boxes.front().text != savedMessage ||
        stamps.printouts != printoutsBefore + 1 || orderRecords() != ordersBefore + 1 ||
        !lastOrderIsWhole(slip.itemRows))
        die(qPrintable(QStringLiteral("the slip was not saved: %1")
                           .arg(stamps.dialogs().texts().join(QLatin1Char('|')))));
    times.postingMs += msBetween(start, stamps.dialogs().lastBoxAt);
    times.printMs += msBetween(stamps.dialogs().lastBoxAt, stamps.lastPrintAt);
    const Clock::time_point plainStart = Clock::now();
    plain.post(n);
    times.plainMs += msSince(plainStart);
    state.ResumeTiming();
}

SaveTimes saveSlips(benchmark::State& state, const SlipEdition& slip) {
    openSalesShop(slip);
    Stamps stamps;
    const SlipClerk clerk(slip);
    PlainSlipPosting plain(freshShopCopy(QStringLiteral("slip-plain"), postingAliases()),
                           slip.itemRows);
    SaveTimes times;
    for (auto _ : state)
        saveOneSlip(state, slip, clerk, stamps, plain, times);
    data::waitForBackup();
    return times;
}

void saveSlipPosting(benchmark::State& state, const SlipEdition& slip) {
    const SaveTimes times = saveSlips(state, slip);
    setSideBySideCounters(state, times.postingMs, times.plainMs);
}

void saveSlipClickToReady(benchmark::State& state, const SlipEdition& slip) {
    const SaveTimes times = saveSlips(state, slip);
    const double runs = double(state.iterations());
    state.counters["ms"] = times.clickMs / runs;
    state.counters["posting_ms"] = times.postingMs / runs;
    state.counters["print_ms"] = times.printMs / runs;
    state.counters["after_print_ms"] = (times.clickMs - times.postingMs - times.printMs) / runs;
}

// ---------------------------------------------------------------------------
// The product lists of a cell entry, on row 1 holding product 0's key: each
// entry moves the cursor in from column 8, which builds nothing.

void productList(benchmark::State& state, int column) {
    openSalesShop(edition22Slip);
    const SlipClerk clerk(edition22Slip);
    clerk.enterSlip(++slipsEntered);
    platform::ItemGridControl& grid = clerk.grid();
    double ms = 0;
    for (auto _ : state) {
        state.PauseTiming();
        grid.gridMoveCursor(1, 8);
        state.ResumeTiming();
        const Clock::time_point start = Clock::now();
        grid.gridMoveCursor(1, column);
        ms += msSince(start);
    }
    const qsizetype offered = grid.gridListItems(column).size();
    if (offered == 0)
        state.SkipWithError("an empty product list");
    state.counters["offered"] = double(offered);
    state.counters["ms"] = ms / double(state.iterations());
}

// ---------------------------------------------------------------------------
// The earlier-sale price over every order, the newest first, from the index
// built behind the login (the first recall of a fresh session is
// PriceRecall/FirstOfSession in SessionBench).

QString soldProductKey(int i) {
    const int product = slipNumber(1).products[i % slipRows] - 1;
    return data::earlierSaleKey(ShopNames::productColour(product), ShopNames::productName(product),
                                ShopNames::productSpec(product));
}

QString neverSoldKey(int) {
    return QStringLiteral("无\\此\\货\\");
}

void recallPrice(benchmark::State& state, QString (*key)(int), bool forCustomer,
                 const SlipEdition& slip) {
    openSalesShop(slip);
    data::waitForOrderItemIndex();
    const std::optional<QString> customer =
        forCustomer ? std::optional(ShopNames::customerName(7)) : std::nullopt;
    const int itemFields = data::currentProfile().orderLayout.recallItemFields;
    int found = 0;
    int i = 0;
    double ms = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        found += data::findEarlierSalePrice({key(i++), customer, itemFields}).has_value();
        ms += msSince(start);
    }
    state.counters["found"] = benchmark::Counter(found, benchmark::Counter::kAvgIterations);
    state.counters["ms"] = ms / double(state.iterations());
}

} // namespace

BENCHMARK_CAPTURE(recallPrice, neverSold, neverSoldKey, false, edition22Slip)
    ->Name("PriceRecall/NeverSold")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(recallPrice, soldBefore, soldProductKey, false, edition22Slip)
    ->Name("PriceRecall/SoldBefore")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(recallPrice, forOneCustomer, soldProductKey, true, edition22Slip)
    ->Name("PriceRecall/ForOneCustomer")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(productList, column0, 0)
    ->Name("SalesSlipWindow/ProductList/Column0")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(productList, column1, 1)
    ->Name("SalesSlipWindow/ProductList/Column1")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(productList, column2, 2)
    ->Name("SalesSlipWindow/ProductList/Column2")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(recallPrice, edition14NeverSold, neverSoldKey, false, edition14Slip)
    ->Name("Edition14/PriceRecall/NeverSold")
    ->Unit(benchmark::kMillisecond);

namespace {

constexpr int savesPerRun = 10;
constexpr int savesRepeated = 5;

// The slip saves of each edition, named after it (2.2's without a prefix).
const bool slipSavesRegistered = [] {
    for (const auto& [prefix, slip] :
         {std::pair{"", &edition22Slip}, std::pair{"Edition14/", &edition14Slip},
          std::pair{"Edition12/", &edition12Slip}}) {
        if (data::findEditionProfile(slip->edition) == nullptr)
            continue; // an edition not built yet
        // Each save waits for the last one's backup, outside the timing: a fixed
        // number of saves keeps the run short. Each save syncs to a disk that other
        // work shares, so the figure is the median of several runs.
        benchmark::RegisterBenchmark((std::string(prefix) + "SaveSlip/Posting").c_str(),
                                     saveSlipPosting, *slip)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(savesPerRun)
            ->Repetitions(savesRepeated)
            ->ReportAggregatesOnly(true);
        benchmark::RegisterBenchmark((std::string(prefix) + "SaveSlip/ClickToReady").c_str(),
                                     saveSlipClickToReady, *slip)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(savesPerRun)
            ->Repetitions(savesRepeated)
            ->ReportAggregatesOnly(true);
    }
    return true;
}();

} // namespace
