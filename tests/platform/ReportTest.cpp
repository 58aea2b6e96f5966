// Report templates and printing: every template loads and has room for the cells the
// windows fill; the data source keeps cells through row inserts and deletes; a
// filled slip comes out as a PDF whose text reads in order.

#include "platform/Report.h"

#include "fixture/PrintHandOverFakes.h"
#include "fixture/PrintedCells.h"
#include "platform/Amounts.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/GridPrint.h"
#include "platform/ItemGridControl.h"
#include "platform/ReportPainter.h"
#include "platform/TextServices.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <numeric>

namespace {

using platform::PrintDataSource;
using platform::ReportRange;

// MANAGER_TEMPLATE_DIR is a string literal supplied by the build. A name may contain a subfolder,
// as "1.4/对账单.grd" does.
QString templatePath(const QString& name) {
    return QDir(QStringLiteral(MANAGER_TEMPLATE_DIR)).filePath(name);
}

PrintDataSource loaded(const QString& name) {
    PrintDataSource source;
    // EXPECT rather than ASSERT, because ASSERT can only be used in a function returning void.
    // After a failed load the test is already marked as failed, yet the caller still goes on with
    // the source it gets back.
    EXPECT_TRUE(source.loadReportTemplate(templatePath(name))) << source.lastError().toStdString();
    return source;
}

// The merged range a cell lies in, or the cell alone.
ReportRange spanOf(const PrintDataSource& source, int row, int column) {
    // Rows and columns count from 1 here, as in the cell methods. The first merge that contains
    // the cell is returned, so the answer is unambiguous only while merges do not overlap.
    // Comparing the result's row and column with the cell asked for tells whether that cell is the
    // merge's first.
    for (const ReportRange& merge : source.layout().merges)
        if (merge.contains(row, column))
            return merge;
    return {row, column, 1, 1};
}

// Runs a program and returns its standard output read as UTF-8. The arguments go over as a list
// with no shell between, so paths need no quoting. A program that cannot be started, takes longer
// than 30 seconds or exits with a non-zero code gives an empty string, which is why callers assert
// on the result before searching it.
QString runTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Restores the print sink installed before the test.
class SinkGuard {
public:
    // Installing a sink hands back the one it replaces, which is kept for the destructor. A null
    // sink is accepted too and makes printReport take its ordinary route to a file.
    explicit SinkGuard(platform::PrintSink sink)
        : previous_(platform::installPrintSink(std::move(sink))) {}
    ~SinkGuard() { platform::installPrintSink(previous_); }
    // A copy would put the old sink back when it died, while the first guard's test was still
    // running.
    SinkGuard(const SinkGuard&) = delete;
    SinkGuard& operator=(const SinkGuard&) = delete;

private:
    platform::PrintSink previous_;
};

TEST(ReportTemplatesTest, EveryTemplateLoadsAndFitsItsPage) {
    // The search goes into subfolders, so the templates under "1.2" and "1.4" are checked as well,
    // and a new .grd file is picked up without being listed anywhere.
    QDirIterator files(QStringLiteral(MANAGER_TEMPLATE_DIR), {QStringLiteral("*.grd")}, QDir::Files,
                       QDirIterator::Subdirectories);
    int count = 0;
    while (files.hasNext()) {
        const QString path = files.next();
        SCOPED_TRACE(path.toStdString());
        PrintDataSource source;
        ASSERT_TRUE(source.loadReportTemplate(path)) << source.lastError().toStdString();
        const platform::ReportLayout& layout = source.layout();
        // The 0.0 start value sets the type of the sum. With a plain 0 the running total would be
        // an int and lose its fraction at each step, letting a template that is slightly too wide
        // pass.
        const double width =
            std::accumulate(layout.columnWidths.begin(), layout.columnWidths.end(), 0.0);
        const double height =
            std::accumulate(layout.rowHeights.begin(), layout.rowHeights.end(), 0.0);
        // The small allowance absorbs rounding in the added fractions, so columns that fill the
        // printable width exactly still pass.
        EXPECT_LE(width, layout.pageWidth - layout.marginLeft - layout.marginRight + 1e-7);
        EXPECT_LE(height, layout.pageHeight - layout.marginTop - layout.marginBottom + 1e-7);
        ++count;
    }
    // Without a minimum, a wrong or empty template folder would run the loop zero times and the
    // test would pass having checked nothing.
    EXPECT_GE(count, 10);
}

// The cells each print fills, as ranges; every one must lie in the template and be
// the visible first cell of its merge (text set into a covered cell never prints).
struct FilledCells {
    // Path below the template folder, in UTF-8; it has to be read with QString::fromUtf8.
    const char* file;
    // In millimetres: 297 is a full A4 sheet, 148.5 is half of it and 99 a third.
    double pageHeight;
    // Each range is row, column, rows, columns, counted from 1. {4, 1, 6, 9} therefore stands for
    // 54 cells: rows 4 to 9, columns 1 to 9.
    std::vector<ReportRange> cells;
};

// The item rows start at row 4, so the total row follows from their number: 6 items put it on row
// 10, 12 items on row 16. The footer cells are placed relative to it, which lets the two page
// sizes share one description.
std::vector<ReportRange> salesSlipCells(int items) {
    const int total = items + 4;
    return {{1, 1, 1, 1},         {2, 1, 1, 1},         {2, 6, 1, 1},         {3, 1, 1, 5},
            {4, 1, items, 9},     {total, 1, 1, 1},     {total, 8, 1, 1},     {total + 1, 1, 1, 1},
            {total + 1, 9, 1, 1}, {total + 2, 7, 1, 1}, {total + 3, 1, 1, 1}, {total + 3, 4, 1, 1},
            {total + 3, 7, 1, 1}};
}

// Same scheme as salesSlipCells, but with eight item columns instead of nine, the total figure in
// column 7 instead of 8, and different footer columns.
std::vector<ReportRange> purchaseCells(int items) {
    const int total = items + 4;
    return {{1, 1, 1, 1},         {2, 1, 1, 1},         {2, 6, 1, 1},         {3, 1, 1, 3},
            {4, 1, items, 8},     {total, 1, 1, 1},     {total, 7, 1, 1},     {total + 1, 1, 1, 1},
            {total + 1, 4, 1, 1}, {total + 1, 8, 1, 1}, {total + 2, 5, 1, 1}, {total + 3, 1, 1, 1},
            {total + 3, 5, 1, 1}};
}

const std::vector<FilledCells>& filledCells() {
    // Built on the first call and kept for the rest of the run, so the reference handed out stays
    // valid.
    static const std::vector<FilledCells> table{
        {"三等分销货单.grd", 99, salesSlipCells(6)},
        {"二等分销货单.grd", 148.5, salesSlipCells(12)},
        {"采购单三等份.grd", 99, purchaseCells(6)},
        {"采购单二等份.grd", 148.5, purchaseCells(12)},
        {"对账单.grd", 297, {{1, 1, 1, 1}, {2, 3, 1, 4}, {3, 1, 1, 10}}},
        {"1.4/对账单.grd", 297, {{1, 1, 1, 1}, {3, 1, 1, 8}}},
        {"欠款单.grd", 297, {{1, 1, 1, 1}, {3, 1, 1, 4}}},
        {"订单打印.grd",
         99,
         {{2, 1, 1, 1},
          {2, 5, 1, 1},
          {2, 8, 1, 1},
          {4, 1, 6, 9},
          {10, 1, 1, 1},
          {10, 8, 1, 1},
          {11, 9, 1, 1},
          {12, 1, 1, 1}}},
        {"1.2/订单打印.grd",
         148.5,
         {{3, 1, 1, 1},
          {3, 5, 1, 1},
          {3, 8, 1, 1},
          {5, 1, 10, 9},
          {15, 1, 1, 1},
          {15, 8, 1, 1},
          {16, 9, 1, 1}}},
        {"退单打印.grd",
         148.5,
         {{3, 1, 1, 1},
          {3, 6, 1, 1},
          {3, 10, 1, 1},
          {5, 1, 10, 11},
          {15, 1, 1, 1},
          {15, 10, 1, 1},
          {16, 11, 1, 1}}},
        {"采购单.grd",
         99,
         {{3, 1, 1, 1},
          {3, 5, 1, 1},
          {3, 8, 1, 1},
          {5, 1, 6, 8},
          {11, 1, 1, 1},
          {11, 7, 1, 1},
          {12, 7, 1, 2}}},
        {"纸张购销合同.grd",
         297,
         {{3, 1, 1, 1},
          {3, 7, 1, 1},
          {4, 1, 1, 1},
          {4, 7, 1, 1},
          {6, 2, 6, 7}, // row 12 carries the grid's total row: its words and amount cells
          {12, 1, 1, 2},
          {12, 7, 1, 1},
          {14, 1, 7, 1},
          {26, 1, 2, 1},
          {32, 1, 2, 1}}},
    };
    return table;
}

TEST(ReportTemplatesTest, EveryFilledCellIsAVisibleCellOfItsTemplate) {
    for (const FilledCells& entry : filledCells()) {
        SCOPED_TRACE(entry.file);
        const PrintDataSource source = loaded(QString::fromUtf8(entry.file));
        EXPECT_DOUBLE_EQ(source.layout().pageWidth, 210);
        EXPECT_DOUBLE_EQ(source.layout().pageHeight, entry.pageHeight);
        for (const ReportRange& range : entry.cells)
            for (int row = range.row; row < range.row + range.rows; ++row)
                for (int column = range.column; column < range.column + range.columns; ++column) {
                    SCOPED_TRACE(testing::Message() << "cell " << row << ", " << column);
                    EXPECT_LE(row, source.rowCount());
                    EXPECT_LE(column, source.columnCount());
                    // A cell covered by a merge reports the merge's first cell instead of itself.
                    // On the three-part slip the total row merges columns 1 to 7: asking for (10,
                    // 1) gives column 1 and passes, while a fill aimed at (10, 3) would also give
                    // column 1 and fail.
                    const ReportRange span = spanOf(source, row, column);
                    EXPECT_EQ(span.row, row);
                    EXPECT_EQ(span.column, column);
                }
    }
}

// The longest value each filled cell of each template takes: 12-digit numbers, the
// longest date, amounts and money words at the amount bound, with their labels.
struct LongestValue {
    // The order is row, rows, column, columns, unlike ReportRange, which has row, column, rows,
    // columns. Since all four are ints, swapping the middle two compiles and quietly tests other
    // cells.
    int row, rows, column, columns;
    QString text;
};

const QString longestNumber = QStringLiteral("202512319999");
const QString longestDate = QStringLiteral("2025年12月31日");
QString longestAmount() {
    // Negative, because the minus sign takes width too.
    return platform::toText(-platform::maxAmount, 2);
}
QString longestWords() {
    // The label belongs to the measured text because it is printed in the same cell as the words.
    // The amount is 0.01 short of the bound, so it stays within the range while carrying a
    // fraction.
    return QStringLiteral("合计人民币（大写）：") +
           platform::moneyToChineseUpper(-(platform::maxAmount - 0.01));
}
QString longestFigureCell() {
    return QStringLiteral(" ￥：") + longestAmount() + QStringLiteral("  未结算");
}

// Builds the entries for the slips whose head is on row 2 and whose items start on row 4. The
// number columns are given inclusively, hence the + 1: columns 4 to 8 make 5 columns. The date and
// the slip number share one cell in column 6, so they are measured as one text.
std::vector<LongestValue> slipValues(int items, int numberFrom, int numberTo, int figureColumn,
                                     const QString& numberWord) {
    const int total = items + 4;
    return {{2, 1, 6, 1,
             QStringLiteral("日期：") + longestDate + QStringLiteral("  ") + numberWord +
                 longestNumber},
            {4, items, numberFrom, numberTo - numberFrom + 1, longestAmount()},
            {total, 1, 1, 1, longestWords()},
            {total, 1, figureColumn, 1, longestFigureCell()}};
}

// Here the date and the number have a cell each, and the first item row varies. The total row
// comes straight after the items: 4 + 6 = 10, 5 + 10 = 15 and 5 + 6 = 11, the same rows
// filledCells() gives for these templates.
std::vector<LongestValue> slip1xValues(int headRow, int firstItem, int items, int firstNumber,
                                       int lastNumber, int dateColumn, int numberColumn,
                                       int figureColumn) {
    const int total = firstItem + items;
    return {{headRow, 1, dateColumn, 1, QStringLiteral("日期：") + longestDate},
            {headRow, 1, numberColumn, 1, QStringLiteral("编号：") + longestNumber},
            {firstItem, items, firstNumber, lastNumber - firstNumber + 1, longestAmount()},
            {total, 1, 1, 1, longestWords()},
            {total, 1, figureColumn, 1, QStringLiteral(" ￥：") + longestAmount()}};
}

// The longest remark a statement row is given: wraps onto a second line.
const QString longestRemark = QStringLiteral("运费合计另付");

// Columns count from 1, which leaves 0 free to mean that the statement has no remark column.
std::vector<LongestValue> statementValues(int firstNumber, int lastNumber, int remarkColumn = 0) {
    std::vector<LongestValue> values{
        {3, 1, 1, 1, longestNumber},
        {3, 1, 2, 1, longestDate},
        {3, 1, firstNumber, lastNumber - firstNumber + 1, longestAmount()}};
    if (remarkColumn > 0)
        values.push_back({3, 1, remarkColumn, 1, longestRemark});
    return values;
}

const std::vector<std::pair<const char*, std::vector<LongestValue>>>& longestValues() {
    // Only the templates and cells listed here are measured; nothing is discovered from the
    // folder. The row and column numbers must follow the templates, just as those in filledCells()
    // do, so moving a column in a template means changing both tables.
    static const std::vector<std::pair<const char*, std::vector<LongestValue>>> table{
        {"三等分销货单.grd", slipValues(6, 4, 8, 8, QStringLiteral("编号："))},
        {"二等分销货单.grd", slipValues(12, 4, 8, 8, QStringLiteral("编号："))},
        {"采购单三等份.grd", slipValues(6, 5, 7, 7, QStringLiteral("编码："))},
        {"采购单二等份.grd", slipValues(12, 5, 7, 7, QStringLiteral("编码："))},
        {"对账单.grd", statementValues(6, 9, 10)},
        {"1.4/对账单.grd", statementValues(5, 8)},
        {"1.2/对账单.grd", statementValues(5, 8)},
        {"欠款单.grd", {{3, 1, 4, 1, longestAmount()}}},
        {"订单打印.grd", slip1xValues(2, 4, 6, 4, 8, 5, 8, 8)},
        {"1.2/订单打印.grd", slip1xValues(3, 5, 10, 4, 8, 5, 8, 8)},
        {"退单打印.grd", slip1xValues(3, 5, 10, 4, 10, 6, 10, 10)},
        {"采购单.grd", slip1xValues(3, 5, 6, 5, 7, 5, 8, 7)},
        {"纸张购销合同.grd",
         {{3, 1, 7, 1, longestNumber},
          {4, 1, 7, 1, longestDate},
          {6, 6, 5, 3, longestAmount()},
          {6, 6, 6, 1, platform::toText(-platform::maxAmount, 4)}, // prices at 4 decimals
          {12, 1, 2, 1, longestWords()},
          {12, 1, 7, 1, longestAmount()}}},
    };
    return table;
}

TEST(ReportTemplatesTest, EveryFilledCellHoldsTheLongestValueAtItsFont) {
    for (const auto& [file, values] : longestValues()) {
        SCOPED_TRACE(file);
        const PrintDataSource source = loaded(QString::fromUtf8(file));
        for (const LongestValue& value : values)
            for (int row = value.row; row < value.row + value.rows; ++row)
                for (int column = value.column; column < value.column + value.columns; ++column)
                    EXPECT_TRUE(
                        testing_support::cellHoldsText(source.layout(), row, column, value.text));
    }
}

TEST(ReportTemplatesTest, MissingOrMalformedFileLeavesAnEmptySource) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // A valid grid of two rows by two columns, from which several bad cases are derived by
    // replacing text. "]}" occurs in it once, at the very end, so replacing it adds a "ranges"
    // list after the rows.
    const QString good = QStringLiteral(R"({"page": {"width": 100, "height": 50},
        "columns": [10, 10], "rows": [5, 5]})");
    struct Case {
        const char* name;
        QString content;
    };
    // Each case breaks one rule of the format. Row 3 lies just past the two rows of the good grid,
    // and the two margins of 50 leave no printable area on a page of 100 by 50. QString(good)
    // makes a copy first because replace() edits the string in place.
    const std::vector<Case> cases{
        {"not JSON", QStringLiteral("<grd>")},
        {"a list", QStringLiteral("[]")},
        {"no columns", QStringLiteral(R"({"page": {"width": 100, "height": 50}, "rows": [5]})")},
        {"no page", QStringLiteral(R"({"columns": [10], "rows": [5]})")},
        {"negative width",
         QStringLiteral(R"({"page": {"width": 100, "height": 50}, "columns": [-1], "rows": [5]})")},
        {"range off the grid",
         QString(good).replace(QStringLiteral("]}"),
                               QStringLiteral(R"(], "ranges": [{"row": 3, "column": 1}]})"))},
        {"unknown alignment",
         QString(good).replace(
             QStringLiteral("]}"),
             QStringLiteral(R"(], "ranges": [{"row": 1, "column": 1, "align": "middle"}]})"))},
        {"margins fill the page",
         QString(good).replace(QStringLiteral("\"height\": 50"),
                               QStringLiteral("\"height\": 50, \"margins\": [50, 0, 50, 0]"))},
    };
    const QString goodPath = folder.filePath(QStringLiteral("good.grd"));
    QFile goodFile(goodPath);
    ASSERT_TRUE(goodFile.open(QIODevice::WriteOnly));
    goodFile.write(good.toUtf8());
    // Closing writes the buffered bytes out; otherwise the load below could find an incomplete
    // file.
    goodFile.close();

    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const QString path = folder.filePath(QStringLiteral("bad.grd"));
        QFile file(path);
        // All cases reuse the same file name. Truncating keeps a short case from ending in the
        // leftovers of a longer one.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(test.content.toUtf8());
        file.close();
        PrintDataSource source;
        // The source starts with a good template and a filled cell, so the checks below show that
        // a failed load discards the earlier contents instead of leaving them to be printed.
        ASSERT_TRUE(source.loadReportTemplate(goodPath)) << source.lastError().toStdString();
        source.printSourceSetCell(1, 1, QStringLiteral("旧"));
        EXPECT_FALSE(source.loadReportTemplate(path));
        EXPECT_FALSE(source.lastError().isEmpty());
        EXPECT_FALSE(source.isLoaded());
        EXPECT_EQ(source.rowCount(), 0);
        // With no rows left, (1, 1) is outside the grid, so the text is dropped.
        source.printSourceSetCell(1, 1, QStringLiteral("新"));
        EXPECT_EQ(source.cellText(1, 1), QString());
    }

    PrintDataSource missing;
    EXPECT_FALSE(missing.loadReportTemplate(folder.filePath(QStringLiteral("无.grd"))));
    EXPECT_TRUE(missing.lastError().contains(QStringLiteral("not found")));
    // A source without a template cannot be rendered; the call reports failure through its result.
    EXPECT_FALSE(platform::renderReportToPdf(missing, folder.filePath(QStringLiteral("x.pdf"))));
}

