// The return slip on the shop's data: the posting of a restocked return of every
// row of the paper (2.2: twelve rows of finished goods; 1.4, on its own data set:
// ten rows, two of them raw material) beside one plain SQLite transaction with
// the same writes (the return query is in ListWindowBench). Counter: ratio.

#include "PlainSqlite.h"
#include "ShopData.h"
#include "ShopInstallation.h"
#include "SideBySide.h"
#include "data/Program.h"
#include "data/Records.h"
#include "data/SettingsRecord.h"
#include "data/Tables.h"
#include "documents/ItemGridLayout.h"
#include "edition14/ReturnRows.h"
#include "platform/Files.h"
#include "platform/RecordDatabase.h"
#include "platform/TextServices.h"
#include "returns/ReturnActions.h"
#include "returns/ReturnPosting.h"

#include <benchmark/benchmark.h>

using namespace bench;

namespace {

// The return slip of an edition: its paper's rows, the raw-material rows among
// them (the last ones) and how the window reads the rows.
struct ReturnEdition {
    QString edition;
    QString paperLayout; // the paper word stored (none in the older editions)
    int rows;
    // Counted within rows, not on top of it: 1.4 has 10 rows, 2 of them material, which leaves
    // rows 0 to 7 for products.
    int materialRows;
    QStringList (*productCells)(int product);
    // May be null when materialRows is 0, as returnSlip() then never reaches it.
    QStringList (*materialCells)(int material);
    returns::ReturnGoods (*goods)(const std::vector<QStringList>& rows);
    // A span owns nothing, so the column array it points to must outlive the edition and every
    // slip built from it.
    std::span<const int> figureColumns;
    QStringList afterRows; // the stored items after the rows' (the total row …)
};

// 2.2's nine cells of a finished-goods row: key, 单件数量 6, 件数 1, 数量 6, 单价 10,
// 金额 60.
QStringList edition22Cells(int product) {
    // The figures must agree with each other and with the slip's total: 6 × 1 = 6 pieces, 6 × 10 =
    // 60, the 60.0 per row that returnSlip() adds up.
    return {ShopNames::productColour(product),
            ShopNames::productName(product),
            ShopNames::productSpec(product),
            "6",
            "1",
            "6",
            "10",
            "60",
            ""};
}

// 1.4's twelve: 分类, key, 单件数量 6, 件数 1, 总数量 6, 单价 10, 折扣 1, 折后单价 10,
// 金额 60.
QStringList edition14ProductCells(int product) {
    // The first six cells of 2.2's row (key, 6, 1, 6) are reused behind the category word; the
    // five cells added here replace 2.2's last three, which gives 1 + 6 + 5 = 12.
    return QStringList{edition14::finishedGoodsWord} + edition22Cells(product).mid(0, 6) +
           QStringList{"10", "1", "10", "60", ""};
}

// A raw-material row: 原料名称, 规格型号, 单位 and 6 as its quantity.
QStringList edition14MaterialCells(int material) {
    return {edition14::rawMaterialWord,
            ShopNames::materialName(material),
            ShopNames::materialSpec(material),
            QStringLiteral("米"),
            "6",
            "1",
            "6",
            "10",
            "1",
            "10",
            "60",
            ""};
}

const ReturnEdition edition22Return{
    bench::edition22,      data::paperHalves,        12, 0, edition22Cells, nullptr,
    returns::itemRowGoods, documents::figureColumns, {}};
// The three items after the rows bring the stored items to 10 + 3 = 13, which fills the record up
// to 项目13 without padding.
const ReturnEdition edition14Return{
    bench::edition14,
    QString(),
    10,
    2,
    edition14ProductCells,
    edition14MaterialCells,
    edition14::returnRowGoods,
    edition14::figureColumns,
    {QStringLiteral("合计金额（大写）：") + QString(11, QLatin1Char('\\')), QString(), QString()}};

// Registration sits in a function-local static, so it happens once per process although both
// benchmarks pass through here.
void openReturnWindows(const ReturnEdition& edition) {
    openShop(edition.edition);
    static const bool registered = (returns::registerReturnWindows(), true);
    (void)registered;
    // An edition without a paper word leaves the current setting as openShop() left it.
    if (!edition.paperLayout.isEmpty())
        data::program().currentSettings.paperLayout = edition.paperLayout;
}

// Each return takes its own run of products, wrapping at productCount: with 12 rows, return 0 uses
// products 0 to 11 and return 1 uses 12 to 23.
int productOf(int n, int rows, int r) {
    return (n * rows + r) % productCount;
}

// Here r is the row on the paper, not the place among the material rows: 1.4's return 0 uses
// materials 8 and 9, return 1 uses 15 and 16.
int materialOf(int n, int r) {
    return (n * 7 + r) % materialCount;
}

// The slip depends only on n and the edition, so both sides can build it separately and get the
// same content. The total is 60 per row: 720 for 2.2's twelve rows, 600 for 1.4's ten.
returns::ReturnSlip returnSlip(int n, const ReturnEdition& edition) {
    returns::ReturnSlip slip;
    const int customer = n % customerCount;
    slip.numberText = QString::number(202406010000LL + n);
    slip.date = QStringLiteral("2024年6月01日");
    slip.customerName = ShopNames::customerName(customer);
    slip.phone = ShopNames::customerPhone(customer);
    slip.address = QStringLiteral("地址");
    slip.operatorName = QStringLiteral("老板");
    slip.treatment = QStringLiteral("入库");
    slip.paperLayout = edition.paperLayout;
    slip.total = 60.0 * edition.rows;
    const int productRows = edition.rows - edition.materialRows;
    for (int r = 0; r < edition.rows; ++r) {
        const QStringList cells = r < productRows
                                      ? edition.productCells(productOf(n, edition.rows, r))
                                      : edition.materialCells(materialOf(n, r));
        slip.itemRows.push_back(cells);
        slip.storedItems << data::buildItemText(cells);
    }
    slip.storedItems << edition.afterRows;
    // Goods are read from the finished rows, so this has to follow the loop.
    slip.goods = edition.goods(slip.itemRows);
    slip.figureColumns = edition.figureColumns;
    return slip;
}

// The same writes in one plain transaction, every row number known, on a copy
// of the files.
class PlainReturnPosting {
public:
    // Keeps a reference to the edition, which must outlive this object; the two editions above are
    // namespace constants. The customer table is first in aliases() because the statements call it
    // main.
    explicit PlainReturnPosting(const ReturnEdition& edition)
        : edition_(edition),
          plain_(freshShopCopy(QStringLiteral("returns-plain"), aliases()), aliases()),
          customer_(plain_.statement(QStringLiteral(
              "UPDATE main.records SET \"账款数额\" = \"账款数额\" + ?3, "
              "\"订单数量\" = \"订单数量\" + 1, \"最近日期\" = ?1 WHERE rowid = ?2"))),
          receivable_(plain_.statement(
              insertSql(layoutOf(data::alias::receivables), QStringLiteral("shouk")))),
          product_(plain_.statement(
              QStringLiteral("UPDATE cping.records SET \"数量\" = \"数量\" + 1 WHERE rowid = ?1"))),
          movement_(plain_.statement(
              insertSql(layoutOf(data::alias::stockMoves), QStringLiteral("kujilu")))),
          return_(
              plain_.statement(insertSql(layoutOf(data::alias::returns), QStringLiteral("tdan")))) {
        // Only an edition with material rows has the two material tables among its aliases, so
        // preparing these statements for 2.2 would name schemas that were not asked for. They stay
        // null there, and post() never reaches restockMaterial().
        if (edition.materialRows > 0) {
            material_ = plain_.statement(QStringLiteral(
                "UPDATE yuanku.records SET \"数量\" = \"数量\" + 6 WHERE rowid = ?1"));
            materialMove_ = plain_.statement(
                insertSql(layoutOf(data::alias::materialMoves), QStringLiteral("yuanjilu")));
        }
    }

