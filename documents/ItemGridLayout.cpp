#include "documents/ItemGridLayout.h"

#include "data/EditionProfile.h"
#include "data/Program.h"
#include "platform/ItemGridControl.h"

namespace documents {

ItemGridLayout itemGridLayout(const data::PaperLayout* paper) {
    const data::ItemGridGeometry& geometry = data::currentProfile().itemGrid;
    const data::Settings& settings = data::program().currentSettings;
    ItemGridLayout layout;
    layout.columns = geometry.columns;
    layout.columnWidths = geometry.columnWidths;
    layout.headers =
        QStringList{settings.productNameCaption, settings.modelCaption, settings.specCaption,
                    settings.unitCaption, settings.stockUnitCaption} +
        geometry.fixedHeaders;
    layout.itemRows = paper != nullptr ? paper->itemRows : 0;
    layout.totalCaption = geometry.totalCaption;
    return layout;
}

void applyItemGridLayout(platform::ItemGridControl& grid, const ItemGridLayout& layout) {
    const int total = layout.totalRow();
    const int lastColumn = layout.columns - 1;
    grid.gridSetRowCount(total + 1);
    grid.gridSetColumnCount(layout.columns);
    for (std::size_t column = 0; column < layout.columnWidths.size(); ++column) {
        grid.gridSetColumnWidth(static_cast<int>(column), layout.columnWidths[column]);
    }
    for (int column = 0; column < layout.columns && column < layout.headers.size(); ++column) {
        grid.gridSetCell(0, column, layout.headers.at(column));
    }
    grid.gridMergeCells(total, 0, total, layout.amountColumn - 1);
    grid.gridMergeCells(total, layout.amountColumn, total, lastColumn);
    if (layout.aligned) {
        grid.gridSetAlignment(0, 0, 0, lastColumn, platform::alignCentre);
    }
    if (layout.aligned && layout.itemRows > 0) {
        grid.gridSetAlignment(1, 0, layout.itemRows, piecesColumn, platform::alignCentre);
        grid.gridSetAlignment(1, quantityColumn, layout.itemRows, amountColumn,
                              platform::alignRight);
    }
    grid.gridSetCell(total, 0, layout.totalCaption);
}

QStringList itemRowCells(const platform::ItemGridControl& grid, int row, int columns) {
    QStringList cells;
    for (int column = 0; column < columns; ++column) {
        cells << grid.gridGetCell(row, column);
    }
    return cells;
}

} // namespace documents
