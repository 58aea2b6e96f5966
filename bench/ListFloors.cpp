/*
 * Finds the plain SQLite counterpart of a list window by its benchmark name and returns an object
 * whose run() copies the window's values into memory and counts the rows. Each one is a
 * SelectFloor: a prepared SELECT on one table of the current shop plus a row handler that copies a
 * row, skips it or splits it into several item lines. listFloor first tries the day, month, year
 * and statement ranges, then the table of makers, and dies on an unknown name. The shop must be
 * opened beforehand, since its file path and edition profile are read while the floor is built.
 */
#include "ListFloors.h"

#include "ListWindows.h"
#include "PlainSqlite.h"
#include "ShopData.h"
#include "ShopInstallation.h"
#include "data/EditionProfile.h"
#include "data/Tables.h"
#include "platform/TextServices.h"

#include <QDate>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <numeric>
#include <string_view>
#include <vector>

namespace bench {

namespace {

// Values copied out of SQLite: texts into one buffer, numbers as doubles.
class CopiedRows {
public:
    // Chooses by the type SQLite reports for this very value, not by the column's declaration, so
    // one column may yield texts in some rows and numbers in others. Integers and reals both end
    // as doubles.
    void column(sqlite3_stmt* select, int c) {
        switch (sqlite3_column_type(select, c)) {
        case SQLITE_NULL:
            values_.push_back({0, -2});
            break;
        case SQLITE_TEXT:
            text(std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(select, c)),
                                  size_t(sqlite3_column_bytes(select, c))));
            break;
        default:
            values_.push_back({sqlite3_column_double(select, c), -1});
        }
    }
    // Stores an offset instead of a pointer, because bytes_ may move when it grows. Adding "ab"
    // and then "cde" to an empty buffer gives the entries (0, 2) and (2, 3).
    void text(std::string_view text) {
        values_.push_back({double(bytes_.size()), int(text.size())});
        bytes_.append(text);
    }
    void number(double value) { values_.push_back({value, -1}); }
    // Rows are only counted: the values lie in one flat sequence with no mark between rows. A
    // handler must therefore call this once for each row it lists, or the count run() returns is
    // off.
    void endRow() { ++rows_; }
    int rows() const { return rows_; }

private:
    struct Value {
        // One double serves both uses; it holds offsets exactly up to 2^53.
        double number; // a text's offset in bytes_
        int size;      // a text's size; -1 a number, -2 empty
    };
    std::string bytes_;
    std::vector<Value> values_;
    int rows_ = 0;
};

// rowid is SQLite's own record key and stays bare, while field names are quoted: rowid and 姓名
// become rowid,"姓名".
QString quotedFields(const QStringList& fields) {
    QStringList quoted;
    for (const QString& field : fields)
        quoted << (field == QLatin1String("rowid") ? field : QLatin1Char('"') + field + '"');
    return quoted.join(QLatin1Char(','));
}

// A SELECT on one table file of the shop, each row handed to a handler that copies
// what the window shows.
class SelectFloor : public ListFloor {
public:
    using RowHandler = std::function<void(sqlite3_stmt*, CopiedRows&)>;

    // Opening the file and preparing the statement are done here, so run() measures only stepping
    // and copying.
    SelectFloor(const QString& alias, const QString& sql, RowHandler handler)
        : db_(openPlain(filePath(currentShop().sover(), layoutOf(alias)))),
          select_(prepare(db_, sql)), handler_(std::move(handler)) {}
    // Statement first, then connection: sqlite3_close fails while a statement is still open on it.
    ~SelectFloor() override {
        sqlite3_finalize(select_);
        sqlite3_close(db_);
    }
    SelectFloor(const SelectFloor&) = delete;
    SelectFloor& operator=(const SelectFloor&) = delete;

    int run() override {
        // A fresh store for each run, so growing the buffers is part of every run's cost and no
        // rows carry over from the run before.
        CopiedRows rows;
        while (sqlite3_step(select_) == SQLITE_ROW)
            handler_(select_, rows);
        // Without the reset the statement would not be back at the first row for the next run.
        sqlite3_reset(select_);
        return rows.rows();
    }

private:
    // Must stay declared before select_, whose initialiser prepares on this connection.
    sqlite3* db_;
    sqlite3_stmt* select_;
    RowHandler handler_;
};

