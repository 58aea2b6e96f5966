// The stock windows on the shop's data (2.2's, and 1.4's on its own data set),
// each beside plain SQLite doing the same on copies of the same files in the same
// run (counter ratio): the stock-in of one product, the issue of one raw material
// (the stock view is in ListWindowBench).

#include "PlainSqlite.h"
#include "ShopData.h"
#include "ShopInstallation.h"
#include "SideBySide.h"
#include "data/EditionProfile.h"
#include "data/Program.h"
#include "data/SettingsRecord.h"
#include "data/Tables.h"
#include "edition12/ProductStockInWindow.h"
#include "edition14/MaterialStockWindow.h"
#include "edition14/ProductStockInWindow.h"
#include "platform/Files.h"
#include "platform/ItemGridControl.h"
#include "platform/RecordDatabase.h"
#include "platform/TextServices.h"
#include "platform/WindowSeam.h"
#include "stock/MaterialStockWindow.h"
#include "stock/ProductStockInWindow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <functional>
#include <map>
#include <memory>
#include <tuple>

using namespace bench;

namespace {

// The stock windows of an edition.
struct StockEdition {
    QString edition;
    // Factories rather than windows: a window may only be made once openShop has chosen the
    // edition and opened its tables.
    std::function<std::unique_ptr<QDialog>()> stockIn;
    std::function<std::unique_ptr<QDialog>()> materials;
};

// Gives each window class a function of one common type, so that StockEdition can hold the windows
// of different editions alike.
template <class Window> std::unique_ptr<QDialog> made() {
    return platform::createWindow<Window>();
}

const StockEdition edition22Stock{bench::edition22, made<stock::ProductStockInWindow>,
                                  made<stock::MaterialStockWindow>};
const StockEdition edition14Stock{bench::edition14, made<edition14::ProductStockInWindow>,
                                  made<edition14::MaterialStockWindow>};
const StockEdition edition12Stock{bench::edition12, made<edition12::ProductStockInWindow>,
                                  made<edition14::MaterialStockWindow>};

// Copies of the stock files of the chosen edition for the plain side, made once
// per edition.
class PlainStockFiles {
public:
    PlainStockFiles()
        : folder_(freshShopCopy(QStringLiteral("stock-plain"),
                                {data::alias::products, data::alias::stockMoves,
                                 data::alias::materials, data::alias::materialMoves})) {}
    sqlite3* open(const QString& alias) const {
        return openPlain(filePath(folder_, layoutOf(alias)));
    }
    const QString& folder() const { return folder_; }

private:
    QString folder_;
};

const PlainStockFiles& plainFiles() {
    // The first request for an edition default-constructs its entry, and that constructor does the
    // copying. The edition must therefore be chosen before the call, as openShop does in the
    // benchmarks. References stay valid when another edition is added, because a map does not move
    // its entries.
    static std::map<QString, PlainStockFiles> files;
    return files[shopShape().edition];
}

// One plain transaction: 数量 of one record rewritten and one movement row added.
class PlainMove {
public:
    // plain_ is declared before the statements and so is initialised first; both are prepared on
    // it. The stock table is reached as main, the movements table under its layout's file name as
    // schema.
    PlainMove(const QString& stockAlias, const QString& movesAlias)
        : plain_(plainFiles().folder(), {stockAlias, movesAlias}),
          update_(plain_.statement(
              QStringLiteral("UPDATE main.records SET \"数量\"=\"数量\"+1 WHERE rowid=?"))),
          insert_(plain_.statement(insertSql(layoutOf(movesAlias), layoutOf(movesAlias).file))) {}
    // recordNo is the rowid, counted from 1, and row must hold its values in the column order of
    // the movements layout.
    void run(int recordNo, const QVariantList& row) {
        // Without the explicit transaction each of the two writes would commit on its own, and the
        // plain side would pay for two commits per posting.
        plain_.exec("BEGIN");
        plain_.run(update_, {recordNo});
        plain_.run(insert_, row);
        plain_.exec("COMMIT");
    }

private:
    PlainConnection plain_;
    sqlite3_stmt* update_;
    sqlite3_stmt* insert_;
};

int recordsOf(const QString& alias) {
    // Leaves the counted table selected; nothing is switched back.
    platform::selectTable(alias);
    return platform::recordCount();
}

// Every press booked one movement row.
void checkBooked(benchmark::State& state, const QString& moves, int before) {
    // A press the window refused would look like a very fast posting, so the count must grow by
    // exactly one per iteration: from 300,000 with 50 iterations to 300,050. Call it after the
    // loop, when the iteration count is final.
    if (recordsOf(moves) != before + int(state.iterations()))
        state.SkipWithError("a press booked no movement row");
}

void productStockInOne(benchmark::State& state, const StockEdition& edition) {
    openShop(edition.edition);
    const auto window = edition.stockIn();
    const int product = 4321;
    // Children are found by object name, so renaming a control in the window breaks the benchmark:
    // findChild then returns null.
    const auto combo = [&](const char* name) {
        return window->findChild<QComboBox*>(QString::fromUtf8(name));
    };
    const auto box = [&](const char* name) {
        return window->findChild<QLineEdit*>(QString::fromUtf8(name));
    };
    // Made before the loop, so that copying the files and preparing the statements stays out of
    // both times.
    PlainMove plain(data::alias::products, data::alias::stockMoves);
    const int movesBefore = recordsOf(data::alias::stockMoves);
    sideBySide(
        state,
        [&] {
            // The entries are filled anew for each press, so the project's time includes filling
            // the form as well as the booking.
            combo("颜色组合框")->setEditText(ShopNames::productColour(product));
            combo("产品名称组合框")->setEditText(ShopNames::productName(product));
            combo("规格型号组合框")->setEditText(ShopNames::productSpec(product));
            box("单位编辑框")->setText(QStringLiteral("双"));
            box("数量编辑框")->setText(QStringLiteral("12"));
            window->findChild<QPushButton*>(QStringLiteral("入库按钮"))->click();
        },
        [&] {
            // Product numbers start at 0 and record numbers at 1, so product 4321 is record 4322.
            plain.run(product + 1,
                      {ShopNames::productColour(product), ShopNames::productName(product),
                       ShopNames::productSpec(product), 0.0, QStringLiteral("双"), QVariant(), 12.0,
                       100.0, QStringLiteral("2024年6月1日10时30分"), adminName,
                       QStringLiteral("入库"), QString()});
        });
    checkBooked(state, data::alias::stockMoves, movesBefore);
}

// The key of a raw material as the issue grid takes it (颜色 where the edition's
// raw materials keep one).
QStringList materialKey(int material) {
    QStringList key{ShopNames::materialName(material), ShopNames::materialSpec(material),
                    QStringLiteral("黑")};
    // With two key columns the result is name and specification; with three, 黑 follows as the
    // colour.
    return key.mid(0, data::currentProfile().stock.materialKeyColumns);
}

void materialIssueOne(benchmark::State& state, const StockEdition& edition) {
    openShop(edition.edition);
    const auto window = edition.materials();
    auto* grid = window->findChild<platform::ItemGridControl*>(QStringLiteral("原料高级表格"));
    const int material = 1234;
    const QStringList key = materialKey(material);
    // The key fills columns 0 to size-1 and the unit stands at size. Two key columns put the
    // quantity in column 3, three put it in column 4.
    const int quantityColumn = int(key.size()) + 1; // after 单位
    // Starting the row with the key lets it fit the movements layout with or without a colour
    // column.
    QVariantList row{key.begin(), key.end()};
    row << QStringLiteral("米") << 3.0 << QVariant() << 497.0 << QStringLiteral("2024年06月01日")
        << adminName << QStringLiteral("出库") << QStringLiteral("生产出库");
    PlainMove plain(data::alias::materials, data::alias::materialMoves);
    const int movesBefore = recordsOf(data::alias::materialMoves);
    sideBySide(
        state,
        [&] {
            // The key goes in before the quantity, as a user would type it, and again at each
            // press; the unit cell is left to the window.
            for (int column = 0; column < key.size(); ++column)
                grid->gridSetCell(1, column, key.at(column));
            grid->gridSetCell(1, quantityColumn, QStringLiteral("3"));
            window->findChild<QPushButton*>(QStringLiteral("正常出库按钮"))->click();
        },
        [&] { plain.run(material + 1, row); });
    checkBooked(state, data::alias::materialMoves, movesBefore);
}

// Each edition's, named after it (2.2's by the window).
const bool registered = [] {
    // Must stand below the edition constants: objects of one source file are initialised from top
    // to bottom, and this runs before main and reads them.
    for (const auto& [stockIn, issue, edition] :
         {std::tuple{"ProductStockInWindow/OneProduct", "MaterialStockWindow/IssueOneMaterial",
                     &edition22Stock},
          std::tuple{"Edition14/StockIn/Posting", "Edition14/IssueMaterial/Posting",
                     &edition14Stock}}) {
        benchmark::RegisterBenchmark(stockIn, productStockInOne, *edition)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(issue, materialIssueOne, *edition)
            ->Unit(benchmark::kMillisecond);
    }
    // Of this edition only the stock-in is measured.
    benchmark::RegisterBenchmark("Edition12/StockIn/Posting", productStockInOne, edition12Stock)
        ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
