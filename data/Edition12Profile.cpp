// Edition 1.2 as data: edition 1.4 with the ten-row slip and order detail, its own
// slip form, products without 品名, the check-off answered as a settlement, its
// report columns and colour, the seven-column stock view and the smaller stock-in.
// Taken from 1.4's profile, so a change there reaches both.

#include "data/OlderEditionTables.h"

#include <algorithm>

namespace data {

namespace {

constexpr int itemRows = 10;
constexpr int totalRow = itemRows + 1;

// Ten goods rows and the total row 11 on the one paper; the slip's grid and the
// order detail's are 290 high, so all twelve rows show.
ItemGridGeometry edition12ItemGrid(ItemGridGeometry grid) {
    grid.centredItemColumns = {0, 7};
    // The key columns offer their lists on every row, the total row too.
    grid.totalRowLists = true;
    grid.slipWindowWidth = 845;
    grid.detailWindowWidth = 826;
    grid.detailGridRect = QRect(4, 176, 820, 290);
    PaperLayout& paper = grid.paperLayouts.front();
    paper.itemRows = itemRows;
    paper.storedRows = totalRow;
    paper.slipWindowHeight = 532;
    paper.slipGridHeight = 290;
    paper.detailWindowHeight = 506;
    paper.detailGridHeight = 290;
    // The form's head sits one row lower than 1.4's, over the ten goods rows.
    paper.firstItemPrintRow = 5;
    return grid;
}

bool printsSettlement(const PrintCell& cell) {
    return std::any_of(cell.pieces.begin(), cell.pieces.end(), [](const PrintPiece& piece) {
        return piece.value == PrintValue::settlement;
    });
}

// 1.2's 订单打印.grd: 1.4's cells with the head on row 3 and no settlement line.
PrintCellMaps edition12PrintCellMaps(PrintCellMaps maps) {
    std::vector<PrintCell>& cells = maps.salesSlip.cells;
    std::erase_if(cells, printsSettlement);
    for (PrintCell& cell : cells) {
        if (cell.anchor == PrintCell::Anchor::top) {
            ++cell.row;
        }
    }
    return maps;
}

// The check-off answers with the settlement's own texts.
EditionTexts edition12Texts(EditionTexts texts) {
    texts.programName = QStringLiteral("manager-1.2");
    texts.messages[QStringLiteral("checkDone")] = texts.messages.at(QStringLiteral("settleDone"));
    texts.messages[QStringLiteral("checkFailed")] =
        texts.messages.at(QStringLiteral("settleFailed"));
    return texts;
}

void leaveOutProductName(std::vector<TableLayout>& tables) {
    const auto products = std::find_if(tables.begin(), tables.end(), [](const TableLayout& table) {
        return table.alias == alias::products;
    });
    leaveOutFields(*products, {QStringLiteral("品名")});
}

std::vector<ReportColumn> fixedColumns(std::initializer_list<const char*> headers, int width) {
    std::vector<ReportColumn> columns;
    for (const char* header : headers) {
        columns.push_back({QString::fromUtf8(header), nullptr, width});
    }
    return columns;
}

// A product's key fields under their own names; both movement kinds under one
// header, the products' without colour or record number.
void useEdition12ReportColumns(ReportLayout& report) {
    using enum ReportKind;
    if (report.kind == productStock) {
        report.columns =
            fixedColumns({"颜色", "产品名称", "规格型号", "单位", "数量", "备注"}, 133);
    } else if (report.kind == productMove || report.kind == materialMove) {
        report.columns = fixedColumns({"产品名称", "规格型号", "单位", "出库数量", "入库数量",
                                       "库存数量", "日期", "经手人", "出入库", "备注"},
                                      80);
    }
    // Every report starts from the rows the grid has.
    report.setsRowCount = false;
}

// Grey below 20 pieces and no other colour; ten item rows an order; no drill-down.
StatisticsProfile edition12Statistics(StatisticsProfile statistics) {
    std::for_each(statistics.reports.begin(), statistics.reports.end(), useEdition12ReportColumns);
    constexpr int grey = 12632256;
    statistics.stockColourBands = {
        {&Settings::productStockLow, StockColourBand::Test::below, grey}};
    statistics.itemRowsPerOrder = itemRows;
    statistics.drillsDownStock = false;
    return statistics;
}

StockViewColumn stockColumn(int width, const char* header, const char* field = "") {
    return {width, QString::fromUtf8(header), nullptr, QString::fromUtf8(field)};
}

// Seven columns, no 品名: a product's record number in column 6; a raw material
// under the same headers, its record number in column 5.
void useSevenStockColumns(StockProfile& stock) {
    StockViewLayout& products = stock.productView;
    products.columns = {stockColumn(80, "分类"),
                        stockColumn(80, "货号", "产品颜色"),
                        stockColumn(120, "颜色", "产品名称"),
                        stockColumn(120, "尺码", "规格型号"),
                        stockColumn(80, "单件数量", "单件数量"),
                        stockColumn(100, "数量", "数量"),
                        stockColumn(50, "编码")};
    products.recordNoColumn = 6;
    StockViewLayout& materials = stock.materialView;
    materials.columns = products.columns;
    const std::pair<std::size_t, const char*> materialFields[]{
        {1, "原料名称"}, {2, "规格型号"}, {3, "数量"}, {4, "单位"}, {5, ""}};
    for (const auto& [at, field] : materialFields) {
        materials.columns[at].field = QString::fromUtf8(field);
    }
    materials.recordNoColumn = 5;
}

// The stock edit's boxes under 1.2's captions (分类： is the window's own).
std::vector<StockEditCaption> edition12StockEditCaptions() {
    const auto caption = [](StockEditBox box, const char* text) {
        return StockEditCaption{box, QString::fromUtf8(text), nullptr};
    };
    return {caption(colourBox, "颜色："),       caption(nameBox, "品名："),
            caption(specBox, "规格："),         caption(unitsPerPieceBox, "单件数量："),
            caption(quantityBox, "库存数量："), caption(unitBox, "单位：")};
}

// The stock view's seven columns, the stock edit's captions, and the stock-in:
// smaller, without the pop-up pickers of the colour and name.
StockProfile edition12Stock(StockProfile stock) {
    useSevenStockColumns(stock);
    stock.stockEditCaptions = edition12StockEditCaptions();
    stock.stockInSize = QSize(349, 410);
    stock.stockInPickLists = false;
    return stock;
}

Settings edition12FixedSettings(Settings settings) {
    settings.productStockLow = 20; // the stock report's grey band
    return settings;
}

EditionProfile makeEdition12Profile() {
    EditionProfile profile = edition14Profile();
    profile.edition = QStringLiteral("1.2");
    profile.fixedSettings = edition12FixedSettings(profile.fixedSettings);
    leaveOutProductName(profile.tables);
    profile.itemGrid = edition12ItemGrid(profile.itemGrid);
    profile.printMaps = edition12PrintCellMaps(profile.printMaps);
    profile.texts = edition12Texts(profile.texts);
    profile.statistics = edition12Statistics(profile.statistics);
    profile.stock = edition12Stock(profile.stock);
    return profile;
}

} // namespace

const EditionProfile& edition12Profile() {
    static const EditionProfile profile = makeEdition12Profile();
    return profile;
}

} // namespace data