TEST(PrintDataSourceTest, SetCellKeepsTextsInsideTheGridOnly) {
    PrintDataSource source = loaded(QStringLiteral("三等分销货单.grd"));
    // 13 rows: three above the items, six item rows, the total on row 10 and three below it.
    EXPECT_EQ(source.rowCount(), 13);
    EXPECT_EQ(source.columnCount(), 9);
    EXPECT_EQ(source.cellText(3, 6), QStringLiteral("总数量"));
    source.printSourceSetCell(1, 1, QStringLiteral("鞋业公司"));
    source.printSourceSetCell(13, 9, QStringLiteral("末格"));
    // One step past each of the four edges of the 13 by 9 grid, then a cell with both numbers
    // negative. None of these writes may reach a real cell.
    for (const auto& [row, column] : {std::pair{0, 1}, {1, 0}, {14, 1}, {1, 10}, {-3, -3}})
        source.printSourceSetCell(row, column, QStringLiteral("越界"));
    EXPECT_EQ(source.cellText(1, 1), QStringLiteral("鞋业公司"));
    EXPECT_EQ(source.cellText(13, 9), QStringLiteral("末格"));
    // Reading outside the grid is allowed and gives an empty text.
    EXPECT_EQ(source.cellText(14, 1), QString());
    EXPECT_EQ(source.cellText(0, 0), QString());
}

