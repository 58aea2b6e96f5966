#pragma once
// Lays a grid out by an edition's own return-grid geometry (edition 1.4's twelve
// columns): the entry grid of the return slip and the grid of the return detail,
// which only shows.

namespace data {
struct ReturnGridGeometry;
}
namespace platform {
class ItemGridControl;
}

namespace edition14 {

enum class ReturnGridUse { entry, display };

// Rows (header, items, total) and columns, widths, the total row's merges (caption
// and amount), the headers, item rows and header centred up to the last centred
// column, the total caption; the total row takes no typing. An entry grid also
// gets its number columns, decimals, formulas and the live sum into the total row.
// Item cells are not touched.
void applyReturnGridGeometry(platform::ItemGridControl& grid,
                             const data::ReturnGridGeometry& geometry, ReturnGridUse use);

} // namespace edition14
