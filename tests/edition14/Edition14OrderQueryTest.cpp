// Edition 1.4's order query on 1.x orders: the day range, the void filter and the
// customer filter in both modes, the statement rows of six-row orders, the grid's
// growth and F10, the double-click per mode, and the statement print with its
// "已核对" marks after an accepted print only.

#include "edition14/OrderDetailWindow.h"
#include "edition14/OrderQueryWindow.h"
#include "platform/Report.h"
#include "tests/edition14/Edition14SlipFixture.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QFile>
#include <QKeyEvent>
#include <QPushButton>

namespace {

using namespace edition14_tests;

QString day(int d) {
    return data::formatDocumentDate(QDate(2024, 3, d));
}

double numberOn(int d, int serial) {
    return (20240300 + d) * 10000.0 + serial;
}

// A sold row: key, 6 to a piece, two pieces at 10.
QString soldRow(const char* colour, const char* sizeSpec) {
    return itemText({"A1", colour, sizeSpec, "6", "2", "12", "10.00", "120.00", ""});
}

class Edition14OrderQueryTest : public SlipTest {
protected:
    void SetUp() override {
        SlipTest::SetUp();
        query_ = platform::makeRegisteredWindow(data::action::orderQuery, nullptr);
        ASSERT_NE(query_, nullptr);
        setRange(5, 5);
    }
    void TearDown() override {
        query_.reset();
        SlipTest::TearDown();
    }

    template <class Control> Control& child(const char* objectName) {
        auto* found = query_->findChild<Control*>(QString::fromUtf8(objectName));
        EXPECT_NE(found, nullptr) << objectName;
        return *found;
    }
    platform::ItemGridControl& rows() { return child<platform::ItemGridControl>("高级表格1"); }
    QComboBox& customers() { return child<QComboBox>("客户名称组合框"); }
    QPushButton& printButton() { return child<QPushButton>("对账单按钮"); }
    sales::OrderQueryWindow& queryWindow() {
        return dynamic_cast<sales::OrderQueryWindow&>(*query_);
    }

    void setRange(int first, int last) {
        child<QDateEdit>("启日期框").setDate(QDate(2024, 3, first));
        child<QDateEdit>("止日期框").setDate(QDate(2024, 3, last));
    }
    void statementMode() { child<QCheckBox>("对账单选择框").click(); }
    void query() { child<QPushButton>("开始查询按钮").click(); }
    void pick(const QString& customer) {
        customers().showPopup();
        customers().hidePopup();
        customers().setCurrentIndex(customers().findText(customer));
        emit customers().activated(customers().currentIndex());
    }
    // Column 0 of every row above the 合计 row.
    QStringList listed() {
        QStringList cells;
        for (int row = 1; row < queryWindow().orderQueryRowCount(); ++row) {
            cells << rows().gridGetCell(row, 0);
        }
        return cells;
    }
    static QString numberText(int d, int serial) { return platform::toText(numberOn(d, serial)); }
    void pressF10() {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_F10, Qt::NoModifier);
        QCoreApplication::sendEvent(&rows(), &press);
    }
    QStringList settlements() {
        QStringList values;
        for (int recordNo = 1; recordNo <= count(data::alias::orders); ++recordNo) {
            values << record(data::alias::orders, recordNo).at(30);
        }
        return values;
    }

    std::unique_ptr<QDialog> query_;
};

// ---- Selection -------------------------------------------------------------------

TEST_F(Edition14OrderQueryTest, TheRangeTakesWholeDaysWithBothEnds) {
    for (const int d : {4, 5, 6, 7}) {
        givenOrder({.number = numberOn(d, 1), .date = day(d), .items = {soldRow("红", "40")}});
    }
    const struct {
        int first;
        int last;
        QStringList numbers;
    } cases[] = {
        {5, 6, {numberText(5, 1), numberText(6, 1)}},
        {4, 4, {numberText(4, 1)}},
        {6, 5, {}},
    };
    for (const bool statement : {false, true}) {
        if (statement) {
            statementMode();
        }
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.first << "-" << c.last << " " << statement);
            setRange(c.first, c.last);
            query();
            EXPECT_EQ(listed(), c.numbers);
        }
    }
}