TEST(PrintDataSourceTest, InsertedAndDeletedRowsMoveCellsAndMerges) {
    PrintDataSource source = loaded(QStringLiteral("三等分销货单.grd"));
    source.printSourceSetCell(10, 1, QStringLiteral("合计"));
    // The new rows take the numbers 2 and 3, and what was on row 2 moves to row 4. So the column
    // heads go from 3 to 5, the total from 10 to 12, and the row count from 13 to 15.
    source.printSourceInsertRow(2, 2);
    EXPECT_EQ(source.rowCount(), 15);
    EXPECT_EQ(source.cellText(12, 1), QStringLiteral("合计"));
    EXPECT_EQ(source.cellText(5, 6), QStringLiteral("总数量"));
    EXPECT_EQ(spanOf(source, 1, 5).row, 1);      // title merge above stays
    EXPECT_EQ(spanOf(source, 4, 3).column, 1);   // customer merge moved to row 4
    EXPECT_EQ(spanOf(source, 12, 7).row, 12);    // total merge moved down
    EXPECT_EQ(source.cellText(2, 1), QString()); // inserted rows are empty

    // Removes rows 2, 3 and 4. What lies below moves up by three: heads from 5 to 2, total from 12
    // to 9, and 15 rows become 12.
    source.printSourceDeleteRow(2, 3); // the two new rows and the customer line
    EXPECT_EQ(source.rowCount(), 12);
    EXPECT_EQ(source.cellText(2, 6), QStringLiteral("总数量"));
    EXPECT_EQ(source.cellText(9, 1), QStringLiteral("合计"));
    EXPECT_EQ(spanOf(source, 9, 7).row, 9);
    EXPECT_EQ(spanOf(source, 9, 7).columns, 7);
    EXPECT_EQ(spanOf(source, 2, 3).columns, 1); // the customer merge went with its row

    // Five rows are asked for but only row 12 exists from there on, so a single row goes.
    source.printSourceDeleteRow(12, 5); // cut at the last row
    EXPECT_EQ(source.rowCount(), 11);
    // Out of range or no rows: nothing happens.
    source.printSourceInsertRow(0);
    source.printSourceInsertRow(13);
    source.printSourceInsertRow(1, 0);
    source.printSourceDeleteRow(0);
    source.printSourceDeleteRow(12);
    source.printSourceDeleteRow(1, -1);
    EXPECT_EQ(source.rowCount(), 11);
}