void copyWholeRow(sqlite3_stmt* select, CopiedRows& rows) {
    // Takes the column count from the statement itself, so the handler fits any field list.
    for (int c = 0, n = sqlite3_column_count(select); c < n; ++c)
        rows.column(select, c);
    rows.endRow();
}

// Every row of the table: the fields, nothing else.
std::unique_ptr<ListFloor> allRows(const QString& alias, const QStringList& fields,
                                   const QString& where = {}) {
    // The caller gives the condition without the word WHERE. Both places are filled by one arg
    // call, so a percent sign inside the condition is not taken for a place marker.
    return std::make_unique<SelectFloor>(
        alias,
        QStringLiteral("SELECT %1 FROM records%2 ORDER BY rowid")
            .arg(quotedFields(fields), where.isEmpty() ? QString() : " WHERE " + where),
        copyWholeRow);
}

// yyyymmdd of a stored date text such as "2014年1月05日": its three runs of digits.
int dayKey(const unsigned char* text, int size) {
    // Runs that are missing stay 0. An empty or NULL text has size 0, so its key is 0 and lies
    // before any real range.
    int parts[3] = {0, 0, 0};
    int part = -1;
    bool inDigits = false;
    for (int i = 0; i < size && part < 3; ++i) {
        // The bytes of 年, 月 and 日 in UTF-8 are all above 127, so none of them can pass for a
        // digit.
        const bool digit = text[i] >= '0' && text[i] <= '9';
        // A new part begins only at the first digit of a run. A fourth run raises part to 3, which
        // writes nothing and ends the loop.
        if (digit && !inDigits && ++part < 3)
            parts[part] = 0;
        if (digit && part < 3)
            parts[part] = parts[part] * 10 + (text[i] - '0');
        inDigits = digit;
    }
    // For "2014年1月05日" the parts are 2014, 1 and 5, giving 20140000 + 100 + 5 = 20140105. The
    // leading zero makes no difference, so "1月" and "01月" give the same key.
    return parts[0] * 10000 + parts[1] * 100 + parts[2];
}

// Packs a date the same way as the text version, so keys of both kinds compare as plain integers
// in calendar order.
int dayKey(const QDate& date) {
    return date.year() * 10000 + date.month() * 100 + date.day();
}

// The order of the fields counts: ordersWithin reads the date by position 2, so a field put in
// before 订货日期 would shift it.
const QStringList orderQueryFields{"rowid",      "订单编号", "订货日期", "姓名",    "联系电话",
                                   "订单总价格", "增值票",   "结算情况", "订单状态"};

// The order query of a day range: the date (column 2) parsed, the row copied when
// it lies in the range.
std::unique_ptr<ListFloor> ordersWithin(const QDate& first, const QDate& last) {
    // The bounds are turned into keys once and captured, so each row costs one parse and two
    // integer comparisons.
    const int from = dayKey(first), to = dayKey(last);
    return std::make_unique<SelectFloor>(
        data::alias::orders,
        QStringLiteral("SELECT %1 FROM records ORDER BY rowid").arg(quotedFields(orderQueryFields)),
        [from, to](sqlite3_stmt* select, CopiedRows& rows) {
            const int day = dayKey(sqlite3_column_text(select, 2), sqlite3_column_bytes(select, 2));
            // Both ends belong to the range, so a single day is asked for with first equal to
            // last.
            if (day >= from && day <= to)
                copyWholeRow(select, rows);
        });
}

QStringList numbered(const QString& stem, int count = 12) {
    QStringList fields;
    // Numbering starts at 1, as the stored fields do: stem 项目 with count 3 gives 项目1, 项目2, 项目3.
    for (int n = 1; n <= count; ++n)
        fields << stem + QString::number(n);
    return fields;
}

// IS NOT keeps rows whose status is NULL. With <> the comparison would itself be NULL and those
// orders would drop out.
const QString notVoided = QStringLiteral("\"订单状态\" IS NOT '已作废'");
// Each written pair is one backslash, the separator between cells, so a text starting like this
// has nothing in its leading cells.
constexpr std::string_view emptyRowPrefix = "\\\\\\\\\\\\\\\\";
constexpr std::string_view storedTotal = "合计";

// An item text that holds goods: not empty, no empty grid row, not the total row.
bool holdsGoods(std::string_view item) {
    // The total word is looked for anywhere in the text, not only in the first cell, so an item
    // with 合计 in any cell is left out.
    return !item.empty() && !item.starts_with(emptyRowPrefix) &&
           item.find(storedTotal) == std::string_view::npos;
}

