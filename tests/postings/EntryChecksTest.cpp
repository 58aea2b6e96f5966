// Every posting routine refuses, before it writes anything, a figure that is no
// finite number within the amount bound and a typed date that names no day; and
// every window that saves from boxes checks its figures again at the save. Each
// routine is one row: its bad figures, its bad dates, then the same entry with a
// good figure and date, which posts.

#include "postings/EntryChecks.h"

#include "accounts/AccountSetup.h"
#include "accounts/AccountSetupWindow.h"
#include "accounts/FundTransfer.h"
#include "accounts/FundTransferWindow.h"
#include "accounts/PaymentPosting.h"
#include "accounts/PaymentSlipWindow.h"
#include "accounts/ReceiptPosting.h"
#include "accounts/ReceiptSlipWindow.h"
#include "data/OrderRecord.h"
#include "data/Program.h"
#include "data/PurchaseRecord.h"
#include "data/Records.h"
#include "data/ReturnRecord.h"
#include "data/StockRecords.h"
#include "data/Tables.h"
#include "fixture/AccountsBuilders.h"
#include "fixture/PurchasingBuilders.h"
#include "fixture/RecordBuilders.h"
#include "platform/DropDownComboBox.h"
#include "platform/TextServices.h"
#include "platform/Windows.h"
#include "postings/MaterialStockLeg.h"
#include "purchasing/PurchasePosting.h"
#include "purchasing/PurchaseRevision.h"
#include "returns/ReturnPosting.h"
#include "sales/SalesSlipPosting.h"
#include "stock/MaterialMoves.h"
#include "stock/ProductStockIn.h"
#include "stock/ProductStockInWindow.h"
#include "stock/StockEdit.h"
#include "stock/StockEditWindow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