// The debtor list inserts a row per debtor above the template's own data row, formats
// it, and deletes the pushed-down data row at the end.
TEST(PrintDataSourceTest, GrowingListTakesTheLookOfTheTemplateDataRow) {
    PrintDataSource source = loaded(QStringLiteral("欠款单.grd"));
    const QStringList amounts{QStringLiteral("120.5"), QStringLiteral("30"),
                              QStringLiteral("150.5")};
    source.printSourceSetCell(1, 1, QStringLiteral("鞋业公司"));
    // Debtor i lands on row i + 2, below the title and the heads. Each insert pushes the
    // template's data row down by one: from 3 to 4, 5 and finally 6.
    for (int i = 1; i <= amounts.size(); ++i) {
        const int row = i + 2;
        source.printSourceInsertRow(row);
        // The arguments are row, column, rows, columns and a value. The style call covers column 4
        // alone, whereas the format call below covers columns 1 to 4.
        source.printSourceStyleRange(row, 4, 1, 1, 6);
        source.printSourceFormatRange(row, 1, 1, 4, 30);
        source.printSourceSetCell(row, 1, QStringLiteral("客户%1").arg(i));
        source.printSourceSetCell(row, 4, amounts[i - 1]);
    }
    // The data row is now at 3 + 3 = 6. It has to stay until the last insert is done, because the
    // new rows take their look from it; deleting it leaves 5 rows.
    source.printSourceDeleteRow(static_cast<int>(amounts.size()) + 3);

    EXPECT_EQ(source.rowCount(), 5);
    EXPECT_EQ(source.cellText(2, 1), QStringLiteral("客户名称"));
    EXPECT_EQ(source.cellText(5, 1), QStringLiteral("客户3"));
    EXPECT_EQ(source.cellText(5, 4), QStringLiteral("150.5"));
    // The layout's own vectors count from 0, unlike cellText and the other cell methods:
    // cells[4][3] is row 5, column 4, the last debtor's amount.
    const platform::ReportCellStyle& amount = source.layout().cells[4][3].style;
    EXPECT_EQ(amount.borders, platform::ReportCellStyle::All);
    EXPECT_TRUE(amount.alignment & Qt::AlignRight);
    EXPECT_EQ(source.layout().cells[4][0].style.borders, platform::ReportCellStyle::All);
    // The name cell must not pick up the right alignment that was asked for column 4 only.
    EXPECT_FALSE(source.layout().cells[4][0].style.alignment & Qt::AlignRight);
    // Three debtors with one style and one format call each. The calls are recorded in order, so
    // index 1 is the first debtor's format call; inserting, deleting and filling cells add nothing
    // to the list.
    ASSERT_EQ(source.rangeCalls().size(), 6U);
    EXPECT_EQ(source.rangeCalls()[1].kind, platform::ReportRangeCall::Format);
    EXPECT_EQ(source.rangeCalls()[1].value, 30);
    EXPECT_EQ(source.rangeCalls()[1].range.columns, 4);
}

