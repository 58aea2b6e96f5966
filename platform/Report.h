#pragma once
// Report templates (*.grd, our JSON format) and printing. A template is loaded into a
// PrintDataSource, its cells are set by (row, column) from 1, and printReport draws
// it into a PDF in <run dir>/打印/ named by date and time, the office's copy of what
// was printed, and hands that file to the default printer (PrintHandOver.h).

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace platform {

// The font of printouts the program lays out itself (the templates name theirs):
// every glyph maps back to its one character, so text copied or searched in a PDF
// is the text printed.
inline const QString printFontFamily = QStringLiteral("WenQuanYi Micro Hei");

// Look of one cell: font size in points (0 = the template's), alignment (Qt flags),
// word wrap and border lines.
struct ReportCellStyle {
    enum Border : unsigned { Left = 1, Top = 2, Right = 4, Bottom = 8, All = 15 };
    double fontSize = 0;
    bool bold = false;
    int alignment = 0; // Qt::Alignment; 0 = left and vertically centred
    bool wrap = false;
    unsigned borders = 0;
};

struct ReportCell {
    QString text;
    ReportCellStyle style;
};

// A range of cells, row and column from 1.
struct ReportRange {
    int row = 1;
    int column = 1;
    int rows = 1;
    int columns = 1;
    bool contains(int r, int c) const {
        return r >= row && r < row + rows && c >= column && c < column + columns;
    }
};

// Everything a template holds: page in mm, default font, column widths and row
// heights in mm, the cells (fixed texts and looks) and the merged ranges.
struct ReportLayout {
    double pageWidth = 210;
    double pageHeight = 297;
    double marginLeft = 0;
    double marginTop = 0;
    double marginRight = 0;
    double marginBottom = 0;
    QString fontFamily;
    double fontSize = 9;
    std::vector<double> columnWidths;
    std::vector<double> rowHeights;
    std::vector<std::vector<ReportCell>> cells; // [row - 1][column - 1]
    std::vector<ReportRange> merges;
};

// A range style or format call as the window made it, kept for inspection.
struct ReportRangeCall {
    enum Kind { Style, Format };
    Kind kind = Style;
    ReportRange range;
    int value = 0;
};

class PrintDataSource {
public:
    // Loads the template; false for a missing or malformed file (lastError() says
    // why), and the source is then empty.
    bool loadReportTemplate(const QString& path);
    // Takes a layout the program drew up itself (a grid print) in place of a template.
    void loadLayout(ReportLayout layout);
    QString lastError() const;
    bool isLoaded() const;
    int rowCount() const;
    int columnCount() const;
    // Out of range is ignored.
    void printSourceSetCell(int row, int column, const QString& text);
    QString cellText(int row, int column) const; // empty out of range
    // Inserts empty rows before row (rowCount() + 1 appends); they take the heights
    // and looks of the row they push down (of the last row when appending). Cells,
    // merges and borders below move down; out of range is ignored.
    void printSourceInsertRow(int row, int count = 1);
    // Deletes rows; merges lose the deleted rows. Out of range is ignored, a count
    // past the last row is cut to it.
    void printSourceDeleteRow(int row, int count = 1);
    // Range style (borders/fonts) and number format over a range, with the arguments
    // the windows give: (row, column, rows, columns, value). Both draw the range as
    // table cells with lines; a style also aligns it right (numbers), a format keeps
    // the alignment. Whatever the value; the parts of a range outside the source are
    // ignored.
    void printSourceStyleRange(int row, int column, int rows, int columns, int style);
    void printSourceFormatRange(int row, int column, int rows, int columns, int format);
    void setPrintTitle(const QString& title);
    QString printTitle() const;
    // The template data as loaded and changed since (empty when not loaded).
    const ReportLayout& layout() const { return layout_; }
    // Every range style and format call since the last load, in order.
    const std::vector<ReportRangeCall>& rangeCalls() const { return rangeCalls_; }

private:
    void applyRangeLook(const ReportRangeCall& call);

    ReportLayout layout_;
    std::vector<ReportRangeCall> rangeCalls_;
    QString error_;
    QString title_;
    bool loaded_ = false;
};

// Prints the source: writes its PDF, then hands the file to the default printer
// without waiting on it. True when the PDF was written (or the source handed to the
// installed sink); false for a source without a loaded template, which has nothing
// to draw, or a PDF that could not be written.
// The path of the written PDF is given by lastPrintFile().
bool printReport(const PrintDataSource& source);
QString lastPrintFile(); // empty unless the last printReport wrote a PDF
// Draws the source into a PDF file. True on success.
bool renderReportToPdf(const PrintDataSource& source, const QString& path);
// Test hook: when installed, printReport hands the source to it instead of printing.
// Returns the sink installed before; an empty sink uninstalls.
using PrintSink = std::function<void(const PrintDataSource&)>;
PrintSink installPrintSink(PrintSink sink);

} // namespace platform
