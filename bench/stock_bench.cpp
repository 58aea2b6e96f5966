// The stock windows on a busy shop's ten years, each beside plain SQLite doing
// the same on copies of the same files in the same run: the stock view listing
// every product, the stock-in of one product, the issue of one raw material.
// The shop's raw materials (2,000 materials, 50,000 movement rows) are added
// here, at the rate a busy workshop issues them.

#include "PlainSqlite.h"
#include "ShopData.h"
#include "data/Installation.h"
#include "data/Program.h"
#include "data/SettingsRecord.h"
#include "data/Tables.h"
#include "platform/Files.h"
#include "platform/ItemGridControl.h"
#include "platform/RecordDatabase.h"
#include "platform/TextServices.h"
#include "platform/WindowSeam.h"
#include "stock/MaterialStockWindow.h"
#include "stock/ProductStockInWindow.h"
#include "stock/StockViewWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <functional>
#include <memory>

using namespace bench;

namespace {

using Clock = std::chrono::steady_clock;

// Equal to 400 names times 5 specifications, the split that materialName and materialSpec use.
constexpr int materialCount = 2000;
// The rows go round the materials in turn, 25 for each.
constexpr int materialMoveCount = 50000;

const QStringList stockAliases{data::alias::products, data::alias::stockMoves};

QString materialName(int i) {
    // Name and specification together identify a material: 1234 gives 原料34 with 3mm, and no other
    // number gives that pair.
    return QStringLiteral("原料%1").arg(i % 400);
}
QString materialSpec(int i) {
    return QStringLiteral("%1mm").arg(i / 400);
}

// Raw materials and their movement rows into the open 原料 / 原料记录.
void generateMaterials() {
    // Groups all 52,000 additions into one posting, completed by the commit at the end.
    platform::Posting posting;
    platform::selectTable(data::alias::materials);
    for (int i = 0; i < materialCount; ++i) {
        // Values go in by position, so their order must be that of the table's fields.
        platform::addRecordPositional(
            {materialName(i), materialSpec(i), QStringLiteral("黑"), QStringLiteral("米"), 500.0});
    }
    platform::selectTable(data::alias::materialMoves);
    for (int i = 0; i < materialMoveCount; ++i) {
        const int m = i % materialCount;
        // Fourteen rows in succession share a date: rows 0 to 13 use date 0, and the last row,
        // 49,999, uses date 3571, which spreads them over nearly ten years.
        platform::addRecordPositional({materialName(m), materialSpec(m), QStringLiteral("黑"),
                                       QStringLiteral("米"), 2.0, QVariant(), 498.0,
                                       ShopNames::date(i / 14), QStringLiteral("库管"),
                                       QStringLiteral("出库"), QStringLiteral("生产出库")});
    }
    if (!posting.commit())
        dieWithRecordError("materials");
}

// The installation the windows work on and a plain copy of its stock files.
class StockShop {
public:
    // Builds the windows' files completely, then closes them, copies them and opens them again.
    // Both sides thus begin with the same records, and neither sees what the other writes.
    StockShop() {
        data::InstallationRequest request;
        // A folder of its own below the temporary one, so that the plain copies can lie beside the
        // installation and not inside it.
        request.directory = directory_.path() + QStringLiteral("/shop");
        request.adminName = QStringLiteral("老板");
        request.adminPassword = QStringLiteral("bench-admin-1");
        request.templateSourceDirectory = QStringLiteral(MANAGER_TEMPLATE_DIR);
        QString error;
        if (!data::createInstallation(request, &error))
            die(qPrintable(error));
        const QString sover = request.directory + QStringLiteral("/sover");
        copyShopTables(sover, stockAliases);
        platform::setRunDirectory(request.directory);
        data::resetProgram();
        data::openAllTables(request.directory);
        data::loadSettings();
        data::program().currentUser = request.adminName;
        // Needs the tables open and has to come before the copying, or the plain side would have
        // no raw materials.
        generateMaterials();
        // Closing first makes sure that the files are complete on disk and not in use while they
        // are copied.
        platform::closeAllTables();
        // The plain side works on copies of the very files the windows use.
        plainFolder_ = directory_.path() + QStringLiteral("/plain");
        QDir().mkpath(plainFolder_);
        for (const QString& alias :
             stockAliases + QStringList{data::alias::materials, data::alias::materialMoves}) {
            const data::TableLayout& layout = layoutOf(alias);
            QFile::copy(filePath(sover, layout), filePath(plainFolder_, layout));
        }
        // Opened again for the windows, which work on the installation's own files.
        data::openAllTables(request.directory);
    }
    // Runs before directory_ is destroyed, so the files are closed by the time the folder is
    // deleted.
    ~StockShop() { platform::closeAllTables(); }
    sqlite3* plain(const QString& alias) {
        // Opens a new connection on every call. The caller owns it and must close it.
        return openPlain(filePath(plainFolder_, layoutOf(alias)));
    }

private:
    QTemporaryDir directory_;
    QString plainFolder_;
};

std::unique_ptr<StockShop> shop;

double msSince(Clock::time_point from) {
    return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

// Times the window's step and the plain step alternately, once per iteration.
void sideBySide(benchmark::State& state, const std::function<void()>& windowStep,
                const std::function<void()>& plainStep) {
    // Taking turns within each iteration exposes both sides to the same state of the machine,
    // which makes their ratio steadier than either time.
    double windowMs = 0;
    double plainMs = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        windowStep();
        windowMs += msSince(start);
        // The plain step is kept out of the benchmark's own time, which therefore shows the window
        // alone. The step is clocked by hand instead.
        state.PauseTiming();
        start = Clock::now();
        plainStep();
        plainMs += msSince(start);
        state.ResumeTiming();
    }
    state.counters["ms"] = windowMs / double(state.iterations());
    state.counters["plain_ms"] = plainMs / double(state.iterations());
    // Made from the totals, as the number of iterations cancels out: 300 ms against 200 ms gives
    // 1.5.
    state.counters["ratio"] = windowMs / plainMs;
}

void stepRows(sqlite3_stmt* statement, int& rows) {
    while (sqlite3_step(statement) == SQLITE_ROW) {
        // Every column is fetched as text, since SQLite would otherwise skip part of the work a
        // listing needs. DoNotOptimize keeps the compiler from dropping the unused results.
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            benchmark::DoNotOptimize(sqlite3_column_text(statement, column));
        ++rows;
    }
    // Rewinds the statement, so the next iteration can run it without preparing it again.
    sqlite3_reset(statement);
}

void StockViewWindow_listAllProducts(benchmark::State& state) {
    const auto window = platform::createWindow<stock::StockViewWindow>();
    auto* kind = window->findChild<QComboBox*>(QStringLiteral("分类组合框"));
    // Set before the timing, so that the change of category is not measured.
    kind->setCurrentIndex(0);
    sqlite3* db = shop->plain(data::alias::products);
    sqlite3_stmt* select = prepare(
        db, QStringLiteral("SELECT \"品名\",\"产品颜色\",\"产品名称\",\"规格型号\",\"单件数量\","
                           "\"数量\",\"成本价格\",rowid FROM records ORDER BY rowid"));
    // Adds up over all iterations and is divided by their number below, giving the rows of one
    // listing.
    int plainRows = 0;
    sideBySide(
        state, [&] { window->listStock(); }, [&] { stepRows(select, plainRows); });
    state.counters["rows"] = double(plainRows) / double(state.iterations());
    // The statement goes first, because sqlite3_close refuses a connection that still has one.
    sqlite3_finalize(select);
    sqlite3_close(db);
}

// One plain transaction: 数量 of one record rewritten and one movement row added.
struct PlainMove {
    // Stock and movements lie in two files. The movement file is attached to the stock connection,
    // so that a single transaction covers both; the second connection only supplies the path for
    // this.
    sqlite3* stock;
    sqlite3* moves;
    sqlite3_stmt* update;
    sqlite3_stmt* insert;