// A three-part sales slip filled as the sales window fills it.
PrintDataSource filledSalesSlip() {
    PrintDataSource source = loaded(QStringLiteral("三等分销货单.grd"));
    source.printSourceSetCell(1, 1, QStringLiteral("华南鞋业"));
    source.printSourceSetCell(2, 1, QStringLiteral("购货单位：张三鞋店   电话：12345"));
    source.printSourceSetCell(2, 6, QStringLiteral("日期：2024-01-05  编号：88"));
    // The figures agree with each other and with the total row: 10 × 2 = 20 and 20 × 55 = 1100.
    // The last text looks like markup on purpose and must be printed literally, tags included.
    const QStringList item{
        QStringLiteral("黑色"), QStringLiteral("皮鞋"), QStringLiteral("40"),
        QStringLiteral("10"),   QStringLiteral("2"),    QStringLiteral("20"),
        QStringLiteral("55"),   QStringLiteral("1100"), QStringLiteral("<b>急</b>")};
    for (int column = 1; column <= item.size(); ++column)
        source.printSourceSetCell(4, column, item[column - 1]);
    source.printSourceSetCell(10, 1, QStringLiteral("合计人民币（大写）：壹仟壹佰元整"));
    source.printSourceSetCell(10, 8, QStringLiteral(" ￥：1100"));
    source.printSourceSetCell(11, 9, QStringLiteral("老板"));
    return source;
}