namespace postings_tests {
namespace {

using postings::EntryFault;
namespace alias = data::alias;

// The same day as the clock set in SetUp, written with an unpadded month and a padded day.
const QString today = QStringLiteral("2024年3月05日");
const QString admin = testing_support::adminName;

// What a routine did with an entry: nullopt when it posted, else the fault it
// refused for (none: refused for another reason).
using Outcome = std::optional<EntryFault>;

// Brings the routines' separate result enums down to one Outcome so that a single test can judge
// them all. The success value is passed in because its name differs: none, booked or saved.
template <class Result> Outcome outcomeOf(Result result, Result posted) {
    if (result == posted) {
        return std::nullopt;
    }
    if (result == Result::badNumber) {
        return EntryFault::badNumber;
    }
    // Some result enums have no badDate. The requires test drops this branch for them at compile
    // time; a plain if would not compile.
    if constexpr (requires { Result::badDate; }) {
        if (result == Result::badDate) {
            return EntryFault::badDate;
        }
    }
    // Kept apart from nullopt, so a refusal for some unrelated reason fails both the bad-figure
    // checks and the final good posting.
    return EntryFault::none;
}

// The figure a routine taking numbers is handed for a figure text.
double numberOf(const QString& figure) {
    // NaN and infinity are built directly, so the value does not depend on how the parser treats
    // these words.
    if (figure == QStringLiteral("NaN")) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    if (figure == QStringLiteral("inf")) {
        return std::numeric_limits<double>::infinity();
    }
    return figure.toDouble();
}

// Cells are positional and the price is the seventh. The others are fixed, including the 100 after
// it, so a bad price is the one thing wrong with the row.
QStringList saleRow(const QString& price) {
    return {QStringLiteral("黑色"),
            QStringLiteral("男鞋"),
            QStringLiteral("40"),
            QStringLiteral("1"),
            QStringLiteral("2"),
            QStringLiteral("2"),
            price,
            QStringLiteral("100"),
            QString()};
}

// The quantity is the fifth cell. The 10 and 20 behind it are not recomputed: they agree with a
// quantity of 2, and a row asked for 3 still reads 20.
QStringList purchaseRow(const QString& quantity) {
    return {QStringLiteral("牛皮"),
            QStringLiteral("1.2mm"),
            QStringLiteral("黑色"),
            QStringLiteral("张"),
            quantity,
            QStringLiteral("10"),
            QStringLiteral("20"),
            QString()};
}

// Total and item price are separate arguments so that a bad figure can be placed in one while the
// other stays good.
sales::SalesSlip saleOf(double total, const QString& price, const QString& date) {
    sales::SalesSlip slip;
    slip.numberText = QStringLiteral("202403050001");
    slip.date = date;
    slip.customerName = QStringLiteral("张三");
    slip.phone = QStringLiteral("135");
    slip.operatorName = admin;
    slip.settlement = data::settlementUnsettled;
    slip.paperLayout = data::paperThirds;
    slip.total = total;
    slip.itemRows = {saleRow(price)};
    // Built from the same row as itemRows, so both forms of the item carry the same price, bad or
    // good.
    slip.storedItems = {data::buildItemText(saleRow(price))};
    return slip;
}

// The two dates are separate so that one can be bad while the other is valid. The arrival date may
// be empty, and most callers here leave it so.
purchasing::PurchaseEntry purchaseOf(double total, const QString& quantity, const QString& date,
                                     const QString& arrivalDate) {
    purchasing::PurchaseEntry entry;
    // Differs from the number SetUp gives its stored purchase, so the two entries do not share
    // one.
    entry.numberText = QStringLiteral("202403050002");
    entry.date = date;
    entry.arrivalDate = arrivalDate;
    // Name and region match the supplier account that SetUp creates.
    entry.supplier = {QStringLiteral("鞋材厂"), QStringLiteral("河北"), {}, {}, 0};
    entry.goodsKind = data::goodsMaterial;
    entry.settlement = data::settlementUnsettled;
    entry.paperLayout = data::paperThirds;
    entry.total = total;
    entry.itemRows = {purchaseRow(quantity)};
    return entry;
}

data::CustomerRecord customerOf(const QString& name, double balance) {
    data::CustomerRecord customer;
    customer.name = name;
    customer.phone = QStringLiteral("135");
    customer.balance = balance;
    customer.lastDate = QStringLiteral("2024年3月5日");
    return customer;
}

// One posting routine: posts a valid entry but for the figure and the date given.
struct RoutineRow {
    const char* name;
    // Also decides the fourth bad figure in the routine test: "abc" when true, -1e25 when false.
    bool takesText; // the figure reaches it as typed, else as a number
    // Called several times within one test, first with bad input and last with good, so it must
    // build a fresh entry on every call and keep nothing between calls.
    std::function<Outcome(const QString& figure, const QString& date)> post;
    // When false, post ignores its date argument and the test skips the bad dates.
    bool takesDate = true;
    // When true, an empty date is left out of the bad ones and is used for the good posting
    // instead.
    bool dateMayBeEmpty = false;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in place of its raw
// bytes.
void PrintTo(const RoutineRow& row, std::ostream* out) {
    *out << row.name;
}

// The lambdas run inside a test, after SetUp, so they can count on the accounts, the stock and the
// purchase it books. To cover another routine, add a row whose entry is valid for those records
// when the figure is "2" and the date is today.
const RoutineRow routineRows[] = {
    {"PostReceipt", false,
     [](const QString& figure, const QString& date) {
         const accounts::ReceiptSlip slip{QStringLiteral("20240305001"),
                                          date,
                                          QStringLiteral("张三"),
                                          {},
                                          {},
                                          admin,
                                          QStringLiteral("现金"),
                                          numberOf(figure),
                                          0,
                                          {}};
         return outcomeOf(accounts::postReceipt(slip), accounts::ReceiptFailure::none);
     }},
    {"PostPayment", false,
     [](const QString& figure, const QString& date) {
         const accounts::PaymentSlip slip{QStringLiteral("20240305001"),
                                          date,
                                          QStringLiteral("鞋材厂"),
                                          {},
                                          {},
                                          admin,
                                          QStringLiteral("现金"),
                                          numberOf(figure),
                                          {}};
         return outcomeOf(accounts::postPayment(slip), accounts::PaymentFailure::none);
     }},
    {"TransferFunds", false,
     [](const QString& figure, const QString& date) {
         const accounts::FundTransfer transfer{
             QStringLiteral("现金"), QStringLiteral("银行"), date, numberOf(figure), {}};
         return outcomeOf(accounts::transferFunds(transfer), accounts::TransferFailure::none);
     }},
    {"PostSalesSlipTotal", false,
     [](const QString& figure, const QString& date) {
         return outcomeOf(
             sales::postSalesSlip(saleOf(numberOf(figure), QStringLiteral("50"), date), admin),
             sales::SaleFailure::none);
     }},
    {"PostSalesSlipItemPrice", true,
     [](const QString& figure, const QString& date) {
         return outcomeOf(sales::postSalesSlip(saleOf(100, figure, date), admin),
                          sales::SaleFailure::none);
     }},
    {"PostReturnSlip", false,
     [](const QString& figure, const QString& date) {
         // The return slip is copied field by field from a sale, and its goods are derived from
         // the same item rows, so rows, stored items and goods agree and the total and date are
         // what vary.
         const sales::SalesSlip sale = saleOf(numberOf(figure), QStringLiteral("50"), date);
         const returns::ReturnSlip slip{sale.numberText,
                                        sale.date,
                                        sale.customerName,
                                        sale.phone,
                                        sale.address,
                                        sale.operatorName,
                                        data::treatmentRestock,
                                        sale.paperLayout,
                                        sale.total,
                                        sale.itemRows,
                                        sale.storedItems,
                                        returns::itemRowGoods(sale.itemRows)};
         return outcomeOf(returns::postReturnSlip(slip, admin), returns::ReturnFailure::none);
     }},
    {"PostPurchaseTotal", false,
     [](const QString& figure, const QString& date) {
         return outcomeOf(purchasing::postPurchase(
                              purchaseOf(numberOf(figure), QStringLiteral("2"), date, {}), admin),
                          purchasing::PurchaseFailure::none);
     }},
    {"PostPurchaseItemQuantityAndArrivalDate", true,
     [](const QString& figure, const QString& date) {
         // The date under test goes into the arrival date while the entry's own date stays today.
         // The total is fixed at 20, which is what the good quantity gives: 2 at 10.
         return outcomeOf(purchasing::postPurchase(purchaseOf(20, figure, today, date), admin),
                          purchasing::PurchaseFailure::none);
     },
     true, true},
    {"PostPurchaseRevision", false,
     [](const QString& figure, const QString&) {
         // Record 1 is the purchase SetUp posted with a quantity of 2. Asking for 3 gives the good
         // run a real change to write.
         const purchasing::PurchaseRevision revision{
             1, {purchaseRow(QStringLiteral("3"))}, numberOf(figure)};
         return outcomeOf(purchasing::postPurchaseRevision(revision, admin),
                          purchasing::RevisionFailure::none);
     },
     false},
    {"SetUpCustomerAccount", false,
     [](const QString& figure, const QString&) {
         // This name is not among the accounts SetUp creates, so the good run adds a new customer
         // instead of meeting an existing one.
         return outcomeOf(
             accounts::setUpCustomerAccount(customerOf(QStringLiteral("王五"), numberOf(figure)))
                 .failure,
             accounts::AccountSetupFailure::none);
     },
     false},
    {"ChangeCustomerAccount", false,
     [](const QString& figure, const QString&) {
         // Record 1 is the customer SetUp creates first, with a balance of -300. The good run
         // changes it to 2, which the snapshot then shows.
         return outcomeOf(
             accounts::changeCustomerAccount(1, QStringLiteral("张三"),
                                             customerOf(QStringLiteral("张三"), numberOf(figure))),
             accounts::AccountSetupFailure::none);
     },
     false},
    {"PostProductStockIn", true,
     [](const QString& figure, const QString& date) {
         const stock::StockInEntry entry{QStringLiteral("黑色"),
                                         QStringLiteral("男鞋"),
                                         QStringLiteral("40"),
                                         QStringLiteral("1"),
                                         QStringLiteral("双"),
                                         figure,
                                         {},
                                         QStringLiteral("80"),
                                         {},
                                         date,
                                         admin};
         return outcomeOf(stock::postProductStockIn(entry), stock::StockInResult::booked);
     }},
    {"SaveStockEdit", true,
     [](const QString& figure, const QString&) {
         const data::StockViewLayout& layout = *data::stockViewLayoutOfTable(alias::products);
         // Starts from the stored values of product record 1 and replaces the quantity alone, so
         // the other boxes are as valid as the record itself. The good figure 2 differs from the
         // stored 10 and so shows up as a change.
         data::StockEditBoxes boxes = *data::loadStockEditBoxes(layout, 1);
         boxes[data::quantityBox] = figure;
         return outcomeOf(
             stock::saveStockEditBoxes(layout, 1, *data::stockRecordKey(layout, 1), boxes),
             stock::StockEditResult::saved);
     },
     false},
    {"PostMaterialMoves", true,
     [](const QString& figure, const QString& date) {
         // The four texts repeat the material SetUp creates with a quantity of 10, so the row
         // names existing stock.
         const std::vector<stock::MaterialMoveRow> rows{
             {1, QStringLiteral("牛皮"), QStringLiteral("1.2mm"), QStringLiteral("黑色"),
              QStringLiteral("张"), figure}};
         return outcomeOf(
             stock::postMaterialMoves(rows, postings::purchaseMaterialIn, date, admin).result,
             stock::MaterialMoveResult::booked);
     }},
};

// Gives both parameterized suites and the receipt test the same starting records. Entries in the
// tables above and below refer to these records by name or by record number 1, so changing a name
// or the order of creation here means changing the rows too.
class EntryChecksTest : public testing_support::InstallationTest {
protected:
    void SetUp() override {
        InstallationTest::SetUp();
        // Set before anything is posted, so every entry date of today agrees with the program's
        // clock.
        platform::setCurrentDateTimeForTests(QDateTime(QDate(2024, 3, 5), QTime(10, 30)));
        testing_support::givenCustomerAccount(QStringLiteral("张三"), QStringLiteral("135"), {},
                                              -300);
        testing_support::givenSupplierAccount(QStringLiteral("鞋材厂"), QStringLiteral("河北"), {},
                                              -1200);
        testing_support::givenAccount(QStringLiteral("现金"), 1000);
        testing_support::givenAccount(QStringLiteral("银行"), 0);
        testing_support::givenProduct(QStringLiteral("黑色"), QStringLiteral("男鞋"),
                                      QStringLiteral("40"), QStringLiteral("双"), 10);
        testing_support::givenMaterial(QStringLiteral("牛皮"), QStringLiteral("1.2mm"),
                                       QStringLiteral("黑色"), QStringLiteral("张"), 10);
        // The purchase a revision corrects: record 1 of 采购.
        purchasing::PurchaseEntry stored = purchaseOf(20, QStringLiteral("2"), today, {});
        stored.numberText = QStringLiteral("202403050001");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against a
        // missing record 1.
        ASSERT_EQ(purchasing::postPurchase(stored, admin), purchasing::PurchaseFailure::none);
    }
    void TearDown() override {
        // The clock override is global; clearing it here keeps the fixed day from leaking into
        // tests that run later in the same process.
        platform::setCurrentDateTimeForTests(QDateTime());
        InstallationTest::TearDown();
    }

