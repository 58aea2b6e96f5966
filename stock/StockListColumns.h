#pragma once
// How a stock view shows a listed record, for its grid or its list view: the
// kind's word in column 0, the record's fields in their columns, the record
// number in the layout's record-number column, nothing under a column that names
// no field.

#include "data/StockRecords.h"
#include "platform/ResultGrid.h"

namespace stock {

// The header of a column: the caption setting it names, else its fixed header.
QString stockColumnHeader(const data::StockViewColumn& column);
platform::ListColumns<data::StockListRow> stockListColumns(const data::StockViewLayout& layout);

} // namespace stock