TEST(ReportPrintingTest, SlipPdfHoldsTheFilledTextsInReadingOrder) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString pdf = folder.filePath(QStringLiteral("slip.pdf"));
    ASSERT_TRUE(platform::renderReportToPdf(filledSalesSlip(), pdf));

    // "-" sends the text to standard output, and -layout keeps the cells of a row side by side.
    // The compatibility normalisation folds look-alike forms of a character together. It also
    // turns the full-width colon into a plain one, so each expected text needs the same treatment
    // before it is searched for.
    const QString text =
        runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
            .normalized(QString::NormalizationForm_KC);
    ASSERT_FALSE(text.isEmpty());
    const QStringList inOrder{QStringLiteral("华南鞋业"),  QStringLiteral("张三鞋店"),
                              QStringLiteral("编号：88"),  QStringLiteral("总数量"),
                              QStringLiteral("皮鞋"),      QStringLiteral("1100"),
                              QStringLiteral("<b>急</b>"), QStringLiteral("壹仟壹佰元整"),
                              QStringLiteral("开票人："),  QStringLiteral("老板")};
    // Each search starts where the previous text was found, so a text that is printed but out of
    // order fails as well. A miss gives -1; the max below then keeps the old position, and the
    // remaining texts are still checked properly.
    qsizetype from = 0;
    for (const QString& expected : inOrder) {
        const qsizetype at = text.indexOf(expected.normalized(QString::NormalizationForm_KC), from);
        EXPECT_GE(at, from) << expected.toStdString() << " not after the previous text in\n"
                            << text.toStdString();
        from = std::max(from, at);
    }

    // A third of an A4 sheet: 210 × 99 mm.
    const QString info = runTool(QStringLiteral("pdfinfo"), {pdf});
    // pdfinfo reports points, 72 to the inch of 25.4 mm. 210 mm is about 595.3 points and 99 mm
    // about 280.6; the half millimetre allows for rounding.
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)")).match(info);
    ASSERT_TRUE(size.hasMatch()) << info.toStdString();
    EXPECT_NEAR(size.captured(1).toDouble() * 25.4 / 72, 210, 0.5);
    EXPECT_NEAR(size.captured(2).toDouble() * 25.4 / 72, 99, 0.5);
}

// Copying or searching a printout must give the characters printed, not look-alike
// radicals or compatibility forms: no normalisation before comparing.
TEST(ReportPrintingTest, PdfTextIsExactlyTheTextPrintedInEveryTemplateFont) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QStringList words{QStringLiteral("日期"),
                            QStringLiteral("颜色"),
                            QStringLiteral("人民币"),
                            QStringLiteral("合计金额（大写）"),
                            QStringLiteral("壹仟贰佰叁拾肆元伍角陆分"),
                            QStringLiteral("购货单位：")};
    for (const char* file : {"三等分销货单.grd", "纸张购销合同.grd"}) {
        SCOPED_TRACE(file);
        PrintDataSource source = loaded(QString::fromUtf8(file));
        // The six words go to rows 4 to 9 of column 2, and then once more, all together, into the
        // title cell, so that they are also drawn in the title's font.
        for (int i = 0; i < words.size(); ++i)
            source.printSourceSetCell(4 + i, 2, words[i]);
        source.printSourceSetCell(1, 1, words.join(QLatin1Char(' ')));
        const QString pdf = folder.filePath(QString::fromUtf8(file) + QStringLiteral(".pdf"));
        ASSERT_TRUE(platform::renderReportToPdf(source, pdf));
        // Without -layout, since only the presence of each word matters here, not its position.
        const QString text = runTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        ASSERT_FALSE(text.isEmpty());
        for (const QString& word : words)
            EXPECT_TRUE(text.contains(word)) << word.toStdString() << " not in\n"
                                             << text.toStdString();
    }
}

