// The stock windows on the shop's data, each beside plain SQLite doing the same
// on copies of the same files in the same run (counter ratio): the stock-in of
// one product, the issue of one raw material (the stock view is in
// ListWindowBench).

#include "PlainSqlite.h"
#include "ShopData.h"
#include "ShopInstallation.h"
#include "SideBySide.h"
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

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <functional>

using namespace bench;

namespace {

// Copies of the stock files for the plain side, made once.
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
    static const PlainStockFiles files;
    return files;
}

// One plain transaction: 数量 of one record rewritten and one movement row added.
class PlainMove {
public:
    PlainMove(const QString& stockAlias, const QString& movesAlias)
        : plain_(plainFiles().folder(), {stockAlias, movesAlias}),
          update_(plain_.statement(
              QStringLiteral("UPDATE main.records SET \"数量\"=\"数量\"+1 WHERE rowid=?"))),
          insert_(plain_.statement(insertSql(layoutOf(movesAlias), layoutOf(movesAlias).file))) {}
    void run(int recordNo, const QVariantList& row) {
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

void productStockInOne(benchmark::State& state) {
    openShop();
    const auto window = platform::createWindow<stock::ProductStockInWindow>();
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
            combo("颜色组合框")->setEditText(ShopNames::productColour(product));
            combo("产品名称组合框")->setEditText(ShopNames::productName(product));
            combo("规格型号组合框")->setEditText(ShopNames::productSpec(product));
            box("单位编辑框")->setText(QStringLiteral("双"));
            box("数量编辑框")->setText(QStringLiteral("12"));
            window->findChild<QPushButton*>(QStringLiteral("入库按钮"))->click();
        },
        [&] {
            plain.run(product + 1,
                      {ShopNames::productColour(product), ShopNames::productName(product),
                       ShopNames::productSpec(product), 0.0, QStringLiteral("双"), QVariant(), 12.0,
                       100.0, QStringLiteral("2024年6月1日10时30分"), adminName,
                       QStringLiteral("入库"), QString()});
        });
}

void materialIssueOne(benchmark::State& state) {
    openShop();
    const auto window = platform::createWindow<stock::MaterialStockWindow>();
    auto* grid = window->findChild<platform::ItemGridControl*>(QStringLiteral("原料高级表格"));
    const int material = 1234;
    PlainMove plain(data::alias::materials, data::alias::materialMoves);
    sideBySide(
        state,
        [&] {
            grid->gridSetCell(1, 0, ShopNames::materialName(material));
            grid->gridSetCell(1, 1, ShopNames::materialSpec(material));
            grid->gridSetCell(1, 2, QStringLiteral("黑"));
            grid->gridSetCell(1, 4, QStringLiteral("3"));
            window->findChild<QPushButton*>(QStringLiteral("正常出库按钮"))->click();
        },
        [&] {
            plain.run(material + 1,
                      {ShopNames::materialName(material), ShopNames::materialSpec(material),
                       QStringLiteral("黑"), QStringLiteral("米"), 3.0, QVariant(), 497.0,
                       QStringLiteral("2024年06月01日"), adminName, QStringLiteral("出库"),
                       QStringLiteral("生产出库")});
        });
}

} // namespace

BENCHMARK(productStockInOne)
    ->Name("ProductStockInWindow/OneProduct")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(materialIssueOne)
    ->Name("MaterialStockWindow/IssueOneMaterial")
    ->Unit(benchmark::kMillisecond);
