// Every kind of printed document, printed from its real window with a printer that
// refuses the job and with one that never answers: the window goes on at once, the
// posting before the print is stored, the PDF is kept owner-only in 打印/ on the
// document's paper, and a box names it.

#include "accounts/LedgerQueryWindow.h"
#include "fixture/Fixture.h"
#include "fixture/PrintHandOverFakes.h"
#include "fixture/RecordBuilders.h"
#include "fixture/ReturnBuilders.h"
#include "platform/ItemGridControl.h"
#include "platform/Report.h"
#include "platform/WindowSeam.h"
#include "platform/Windows.h"
#include "purchasing/PurchaseDetailWindow.h"
#include "purchasing/PurchasePosting.h"
#include "returns/ReturnDetailWindow.h"
#include "sales/OrderDetailWindow.h"
#include "sales/OrderQueryWindow.h"
#include "sales/SalesSlipWindow.h"
#include "statistics/StatisticsWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <memory>

namespace {

using namespace std::chrono_literals;
using testing_support::FakePrintHandOver;
using testing_support::ScopedFakePrinter;

// Millimetres, width before height, compared with the page size of the job the printer is given:
// 297 / 3 = 99 for a three-part form, 297 / 2 = 148.5 for a two-part one.
const QSizeF thirdOfA4(210, 99);
const QSizeF halfOfA4(210, 148.5);
const QSizeF a4(210, 297);

// Each public method prepares its own records, opens a window and prints; the test calls them
// through member pointers. They are public because a TEST_F body belongs to a derived class, which
// may not form a pointer such as &DocumentPrintHandOverTest::saveSalesSlip to a protected member.
class DocumentPrintHandOverTest : public testing_support::InstallationTest {
protected:
    // A fresh installation whose prints go the whole way: PDF, then the printer.
    void freshInstallation() {
        // One test calls this fourteen times on top of the framework's own SetUp, so the windows
        // of the round before go first.
        windows_.clear();
        InstallationTest::SetUp();
        platform::installPrintSink({});
        platform::setCurrentDateTimeForTests(QDateTime(QDate(2024, 3, 5), QTime(10, 30)));
        testing_support::givenItemGridSettings();
        data::Settings& s = data::program().currentSettings;
        // A warning box would join the boxes collected before the printer answers, and for the
        // sales slip those must be the save message alone.
        s.warnBelowCost = false;
        s.warnBelowStock = false;
        s.allowNegativeStock = true;
        data::program().companyName = QStringLiteral("鑫达鞋业");
    }
    void TearDown() override {
        // Members are destroyed only after TearDown, so without this line the windows would
        // outlive what the base class takes down.
        windows_.clear();
        platform::setCurrentDateTimeForTests(QDateTime());
        InstallationTest::TearDown();
    }

    // The fixture keeps ownership, so the window lives on after the printing method returns and
    // while the printer's answer is awaited. Growth of windows_ moves the pointers and not the
    // widgets, so the reference holds until windows_ is cleared.
    template <class Window> Window& open() {
        auto window = platform::createWindow<Window>();
        Window& shown = *window;
        windows_.push_back(std::move(window));
        return shown;
    }
    // Throws instead of returning null, so callers can use the result directly.
    template <class Control> static Control& control(QWidget& window, const char* name) {
        auto* found = window.findChild<Control*>(QString::fromUtf8(name));
        if (found == nullptr)
            throw std::runtime_error(std::string("missing control ") + name);
        return *found;
    }

public:
    // The printing action of each kind of document, from the records it needs.