    void post(int n) {
        const returns::ReturnSlip slip = returnSlip(n, edition_);
        plain_.exec("BEGIN");
        // The values follow the parameter numbers, not their places in the SQL text: ?1 is the
        // date, ?2 the row and ?3 the amount. Rows count from 1, so customer index 0 is row 1.
        plain_.run(customer_, {slip.date, n % customerCount + 1, slip.total});
        plain_.run(receivable_,
                   {202406010000LL + n, slip.date, slip.customerName, slip.phone, slip.address,
                    slip.operatorName, QVariant(), QVariant(), QVariant(), slip.total, 1.0,
                    QStringLiteral("退货") + slip.customerName, QStringLiteral("贷"), QVariant()});
        const int productRows = edition_.rows - edition_.materialRows;
        for (int r = 0; r < edition_.rows; ++r)
            r < productRows ? restockProduct(slip, n, r) : restockMaterial(slip, n, r);
        QVariantList record{202406010000LL + n, slip.customerName, slip.phone, slip.address,
                            QVariant(),         slip.total,        slip.date,  slip.operatorName};
        for (const QString& item : slip.storedItems)
            record << item;
        // The eight leading values plus the stored items must make 21 so that the values after
        // them land in their own fields: 2.2 has 8 + 12 = 20 and gets one null, 1.4 has 8 + 13 =
        // 21 and gets none.
        while (record.size() < 21) // up to 项目13
            record << QVariant();
        record << QStringLiteral("退货单") << QVariant() << slip.paperLayout;
        for (int k = 2; k <= 6; ++k) // 明细2 … 明细6
            record << "";
        record << QStringLiteral("入库") << QVariant();
        plain_.run(return_, record);
        plain_.exec("COMMIT");
    }

private:
    // Called while plain_ is being initialised, so it may read edition_ but no member declared
    // after it.
    QStringList aliases() const {
        QStringList aliases{data::alias::customers, data::alias::receivables, data::alias::products,
                            data::alias::stockMoves, data::alias::returns};
        if (edition_.materialRows > 0)
            aliases << data::alias::materials << data::alias::materialMoves;
        return aliases;
    }
    void restockProduct(const returns::ReturnSlip& slip, int n, int r) {
        const QStringList& cells = slip.itemRows[size_t(r)];
        // 1.4's rows have twelve cells and start with the category, so the key begins at cell 1;
        // 2.2's have nine and begin with the key itself.
        const int key = cells.size() > 9 ? 1 : 0; // after 分类
        // The index must come from the same productOf() call as the slip's row, or stock and
        // movement would concern different products. The statement adds 1 to the stock, the row's
        // 件数, while a material row adds 6.
        plain_.run(product_, {productOf(n, edition_.rows, r) + 1});
        plain_.run(movement_, {cells[key], cells[key + 1], cells[key + 2], 6.0, QVariant(),
                               QVariant(), 1.0, 9.0, slip.date, slip.operatorName,
                               QStringLiteral("入库"), QStringLiteral("退单单入库")});
    }
    void restockMaterial(const returns::ReturnSlip& slip, int n, int r) {
        const QStringList& cells = slip.itemRows[size_t(r)];
        plain_.run(material_, {materialOf(n, r) + 1});
        // Cell 0 is the category word, so name, specification and unit are cells 1 to 3. The 506.0
        // is a constant; the material row is not read back for it.
        plain_.run(materialMove_,
                   {cells[1], cells[2], cells[3], QVariant(), 6.0, 506.0, slip.date,
                    slip.operatorName, QStringLiteral("入库"), QStringLiteral("退货入库")});
    }