// The first `count` cells of an item text (split at "\"), missing ones empty.
void splitItem(std::string_view item, int count, std::vector<std::string_view>& cells) {
    // Always leaves exactly `count` cells, so callers may index up to count - 1 unchecked. The
    // item "a\b" with count 4 gives "a", "b" and two empty cells; text beyond the last wanted cell
    // is dropped. The cells are views into the item and live no longer than it does.
    cells.clear();
    while (int(cells.size()) < count) {
        const size_t end = item.find('\\');
        cells.push_back(item.substr(0, end));
        // After the last separator the rest becomes empty, so the remaining rounds add empty cells
        // until the count is reached.
        item = end == std::string_view::npos ? std::string_view() : item.substr(end + 1);
    }
}

// The view points into SQLite's own memory and holds only until the statement is stepped or reset,
// so handlers copy what they keep. A NULL column gives an empty view.
std::string_view columnText(sqlite3_stmt* select, int c) {
    return {reinterpret_cast<const char*>(sqlite3_column_text(select, c)),
            size_t(sqlite3_column_bytes(select, c))};
}

// The customer statement of a day range over every customer: each item that holds
// goods among the first itemRows of the unsettled orders that are not voided, with
// its order's number and date, its cells 0–2 and 4–8 and the record number.
std::unique_ptr<ListFloor> statementWithin(const QDate& first, const QDate& last, int itemRows) {
    const int from = dayKey(first), to = dayKey(last);
    QStringList fields{"rowid", "订单编号", "订货日期"};
    for (int n = 1; n <= itemRows; ++n)
        fields << QStringLiteral("项目%1").arg(n);
    // Settlement and voiding are tested in SQL. The day range is left to the handler, because the
    // date is stored as text whose month may have one digit or two and so does not sort by day.
    const QString sql =
        QStringLiteral("SELECT %1 FROM records WHERE \"结算情况\" = '未结算' AND %2 ORDER BY rowid")
            .arg(quotedFields(fields), notVoided);
    // `cells` lives inside the handler so that its memory is reused from row to row; the lambda is
    // mutable because splitItem writes to it.
    return std::make_unique<SelectFloor>(
        data::alias::orders, sql,
        [from, to, itemRows, cells = std::vector<std::string_view>()](sqlite3_stmt* select,
                                                                      CopiedRows& rows) mutable {
            const int day = dayKey(sqlite3_column_text(select, 2), sqlite3_column_bytes(select, 2));
            if (day < from || day > to)
                return;
            // The items start at column 3, after rowid, number and date. One order gives as many
            // listed rows as it has items with goods, possibly none.
            for (int item = 3; item < 3 + itemRows; ++item) {
                const std::string_view text = columnText(select, item);
                if (!holdsGoods(text))
                    continue;
                rows.column(select, 1);
                rows.column(select, 2);
                // Nine cells, because the highest one copied below is 8; cell 3 is split off but
                // not copied.
                splitItem(text, 9, cells);
                for (const int cell : {0, 1, 2, 4, 5, 6, 7, 8})
                    rows.text(cells[size_t(cell)]);
                rows.column(select, 0);
                rows.endRow();
            }
        });
}

// strtod reads up to a terminating zero, which a cell inside an item text does not have, so the
// cell is copied out first. At most 63 bytes are read. An empty cell or one that starts with no
// number gives 0.
double numberOf(std::string_view text) {
    char buffer[64];
    const size_t size = std::min(text.size(), sizeof buffer - 1);
    std::memcpy(buffer, text.data(), size);
    buffer[size] = 0;
    return std::strtod(buffer, nullptr);
}

// An item report: the head columns (before the items) copied with every item line
// that holds goods, split into `cells`; the gross profit computes its profit.
// The item fields an item report reads (stem1 … stemN) and the cells of each line
// it shows, in order.
struct ItemLines {
    // The field name without its number; numbered() adds 1 to `fields`.
    QString stem;
    int fields;
    // Must not be empty: itemReport dereferences its largest element to learn how far to split.
    std::vector<int> cells;
};

std::vector<int> firstCells(int count) {
    std::vector<int> cells(size_t(count), 0);
    std::iota(cells.begin(), cells.end(), 0);
    return cells;
}

