#include "edition14/ReturnGridLayout.h"

#include "data/ReturnProfile.h"
#include "documents/ItemGridLayout.h"

namespace edition14 {

void applyReturnGridGeometry(platform::ItemGridControl& grid,
                             const data::ReturnGridGeometry& geometry, ReturnGridUse use) {
    documents::ItemGridLayout layout;
    layout.columns = geometry.columns;
    layout.columnWidths = geometry.columnWidths;
    layout.headers = geometry.headers;
    layout.itemRows = geometry.paper.itemRows;
    layout.totalCaption = geometry.totalCaption;
    layout.amountColumn = geometry.amountColumn;
    layout.firstCentredColumn = 0;
    layout.lastCentredColumn = geometry.lastCentredColumn;
    layout.centredBlock = true;
    if (use == ReturnGridUse::entry) {
        layout.figures = geometry.figures;
    }
    documents::applyItemGridLayout(grid, layout);
}

} // namespace edition14
