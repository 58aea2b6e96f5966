/*
 * Describes an item grid as a value, built from the edition's geometry and the user's settings,
 * and then applies that value to a grid control. The building functions touch no control, so a
 * caller can still adjust the layout before applyItemGridLayout draws it. Number rules travel in
 * two optional parts, the fixed nine-column set or a grid's own figures; with neither, column
 * kinds and formulas are left alone. Reading back uses the same row numbering: header in row 0,
 * items from row 1, the total after them.
 */
#include "documents/ItemGridLayout.h"

#include "data/EditionProfile.h"
#include "data/Program.h"
#include "platform/Amounts.h"
#include "platform/ItemGridControl.h"
#include "platform/TextServices.h"

namespace documents {

// The five captions from the settings head columns 0 to 4 and the fixed headers follow, so their
// order has to agree with the column constants. Without a paper layout itemRows is 0 and the total
// row is row 1, straight below the header.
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
    layout.firstCentredColumn = geometry.centredItemColumns.first;
    layout.lastCentredColumn = geometry.centredItemColumns.last;
    return layout;
}

ItemGridLayout ownGridLayout(const data::OwnGridGeometry& geometry, int itemRows,
                             bool withFigures) {
    ItemGridLayout layout;
    layout.columns = geometry.columns;
    layout.columnWidths = geometry.columnWidths;
    layout.headers = geometry.headers;
    layout.itemRows = itemRows;
    layout.totalCaption = geometry.totalCaption;
    layout.amountColumn = geometry.amountColumn;
    layout.firstCentredColumn = 0;
    layout.lastCentredColumn = geometry.lastCentredColumn;
    layout.centredBlock = geometry.centredBlock;
    // entry stays unset here, so the nine-column formulas are not laid over a grid that has its
    // own columns.
    if (withFigures)
        layout.figures = geometry.figures;
    return layout;
}

ItemGridLayout itemEntryGridLayout(const data::PaperLayout* paper) {
    const data::Settings& settings = data::program().currentSettings;
    ItemGridLayout layout = itemGridLayout(paper);
    // The final false keeps applyEntryColumns from putting a sum into the total cell.
    layout.entry = ItemEntryColumns{settings.salesQuantityDecimals, settings.salesPriceDecimals,
                                    settings.salesAmountDecimals, false};
    return layout;
}

namespace {

void applyEntryColumns(platform::ItemGridControl& grid, const ItemGridLayout& layout,
                       const ItemEntryColumns& entry) {
    const int last = layout.itemRows;
    for (int column = unitsColumn; column <= amountColumn; ++column) {
        grid.gridSetColumnKind(column, platform::columnKindNumber);
    }
    grid.gridSetColumnDecimals(quantityColumn, entry.quantityDecimals);
    grid.gridSetColumnDecimals(priceColumn, entry.priceDecimals);
    grid.gridSetColumnDecimals(amountColumn, entry.amountDecimals);
    // The first formula feeds the second: 10 units per piece, 3 pieces and a price of 2 give a
    // quantity of 30 and an amount of 60.
    grid.gridSetColumnFormula(quantityColumn, unitsColumn, piecesColumn, 1, last);
    grid.gridSetColumnFormula(amountColumn, quantityColumn, priceColumn, 1, last);
    if (entry.sumsAmounts) {
        grid.gridSetColumnSum(amountColumn, 1, last, layout.totalRow());
    }
}

} // namespace

void applyGridFigures(platform::ItemGridControl& grid, const data::GridFigures& figures,
                      int itemRows, int totalRow) {
    for (const int column : figures.numberColumns) {
        grid.gridSetColumnKind(column, platform::columnKindNumber);
    }
    for (const data::GridDecimals& decimals : figures.decimals) {
        grid.gridSetColumnDecimals(decimals.column, decimals.places);
    }
    for (const data::GridFormula& formula : figures.formulas) {
        grid.gridSetColumnFormula(formula.target, formula.left, formula.right, 1, itemRows);
    }
    // A negative sumColumn means the grid has no running sum.
    if (figures.sumColumn >= 0) {
        grid.gridSetColumnSum(figures.sumColumn, 1, itemRows, totalRow);
    }
}

void applyItemGridLayout(platform::ItemGridControl& grid, const ItemGridLayout& layout) {
    const int total = layout.totalRow();
    const int lastColumn = layout.columns - 1;
    // Row 0 is the header, so 8 item rows put the total in row 9 and need 10 rows.
    grid.gridSetRowCount(total + 1);
    grid.gridSetColumnCount(layout.columns);
    for (std::size_t column = 0; column < layout.columnWidths.size(); ++column) {
        grid.gridSetColumnWidth(static_cast<int>(column), layout.columnWidths[column]);
    }
    // Bounded by both counts, so a short header list leaves the remaining columns without a
    // caption.
    for (int column = 0; column < layout.columns && column < layout.headers.size(); ++column) {
        grid.gridSetCell(0, column, layout.headers.at(column));
    }
    // With nine columns and amountColumn 7 the row becomes two cells, 0 to 6 and 7 to 8.
    // amountColumn must be at least 1, or the first range would end before it starts.
    grid.gridMergeCells(total, 0, total, layout.amountColumn - 1);
    grid.gridMergeCells(total, layout.amountColumn, total, lastColumn);
    // The total row shows what the slip computes (the sum, its words); nobody types
    // over it and it offers no list.
    grid.gridSetReadOnly(total, 0, total, lastColumn);
    if (layout.aligned && layout.centredBlock) {
        grid.gridSetAlignment(0, layout.firstCentredColumn, layout.itemRows,
                              layout.lastCentredColumn, platform::alignCentre);
    } else if (layout.aligned) {
        grid.gridSetAlignment(0, 0, 0, lastColumn, platform::alignCentre);
    }
    // Without item rows the range would run from row 1 back to row 0, so it is skipped. With
    // lastCentredColumn 4, columns 5 to 7 are right-aligned.
    if (layout.aligned && !layout.centredBlock && layout.itemRows > 0) {
        grid.gridSetAlignment(1, layout.firstCentredColumn, layout.itemRows,
                              layout.lastCentredColumn, platform::alignCentre);
        grid.gridSetAlignment(1, layout.lastCentredColumn + 1, layout.itemRows, amountColumn,
                              platform::alignRight);
    }
    grid.gridSetCell(total, 0, layout.totalCaption);
    if (layout.entry) {
        applyEntryColumns(grid, layout, *layout.entry);
    }
    if (layout.figures) {
        applyGridFigures(grid, *layout.figures, layout.itemRows, total);
    }
}

QStringList itemRowCells(const platform::ItemGridControl& grid, int row, int columns) {
    QStringList cells;
    for (int column = 0; column < columns; ++column) {
        cells << grid.gridGetCell(row, column);
    }
    return cells;
}

double itemRowsTotal(const platform::ItemGridControl& grid, const ItemRowsAmounts& amounts,
                     double discount) {
    double sum = 0;
    for (int row = 1; row <= amounts.itemRows; ++row) {
        sum += platform::toNumber(grid.gridGetCell(row, amounts.amountColumn));
    }
    // Rounding happens once, after the discount: amounts of 10.25 and 5.50 less 0.75 make 15.
    return platform::roundAmount(sum - discount, amounts.decimals);
}

} // namespace documents