// Selects the head fields followed by the item fields and emits one row for each item that holds
// goods, with the head values repeated in front. An empty `where` takes every record.
std::unique_ptr<ListFloor> itemReport(const QString& alias, const QStringList& head,
                                      const ItemLines& lines, const QString& where,
                                      bool withProfit = false) {
    const int headCount = int(head.size());
    const QString sql = QStringLiteral("SELECT %1 FROM records%2 ORDER BY rowid")
                            .arg(quotedFields(head + numbered(lines.stem, lines.fields)),
                                 where.isEmpty() ? QString() : " WHERE " + where);
    // Splits only as far as the highest cell shown: cells 1, 2, 6 and 7 need 8 parts.
    const int split = *std::max_element(lines.cells.begin(), lines.cells.end()) + 1;
    // `lines` is captured by copy, because the handler runs long after the caller's temporary is
    // gone.
    return std::make_unique<SelectFloor>(
        alias, sql,
        [headCount, lines, split, withProfit,
         parts = std::vector<std::string_view>()](sqlite3_stmt* select, CopiedRows& rows) mutable {
            for (int item = headCount; item < headCount + lines.fields; ++item) {
                const std::string_view text = columnText(select, item);
                if (!holdsGoods(text))
                    continue;
                for (int c = 0; c < headCount; ++c)
                    rows.column(select, c);
                splitItem(text, split, parts);
                for (const int cell : lines.cells)
                    rows.text(parts[size_t(cell)]);
                // Reads part 9, so a report with profit must list cells up to at least 9, as
                // firstCells(10) does. Parts of 10, 25 and 18 give 10 × (25 - 18) = 70.
                if (withProfit)
                    rows.number(numberOf(parts[5]) * (numberOf(parts[6]) - numberOf(parts[9])));
                rows.endRow();
            }
        });
}

const QStringList purchaseListFields{"rowid",    "采购单编号", "供方名称", "单据日期",
                                     "到货日期", "合计",       "经手人",   "状态"};
const QStringList returnQueryFields{"订单编号",   "订货日期", "姓名",    "联系电话",
                                    "订单总价格", "退货处理", "订单状态"};
const QStringList moveFields{"产品颜色", "产品名称", "规格型号", "单位",   "出库数量", "入库数量",
                             "库存",     "日期",     "经手人",   "出入库", "备注",     "rowid"};
const QStringList materialMoveFields{"原料名称", "原料型号", "颜色",     "单位",
                                     "出库数量", "入库数量", "剩余数量", "记录日期",
                                     "经手人",   "出入库",   "备注",     "rowid"};

// The products whose joined key holds the text.
QString joinedKeyHolds(const QString& text) {
    // instr counts from 1 and returns 0 for no match. The three fields are joined first, so a
    // match may run across their borders. A NULL in any of them makes the whole key NULL, and that
    // product is not listed.
    return QStringLiteral("instr(\"产品颜色\" || \"产品名称\" || \"规格型号\", '%1') > 0")
        .arg(text);
}

// The products as the current edition's stock view lists them: the fields of its
// columns and the record number; those whose joined key holds the search text.
std::unique_ptr<ListFloor> editionStockView(const QString& search = {}) {
    // The columns come from the profile in force at this moment, so the shop of the wanted edition
    // must be open before the floor is made. Columns without a field have nothing to select.
    QStringList fields;
    for (const data::StockViewColumn& column : data::currentProfile().stock.productView.columns)
        if (!column.field.isEmpty())
            fields << column.field;
    return allRows(data::alias::products, fields << QStringLiteral("rowid"),
                   search.isEmpty() ? QString() : joinedKeyHolds(search));
}

// The order lines of the sales quantity kind of the older editions: the customer,
// the date and the cells 产品名称, 规格型号, 单价, 金额 of the item rows.
std::unique_ptr<ListFloor> olderSalesQuantity() {
    // The number of item fields follows the shop's shape, since not every edition stores the same
    // number of item rows.
    return itemReport(data::alias::orders, {"姓名", "订货日期"},
                      {QStringLiteral("项目"), shopShape().orderItemRows, {1, 2, 6, 7}}, {});
}

// The products as either stock view lists them (edition 1.4's on the same profile).
const QStringList stockViewFields{"品名",     "产品颜色", "产品名称", "规格型号",
                                  "单件数量", "数量",     "成本价格", "rowid"};

using FloorMaker = std::function<std::unique_ptr<ListFloor>()>;

