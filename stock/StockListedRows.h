#pragma once
// How a stock view shows its listing, in its grid or its list view: the kind's
// word in column 0, the record's fields in their columns, the record number in
// the layout's record-number column, nothing under a column that names no field.
// A cell is made when the view asks for it.

#include "data/StockRecords.h"
#include "platform/GridRowSource.h"

#include <memory>

namespace stock {

// The header of a column: the caption setting it names, else its fixed header.
QString stockColumnHeader(const data::StockViewColumn& column);
// The listing's rows under the layout's columns, from row 0.
std::shared_ptr<const platform::GridRowSource>
stockListedRows(std::shared_ptr<const data::StockListing> listing,
                const data::StockViewLayout& layout);

} // namespace stock