// Order mode lists a voided order unless 作废单 is ticked; a statement never does.
TEST_F(Edition14OrderQueryTest, TheVoidFilterInBothModes) {
    givenOrder({.number = numberOn(5, 1), .items = {soldRow("红", "40")}});
    givenOrder({.number = numberOn(5, 2),
                .items = {soldRow("黑", "41")},
                .state = QStringLiteral("已作废")});
    const struct {
        bool statement;
        bool skipVoided;
        QStringList numbers;
    } cases[] = {
        {false, false, {numberText(5, 1), numberText(5, 2)}},
        {false, true, {numberText(5, 1)}},
        {true, false, {numberText(5, 1)}},
        {true, true, {numberText(5, 1)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.statement << c.skipVoided);
        child<QCheckBox>("对账单选择框").setChecked(c.statement);
        child<QCheckBox>("作废单选择框").setChecked(c.skipVoided);
        query();
        EXPECT_EQ(listed(), c.numbers);
    }
}

// Order mode filters by the picked list item, a statement by the box's text; an
// emptied box filters nothing, and the print needs a customer text.
TEST_F(Edition14OrderQueryTest, TheCustomerFilterTypedPickedAndEmptied) {
    addRecord(data::alias::customers, {QStringLiteral("李四"), QStringLiteral("139"), QString(),
                                       0.0, 0, QString(), QString()});
    givenOrder({.number = numberOn(5, 1), .items = {soldRow("红", "40")}});
    givenOrder({.number = numberOn(5, 2),
                .customer = QStringLiteral("李四"),
                .items = {soldRow("黑", "41")}});
    const QStringList both{numberText(5, 1), numberText(5, 2)};
    const QStringList first{numberText(5, 1)};

    platform::setComboText(customers(), name); // typed, not picked
    query();
    EXPECT_EQ(listed(), both);
    EXPECT_FALSE(printButton().isEnabled());
    pick(name);
    query();
    EXPECT_EQ(listed(), first);
    platform::setComboText(customers(), QString());
    query();
    EXPECT_EQ(listed(), both);

    statementMode();
    platform::setComboText(customers(), name); // typed: the statement's customer
    query();
    EXPECT_EQ(listed(), first);
    EXPECT_TRUE(printButton().isEnabled());
    platform::setComboText(customers(), QString());
    query();
    EXPECT_EQ(listed(), both);
    EXPECT_FALSE(printButton().isEnabled());
}

// Three filled rows of six give three statement rows; the stored total row and the
// empty rows give none.
TEST_F(Edition14OrderQueryTest, AnOrderOfSixRowsWithThreeFilledGivesThreeStatementRows) {
    givenOrder({.number = numberOn(5, 1),
                .items = {soldRow("红", "40"), itemText({}), soldRow("黑", "41"), itemText({}),
                          soldRow("白", "42"), QString()}});
    statementMode();
    platform::setComboText(customers(), name);
    query();
    EXPECT_EQ(queryWindow().orderQueryRowCount(), 4);
    EXPECT_EQ(listed(), QStringList(3, numberText(5, 1)));
    const QStringList colours{rows().gridGetCell(1, 3), rows().gridGetCell(2, 3),
                              rows().gridGetCell(3, 3)};
    EXPECT_EQ(colours, (QStringList{"红", "黑", "白"}));
    EXPECT_EQ(rows().gridGetCell(1, 1), slipDate);
    EXPECT_EQ(rows().gridGetCell(1, 10), QStringLiteral("1"));
    EXPECT_EQ(rows().gridGetCell(4, 0), QStringLiteral("合计"));
    EXPECT_EQ(rows().gridGetCell(4, 8), QStringLiteral("360.00"));
    EXPECT_EQ(rows().gridGetCell(0, 0), QStringLiteral("订单编号"));
    EXPECT_EQ(rows().gridGetCell(0, 1), QStringLiteral("订单日期"));
}

TEST_F(Edition14OrderQueryTest, TheGridGrowsPastFifteenRowsAndF10LowersTheRowCount) {
    int stored = 0;
    for (const int orders : {15, 16, 17}) {
        SCOPED_TRACE(orders);
        while (stored < orders) {
            ++stored;
            givenOrder({.number = numberOn(5, stored), .items = {soldRow("红", "40")}});
        }
        query();
        EXPECT_EQ(queryWindow().orderQueryRowCount(), orders + 1);
        EXPECT_EQ(rows().gridRowCount(), orders + 2);
        EXPECT_EQ(rows().gridGetCell(orders, 0), numberText(5, orders));
        EXPECT_EQ(rows().gridGetCell(orders + 1, 0), QStringLiteral("合计"));
    }
    rows().gridMoveCursor(3, 0);
    pressF10();
    EXPECT_EQ(queryWindow().orderQueryRowCount(), 17);
    EXPECT_EQ(rows().gridGetCell(17, 0), QStringLiteral("合计"));
    EXPECT_EQ(rows().gridGetCell(3, 0), numberText(5, 4));
}

// ---- Double-click -----------------------------------------------------------------

// Order rows open by column 7, statement rows by column 10 (编码); the header and the
// 合计 row open nothing.
TEST_F(Edition14OrderQueryTest, ADoubleClickOpensTheOrderByTheColumnOfItsMode) {
    givenOrder({.number = numberOn(5, 1), .items = {soldRow("红", "40")}});
    givenOrder({.number = numberOn(5, 2), .items = {soldRow("黑", "41"), soldRow("白", "42")}});
    QStringList opened;
    onModal = [&opened](QDialog& detail) {
        EXPECT_NE(dynamic_cast<edition14::OrderDetailWindow*>(&detail), nullptr);
        opened << QString::number(data::program().orderDetailRecordNo);
        return 0;
    };
    const struct {
        bool statement;
        std::vector<int> clicked;
        QStringList opens;
    } cases[] = {
        {false, {0, 1, 2, 3}, {"1", "2"}},
        {true, {0, 1, 2, 3, 4}, {"1", "2", "2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.statement);
        child<QCheckBox>("对账单选择框").setChecked(c.statement);
        platform::setComboText(customers(), name);
        query();
        opened.clear();
        for (const int row : c.clicked) {
            rows().gridDoubleClickCell(row, 2);
        }
        EXPECT_EQ(opened, c.opens);
    }
}

// ---- Statement print and marks -------------------------------------------------------

// Two orders of one customer: three statement rows and the 合计 row. The print fills
// 对账单.grd, and only an accepted print of a loaded template checks the orders off,
// in one posting.
TEST_F(Edition14OrderQueryTest, AStatementChecksOffItsOrdersOnlyAfterAnAcceptedPrint) {
    givenOrder({.number = numberOn(5, 1), .total = 120, .items = {soldRow("红", "40")}});
    givenOrder({.number = numberOn(5, 2),
                .total = 240,
                .items = {soldRow("黑", "41"), soldRow("白", "42")}});
    statementMode();
    platform::setComboText(customers(), name);
    query();
    ASSERT_EQ(queryWindow().orderQueryRowCount(), 4);
    const QStringList unmarked(2, QStringLiteral("未结算"));
    boxes().boxes.clear();
    printed.clear();

    // A failed mark: printed, none marked, said so.
    platform::failWriteAfter(2);
    printButton().click();
    platform::failWriteAfter(0);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("核对时出错，请重新核对")});
    EXPECT_EQ(printed.size(), 1u);
    EXPECT_EQ(settlements(), unmarked);

    // A missing template: the box, the print as written, no marks.
    const QString form = runDirectory() + QStringLiteral("/sover/对账单.grd");
    const QString kept = form + QStringLiteral(".kept");
    ASSERT_TRUE(QFile::rename(form, kept));
    boxes().boxes.clear();
    printButton().click();
    EXPECT_EQ(messages(), QStringList{QStringLiteral("订单模板载入失败！")});
    EXPECT_EQ(settlements(), unmarked);
    ASSERT_TRUE(QFile::rename(kept, form));

    // A print that is not accepted (no file can be written): no marks.
    const platform::PrintSink sink = platform::installPrintSink({});
    {
        QFile blocker(runDirectory() + QStringLiteral("/打印"));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    boxes().boxes.clear();
    printButton().click();
    platform::installPrintSink(sink);
    EXPECT_EQ(settlements(), unmarked);
    EXPECT_TRUE(messages().isEmpty());

    printed.clear();
    printButton().click();
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(settlements(), QStringList(2, QStringLiteral("已核对")));
    ASSERT_EQ(printed.size(), 1u);
    const platform::PrintDataSource& p = printed.front();
    EXPECT_EQ(p.cellText(1, 1), data::program().companyName + name + QStringLiteral("对帐单"));
    const struct {
        int row;
        QStringList cells; // print columns 1 … 8
    } printedRows[] = {
        {3, {numberText(5, 1), slipDate, "A1", "红*40", "2", "12", "10.00", "120.00"}},
        {4, {numberText(5, 2), slipDate, "A1", "黑*41", "2", "12", "10.00", "120.00"}},
        {5, {numberText(5, 2), slipDate, "A1", "白*42", "2", "12", "10.00", "120.00"}},
        {6, {QStringLiteral("合计："), "", "", "*", "", "", "", "360.00"}},
    };
    for (const auto& r : printedRows) {
        for (int column = 1; column <= 8; ++column) {
            EXPECT_EQ(p.cellText(r.row, column), r.cells.at(column - 1)) << r.row << "," << column;
        }
        EXPECT_EQ(p.cellText(r.row, 9), QString()); // no remark, no record number
    }
    // Four rows inserted into the three of the form, its spare row deleted.
    EXPECT_EQ(p.rowCount(), 6);
    ASSERT_EQ(p.rangeCalls().size(), 8u);
    const platform::ReportRangeCall& style = p.rangeCalls().at(0);
    const platform::ReportRangeCall& format = p.rangeCalls().at(1);
    EXPECT_EQ(style.kind, platform::ReportRangeCall::Style);
    EXPECT_EQ((std::vector<int>{style.range.row, style.range.column, style.range.rows,
                                style.range.columns, style.value}),
              (std::vector<int>{3, 6, 1, 3, 6}));
    EXPECT_EQ(format.kind, platform::ReportRangeCall::Format);
    EXPECT_EQ((std::vector<int>{format.range.row, format.range.column, format.range.rows,
                                format.range.columns, format.value}),
              (std::vector<int>{3, 1, 1, 4, 30}));
}

// F10 takes a row out of the statement: its order is not marked unless another of
// its rows is still listed.
TEST_F(Edition14OrderQueryTest, ARowRemovedWithF10IsNeitherPrintedNorMarked) {
    givenOrder({.number = numberOn(5, 1), .items = {soldRow("红", "40")}});
    givenOrder({.number = numberOn(5, 2), .items = {soldRow("黑", "41")}});
    statementMode();
    platform::setComboText(customers(), name);
    query();
    rows().gridMoveCursor(1, 0);
    pressF10();
    printButton().click();
    EXPECT_EQ(settlements(), (QStringList{QStringLiteral("未结算"), QStringLiteral("已核对")}));
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed.front().cellText(3, 1), numberText(5, 2));
    EXPECT_EQ(printed.front().cellText(4, 1), QStringLiteral("合计："));
}

// An order settled in its detail after the statement listed it stays settled when
// the statement is printed: a check-off would let it be settled a second time.
TEST_F(Edition14OrderQueryTest, AnOrderSettledSinceTheQueryIsNotCheckedOffByThePrint) {
    addRecord(data::alias::products, {"A1", "红", "40", 6.0, QStringLiteral("双"), 20.0});
    givenOrder({.number = numberOn(5, 1), .total = 120, .items = {soldRow("红", "40")}});
    givenOrder({.number = numberOn(5, 2), .total = 120, .items = {soldRow("黑", "41")}});
    statementMode();
    platform::setComboText(customers(), name);
    query();
    onModal = [](QDialog& detail) {
        detail.findChild<platform::EventToolbar*>(QStringLiteral("工具条1"))->clickButton(7);
        return 0;
    };
    rows().gridDoubleClickCell(1, 2); // settles order 1 from its detail
    onModal = nullptr;
    ASSERT_EQ(settlements(), (QStringList{QStringLiteral("已结算"), QStringLiteral("未结算")}));
    printButton().click();
    EXPECT_EQ(settlements(), (QStringList{QStringLiteral("已结算"), QStringLiteral("已核对")}));
}

} // namespace