    // The declaration order matters: edition_ is needed by aliases() to open plain_, and plain_ is
    // needed to prepare the statements.
    const ReturnEdition& edition_;
    PlainConnection plain_;
    sqlite3_stmt* customer_;
    sqlite3_stmt* receivable_;
    sqlite3_stmt* product_;
    sqlite3_stmt* movement_;
    sqlite3_stmt* return_;
    sqlite3_stmt* material_ = nullptr;
    sqlite3_stmt* materialMove_ = nullptr;
};

// Both lambdas share n and only the plain side advances it, after use. It therefore has to run
// second in each round for the two to post the same return.
void returnSlipPosting(benchmark::State& state, const ReturnEdition& edition) {
    openReturnWindows(edition);
    PlainReturnPosting plain(edition);
    int n = 0;
    sideBySide(
        state,
        [&n, &edition] {
            if (returns::postReturnSlip(returnSlip(n, edition), adminName) !=
                returns::ReturnFailure::none)
                dieWithRecordError("return posting");
        },
        [&n, &plain] { plain.post(n++); });
}

} // namespace

// Both benchmarks run the same function; the ReturnEdition passed last decides the data set, the
// rows and the tables written.
BENCHMARK_CAPTURE(returnSlipPosting, edition22, edition22Return)
    ->Name("ReturnSlipWindow/Posting")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(returnSlipPosting, edition14, edition14Return)
    ->Name("Edition14/SaveReturn/Posting")
    ->Unit(benchmark::kMillisecond);
