/*
 * Holds a report as a grid of cells and turns it into a PDF for the printer. A PrintDataSource
 * gets its layout from a template file or ready made; the caller then fills in texts, inserts or
 * deletes rows and styles ranges, with rows and columns counted from 1. printReport passes the
 * source to an installed sink if there is one, and otherwise draws it into a new file and hands
 * that over. The sink and the path of the last print are shared by the whole program.
 */
#include "platform/Report.h"

#include "platform/Files.h"
#include "platform/PrintHandOver.h"
#include "platform/ReportPainter.h"
#include "platform/ReportTemplate.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <algorithm>
#include <array>
#include <optional>

namespace platform {
namespace {

// How the windows' range style and format calls look on paper. Both mark cells of
// a printed table row, so both draw cell lines; a style is given to the number
// columns and aligns them right, a format keeps the alignment (it may span the
// number columns too). 0 = alignment kept.
struct RangeLook {
    ReportRangeCall::Kind kind;
    int alignment;
};

constexpr std::array<RangeLook, 2> rangeLooks{{
    {ReportRangeCall::Style, Qt::AlignRight | Qt::AlignVCenter},
    {ReportRangeCall::Format, 0},
}};

PrintSink& printSink() {
    static PrintSink sink;
    return sink;
}

QString& lastPrintPath() {
    static QString path;
    return path;
}

std::size_t index(int fromOne) {
    return static_cast<std::size_t>(fromOne - 1);
}

// The rows of a merge after rows [first, first + count) were inserted.
void moveMergeForInsert(ReportRange& merge, int first, int count) {
    // For a merge over rows 3 to 4, two rows inserted at 3 move it to 5 to 6, one row inserted at
    // 4 stretches it to 3 to 5, and an insert at 5 leaves it alone.
    if (merge.row >= first)
        merge.row += count;
    else if (merge.row + merge.rows - 1 >= first)
        merge.rows += count;
}

// The rows of a merge after rows [first, first + count) were deleted; false when
// nothing of it is left.
bool moveMergeForDelete(ReportRange& merge, int first, int count) {
    // Deleted rows above the merge move it up, those inside shorten it. For a merge over rows 3 to
    // 6 and three rows deleted from 2, one lies above and two inside, so it ends up on rows 2 to
    // 3.
    const int last = first + count - 1;
    const int top = merge.row;
    const int bottom = merge.row + merge.rows - 1;
    const int removedAbove = std::clamp(std::min(last, top - 1) - first + 1, 0, count);
    const int removedInside = std::max(0, std::min(last, bottom) - std::max(first, top) + 1);
    merge.row = top - removedAbove;
    merge.rows -= removedInside;
    // A merge shrunk to a single cell is dropped as well, since it no longer joins anything.
    return merge.rows > 0 && (merge.rows > 1 || merge.columns > 1);
}

QPageLayout pageLayoutOf(const ReportLayout& layout) {
    // ExactMatch keeps the template's own measurements instead of snapping to a similar standard
    // size. The orientation stays Portrait because width and height are already given as the page
    // lies.
    const QPageSize size(QSizeF(layout.pageWidth, layout.pageHeight), QPageSize::Millimeter,
                         QString(), QPageSize::ExactMatch);
    return QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

QString jobTitle(const PrintDataSource& source) {
    return source.printTitle().isEmpty() ? source.cellText(1, 1) : source.printTitle();
}

// Printer resolution, as the printers of an office print.
constexpr int pdfDotsPerInch = 1200;

// A file in <run dir>/打印/ named by the time of printing, not taken yet.
QString newPrintFilePath() {
    const QString folder = QDir(getRunDirectory()).filePath(QStringLiteral("打印"));
    if (!createDirectory(folder, true))
        return {};
    const QString stem =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    QString path = QDir(folder).filePath(stem + QStringLiteral(".pdf"));
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = QDir(folder).filePath(QStringLiteral("%1-%2.pdf").arg(stem).arg(n));
    return path;
}

} // namespace

bool PrintDataSource::loadReportTemplate(const QString& path) {
    // The old layout goes first, so a failed load leaves an empty, unloaded source with the reason
    // in lastError. The title is not touched.
    layout_ = {};
    rangeCalls_.clear();
    loaded_ = false;
    QFile file(localPath(path));
    if (!file.exists()) {
        error_ = QStringLiteral("template file not found: %1").arg(file.fileName());
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        error_ = QStringLiteral("template file cannot be read: %1").arg(file.errorString());
        return false;
    }
    std::optional<ReportLayout> layout = parseReportTemplate(file.readAll(), &error_);
    if (!layout)
        return false;
    layout_ = std::move(*layout);
    error_.clear();
    loaded_ = true;
    return true;
}

void PrintDataSource::loadLayout(ReportLayout layout) {
    layout_ = std::move(layout);
    rangeCalls_.clear();
    error_.clear();
    loaded_ = true;
}

QString PrintDataSource::lastError() const {
    return error_;
}

bool PrintDataSource::isLoaded() const {
    return loaded_;
}

// The range checks use rowHeights and columnWidths, so layout_.cells must have one row per height
// and one cell per width. Inserting and deleting rows therefore change cells and heights together.
int PrintDataSource::rowCount() const {
    return static_cast<int>(layout_.rowHeights.size());
}

int PrintDataSource::columnCount() const {
    return static_cast<int>(layout_.columnWidths.size());
}

void PrintDataSource::printSourceSetCell(int row, int column, const QString& text) {
    if (row < 1 || row > rowCount() || column < 1 || column > columnCount())
        return;
    layout_.cells[index(row)][index(column)].text = text;
}

QString PrintDataSource::cellText(int row, int column) const {
    if (row < 1 || row > rowCount() || column < 1 || column > columnCount())
        return {};
    return layout_.cells[index(row)][index(column)].text;
}

void PrintDataSource::printSourceInsertRow(int row, int count) {
    // Position rowCount() + 1 appends: with 5 rows, an insert at 6 takes row 5 as its pattern.
    if (!loaded_ || row < 1 || row > rowCount() + 1 || count < 1)
        return;
    // The new rows look like the row they push down, so a template's data row
    // serves as the pattern of every row inserted above it.
    const std::size_t pattern = index(std::min(row, rowCount()));
    std::vector<ReportCell> newRow = layout_.cells[pattern];
    for (ReportCell& cell : newRow)
        cell.text.clear();
    const double height = layout_.rowHeights[pattern];
    const auto at = static_cast<std::ptrdiff_t>(row - 1);
    layout_.cells.insert(layout_.cells.begin() + at, static_cast<std::size_t>(count), newRow);
    layout_.rowHeights.insert(layout_.rowHeights.begin() + at, static_cast<std::size_t>(count),
                              height);
    // Only merges need moving. Alignment and borders travel inside the cells, and the recorded
    // range calls keep the coordinates they were made with.
    for (ReportRange& merge : layout_.merges)
        moveMergeForInsert(merge, row, count);
}

void PrintDataSource::printSourceDeleteRow(int row, int count) {
    if (row < 1 || row > rowCount() || count < 1)
        return;
    count = std::min(count, rowCount() - row + 1);
    const auto first = static_cast<std::ptrdiff_t>(row - 1);
    layout_.cells.erase(layout_.cells.begin() + first, layout_.cells.begin() + first + count);
    layout_.rowHeights.erase(layout_.rowHeights.begin() + first,
                             layout_.rowHeights.begin() + first + count);
    std::erase_if(layout_.merges,
                  [&](ReportRange& merge) { return !moveMergeForDelete(merge, row, count); });
}

void PrintDataSource::printSourceStyleRange(int row, int column, int rows, int columns, int style) {
    const ReportRangeCall call{ReportRangeCall::Style, {row, column, rows, columns}, style};
    rangeCalls_.push_back(call);
    applyRangeLook(call);
}

void PrintDataSource::printSourceFormatRange(int row, int column, int rows, int columns,
                                             int format) {
    const ReportRangeCall call{ReportRangeCall::Format, {row, column, rows, columns}, format};
    rangeCalls_.push_back(call);
    applyRangeLook(call);
}

void PrintDataSource::applyRangeLook(const ReportRangeCall& call) {
    // The look depends on the kind of call alone, not on its style or format number. A new kind
    // needs an entry in rangeLooks, because the result is used directly.
    const auto look = std::find_if(rangeLooks.begin(), rangeLooks.end(),
                                   [&](const RangeLook& entry) { return entry.kind == call.kind; });
    const ReportRange& range = call.range;
    const int lastRow = std::min(range.row + range.rows - 1, rowCount());
    const int lastColumn = std::min(range.column + range.columns - 1, columnCount());
    for (int row = std::max(range.row, 1); row <= lastRow; ++row)
        for (int column = std::max(range.column, 1); column <= lastColumn; ++column) {
            ReportCellStyle& style = layout_.cells[index(row)][index(column)].style;
            if (look->alignment != 0)
                style.alignment = look->alignment;
            style.borders = ReportCellStyle::All;
        }
}

void PrintDataSource::setPrintTitle(const QString& title) {
    title_ = title;
}

QString PrintDataSource::printTitle() const {
    return title_;
}

bool printReport(const PrintDataSource& source) {
    lastPrintPath().clear();
    // The sink comes before the loaded check, so it receives unloaded sources too, and
    // lastPrintFile stays empty.
    if (printSink()) {
        printSink()(source);
        return true;
    }
    if (!source.isLoaded())
        return false;
    const QString path = newPrintFilePath();
    if (path.isEmpty() || !renderReportToPdf(source, path))
        return false;
    lastPrintPath() = path;
    const ReportLayout& layout = source.layout();
    // From here the result is true whatever becomes of the print job; it says only that the PDF
    // was written and handed over.
    handOverToPrinter({path, jobTitle(source), QSizeF(layout.pageWidth, layout.pageHeight)});
    return true;
}

QString lastPrintFile() {
    return lastPrintPath();
}

bool renderReportToPdf(const PrintDataSource& source, const QString& path) {
    if (!source.isLoaded())
        return false;
    // Made owner-only before anything is written into it. The PDF writer asks no
    // print system anything, so a print server that does not answer cannot hold
    // up the drawing.
    QFile file(path);
    // The permissions passed to open apply only to a newly created file; setPermissions covers one
    // that already existed.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate,
                   QFile::ReadOwner | QFile::WriteOwner) ||
        !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner))
        return false;
    bool drawn = false;
    {
        // The inner block ends the writer's life while the file is still open. Page layout and
        // resolution are set before drawing starts, so they hold from the first page.
        QPdfWriter writer(&file);
        writer.setResolution(pdfDotsPerInch);
        writer.setTitle(jobTitle(source));
        writer.setPageLayout(pageLayoutOf(source.layout()));
        drawn = drawReport(source.layout(), writer);
    }
    file.close();
    // close() flushes what is still buffered, so the error is read after it; a full disk may show
    // only then.
    return drawn && file.error() == QFileDevice::NoError && QFileInfo(path).size() > 0;
}

// Returns the previous sink, so a caller can put it back later. Installing an empty one restores
// real printing.
PrintSink installPrintSink(PrintSink sink) {
    std::swap(printSink(), sink);
    return sink;
}

} // namespace platform