    // Reads the tables as they stand now, for comparison before and after. A write to a table
    // outside this list goes unnoticed, so a routine that writes to another one needs it added
    // here.
    static std::vector<QVariantList> everyRecord() {
        return testing_support::tableSnapshot(
            {alias::customers, alias::suppliers, alias::receivables, alias::payables,
             alias::journal, alias::accountBalances, alias::products, alias::stockMoves,
             alias::materials, alias::materialMoves, alias::orders, alias::returns,
             alias::purchases});
    }
};

class RoutineEntryTest : public EntryChecksTest,
                         public ::testing::WithParamInterface<RoutineRow> {};

TEST_P(RoutineEntryTest, RefusesNoNumbersAndNoDatesBeforeAnyWrite) {
    const RoutineRow& routine = GetParam();
    // One snapshot serves both directions. Equality after the refusals shows that nothing was
    // written, and inequality after the good posting shows that the snapshot does see this
    // routine's writes.
    const std::vector<QVariantList> before = everyRecord();
    // "abc" reaches a routine that takes numbers only through a window's box (the
    // window table below); such a routine gets a number far beyond the bound.
    const QStringList badFigures{
        QStringLiteral("NaN"), QStringLiteral("inf"), QStringLiteral("1e308"),
        routine.takesText ? QStringLiteral("abc") : QStringLiteral("-1e25")};
    // Each bad figure is paired with a good date, and further down each bad date with a good
    // figure, so the reported fault can have one cause only.
    for (const QString& figure : badFigures) {
        EXPECT_EQ(routine.post(figure, today), EntryFault::badNumber) << figure.toStdString();
    }
    if (routine.takesDate) {
        // The four fail in different ways: a day February lacks, no date at all, a valid day with
        // trailing letters, and a thirteenth month. The third catches a parser that stops at the
        // first complete date.
        QStringList badDates{QStringLiteral("2025年2月30日"), QStringLiteral("abc"),
                             QStringLiteral("2025年3月07日zz"), QStringLiteral("2024年13月1日")};
        if (!routine.dateMayBeEmpty) {
            badDates << QString();
        }
        for (const QString& date : badDates) {
            EXPECT_EQ(routine.post(QStringLiteral("2"), date), EntryFault::badDate)
                << date.toStdString();
        }
    }
    EXPECT_EQ(everyRecord(), before);
    // The same entry with a good figure (and no date where one may be left out).
    EXPECT_EQ(routine.post(QStringLiteral("2"), routine.dateMayBeEmpty ? QString() : today),
              std::nullopt);
    EXPECT_NE(everyRecord(), before);
}

// GoogleTest builds the test name from this text, so row names must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Routines, RoutineEntryTest, ::testing::ValuesIn(routineRows),
                         [](const auto& info) { return std::string(info.param.name); });

// One window that saves from boxes: opens it with a valid entry whose figure box
// holds `figure`, put there without the box's own check, and presses its save.
struct WindowRow {
    const char* name;
    // A function, not a window, because the window has to be created after SetUp has booked the
    // records.
    std::function<std::unique_ptr<QDialog>()> open;
    // The object name of the line edit, encoded as UTF-8; it is looked up anew for each figure.
    const char* figureBox;
    std::function<void(QDialog&)> fill; // everything but the figure
    std::function<void(QDialog&)> save;
};

void PrintTo(const WindowRow& row, std::ostream* out) {
    *out << row.name;
}

// Searches all descendants by type and object name. Since it returns a reference it cannot report
// a missing control by returning null, so it records the failure with the name and throws, which
// ends the test before anything is dereferenced.
template <class Control> Control& controlOf(QWidget& window, const char* name) {
    auto* found = window.findChild<Control*>(QString::fromUtf8(name));
    if (found == nullptr) {
        ADD_FAILURE() << "missing control " << name;
        throw std::runtime_error("missing control");
    }
    return *found;
}

void setCombo(QDialog& window, const char* name, const QString& text) {
    platform::setComboText(controlOf<QComboBox>(window, name), text);
}

// Indexes count from 1 and include separators. The slip windows use 1 while filling and 3 to save,
// so a changed toolbar layout shifts these numbers.
void clickToolbar(QDialog& window, int button) {
    controlOf<platform::EventToolbar>(window, "工具条1").clickButton(button);
}

void click(QDialog& window, const char* name) {
    controlOf<QPushButton>(window, name).click();
}

const WindowRow windowRows[] = {
    {"ReceiptSlipWindow", [] { return platform::createWindow<accounts::ReceiptSlipWindow>(); },
     "收款金额编辑框",
     [](QDialog& w) {
         clickToolbar(w, 1);
         setCombo(w, "客户组合框", QStringLiteral("张三"));
         setCombo(w, "收款方式组合框", QStringLiteral("现金"));
     },
     [](QDialog& w) { clickToolbar(w, 3); }},
    {"PaymentSlipWindow", [] { return platform::createWindow<accounts::PaymentSlipWindow>(); },
     "付款金额编辑框",
     [](QDialog& w) {
         clickToolbar(w, 1);
         setCombo(w, "供应商组合框", QStringLiteral("鞋材厂"));
         setCombo(w, "付款方式组合框", QStringLiteral("现金"));
     },
     [](QDialog& w) { clickToolbar(w, 3); }},
    {"FundTransferWindow", [] { return platform::createWindow<accounts::FundTransferWindow>(); },
     "转款金额编辑框",
     [](QDialog& w) {
         // The cast holds because this row's own open function creates exactly this window type.
         auto& window = static_cast<accounts::FundTransferWindow&>(w);
         for (const auto& [name, account] : {std::pair{"转出账户组合框", QStringLiteral("现金")},
                                             std::pair{"转入账户组合框", QStringLiteral("银行")}}) {
             auto& combo = controlOf<platform::DropDownComboBox>(w, name);
             // The list has to be filled before the search: findText gives -1 for an absent
             // account, and setting that index would leave the combo without a selection.
             window.fillAccountCombo(combo);
             combo.setCurrentIndex(combo.findText(account));
         }
     },
     [](QDialog& w) { click(w, "转款按钮"); }},
    {"AccountSetupWindow", [] { return platform::createWindow<accounts::AccountSetupWindow>(); },
     "账款金额编辑框", [](QDialog& w) { setCombo(w, "客户组合框", QStringLiteral("王五")); },
     [](QDialog& w) { click(w, "添加按钮"); }},
    {"ProductStockInWindow", [] { return platform::createWindow<stock::ProductStockInWindow>(); },
     "数量编辑框",
     [](QDialog& w) {
         setCombo(w, "颜色组合框", QStringLiteral("黑色"));
         setCombo(w, "产品名称组合框", QStringLiteral("男鞋"));
         setCombo(w, "规格型号组合框", QStringLiteral("40"));
         controlOf<QLineEdit>(w, "单位编辑框").setText(QStringLiteral("双"));
     },
     [](QDialog& w) { click(w, "入库按钮"); }},
    {"StockEditWindow",
     [] {
         // The program state names the table and record before the window is created. Record 1 is
         // the product SetUp books, and nothing else needs filling in for this row.
         data::program().stockEditTable = alias::products;
         data::program().stockEditRecordNo = 1;
         return platform::createWindow<stock::StockEditWindow>();
     },
     "数量编辑框", [](QDialog&) {}, [](QDialog& w) { click(w, "修改按钮"); }},
};

class WindowEntryTest : public EntryChecksTest, public ::testing::WithParamInterface<WindowRow> {};

TEST_P(WindowEntryTest, SaveRechecksItsFiguresWithTheNumberMessage) {
    const WindowRow& row = GetParam();
    const std::unique_ptr<QDialog> window = row.open();
    row.fill(*window);
    // Taken after the window is opened and filled, so the comparison covers what the save presses
    // do and nothing earlier.
    const std::vector<QVariantList> before = everyRecord();
    const platform::Message numberMessage = postings::entryFaultMessage(EntryFault::badNumber);
    for (const char* figure : {"NaN", "inf", "1e308", "abc"}) {
        // Messages accumulate across saves, so clearing them makes the count of one below belong
        // to this figure alone.
        boxes().boxes.clear();
        controlOf<QLineEdit>(*window, row.figureBox).setText(QString::fromUtf8(figure));
        row.save(*window);
        // Must be fatal, because the next lines read the first message and there would be none to
        // read if the save had gone through silently.
        ASSERT_EQ(boxes().boxes.size(), 1u) << figure;
        EXPECT_EQ(boxes().boxes[0].text, numberMessage.text) << figure;
        EXPECT_EQ(boxes().boxes[0].flags, numberMessage.flags) << figure;
    }
    EXPECT_EQ(everyRecord(), before);
    // The same window is used after four refusals, which shows that a refused save leaves it able
    // to post once the figure is corrected.
    controlOf<QLineEdit>(*window, row.figureBox).setText(QStringLiteral("2"));
    row.save(*window);
    EXPECT_NE(everyRecord(), before);
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowEntryTest, ::testing::ValuesIn(windowRows),
                         [](const auto& info) { return std::string(info.param.name); });

// A receipt whose date box holds no day is refused with the date message.
TEST_F(EntryChecksTest, ReceiptWindowRefusesADateThatIsNoDay) {
    const std::unique_ptr<QDialog> window = platform::createWindow<accounts::ReceiptSlipWindow>();
    // Reuses the receipt window's fill step by position, so that row must stay first in the table.
    windowRows[0].fill(*window);
    controlOf<QLineEdit>(*window, "收款金额编辑框").setText(QStringLiteral("100"));
    const std::vector<QVariantList> before = everyRecord();
    for (const QString& date :
         {QStringLiteral("2025年2月30日"), QStringLiteral("abc"), QString()}) {
        boxes().boxes.clear();
        // Set after the fill step, so the bad date is what the save finds. The figure is a good
        // 100, which leaves the date as the sole cause of refusal.
        controlOf<QLineEdit>(*window, "单据日期编辑框").setText(date);
        clickToolbar(*window, 3);
        // Comparing the whole list also proves that exactly one message appeared, so no separate
        // size check is needed.
        EXPECT_EQ(boxes().texts(),
                  QStringList{postings::entryFaultMessage(EntryFault::badDate).text})
            << date.toStdString();
    }
    EXPECT_EQ(everyRecord(), before);
}

} // namespace
} // namespace postings_tests
