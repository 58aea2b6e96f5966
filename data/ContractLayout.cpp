/*
 * Fills in the older contract's two layouts: the goods grid with its computed columns, and the map
 * from contract values to cells of the printed form. The two must agree, because the map places
 * the grid on the form by its first row and column.
 */
#include "data/ContractLayout.h"

namespace data {

ContractGridGeometry olderContractGrid() {
    ContractGridGeometry grid;
    grid.columns = 7;
    grid.columnWidths = {120, 120, 60, 120, 90, 150, 140};
    grid.headers =
        QStringList{"名称", "规格型号", "单位", "数量", "单价（元）", "金额（元）", "备注"};
    grid.itemRows = 6;
    grid.totalCaption = QStringLiteral("合计金额（大写）");
    grid.quantityColumn = 3;
    grid.priceColumn = 4;
    grid.amountColumn = 5;
    grid.lastCentredColumn = grid.columns - 1;
    // 金额 = 数量 × 单价, summed into the total row.
    grid.figures = {{grid.quantityColumn, grid.priceColumn, grid.amountColumn},
                    {{grid.priceColumn, 4}, {grid.amountColumn, 2}},
                    {{grid.amountColumn, grid.quantityColumn, grid.priceColumn}},
                    grid.amountColumn};
    // Columns 0 to 5 are stored, as many as a ContractLine has parts; the remark in column 6 is
    // not.
    grid.storedColumns = 6;
    return grid;
}

ContractPrintMap olderContractPrintMap() {
    ContractPrintMap map;
    map.templateFile = QStringLiteral("纸张购销合同.grd");
    map.buyer = {3, 1, QStringLiteral("需方：")};
    map.number = {3, 7, QString()};
    map.supplier = {4, 1, QStringLiteral("供方：")};
    map.signingDate = {4, 7, QString()};
    map.totalInWords = {12, 1, QStringLiteral("合计人民币（大写）：")};
    // Goods rows 1 to 6 print on form rows 6 to 11, and total row 7 on 6 + 7 - 1 = 12, the row
    // totalInWords uses.
    map.firstGridRow = 6;
    map.firstGridColumn = 2;
    map.firstClauseRow = 14;
    map.clauseColumn = 1;
    // Seven prefixes from row 14 on fill rows 14 to 20.
    map.clausePrefixes = QStringList{"一、", "二、", "三、", "四、", "五、", "六、", "七、"};
    map.unitName = {26, 1, QStringLiteral("单位名称：")};
    map.unitAddress = {27, 1, QStringLiteral("单位地址：")};
    map.phone = {32, 1, QStringLiteral("电    话：")};
    map.fax = {33, 1, QStringLiteral("传    真：")};
    return map;
}

} // namespace data