// Holds makers, not floors, so a table file is opened only when its floor is asked for. The keys
// must equal the names in the window catalogue letter for letter; a name without an entry ends the
// run.
const std::map<std::string, FloorMaker>& floorMakers() {
    static const std::map<std::string, FloorMaker> makers{
        {"OrderQuery/AllYears", [] { return allRows(data::alias::orders, orderQueryFields); }},
        {"OrderQuery/Edition14AllYears",
         [] { return allRows(data::alias::orders, orderQueryFields); }},
        {"Edition14/OrderQuery/AllYears",
         [] { return allRows(data::alias::orders, orderQueryFields); }},
        {"Edition14/ReturnQuery/AllYears",
         [] { return allRows(data::alias::returns, returnQueryFields); }},
        // Edition 1.4's statistics kinds in the order it offers them.
        {"Edition14/Statistics/Kind1",
         [] {
             return allRows(data::alias::products,
                            {"产品颜色", "产品名称", "规格型号", "单位", "数量", "备注"});
         }},
        {"Edition14/Statistics/Kind2",
         [] {
             return allRows(data::alias::materials,
                            {"原料名称", "规格型号", "单位", "数量", "备注"});
         }},
        {"Edition14/Statistics/Kind3",
         [] {
             return allRows(data::alias::orders, {"订单编号", "订货日期", "姓名", "联系电话",
                                                  "地址", "订单总价格", "经手人"});
         }},
        {"Edition14/Statistics/Kind4", [] { return allRows(data::alias::stockMoves, moveFields); }},
        {"Edition14/Statistics/Kind5",
         [] {
             return allRows(data::alias::materialMoves,
                            {"原料名称", "原料型号", "单位", "出库数量", "入库数量", "剩余数量",
                             "记录日期", "经手人", "出入库", "备注"});
         }},
        {"Edition14/Statistics/Kind6", olderSalesQuantity},
        {"Edition14/Statistics/Kind7",
         [] {
             // Reads the item fields 产品1 to 产品6 and splits each into 7 parts, the highest cell
             // shown being 6.
             return itemReport(data::alias::purchases, {"供方名称", "单据日期"},
                               {QStringLiteral("产品"), 6, {1, 2, 3, 5, 6}}, {});
         }},
        {"Edition14/Statistics/Kind8",
         [] {
             return allRows(data::alias::contracts,
                            {"需方名称", "签订时间", "交货时间", "需方电话", "总价格"});
         }},
        {"PurchaseListWindow/AllYears",
         [] { return allRows(data::alias::purchases, purchaseListFields); }},
        {"Edition14/PurchaseList/AllYears",
         [] { return allRows(data::alias::purchases, purchaseListFields); }},
        {"ReturnQueryWindow/AllYears",
         [] { return allRows(data::alias::returns, returnQueryFields); }},
        {"LedgerQueryWindow/Receivables",
         [] {
             return allRows(data::alias::receivables,
                            {"单据日期", "收款单编号", "摘要", "订单金额", "收款金额", "借或贷",
                             "账户余额", "优惠金额", "状态"});
         }},
        {"LedgerQueryWindow/Payables",
         [] {
             return allRows(data::alias::payables, {"单据日期", "付款单编号", "摘要", "采购金额",
                                                    "付款金额", "借或贷", "账户余额", "状态"});
         }},
        {"LedgerQueryWindow/Journal",
         [] {
             return allRows(data::alias::journal, {"账户名称", "单据日期", "单据编号", "摘要",
                                                   "收入款项", "支出款项", "借或贷", "余额"});
         }},
        {"StockViewWindow/AllProducts",
         [] { return allRows(data::alias::products, stockViewFields); }},
        {"StockViewWindow/Edition14AllProducts",
         [] { return allRows(data::alias::products, stockViewFields); }},
        {"Edition14/StockView/Products", [] { return editionStockView(); }},
        {"Edition14/StockView/Search", [] { return editionStockView(stockSearchText); }},
        {"Edition12/StockView/Products", [] { return editionStockView(); }},
        {"Edition12/OrderQuery/AllYears",
         [] { return allRows(data::alias::orders, orderQueryFields); }},
        {"Edition12/Statistics/Kind6", olderSalesQuantity},
        {"Edition12/Statistics/Kind1",
         [] {
             return allRows(data::alias::products,
                            {"产品颜色", "产品名称", "规格型号", "单位", "数量", "备注"});
         }},
        {"Edition12/Statistics/Kind4",
         [] {
             return allRows(data::alias::stockMoves,
                            {"产品名称", "规格型号", "单位", "出库数量", "入库数量", "库存",
                             "日期", "经手人", "出入库", "备注"});
         }},
        {"StockViewWindow/Edition14Search",
         [] {
             return allRows(data::alias::products, stockViewFields,
                            joinedKeyHolds(stockSearchText));
         }},
        {"StatisticsWindow/成品库存统计表",
         [] {
             return allRows(data::alias::products, {"产品颜色", "产品名称", "规格型号", "单位",
                                                    "数量", "单件数量", "成本价格"});
         }},
        {"StatisticsWindow/原材料库存统计表",
         [] {
             return allRows(data::alias::materials,
                            {"原料名称", "规格型号", "颜色", "单位", "数量", "备注"});
         }},
        {"StatisticsWindow/销货单金额统计表",
         [] {
             // Leaves voided orders out, unlike Edition14/Statistics/Kind3, which takes every
             // order.
             return allRows(
                 data::alias::orders,
                 {"订单编号", "订货日期", "姓名", "联系电话", "地址", "订单总价格", "经手人"},
                 notVoided);
         }},
        {"StatisticsWindow/成品出入库库存统计表",
         [] { return allRows(data::alias::stockMoves, moveFields); }},
        {"StatisticsWindow/原料出入库库存统计表",
         [] { return allRows(data::alias::materialMoves, materialMoveFields); }},
        {"StatisticsWindow/销售数量金额统计",
         [] {
             return itemReport(data::alias::orders, {"姓名", "订货日期"},
                               {QStringLiteral("项目"), 12, firstCells(8)}, notVoided);
         }},
        {"StatisticsWindow/原材料采购数量金额统计",
         [] {
             return itemReport(data::alias::purchases, {"供方名称", "单据日期"},
                               {QStringLiteral("产品"), 12, firstCells(7)}, {});
         }},
        {"StatisticsWindow/销售毛利统计",
         [] {
             // There are no head fields, so the items start at column 0. The profit is added as an
             // eleventh value after the ten cells.
             return itemReport(data::alias::orders, {},
                               {QStringLiteral("项目"), 12, firstCells(10)}, notVoided, true);
         }},
    };
    return makers;
}

