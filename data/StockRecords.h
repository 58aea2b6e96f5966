#pragma once
// The stock records as the stock view lists them and the stock edit shows,
// corrects and deletes them, for either kind of stock (产品 or 原料, laid out by
// the edition's StockViewLayout): the whole-record access of both stock tables,
// one code path driven by the layout. Windows call these; they never touch the
// tables.

#include "data/StockProfile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <optional>
#include <vector>

namespace data {

// The layout of the stock view kind word ("成品" / "原料"); nullptr for another.
const StockViewLayout* stockViewLayoutOfKind(const QString& kindWord);
// The layout of the table alias (产品 / 原料); nullptr for another.
const StockViewLayout* stockViewLayoutOfTable(const QString& alias);

// The records a stock view lists, in record order: each one's record number and
// the fields of the layout's field columns, texts as stored and numbers as
// numbers, all in one buffer, so that a long list makes a cell's text only when the
// cell is shown.
class StockListing {
public:
    int rowCount() const { return int(recordNos_.size()); }
    // The record number of row 0 … rowCount() − 1.
    int recordNo(int row) const { return recordNos_[std::size_t(row)]; }
    // Field cell of the row (cells count the layout's field columns in order): a
    // text or a number; an invalid value outside the row's cells.
    QVariant cell(int row, int cell) const;
    // The same as shown: a number through the number-to-text.
    QString cellText(int row, int cell) const;

private:
    friend StockListing listStockRecords(const StockViewLayout&, const QString&);
    struct Cell {
        double number = 0;
        qsizetype offset = 0;
        qsizetype size = -1; // -1: the number
    };

    int cellsPerRow_ = 0;
    std::vector<int> recordNos_;
    std::vector<Cell> cells_;
    QByteArray utf8_;
};

// The records of the layout's table whose joined ItemKey contains searchText
// (case-sensitive; an empty text lists every record), in record order.
StockListing listStockRecords(const StockViewLayout& layout, const QString& searchText);

// The index among the listing's cells of the field the column shows; -1 for a
// column that shows no field.
int listedCellOfColumn(const StockViewLayout& layout, int column);
// The joined ItemKey of a listed record, taken from its cells.
QString listedStockKey(const StockViewLayout& layout, const StockListing& listing, int row);

// The joined ItemKey of the record; nullopt outside the table.
std::optional<QString> stockRecordKey(const StockViewLayout& layout, int recordNo);

// The stock edit's box texts, by StockEditBox.
using StockEditBoxes = std::array<QString, stockEditBoxCount>;

// The box texts of the record, its layout's edit fields in their boxes (the other
// boxes empty); nullopt outside the table.
std::optional<StockEditBoxes> loadStockEditBoxes(const StockViewLayout& layout, int recordNo);
// Rewrites the layout's edit fields of the record from their boxes (the other
// fields keep theirs, such as a 2.2 product's 销售价格; numbers through toNumber,
// so an empty box stores 0). False, with nothing written, when the record no
// longer carries expectedKey or the write fails.
bool writeStockEditBoxes(const StockViewLayout& layout, int recordNo, const QString& expectedKey,
                         const StockEditBoxes& boxes);
// Deletes the record and purges the table (later records move down one number).
// False, with nothing changed, when the record no longer carries expectedKey or a
// write fails.
bool deleteStockRecordAt(const StockViewLayout& layout, int recordNo, const QString& expectedKey);

} // namespace data
