/*
 * Presents a stock listing as grid rows, reading each value from the listing when it is asked for.
 * The constructor translates the layout into one number per column, so a lookup needs no search
 * through the layout afterwards. The rows share ownership of the listing, which therefore lives at
 * least as long as they do.
 */
#include "stock/StockListedRows.h"

#include "data/Program.h"

#include <vector>

namespace stock {

namespace {

// These marks share a vector with the cell numbers. Being negative they cannot equal a real cell,
// and they must also differ from whatever listedCellOfColumn returns for a column without one.
constexpr int kindColumn = -2;
constexpr int recordNoColumn = -3;

class StockListedRows final : public platform::GridRowSource {
public:
    StockListedRows(std::shared_ptr<const data::StockListing> listing,
                    const data::StockViewLayout& layout)
        : listing_(std::move(listing)), kindWord_(layout.kindWord) {
        // Column 0 is tested first and so shows the kind word whatever the record-number column
        // is. With recordNoColumn 3, column 0 is stored as -2, column 3 as -3 and column 1 as its
        // cell in the listing.
        for (int column = 0; column < int(layout.columns.size()); ++column) {
            cellOfColumn_.push_back(column == 0 ? kindColumn
                                    : column == layout.recordNoColumn
                                        ? recordNoColumn
                                        : data::listedCellOfColumn(layout, column));
        }
    }

    int rowCount() const override { return listing_->rowCount(); }
    QVariant value(int row, int column) const override {
        // A column beyond the layout is shown empty. The row goes to the listing as it is, so it
        // must lie within rowCount().
        if (column < 0 || column >= int(cellOfColumn_.size())) {
            return {};
        }
        switch (const int cell = cellOfColumn_[std::size_t(column)]) {
        case kindColumn:
            return kindWord_;
        case recordNoColumn:
            return QString::number(listing_->recordNo(row));
        default:
            return listing_->cell(row, cell);
        }
    }

private:
    std::shared_ptr<const data::StockListing> listing_;
    QString kindWord_;
    std::vector<int> cellOfColumn_; // the listing's cell, or one of the marks above
};

} // namespace

QString stockColumnHeader(const data::StockViewColumn& column) {
    return column.caption ? data::program().currentSettings.*column.caption : column.header;
}

std::shared_ptr<const platform::GridRowSource>
stockListedRows(std::shared_ptr<const data::StockListing> listing,
                const data::StockViewLayout& layout) {
    return std::make_shared<const StockListedRows>(std::move(listing), layout);
}

} // namespace stock
