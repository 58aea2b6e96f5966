#pragma once
// The print hand-over of the CUPS command-line client: `lpstat -d` names the
// system's default printer, `lp` hands it the kept PDF with the paper size of the
// printout. Both run as child processes with their arguments as a list (no shell
// reads them), so no file name or title can change what the commands do; a
// process that does not answer is ended when its hand-over is abandoned.

#include "platform/PrintHandOver.h"

#include <QStringList>

namespace platform {

class LpPrintHandOver : public PrintHandOver {
public:
    // The two programs, found on PATH unless given with a path.
    explicit LpPrintHandOver(QString lpstatProgram = QStringLiteral("lpstat"),
                             QString lpProgram = QStringLiteral("lp"));
    // No default printer when lpstat cannot run or names none; refused when lp
    // cannot run or ends with an error; accepted when lp took the job.
    std::unique_ptr<QObject> start(const PrintJob& job, Done done) override;

    // The arguments of lp for the job on the printer: the printer, the job's title
    // (when it has one), the paper as a CUPS media name ("A4", or
    // "Custom.210x99mm") and the file's absolute path, which cannot be read as an
    // option.
    static QStringList lpArguments(const PrintJob& job, const QString& printer);
    // The default printer that lpstat -d names in its output; empty for none.
    static QString defaultPrinterOf(const QString& lpstatOutput);

private:
    QString lpstatProgram_;
    QString lpProgram_;
};

} // namespace platform
