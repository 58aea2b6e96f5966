// Receipt and payment numbers, one table for both windows: the next number lies
// past the counter file's and past every number of the day already stored, so a
// missing, older or garbled counter file, or a save whose counter write failed
// after its posting, never hands out a stored number; a number stored meanwhile
// is refused at the save.

#include "AccountsTestSupport.h"
#include "accounts/PaymentSlipWindow.h"
#include "accounts/ReceiptSlipWindow.h"
#include "data/Tables.h"
#include "platform/RecordDatabase.h"

#include <QFile>
#include <functional>
#include <optional>
#include <tuple>

namespace accounts_tests {
namespace {

using testing_support::countOf;
using testing_support::storedField;
namespace alias = data::alias;

// One numbering: its window, counter file and ledger, and the boxes of a slip.
struct SlipKind {
    const char* name;
    std::function<std::unique_ptr<accounts::MoneySlipWindow>()> open;
    const char* counterFile;
    QString ledger; // 应收 or 应付: field 1 holds the number
    const char* numberField;
    int journalAmount; // position of 收入款项 (receipts) or 支出款项 (payments) in 账目
    const char* numberBox;
    const char* partyCombo;
    const char* accountCombo;
    const char* amountBox;
    const char* usedMessage;
};

const SlipKind receipts{"Receipts",
                        [] { return platform::createWindow<accounts::ReceiptSlipWindow>(); },
                        "time.txt",
                        alias::receivables,
                        "收款单编号",
                        4,
                        "收款单编号编辑框",
                        "客户组合框",
                        "收款方式组合框",
                        "收款金额编辑框",
                        "这个收款单编号已经保存过，请新建收款单"};
const SlipKind payments{"Payments",
                        [] { return platform::createWindow<accounts::PaymentSlipWindow>(); },
                        "ftime.txt",
                        alias::payables,
                        "付款单编号",
                        5,
                        "付款单编号编辑框",
                        "供应商组合框",
                        "付款方式组合框",
                        "付款金额编辑框",
                        "这个付款单编号已经保存过，请新建付款单"};

class SlipNumberTest : public AccountsTest {
protected:
    void SetUp() override {
        AccountsTest::SetUp();
        testing_support::givenCustomerAccount(QStringLiteral("张三"), {}, {}, -300);
        testing_support::givenSupplierAccount(QStringLiteral("鞋材厂"), {}, {}, -1200);
        testing_support::givenAccount(QStringLiteral("现金"), 1000);
    }
    void TearDown() override {
        platform::failWriteAfter(0);
        window.reset();
        AccountsTest::TearDown();
    }

    void openWindow(const SlipKind& kind) {
        kind_ = &kind;
        window = kind.open();
    }
    void startNew() { control<platform::EventToolbar>(*window, "工具条1").clickButton(1); }
    QString offered() { return text(*window, kind_->numberBox); }
    // 新建, then a slip of 100 from 现金 for the party held.
    void enterSlip() {
        startNew();
        const bool isReceipt = kind_ == &receipts;
        typeCombo(*window, kind_->partyCombo,
                  isReceipt ? QStringLiteral("张三") : QStringLiteral("鞋材厂"));
        typeCombo(*window, kind_->accountCombo, QStringLiteral("现金"));
        type(*window, kind_->amountBox, QStringLiteral("100"));
    }
    void save() { control<platform::EventToolbar>(*window, "工具条1").clickButton(3); }

    // A slip stored by an earlier save: its ledger row, or its journal line only.
    void givenLedgerRow(qint64 number) { addRecord(kind_->ledger, {double(number)}); }
    void givenJournalLine(qint64 number, int amountPosition) {
        platform::PositionalValues line{
            QStringLiteral("现金"), todayText, double(number), QString(), QVariant(), QVariant()};
        line[std::size_t(amountPosition)] = 100.0;
        addRecord(alias::journal, line);
    }
    void givenCounterFile(const char* content) {
        const QString path =
            runDirectory() + QLatin1Char('/') + QString::fromUtf8(kind_->counterFile);
        QFile::remove(path);
        if (content != nullptr) {
            writeCounterFile(kind_->counterFile, QString::fromUtf8(content));
        }
    }
    qint64 lastLedgerNumber() {
        return qint64(storedField(kind_->ledger, kind_->numberField).toDouble());
    }

