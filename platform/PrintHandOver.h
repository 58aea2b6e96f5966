#pragma once
// Handing a printout to the system's default printer without waiting on it. Every
// print is first kept as a PDF in <run dir>/打印/; that file is then handed to the
// printer through the installed hand-over, whose outcome comes back later through
// the event loop, so a printer that does not answer never holds up the window. A
// printer that refuses the job, or has not taken it in time, is reported in a box
// naming the kept file; without a default printer the file alone is the print.

#include <QSizeF>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>

class QObject;

namespace platform {

// A printout kept as a PDF, to be printed on paper of its page size.
struct PrintJob {
    QString file;    // absolute path of the PDF
    QString title;   // the job's name in the printer's queue
    QSizeF pageSize; // millimetres
};

enum class HandOverOutcome {
    accepted,  // the printer's queue took the job
    refused,   // the printer or its queue did not take it
    noPrinter, // the system names no default printer
};

class PrintHandOver {
public:
    using Done = std::function<void(HandOverOutcome)>;
    virtual ~PrintHandOver() = default;
    // Starts handing the job to the default printer and returns at once. done runs
    // later from this thread's event loop, at most once, and never once the
    // returned handle is gone: destroying the handle abandons the hand-over and
    // ends whatever it runs.
    virtual std::unique_ptr<QObject> start(const PrintJob& job, Done done) = 0;
};

// The first words of the box shown when a printer did not take a printout; the
// path of the kept file follows them.
inline const QString printNotTakenText = QStringLiteral("打印机未接收打印任务，单据已保存为文件：");

// Installs the hand-over every print uses (the CUPS lp command, see
// LpPrintHandOver.h, unless another is installed); returns the one before.
std::unique_ptr<PrintHandOver> installPrintHandOver(std::unique_ptr<PrintHandOver> handOver);

// How long a printer has to take a job before the print is reported as not taken.
std::chrono::milliseconds printHandOverTimeout();
void setPrintHandOverTimeout(std::chrono::milliseconds timeout);

// Hands the kept printout to the printer and returns at once; a refusal, or no
// acceptance within the timeout (the hand-over is then ended), shows the box
// printNotTakenText + the file's path (flags 48, caption "打印"). Without an
// application object there is no event loop to wait on, and the file alone is
// the print.
void handOverToPrinter(const PrintJob& job);

// Hand-overs started and not finished, timed out or abandoned yet.
int pendingPrintHandOvers();
// Ends every pending hand-over without a word (the program is ending); the files
// stay. Runs by itself with the exit routines and when the application quits.
void abandonPrintHandOvers();

} // namespace platform
