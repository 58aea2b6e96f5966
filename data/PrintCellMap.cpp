#include "data/PrintCellMap.h"

namespace data {

namespace {

using Anchor = PrintCell::Anchor;
using Pieces = std::vector<PrintPiece>;

PrintPiece piece(PrintValue value, const char* prefix = "", PrintWhen when = PrintWhen::always) {
    return {QString::fromUtf8(prefix), value, when};
}

PrintPiece settingText(QString Settings::*member, const char* prefix = "") {
    PrintPiece text = piece(PrintValue::setting, prefix);
    text.setting = member;
    return text;
}

PrintCell head(int row, int column, Pieces pieces) {
    return {Anchor::top, row, column, std::move(pieces)};
}

PrintCell foot(int rowsBelow, int column, Pieces pieces) {
    return {Anchor::amountRow, rowsBelow, column, std::move(pieces)};
}

// Where a 2.2 form puts the cells every kind of document has.
struct FormColumns {
    const char* partyLabel;
    const char* numberLabel;
    int amount;
    int operatorName;
    int phoneAndFax;
};

// Title, party (with its phone when it has one), date and number; the total in
// words and figures (with the settlement when it is shown), the operator under the
// amount, the firm's phones and fax two and three rows below it.
std::vector<PrintCell> sharedCells(const FormColumns& at) {
    using enum PrintValue;
    return {
        head(1, 1, {piece(title)}),
        head(2, 1,
             {piece(partyName, at.partyLabel), piece(partyPhone, "   电话：", PrintWhen::given)}),
        head(2, 6, {piece(date, "日期："), piece(number, at.numberLabel)}),
        foot(0, 1, {piece(totalInWords, "合计人民币（大写）：")}),
        foot(0, at.amount,
             {piece(totalAmount, " ￥："), piece(settlement, "  ", PrintWhen::settlementShown)}),
        foot(1, at.operatorName, {piece(operatorName)}),
        foot(2, at.phoneAndFax,
             {settingText(&Settings::phone, "电话："), settingText(&Settings::mobile, "  ")}),
        foot(3, at.phoneAndFax, {settingText(&Settings::fax, "传真：")}),
    };
}

PrintCellMap salesMap() {
    PrintCellMap map;
    map.cells = sharedCells({"购货单位：", "  编号：", 8, 9, 7});
    int column = 1;
    for (QString Settings::*caption :
         {&Settings::productNameCaption, &Settings::modelCaption, &Settings::specCaption,
          &Settings::unitCaption, &Settings::stockUnitCaption}) {
        map.cells.push_back(head(3, column++, {settingText(caption)}));
    }
    map.cells.push_back(foot(1, 1, {settingText(&Settings::liabilityNote)}));
    map.cells.push_back(foot(3, 1, {settingText(&Settings::footer1)}));
    map.cells.push_back(foot(3, 4, {settingText(&Settings::footer2)}));
    map.itemColumns = 9;
    map.gridTotalColumn = 7;
    return map;
}

PrintCellMap purchaseMap(int itemColumns) {
    PrintCellMap map;
    map.cells = sharedCells({"供货单位：", "  编码：", 7, 8, 5});
    for (int index = 0; index < 3; ++index) {
        PrintPiece caption = piece(PrintValue::caption, "", PrintWhen::given);
        caption.index = index;
        map.cells.push_back(head(3, index + 1, {caption}));
    }
    map.cells.push_back(foot(1, 1, {settingText(&Settings::purchaseFooter1)}));
    map.cells.push_back(foot(1, 4, {settingText(&Settings::purchaseFooter2)}));
    map.cells.push_back(foot(3, 1, {settingText(&Settings::address, "地址：")}));
    map.itemColumns = itemColumns;
    map.gridTotalColumn = 6;
    return map;
}

PrintCellMap edition14SalesMap() {
    using enum PrintValue;
    PrintCellMap map;
    map.cells = {
        head(2, 1, {piece(partyName, "购货单位：")}),
        head(2, 5, {piece(date, "日期：")}),
        head(2, 8, {piece(number, "编号：")}),
        foot(0, 1, {piece(totalInWords, "合计人民币（大写）：")}),
        foot(0, 8, {piece(totalAmount, " ￥：")}),
        foot(1, 9, {piece(operatorName)}),
        foot(2, 1, {piece(settlement, " 结算情况：")}),
    };
    map.itemColumns = 9;
    map.gridTotalColumn = 7;
    return map;
}

// Head on row 3, the goods from grid column 0, the total in the amount row and the
// operator below it in the column given.
PrintCellMap edition14PurchaseMap(int operatorColumn) {
    using enum PrintValue;
    PrintCellMap map;
    map.cells = {
        head(3, 1, {piece(partyName, "供货单位：")}),
        head(3, 5, {piece(date, "日期:")}),
        head(3, 8, {piece(number, "编码：")}),
        foot(0, 1, {piece(totalInWords, "合计人民币（大写）：")}),
        foot(0, 7, {piece(totalAmount, " ￥：")}),
        foot(1, operatorColumn, {piece(operatorName)}),
    };
    map.itemColumns = 8;
    map.gridTotalColumn = 6;
    return map;
}

// Head on row 3, the goods from grid column 1 (分类 is not printed), the total
// in the amount row and the operator below it.
PrintCellMap edition14ReturnMap() {
    using enum PrintValue;
    PrintCellMap map;
    map.cells = {
        head(3, 1,
             {piece(partyName, "购货单位："), piece(partyPhone, "   电话：", PrintWhen::given)}),
        head(3, 6, {piece(date, "日期：")}),
        head(3, 10, {piece(number, "编号：")}),
        foot(0, 1, {piece(totalInWords, "合计人民币（大写）：")}),
        foot(0, 10, {piece(totalAmount, " ￥：")}),
        foot(1, 11, {piece(operatorName)}),
    };
    map.itemColumns = 11;
    map.firstItemGridColumn = 1;
    map.gridTotalColumn = 10;
    return map;
}

// Number, date, the four item captions of the settings, pieces, total, price, amount
// and remark: ten columns, the record number not printed.
StatementPrintMap statementMap() {
    StatementPrintMap map;
    map.captions = {&Settings::productNameCaption, &Settings::modelCaption, &Settings::specCaption,
                    &Settings::stockUnitCaption};
    map.captionColumn = 3;
    for (int column = 0; column < 10; ++column) {
        map.columns.push_back({column});
    }
    map.styledFigures = {6, 4, 6};
    map.formattedTexts = {1, 5, 30};
    return map;
}

// Number, date, 货号, 颜色*尺码, pieces, total, price and amount; no remark.
StatementPrintMap edition14StatementMap() {
    StatementPrintMap map;
    map.columns = {{0}, {1}, {2}, {3, 4}, {5}, {6}, {7}, {8}};
    map.styledFigures = {6, 3, 6};
    map.formattedTexts = {1, 4, 30};
    return map;
}

} // namespace

PrintCellMaps edition14PrintCellMaps(const PrintCellMaps& shared) {
    PrintCellMaps maps = shared;
    maps.salesSlip = edition14SalesMap();
    maps.returnSlip = edition14ReturnMap();
    maps.purchase = edition14PurchaseMap(8);
    maps.purchaseReprint = edition14PurchaseMap(7);
    maps.statement = edition14StatementMap();
    return maps;
}

PrintCellMaps edition22PrintCellMaps(int purchaseItemColumns) {
    PrintCellMaps maps;
    maps.salesSlip = salesMap();
    maps.returnSlip = maps.salesSlip;
    maps.purchase = purchaseMap(purchaseItemColumns);
    maps.purchaseReprint = maps.purchase;
    maps.statement = statementMap();
    return maps;
}

} // namespace data