    std::unique_ptr<accounts::MoneySlipWindow> window;
    const SlipKind* kind_ = nullptr;
};

// What the run directory and the ledgers hold when 新建 is pressed.
struct CounterCase {
    const char* name;
    const char* counter; // nullptr: no counter file
    std::vector<qint64> ledgerNumbers;
    std::vector<qint64> journalNumbers;   // lines of the kind without a ledger row
    std::vector<qint64> otherKindJournal; // lines of the other kind: never counted
    qint64 offered;
};

void PrintTo(const CounterCase& row, std::ostream* out) {
    *out << row.name;
}

const CounterCase counterCases[] = {
    {"NothingYet", nullptr, {}, {}, {}, 20240305001},
    {"MissingCounterFile", nullptr, {20240305001, 20240305003}, {}, {}, 20240305004},
    {"OlderCounterFile", "20240305001", {20240305001, 20240305002}, {}, {}, 20240305003},
    {"CounterOfAnEarlierDay", "20240304017", {20240305002}, {}, {}, 20240305003},
    {"GarbledCounterFile",
     "2024\x01"
     "0305zz",
     {20240305002},
     {},
     {},
     20240305003},
    {"EmptyCounterFile", "", {20240305006}, {}, {}, 20240305007},
    {"CounterAheadOfTheLedgers", "20240305010", {20240305003}, {}, {}, 20240305011},
    {"OnlyAJournalLine", "20240305001", {}, {20240305005}, {}, 20240305006},
    // An earlier day's slip, a sale's or a purchase's number (date × 10000 +
    // serial) and the other numbering's lines are no slips of today's.
    {"OtherDaysAndDocuments",
     "20240305001",
     {20240305001, 20240304009, 202403050007},
     {},
     {20240305008},
     20240305002},
};

class SlipCounterTableTest
    : public SlipNumberTest,
      public ::testing::WithParamInterface<std::tuple<const SlipKind*, CounterCase>> {};

TEST_P(SlipCounterTableTest, NewSlipTakesAFreshNumberAndTheSaveStoresIt) {
    const auto& [kind, c] = GetParam();
    openWindow(*kind);
    const int otherAmount = kind->journalAmount == 4 ? 5 : 4;
    for (const qint64 number : c.ledgerNumbers) {
        givenLedgerRow(number);
    }
    for (const qint64 number : c.journalNumbers) {
        givenJournalLine(number, kind->journalAmount);
    }
    for (const qint64 number : c.otherKindJournal) {
        givenJournalLine(number, otherAmount);
    }
    givenCounterFile(c.counter);

    enterSlip();
    ASSERT_EQ(offered(), QString::number(c.offered));
    save();
    EXPECT_TRUE(boxes().boxes.empty()) << boxes().texts().join(QLatin1Char('|')).toStdString();
    reopenTables();
    EXPECT_EQ(lastLedgerNumber(), c.offered);
    EXPECT_EQ(counterFile(kind->counterFile), QString::number(c.offered));
}

INSTANTIATE_TEST_SUITE_P(Counters, SlipCounterTableTest,
                         ::testing::Combine(::testing::Values(&receipts, &payments),
                                            ::testing::ValuesIn(counterCases)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param)->name) +
                                    std::get<1>(info.param).name;
                         });

class SlipSaveTest : public SlipNumberTest,
                     public ::testing::WithParamInterface<const SlipKind*> {};

// Every write of the save fails in turn, the last one being the counter file's
// after the posting is stored: the next slip still takes a fresh number.
TEST_P(SlipSaveTest, AFailedWriteAtAnyStepNeverRepeatsAStoredNumber) {
    openWindow(*GetParam());
    givenCounterFile("20240305004");
    enterSlip();
    ASSERT_EQ(offered(), QStringLiteral("20240305005"));
    int failing = 1;
    for (; failing < 20 && countOf(GetParam()->ledger) == 0; ++failing) {
        platform::failWriteAfter(failing);
        save();
        platform::failWriteAfter(0);
    }
    ASSERT_EQ(countOf(GetParam()->ledger), 1);
    // The stored save was the one whose counter write failed.
    EXPECT_EQ(counterFile(GetParam()->counterFile), QStringLiteral("20240305004"));
    EXPECT_EQ(lastLedgerNumber(), 20240305005);

    enterSlip();
    EXPECT_EQ(offered(), QStringLiteral("20240305006"));
    boxes().boxes.clear();
    save();
    EXPECT_TRUE(boxes().boxes.empty());
    reopenTables();
    EXPECT_EQ(countOf(GetParam()->ledger), 2);
    EXPECT_EQ(lastLedgerNumber(), 20240305006);
    EXPECT_EQ(counterFile(GetParam()->counterFile), QStringLiteral("20240305006"));
}

// The number offered was stored meanwhile: the stored rows refuse it, whatever
// the counter file says.
TEST_P(SlipSaveTest, ANumberStoredMeanwhileIsRefused) {
    openWindow(*GetParam());
    enterSlip();
    ASSERT_EQ(offered(), QStringLiteral("20240305001"));
    givenLedgerRow(20240305001);
    save();
    EXPECT_EQ(boxes().texts(), QStringList{QString::fromUtf8(GetParam()->usedMessage)});
    reopenTables();
    EXPECT_EQ(countOf(GetParam()->ledger), 1);
    EXPECT_EQ(countOf(alias::journal), 0);
    EXPECT_FALSE(QFile::exists(runDirectory() + QLatin1Char('/') +
                               QString::fromUtf8(GetParam()->counterFile)));
}

INSTANTIATE_TEST_SUITE_P(Kinds, SlipSaveTest, ::testing::Values(&receipts, &payments),
                         [](const auto& info) { return std::string(info.param->name); });

} // namespace
} // namespace accounts_tests