TEST(ReportPrintingTest, InstalledSinkReceivesTheSourceAndNothingIsDrawn) {
    // Declared before the guard, so it outlives the installed sink, which refers to it. The
    // sources are stored as copies and can be examined after the print call has returned.
    std::vector<PrintDataSource> printed;
    const SinkGuard guard([&](const PrintDataSource& source) { printed.push_back(source); });
    PrintDataSource source = filledSalesSlip();
    source.setPrintTitle(QStringLiteral("作业"));
    EXPECT_TRUE(platform::printReport(source));
    ASSERT_EQ(printed.size(), 1U);
    EXPECT_EQ(printed[0].cellText(2, 1), QStringLiteral("购货单位：张三鞋店   电话：12345"));
    EXPECT_EQ(printed[0].printTitle(), QStringLiteral("作业"));
    // The sink took the place of drawing, so no file is on record.
    EXPECT_TRUE(platform::lastPrintFile().isEmpty());

    PrintDataSource failed; // a failed load still reaches the sink, empty
    EXPECT_FALSE(failed.loadReportTemplate(templatePath(QStringLiteral("无.grd"))));
    failed.printSourceSetCell(1, 1, QStringLiteral("x"));
    // With a sink installed, even a source without a template counts as printed. Without one,
    // printReport refuses it, as the next test shows.
    EXPECT_TRUE(platform::printReport(failed));
    ASSERT_EQ(printed.size(), 2U);
    EXPECT_EQ(printed[1].rowCount(), 0);
}

TEST(ReportPrintingTest, WithoutADefaultPrinterEachPrintIsANewPdfInThePrintFolder) {
    const testing_support::ScopedFakePrinter noPrinter(
        testing_support::FakePrintHandOver::Printer::none);
    platform::ScopedScriptedDialogs dialogs;
    const QTemporaryDir runDirectory;
    ASSERT_TRUE(runDirectory.isValid());
    const QString previousRunDirectory = platform::getRunDirectory();
    // The run directory is shared by the whole process. It points to a temporary folder while the
    // two prints run, so that the print folder is created there, and is put back right after them.
    platform::setRunDirectory(runDirectory.path());
    // Removes any installed sink; with one in place no PDF would be written.
    const SinkGuard guard(nullptr);

    const PrintDataSource slip = filledSalesSlip();
    ASSERT_TRUE(platform::printReport(slip));
    // The next print replaces this path, so it has to be fetched between the two calls.
    const QString first = platform::lastPrintFile();
    ASSERT_TRUE(platform::printReport(slip));
    const QString second = platform::lastPrintFile();
    platform::setRunDirectory(previousRunDirectory);
    // The hand-over to the printer may still be running when printReport returns, so the job count
    // is read only after this wait.
    EXPECT_TRUE(testing_support::waitForPrintHandOvers());
    EXPECT_EQ(noPrinter.record().jobs.size(), 2U); // each offered to the printer first
    EXPECT_TRUE(dialogs->boxes.empty());           // and kept without a word

    const QString folder = QDir(runDirectory.path()).filePath(QStringLiteral("打印"));
    // Eight, six and three digits, then optionally a further number. 12345678-123456-123.pdf
    // matches, and so does 12345678-123456-123-1.pdf.
    const QRegularExpression name(QStringLiteral(R"(^\d{8}-\d{6}-\d{3}(-\d+)?\.pdf$)"));
    for (const QString& file : {first, second}) {
        SCOPED_TRACE(file.toStdString());
        const QFileInfo info(file);
        EXPECT_EQ(info.absolutePath(), folder);
        EXPECT_TRUE(name.match(info.fileName()).hasMatch());
        EXPECT_GT(info.size(), 0);
    }
    EXPECT_NE(first, second);
    // Printouts are the owner's only: the folder 0700, each file 0600.
    const auto modeOf = [](const QString& path) { // owner, group and others
        // Qt also reports what the current user may do, in the 0x0700 bits, and this differs with
        // who runs the test. The mask drops those bits: a 0600 file reported as 0x6600 becomes
        // 0x6000, which is ReadOwner and WriteOwner.
        return int(QFileInfo(path).permissions()) & 0x7077;
    };
    const int ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
    EXPECT_EQ(modeOf(folder), ownerOnly | QFile::ExeOwner);
    EXPECT_EQ(modeOf(first), ownerOnly);
    EXPECT_EQ(modeOf(second), ownerOnly);

    const PrintDataSource unloaded;
    // The refused print clears the last file name and adds no third file to the folder.
    EXPECT_FALSE(platform::printReport(unloaded));
    EXPECT_TRUE(platform::lastPrintFile().isEmpty());
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 2);
}

