#pragma once
// Report templates (*.grd, our JSON format) and printing. A template is loaded into a
// PrintDataSource, its cells are set by (row, column) from 1, and printReport draws
// it: on the default printer at once, or, on a machine without one, into a PDF in
// <run dir>/打印/ named by date and time.

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace platform {

class PrintDataSource {
public:
    // Loads the template; false for a missing or malformed file (lastError() says
    // why), and the source is then empty.
    bool loadReportTemplate(const QString& path);
    QString lastError() const;
    bool isLoaded() const;
    int rowCount() const;
    int columnCount() const;
    // Out of range is ignored.
    void printSourceSetCell(int row, int column, const QString& text);
    QString cellText(int row, int column) const; // empty out of range
    void printSourceInsertRow(int row, int count = 1);
    void printSourceDeleteRow(int row, int count = 1);
    // Range style (borders/fonts) and number format over a range, with the arguments
    // the windows give: (row, column, rows, columns, value).
    void printSourceStyleRange(int row, int column, int rows, int columns, int style);
    void printSourceFormatRange(int row, int column, int rows, int columns, int format);
    void setPrintTitle(const QString& title);
    QString printTitle() const;
    // ... template data (private)
};

// Prints the source; true when it was sent to the printer or written as PDF.
// The path of a written PDF is given by lastPrintFile().
bool printReport(const PrintDataSource& source);
QString lastPrintFile();
// Draws the source into a PDF file. True on success.
bool renderReportToPdf(const PrintDataSource& source, const QString& path);
// Test hook: when installed, printReport hands the source to it instead of printing.
using PrintSink = std::function<void(const PrintDataSource&)>;
PrintSink installPrintSink(PrintSink sink);

} // namespace platform