// The order query's floors of a day, a month and a year, and the older editions'
// statement of a year (their names after the edition's "Edition14/").
std::unique_ptr<ListFloor> orderQueryFloor(std::string name) {
    // The day in the middle of the shop's years: ten years give 3650 / 2 = 1825. makeKinds
    // computes the same day by the same expression, and both must change together or window and
    // floor would select different ranges.
    const QDate worked = platform::toDateTime(ShopNames::date(shopYears() * 365 / 2)).date();
    // "Edition12/Statement/Year" becomes "Statement/Year", so the editions share these ranges.
    // "OrderQuery/Edition14AllYears" does not start with the word and stays whole.
    if (name.starts_with("Edition"))
        name = name.substr(name.find('/') + 1);
    if (name == "Statement/Year")
        return statementWithin(QDate(worked.year(), 1, 1), QDate(worked.year(), 12, 31),
                               shopShape().orderItemRows);
    if (name == "OrderQuery/Day")
        return ordersWithin(worked, worked);
    // daysInMonth gives the true last day, 29 in a leap year's February.
    if (name == "OrderQuery/Month")
        return ordersWithin(QDate(worked.year(), worked.month(), 1),
                            QDate(worked.year(), worked.month(), worked.daysInMonth()));
    if (name == "OrderQuery/Year")
        return ordersWithin(QDate(worked.year(), 1, 1), QDate(worked.year(), 12, 31));
    // Null means that this is no range query, and listFloor goes on to the table.
    return nullptr;
}

} // namespace

std::unique_ptr<ListFloor> listFloor(const std::string& name) {
    // orderQueryFloor shortens its own copy of the name, so the lookup below still sees the full
    // one with its edition.
    if (std::unique_ptr<ListFloor> floor = orderQueryFloor(name))
        return floor;
    const auto found = floorMakers().find(name);
    // die must not return here, since `found` would then be dereferenced at the end of the map.
    if (found == floorMakers().end())
        die(name.c_str());
    return found->second();
}

} // namespace bench
