/*
 * Turns the return geometry and its paper's item row count into a common grid layout and applies
 * it, with typing features only for ReturnGridUse::entry.
 */
#include "edition14/ReturnGridLayout.h"

#include "data/ReturnProfile.h"
#include "documents/ItemGridLayout.h"

namespace edition14 {

void applyReturnGridGeometry(platform::ItemGridControl& grid,
                             const data::ReturnGridGeometry& geometry, ReturnGridUse use) {
    documents::applyItemGridLayout(grid, documents::ownGridLayout(geometry, geometry.paper.itemRows,
                                                                  use == ReturnGridUse::entry));
}

} // namespace edition14
