// Handing printouts to the printer: every print is kept as an owner-only PDF in
// 打印/ first, the window never waits on the printer, and a printer that refuses
// the job or does not answer in time is reported with the kept file's name. The lp
// hand-over runs stand-in lpstat and lp scripts, never the machine's print system.

#include "platform/PrintHandOver.h"

#include "RunDirectoryFixture.h"
#include "fixture/PrintHandOverFakes.h"
#include "platform/Dialogs.h"
#include "platform/LpPrintHandOver.h"
#include "platform/Report.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <gtest/gtest.h>
#include <optional>

namespace platform_tests {
namespace {

using namespace std::chrono_literals;
using testing_support::FakePrintHandOver;
using testing_support::ScopedFakePrinter;
using Printer = FakePrintHandOver::Printer;

constexpr auto ownerReadWrite =
    std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;

// A slip-sized report with one filled cell.
platform::PrintDataSource smallSlip() {
    platform::ReportLayout layout;
    layout.pageWidth = 210;
    layout.pageHeight = 99;
    layout.fontFamily = platform::printFontFamily;
    layout.columnWidths = {100};
    layout.rowHeights = {10};
    layout.cells = {{platform::ReportCell{QStringLiteral("鑫达鞋业"), {}}}};
    platform::PrintDataSource source;
    source.loadLayout(layout);
    source.setPrintTitle(QStringLiteral("鑫达鞋业销货单"));
    return source;
}

class PrintHandOverTest : public RunDirectoryTest {
protected:
    QString printFolder() const { return inRun(QStringLiteral("打印")); }
    QStringList boxTexts() { return dialogs_->texts(); }

    platform::ScopedScriptedDialogs dialogs_;
};

TEST_F(PrintHandOverTest, EveryPrintIsKeptAndOnlyAPrinterThatDoesNotTakeItIsReported) {
    struct Case {
        const char* name;
        Printer printer;
        bool reported;
    };
    const std::vector<Case> cases{
        {"no default printer", Printer::none, false},
        {"a printer that takes the job", Printer::taking, false},
        {"a printer that refuses the job", Printer::refusing, true},
        {"a printer that never answers", Printer::hanging, true},
    };
    const auto timeout = 1500ms;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        dialogs_->boxes.clear();
        const ScopedFakePrinter printer(test.printer, timeout);
        QElapsedTimer clock;
        clock.start();
        ASSERT_TRUE(platform::printReport(smallSlip()));
        EXPECT_LT(clock.elapsed(), timeout.count()); // the window did not wait
        const QString file = platform::lastPrintFile();
        EXPECT_TRUE(boxTexts().isEmpty()); // nothing is said before the printer answers

        ASSERT_TRUE(testing_support::waitForPrintHandOvers());
        EXPECT_EQ(QFileInfo(file).absolutePath(), printFolder());
        EXPECT_GT(QFileInfo(file).size(), 0);
        EXPECT_EQ(modeOf(file), ownerReadWrite);
        ASSERT_EQ(printer.record().jobs.size(), 1U);
        const platform::PrintJob& job = printer.record().jobs.front();
        EXPECT_EQ(job.file, file);
        EXPECT_EQ(job.title, QStringLiteral("鑫达鞋业销货单"));
        EXPECT_EQ(job.pageSize, QSizeF(210, 99));
        EXPECT_EQ(printer.record().hangingNotEnded, 0); // a hand-over out of time is ended
        if (test.reported) {
            EXPECT_EQ(boxTexts(), QStringList{platform::printNotTakenText + file});
            EXPECT_EQ(dialogs_->boxes.front().flags, platform::boxWarning);
            EXPECT_EQ(dialogs_->boxes.front().caption, QStringLiteral("打印"));
        } else {
            EXPECT_TRUE(boxTexts().isEmpty());
        }
    }
    EXPECT_EQ(QDir(printFolder()).entryList(QDir::Files).size(), int(cases.size()));
}

TEST_F(PrintHandOverTest, AProgramThatEndsEndsItsPendingHandOversWithoutAWord) {
    const ScopedFakePrinter printer(Printer::hanging, 60s);
    ASSERT_TRUE(platform::printReport(smallSlip()));
    ASSERT_TRUE(platform::printReport(smallSlip()));
    EXPECT_EQ(platform::pendingPrintHandOvers(), 2);
    EXPECT_EQ(printer.record().hangingNotEnded, 2);

    platform::abandonPrintHandOvers(); // as when the application is about to quit

    EXPECT_EQ(platform::pendingPrintHandOvers(), 0);
    EXPECT_EQ(printer.record().hangingNotEnded, 0);
    EXPECT_TRUE(boxTexts().isEmpty());
    EXPECT_EQ(QDir(printFolder()).entryList(QDir::Files).size(), 2);
}

// lpstat and lp stand-ins: shell scripts in a temporary folder that answer as a
// print system would and note what they were given.
class LpPrintHandOverTest : public PrintHandOverTest {
protected:
    void SetUp() override {
        PrintHandOverTest::SetUp();
        ASSERT_TRUE(scripts_.isValid());
        script("lpstat-default", "echo 'system default destination: 办公室'");
        script("lpstat-none", "echo 'no system default destination'");
        script("lp-taking", "printf '%s\\n' \"$@\" > \"$(dirname \"$0\")/lp-arguments\"\n"
                            "echo 'request id is 办公室-7 (1 file(s))'");
        script("lp-refusing",
               "echo 'lp: Destination \"办公室\" is not accepting jobs.' >&2\nexit 1");
        script("lp-hanging", "echo $$ > \"$(dirname \"$0\")/lp-pid\"\nexec sleep 60");
    }