// A statistics result: header, two data rows (one amount with decimals), a merged
// total row, and a hidden record-number column.
class GridPrintTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The grid counts rows and columns from 0, and row 0 is the header. The column kind and
        // decimals set here make the texts of column 2 come out with two places when printed.
        grid.gridSetColumnCount(4);
        grid.gridSetRowCount(4);
        grid.gridSetColumnKind(2, platform::columnKindNumber);
        grid.gridSetColumnDecimals(2, 2);
        const QStringList cells{"姓名",        "日期",          "金额", "编码",
                                "<b>张三</b>", "2024年1月05日", "12.5", "3",
                                "李四",        "2024年1月06日", "7",    "4"};
        // Spreads the twelve texts over rows 0 to 2, four to a row: index 6, "12.5", goes to row 6
        // / 4 = 1, column 6 % 4 = 2.
        for (int index = 0; index < cells.size(); ++index)
            grid.gridSetCell(index / 4, index % 4, cells[index]);
        // The arguments are two corners, not a corner and a size: row 3, column 0 to row 3, column
        // 1. The alignment call below likewise covers row 0, columns 0 to 3.
        grid.gridMergeCells(3, 0, 3, 1);
        grid.gridSetCell(3, 0, totalWords);
        grid.gridSetCell(3, 2, QStringLiteral("19.5"));
        grid.gridSetAlignment(0, 0, 0, 3, platform::alignCentre);
        grid.setColumnHidden(3, true);
        grid.setPrintTitle(QStringLiteral("华南鞋业销售统计"));
    }

    // Wider than the two columns it spans would be for their own texts.
    const QString totalWords = QStringLiteral("合计人民币（大写）：壹拾玖元伍角整");
    platform::ItemGridControl grid;
};

TEST_F(GridPrintTest, PrintsTheGridAsShownUnderItsJobTitle) {
    std::vector<PrintDataSource> printed;
    const SinkGuard guard([&](const PrintDataSource& source) { printed.push_back(source); });
    ASSERT_TRUE(grid.gridPrint());
    ASSERT_EQ(printed.size(), 1U);
    const PrintDataSource& source = printed.front();

    EXPECT_EQ(source.printTitle(), QStringLiteral("华南鞋业销售统计"));
    // The title row and the change from counting at 0 to counting at 1 shift positions: grid cell
    // (r, c) is found at (r + 2, c + 1). "12.5" at grid (1, 2) is therefore expected at (3, 3).
    ASSERT_EQ(source.rowCount(), 5); // the title row, then grid rows 0 to 3
    ASSERT_EQ(source.columnCount(), 4);
    EXPECT_EQ(source.cellText(1, 1), QStringLiteral("华南鞋业销售统计"));
    // The title's merge runs over all four columns, the hidden one included, because that column
    // keeps its place and only loses its width.
    EXPECT_EQ(spanOf(source, 1, 4).columns, 4);
    EXPECT_EQ(source.cellText(2, 3), QStringLiteral("金额"));
    EXPECT_EQ(source.cellText(3, 1), QStringLiteral("<b>张三</b>"));
    EXPECT_EQ(source.cellText(3, 3), QStringLiteral("12.50")); // with the column's decimals
    EXPECT_EQ(source.cellText(4, 3), QStringLiteral("7.00"));
    EXPECT_EQ(source.cellText(5, 1), totalWords);
    const ReportRange total = spanOf(source, 5, 2);
    EXPECT_EQ(total.row, 5);
    EXPECT_EQ(total.column, 1);
    EXPECT_EQ(total.columns, 2);
    EXPECT_EQ(source.layout().merges.size(), 2U); // the title and the total caption
    // The layout counts from 0, so this is row 2, column 1: the first header cell, centred in the
    // grid's set-up.
    EXPECT_EQ(source.layout().cells[1][0].style.alignment & Qt::AlignHCenter, Qt::AlignHCenter);
    EXPECT_EQ(source.layout().columnWidths[3], 0.0); // hidden: takes no room
    const double width = std::accumulate(source.layout().columnWidths.begin(),
                                         source.layout().columnWidths.end(), 0.0);
    EXPECT_LE(width, source.layout().pageWidth - source.layout().marginLeft -
                         source.layout().marginRight + 1e-6);
    testing_support::expectEveryCellHoldsItsText(source); // the merged total's words too
}

TEST_F(GridPrintTest, PdfOfAWideGridHoldsItsTextsInReadingOrderOnTheSheet) {
    grid.setColumnWidth(0, 900); // shown wider than a sheet: printed as wide as its texts
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString pdf = folder.filePath(QStringLiteral("grid.pdf"));
    // Builds the source straight from the grid and renders it, bypassing printReport, so neither a
    // sink nor a printer is involved.
    ASSERT_TRUE(
        platform::renderReportToPdf(platform::gridPrintSource(grid, grid.printTitle()), pdf));

    const QString text =
        runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
            .normalized(QString::NormalizationForm_KC);
    ASSERT_FALSE(text.isEmpty());
    qsizetype from = 0;
    // These texts are searched for without normalising them, as it would not change them. The
    // total caption is cut to its first two characters, before the full-width bracket that
    // normalisation would alter.
    for (const char* expected : {"华南鞋业销售统计", "姓名", "金额", "<b>张三</b>", "12.50", "李四",
                                 "7.00", "合计", "19.50"}) {
        const qsizetype at = text.indexOf(QString::fromUtf8(expected), from);
        EXPECT_GE(at, from) << expected << " not after the previous text in\n"
                            << text.toStdString();
        from = std::max(from, at);
    }
    EXPECT_FALSE(text.contains(QStringLiteral("编码"))); // the hidden column is not printed
}

} // namespace