    PlainMove(const QString& stockAlias, const QString& movesAlias)
        : stock(shop->plain(stockAlias)), moves(shop->plain(movesAlias)) {
        execOrDie(stock,
                  qPrintable(QStringLiteral("ATTACH '%1' AS moves")
                                 .arg(QString::fromUtf8(sqlite3_db_filename(moves, "main")))));
        update =
            prepare(stock, QStringLiteral("UPDATE records SET \"数量\"=\"数量\"+1 WHERE rowid=?"));
        // The schema name is the one given in ATTACH, which directs the insert to the other file.
        insert = prepare(stock, insertSql(layoutOf(movesAlias), QStringLiteral("moves")));
    }
    ~PlainMove() {
        // Both statements belong to the stock connection and must be finalized before it is
        // closed.
        sqlite3_finalize(update);
        sqlite3_finalize(insert);
        sqlite3_close(stock);
        sqlite3_close(moves);
    }
    // recordNo is a rowid and counts from 1. The row needs one value for each parameter of the
    // insert, in the order of the table's fields.
    void run(int recordNo, const std::vector<QVariant>& row) {
        // Without the explicit transaction, the update and the insert would each commit, and wait
        // for the disk, separately.
        execOrDie(stock, "BEGIN");
        sqlite3_bind_int(update, 1, recordNo);
        sqlite3_step(update);
        sqlite3_reset(update);
        // SQLite numbers its parameters from 1, the vector its values from 0. A reset keeps old
        // bindings, so each run has to bind the full row again.
        for (int i = 0; i < int(row.size()); ++i)
            bind(insert, i + 1, row[size_t(i)]);
        sqlite3_step(insert);
        sqlite3_reset(insert);
        execOrDie(stock, "COMMIT");
    }
};

void ProductStockInWindow_bookOneProduct(benchmark::State& state) {
    const auto window = platform::createWindow<stock::ProductStockInWindow>();
    // Counts from 0 as ShopNames does, so its record is 4322, the number passed to the plain side.
    const int product = 4321;
    const auto combo = [&](const char* name) {
        return window->findChild<QComboBox*>(QString::fromUtf8(name));
    };
    const auto box = [&](const char* name) {
        return window->findChild<QLineEdit*>(QString::fromUtf8(name));
    };
    PlainMove plain(data::alias::products, data::alias::stockMoves);
    sideBySide(
        state,
        [&] {
            // The fields are filled again in each iteration, within the measured time, as a user
            // would do for every booking.
            combo("颜色组合框")->setEditText(ShopNames::productColour(product));
            combo("产品名称组合框")->setEditText(ShopNames::productName(product));
            combo("规格型号组合框")->setEditText(ShopNames::productSpec(product));
            box("单位编辑框")->setText(QStringLiteral("双"));
            box("数量编辑框")->setText(QStringLiteral("12"));
            window->bookProductStockIn();
        },
        [&] {
            plain.run(product + 1,
                      {ShopNames::productColour(product), ShopNames::productName(product),
                       ShopNames::productSpec(product), 0.0, QStringLiteral("双"), QVariant(), 12.0,
                       100.0, QStringLiteral("2024年6月1日10时30分"), QStringLiteral("老板"),
                       QStringLiteral("入库"), QString()});
        });
}

void MaterialStockWindow_issueOneMaterial(benchmark::State& state) {
    const auto window = platform::createWindow<stock::MaterialStockWindow>();
    auto* grid = window->findChild<platform::ItemGridControl*>(QStringLiteral("原料高级表格"));
    // Counts from 0: 原料34 with 3mm, stored as record 1235 because generateMaterials adds the
    // materials in order.
    const int material = 1234;
    PlainMove plain(data::alias::materials, data::alias::materialMoves);
    sideBySide(
        state,
        [&] {
            // The grid's first item row is written anew for each issue, so that no iteration
            // depends on what the previous one left in it.
            grid->gridSetCell(1, 0, materialName(material));
            grid->gridSetCell(1, 1, materialSpec(material));
            grid->gridSetCell(1, 2, QStringLiteral("黑"));
            grid->gridSetCell(1, 4, QStringLiteral("3"));
            window->issueMaterial();
        },
        [&] {
            plain.run(material + 1,
                      {materialName(material), materialSpec(material), QStringLiteral("黑"),
                       QStringLiteral("米"), 3.0, QVariant(), 497.0,
                       QStringLiteral("2024年06月01日"), QStringLiteral("老板"),
                       QStringLiteral("出库"), QStringLiteral("生产出库")});
        });
}

} // namespace

int main(int argc, char** argv) {
    // Must come before the QApplication, which reads it when constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    generateShopData();
    // Copies the generated tables, so it has to follow generateShopData. The benchmarks reach it
    // through the global when they run.
    shop = std::make_unique<StockShop>();
    benchmark::RegisterBenchmark("StockViewWindow/listAllProducts", StockViewWindow_listAllProducts)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(10);
    benchmark::RegisterBenchmark("ProductStockInWindow/bookOneProduct",
                                 ProductStockInWindow_bookOneProduct)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(50);
    benchmark::RegisterBenchmark("MaterialStockWindow/issueOneMaterial",
                                 MaterialStockWindow_issueOneMaterial)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(50);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Closes the tables and deletes the folder while the QApplication still exists, instead of
    // leaving this to static destruction.
    shop.reset();
    return 0;
}