    QString scriptPath(const char* name) const {
        return scripts_.filePath(QString::fromUtf8(name));
    }
    void script(const char* name, const char* body) {
        const QString path = scriptPath(name);
        putFile(path, QByteArray("#!/bin/sh\n") + body + "\n");
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QStringList lpArguments() const {
        return QString::fromUtf8(fileContent(scriptPath("lp-arguments")))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // Runs the hand-over on the job until it reports, at most for the limit.
    static std::optional<platform::HandOverOutcome>
    handOver(platform::PrintHandOver& handOver, const platform::PrintJob& job,
             std::chrono::milliseconds limit = 10s) {
        std::optional<platform::HandOverOutcome> outcome;
        const std::unique_ptr<QObject> handle =
            handOver.start(job, [&](platform::HandOverOutcome result) { outcome = result; });
        QElapsedTimer clock;
        clock.start();
        while (!outcome && clock.elapsed() < limit.count())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return outcome;
    }

    platform::PrintJob job(const QString& fileName = QStringLiteral("20250307-154500-123.pdf"),
                           QSizeF pageSize = QSizeF(210, 99)) const {
        return {scripts_.filePath(fileName), QStringLiteral("鑫达鞋业销货单"), pageSize};
    }

    QTemporaryDir scripts_;
};

TEST_F(LpPrintHandOverTest, TheDefaultPrinterTakesRefusesOrIsMissing) {
    struct Case {
        const char* name;
        QString lpstat;
        const char* lp;
        platform::HandOverOutcome outcome;
        bool jobNoted; // lp noted the job it took
    };
    const std::vector<Case> cases{
        {"taken", scriptPath("lpstat-default"), "lp-taking", platform::HandOverOutcome::accepted,
         true},
        {"refused", scriptPath("lpstat-default"), "lp-refusing", platform::HandOverOutcome::refused,
         false},
        {"no default printer", scriptPath("lpstat-none"), "lp-taking",
         platform::HandOverOutcome::noPrinter, false},
        {"no print system", scriptPath("no-lpstat"), "lp-taking",
         platform::HandOverOutcome::noPrinter, false},
        {"no lp command", scriptPath("lpstat-default"), "no-lp", platform::HandOverOutcome::refused,
         false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        QFile::remove(scriptPath("lp-arguments"));
        platform::LpPrintHandOver lp(test.lpstat, scriptPath(test.lp));
        EXPECT_EQ(handOver(lp, job()), test.outcome);
        EXPECT_EQ(!lpArguments().isEmpty(), test.jobNoted);
    }
}

// The file name and the title reach lp as single arguments, whatever they hold,
// and the paper of each printout is named for the printer.
TEST_F(LpPrintHandOverTest, LpGetsThePrinterTitlePaperAndFileAsSeparateArguments) {
    struct Case {
        QSizeF pageSize;
        const char* media;
    };
    const std::vector<Case> cases{
        {QSizeF(210, 99), "media=Custom.210x99mm"},
        {QSizeF(210, 148.5), "media=Custom.210x148.5mm"},
        {QSizeF(210, 297), "media=A4"},
    };
    const QString oddName = QStringLiteral("-o media=Letter; rm -rf ~ $(id) `id`.pdf");
    platform::LpPrintHandOver lp(scriptPath("lpstat-default"), scriptPath("lp-taking"));
    for (const Case& test : cases) {
        SCOPED_TRACE(test.media);
        ASSERT_EQ(handOver(lp, job(oddName, test.pageSize)), platform::HandOverOutcome::accepted);
        EXPECT_EQ(lpArguments(),
                  (QStringList{"-d", "办公室", "-t", "鑫达鞋业销货单", "-o",
                               QString::fromUtf8(test.media), scripts_.filePath(oddName)}));
    }
    EXPECT_TRUE(platform::LpPrintHandOver::lpArguments(job(), QStringLiteral("p"))
                    .last()
                    .startsWith(QLatin1Char('/')));
}

TEST_F(LpPrintHandOverTest, TheDefaultPrinterIsReadFromLpstat) {
    EXPECT_EQ(platform::LpPrintHandOver::defaultPrinterOf(
                  QStringLiteral("system default destination: HP_LaserJet\n")),
              QStringLiteral("HP_LaserJet"));
    EXPECT_EQ(platform::LpPrintHandOver::defaultPrinterOf(
                  QStringLiteral("no system default destination\n")),
              QString());
    EXPECT_EQ(platform::LpPrintHandOver::defaultPrinterOf(QString()), QString());
}

// A print server that does not answer: the window goes on at once, the box names
// the kept file when the time is up, and the lp process is ended, not left behind.
TEST_F(LpPrintHandOverTest, AnLpThatHangsIsEndedAndReportedInTime) {
    const auto timeout = 1500ms;
    const auto previousTimeout = platform::printHandOverTimeout();
    platform::setPrintHandOverTimeout(timeout);
    auto previous = platform::installPrintHandOver(std::make_unique<platform::LpPrintHandOver>(
        scriptPath("lpstat-default"), scriptPath("lp-hanging")));

    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(platform::printReport(smallSlip()));
    EXPECT_LT(clock.elapsed(), timeout.count());
    const QString file = platform::lastPrintFile();
    EXPECT_TRUE(testing_support::waitForPrintHandOvers());
    EXPECT_LT(clock.elapsed(), 10000); // not the minute lp would have hung

    platform::installPrintHandOver(std::move(previous));
    platform::setPrintHandOverTimeout(previousTimeout);
    EXPECT_EQ(boxTexts(), QStringList{platform::printNotTakenText + file});
    const pid_t lpPid = fileContent(scriptPath("lp-pid")).trimmed().toInt();
    ASSERT_GT(lpPid, 0);
    EXPECT_EQ(::kill(lpPid, 0), -1); // gone, and reaped
    EXPECT_EQ(errno, ESRCH);
}

} // namespace
} // namespace platform_tests
