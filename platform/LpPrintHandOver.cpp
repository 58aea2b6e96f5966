/*
 * Prints a file by running two child processes in turn and reporting one outcome. LpRun starts
 * lpstat, reads the default printer from its output, and starts lp only when a name was found; the
 * end of either process, or its failure to start, leads to report. The run lives as long as the
 * object returned by start, and its destructor stops whatever still runs. Results come through
 * process signals, so the owner must keep that object until the outcome arrives.
 */
#include "platform/LpPrintHandOver.h"

#include <QFileInfo>
#include <QObject>
#include <QPageSize>
#include <QProcess>
#include <QRegularExpression>
#include <QtDebug>
#include <utility>

namespace platform {

namespace {

// English messages, and every text passed on as the UTF-8 it is.
QProcessEnvironment commandEnvironment() {
    // defaultPrinterOf matches an English phrase, so a translated lpstat answer would look like no
    // printer. LC_ALL overrides the other locale variables.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    return environment;
}

// The CUPS name of the paper: a standard size by its name, any other as custom.
QString mediaOf(const QSizeF& pageSize) {
    // ExactMatch keeps a nearly standard size from being rounded to a named one: 100 by 150.5 mm
    // becomes "Custom.100x150.5mm".
    const QPageSize::PageSizeId id =
        QPageSize::id(pageSize, QPageSize::Millimeter, QPageSize::ExactMatch);
    if (id != QPageSize::Custom)
        return QPageSize::key(id);
    return QStringLiteral("Custom.%1x%2mm")
        .arg(QString::number(pageSize.width()), QString::number(pageSize.height()));
}

// One hand-over: lpstat, then lp when lpstat named a printer. Destroying it ends
// a process still running and reports nothing.
class LpRun : public QObject {
public:
    LpRun(PrintJob job, QString lpProgram, PrintHandOver::Done done)
        : job_(std::move(job)), lpProgram_(std::move(lpProgram)), done_(std::move(done)) {
        for (QProcess* process : {&lpstat_, &lp_}) {
            process->setProcessEnvironment(commandEnvironment());
            process->setStandardInputFile(QProcess::nullDevice());
        }
        // The exit code is not looked at: only a printer name in the output counts. A failed start
        // never emits finished, so errorOccurred covers that case alone; a crash emits both and is
        // left to finished.
        connect(&lpstat_, &QProcess::finished, this, [this] { onDefaultPrinterNamed(); });
        connect(&lpstat_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                report(HandOverOutcome::noPrinter);
        });
        connect(&lp_, &QProcess::finished, this,
                [this](int code, QProcess::ExitStatus status) { onJobHandedOver(code, status); });
        connect(&lp_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                onJobHandedOver(-1, QProcess::CrashExit);
        });
    }
    ~LpRun() override {
        for (QProcess* process : {&lpstat_, &lp_}) {
            // Disconnecting comes before the kill, since waitForFinished can emit finished and
            // would call back into an object being destroyed.
            process->disconnect(this);
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished();
            }
        }
    }
    LpRun(const LpRun&) = delete;
    LpRun& operator=(const LpRun&) = delete;

    void start(const QString& lpstatProgram) {
        lpstat_.start(lpstatProgram, {QStringLiteral("-d")});
    }

private:
    void onDefaultPrinterNamed() {
        const QString printer =
            LpPrintHandOver::defaultPrinterOf(QString::fromUtf8(lpstat_.readAllStandardOutput()));
        if (printer.isEmpty()) {
            report(HandOverOutcome::noPrinter);
            return;
        }
        lp_.start(lpProgram_, LpPrintHandOver::lpArguments(job_, printer));
    }

    // A failed start arrives here as -1 with CrashExit, so it is logged and refused just like an
    // lp that exits with 1.
    void onJobHandedOver(int code, QProcess::ExitStatus status) {
        const bool taken = status == QProcess::NormalExit && code == 0;
        if (!taken)
            qWarning().noquote() << "lp did not take" << job_.file << ":" << lp_.errorString()
                                 << QString::fromUtf8(lp_.readAllStandardError()).trimmed();
        report(taken ? HandOverOutcome::accepted : HandOverOutcome::refused);
    }

    void report(HandOverOutcome outcome) {
        // The callback is moved out before it is called, so a second report, even one made from
        // within it, finds done_ empty and does nothing.
        if (PrintHandOver::Done done = std::exchange(done_, nullptr))
            done(outcome);
    }

    PrintJob job_;
    QString lpProgram_;
    PrintHandOver::Done done_;
    QProcess lpstat_;
    QProcess lp_;
};

} // namespace

LpPrintHandOver::LpPrintHandOver(QString lpstatProgram, QString lpProgram)
    : lpstatProgram_(std::move(lpstatProgram)), lpProgram_(std::move(lpProgram)) {}

// The run takes copies of the job and the lp program name, so it depends on neither the caller's
// job nor this object afterwards.
std::unique_ptr<QObject> LpPrintHandOver::start(const PrintJob& job, Done done) {
    auto run = std::make_unique<LpRun>(job, lpProgram_, std::move(done));
    run->start(lpstatProgram_);
    return run;
}

QStringList LpPrintHandOver::lpArguments(const PrintJob& job, const QString& printer) {
    // For printer "P", title "Bill" and an A4 page the list is -d P -t Bill -o media=A4, then the
    // path.
    QStringList arguments{QStringLiteral("-d"), printer};
    if (!job.title.isEmpty())
        arguments << QStringLiteral("-t") << job.title;
    arguments << QStringLiteral("-o") << QStringLiteral("media=") + mediaOf(job.pageSize);
    arguments << QFileInfo(job.file).absoluteFilePath();
    return arguments;
}

QString LpPrintHandOver::defaultPrinterOf(const QString& lpstatOutput) {
    // Multiline mode lets the phrase stand on any line of the output. "system default destination:
    // Office" gives "Office"; without a match captured(1) is empty, which the run takes as no
    // printer.
    static const QRegularExpression named(
        QStringLiteral("^system default destination: (\\S+)\\s*$"),
        QRegularExpression::MultilineOption);
    return named.match(lpstatOutput).captured(1);
}

} // namespace platform