    // 保存打印 of a new three-part sales slip of one row.
    void saveSalesSlip() {
        testing_support::givenProduct({"红", "皮鞋", "40", 6, 20, "100", "60"});
        auto& window = open<sales::SalesSlipWindow>();
        auto& toolbar = control<platform::EventToolbar>(window, "工具条1");
        // Button 1 starts the new slip and so comes before any entry; button 3 below saves and
        // prints what was entered.
        toolbar.clickButton(1);
        auto& grid = control<platform::ItemGridControl>(window, "订单高级表格");
        for (const auto& [column, text] :
             {std::pair{0, "红"}, {1, "皮鞋"}, {2, "40"}, {4, "2"}, {6, "100"}})
            grid.gridTypeCell(1, column, QString::fromUtf8(text));
        platform::setComboText(control<QComboBox>(window, "客户组合框"), QStringLiteral("张三"));
        control<QLineEdit>(window, "联系电话编辑框").setText(QStringLiteral("13800000001"));
        control<QLineEdit>(window, "单位名称编辑框").setText(QStringLiteral("北京鞋城"));
        control<QComboBox>(window, "结算情况组合框").setCurrentText(QStringLiteral("未结算"));
        toolbar.clickButton(3);
    }
    // The reprint of a stored two-part order.
    void reprintOrder() {
        const int recordNo = testing_support::givenOrder({.layout = QStringLiteral("二等分")});
        // The order is made current in two ways before the window opens: as the selected record of
        // the order table and through orderDetailRecordNo.
        platform::selectTable(data::alias::orders);
        platform::gotoRecord(recordNo);
        data::program().orderDetailRecordNo = recordNo;
        open<sales::OrderDetailWindow>().reprintOrder();
    }
    // The customer statement of the order query.
    void printStatement() {
        testing_support::givenOrder({});
        auto& window = open<sales::OrderQueryWindow>();
        control<QDateEdit>(window, "启日期框").setDate(QDate(2024, 1, 1));
        control<QDateEdit>(window, "止日期框").setDate(QDate(2024, 1, 31));
        control<QComboBox>(window, "客户名称组合框")
            .setEditText(testing_support::orderCustomerName);
        // click() sends the clicked signal, which setChecked() would not. The box is ticked before
        // the query runs, and the query runs before the statement is printed.
        control<QCheckBox>(window, "对账单选择框").click();
        control<QPushButton>(window, "开始查询按钮").click();
        control<QPushButton>(window, "对账单按钮").click();
    }
    // 打印退单 of a stored return.
    void reprintReturn() {
        testing_support::givenProduct({"红", "皮鞋", "40", 6, 20, "100", "60"});
        testing_support::givenCustomer(QStringLiteral("张三"), QStringLiteral("138"),
                                       QStringLiteral("地址"));
        // The row agrees with itself: 6 × 2 = 12, and 12 at 10.00 make 120.00. It is the first
        // return stored here, hence record 1 below.
        testing_support::givenReturn(QStringLiteral("202403010003"), QStringLiteral("张三"),
                                     QStringLiteral("138"), QStringLiteral("2024年3月01日"),
                                     QStringLiteral("入库"),
                                     {{"红", "皮鞋", "40", "6", "2", "12", "10.00", "120.00", ""}});
        data::program().returnDetailRecordNo = 1;
        control<platform::EventToolbar>(open<returns::ReturnDetailWindow>(), "工具条1")
            .clickButton(3);
    }
    // 保存打印 of a stored purchase in its detail window.
    void reprintPurchase() {
        purchasing::PurchaseEntry entry;
        entry.numberText = QStringLiteral("202403050001");
        entry.date = QStringLiteral("2024年3月05日");
        entry.supplier.name = QStringLiteral("鞋料厂");
        entry.goodsKind = QStringLiteral("原料");
        entry.settlement = QStringLiteral("未结算");
        entry.paperLayout = data::paperThirds;
        entry.total = 30;
        entry.itemRows.push_back({"钢丝", "1mm", "黑", "卷", "10", "3", "30", ""});
        // A three-part form has six item rows, so the filled row is followed by five of eight
        // empty cells.
        while (entry.itemRows.size() < 6)
            entry.itemRows.push_back(QStringList(8, QString()));
        // ASSERT leaves only this method and not the test that called it; the test's own check for
        // exactly one job then stops the round.
        ASSERT_EQ(purchasing::postPurchase(entry, testing_support::adminName),
                  purchasing::PurchaseFailure::none);
        data::program().purchaseDetailRecordNo = 1;
        control<platform::EventToolbar>(open<purchasing::PurchaseDetailWindow>(), "工具条1")
            .clickButton(3);
    }
    // 打印 of a statistics report.
    void printStatistics() {
        testing_support::givenProduct({"红", "皮鞋", "40", 6, 20, "100", "60"});
        auto& window = open<statistics::StatisticsWindow>();
        auto& kinds = control<QComboBox>(window, "搜索条件组合框");
        kinds.setCurrentIndex(kinds.findText(QStringLiteral("成品库存统计表")));
        // Setting the index from code does not emit activated as a user's choice does, so the
        // handler is called here, before the report is run and printed.
        window.onReportKindChosen();
        window.runStatistics();
        control<QPushButton>(window, "打印按钮").click();
    }
    // 打印欠款表 of the ledger window.
    void printDebtorList() {
        testing_support::givenCustomer(QStringLiteral("张三"), QStringLiteral("135"),
                                       QStringLiteral("城东"), -500);
        auto& window = open<accounts::LedgerQueryWindow>();
        control<QCheckBox>(window, "客户欠款选择框").click();
        control<QPushButton>(window, "打印欠款按钮").click();
    }

protected:
    static int storedCount(const QString& alias) { return testing_support::storedCount(alias); }

private:
    std::vector<std::unique_ptr<QWidget>> windows_;
};

// Runs seven documents with each of two printers. A round prints, notes the time and the boxes so
// far, and only then waits for the printer's answer, so that what the window did by itself and
// what the answer added are checked apart.
TEST_F(DocumentPrintHandOverTest, APrinterThatRefusesOrHangsIsReportedWithTheKeptFile) {
    struct Document {
        const char* name;
        void (DocumentPrintHandOverTest::*print)();
        QSizeF paper;
    };
    const std::vector<Document> documents{
        {"sales slip", &DocumentPrintHandOverTest::saveSalesSlip, thirdOfA4},
        {"order reprint", &DocumentPrintHandOverTest::reprintOrder, halfOfA4},
        {"customer statement", &DocumentPrintHandOverTest::printStatement, a4},
        {"return reprint", &DocumentPrintHandOverTest::reprintReturn, thirdOfA4},
        {"purchase reprint", &DocumentPrintHandOverTest::reprintPurchase, thirdOfA4},
        {"statistics", &DocumentPrintHandOverTest::printStatistics, a4},
        {"debtor list", &DocumentPrintHandOverTest::printDebtorList, a4},
    };
    // Serves both as the limit handed to the fake printer and as the bound on the printing call: a
    // window that waited 1500 ms for a hanging printer would fail.
    const std::chrono::milliseconds timeout = 1500ms;
    for (const auto printer :
         {FakePrintHandOver::Printer::refusing, FakePrintHandOver::Printer::hanging}) {
        for (const Document& document : documents) {
            SCOPED_TRACE(
                testing::Message()
                << document.name
                << (printer == FakePrintHandOver::Printer::hanging ? " hanging" : " refusing"));
            freshInstallation();
            const int ordersBefore = storedCount(data::alias::orders);
            const ScopedFakePrinter fake(printer, timeout);
            QElapsedTimer clock;
            clock.start();
            (this->*document.print)();
            EXPECT_LT(clock.elapsed(), timeout.count()); // the window went on at once
            const QStringList boxesBeforeAnswer = boxes().texts();

            ASSERT_TRUE(testing_support::waitForPrintHandOvers());
            // ASSERT, because front() below must not be called on an empty list.
            ASSERT_EQ(fake.record().jobs.size(), 1U);
            const platform::PrintJob& job = fake.record().jobs.front();
            EXPECT_EQ(job.pageSize, document.paper);
            EXPECT_EQ(QFileInfo(job.file).absolutePath(),
                      QDir(runDirectory()).filePath(QStringLiteral("打印")));
            EXPECT_GT(QFileInfo(job.file).size(), 0);
            // The mask covers the read, write and execute bits of owner, user, group and others.
            // Qt reports the owner's rights and the current user's separately, so both pairs are
            // expected; equality also rules out execute rights and anything for group or others.
            EXPECT_EQ(QFileInfo(job.file).permissions() & 0x7777,
                      QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
            EXPECT_EQ(fake.record().hangingNotEnded, 0);
            // Exactly one box is added, with the same words for a refusal and for a hang, and it
            // ends with the path of the kept file.
            EXPECT_EQ(boxes().texts(),
                      boxesBeforeAnswer + QStringList{platform::printNotTakenText + job.file});
            // The one method that posts a new order through its window: the order must be stored
            // although the print failed, and the save message must come before the printer's
            // answer.
            if (document.print == &DocumentPrintHandOverTest::saveSalesSlip) {
                EXPECT_EQ(storedCount(data::alias::orders), ordersBefore + 1);
                EXPECT_EQ(boxesBeforeAnswer, QStringList{QStringLiteral("订单数据保存成功")});
            }
        }
    }
}

} // namespace
