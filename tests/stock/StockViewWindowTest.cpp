// The stock view and the stock edit it opens: listing by a text in the joined
// key, the row growth past 24, the password gate, edit and delete, and the
// protection against opening a record the list no longer shows.

#include "stock/StockViewWindow.h"

#include "fixture/Fixture.h"
#include "fixture/PasswordGateCases.h"
#include "fixture/StockBuilders.h"
#include "fixture/StockEditDriving.h"
#include "platform/ItemGridControl.h"
#include "platform/Password.h"
#include "platform/WindowRegistry.h"
#include "platform/WindowSeam.h"
#include "stock/StockActions.h"
#include "stock/StockEditWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace stock_tests {
namespace {

using testing_support::givenMaterial;
using testing_support::givenProduct;
using testing_support::storedCount;
using testing_support::storedField;

// Checks the stock view's grid and the edit window opened from it. list() goes through a user's
// steps of choosing a kind, typing a search text and listing; doubleClick() prepares the password
// answer and opens the edit for a grid row. The edit window is handled by the onEdit function a
// test assigns, which must be set before the double click, and openedWindows shows what was
// opened. Results are read from the grid, where row 0 is the header, and from the stored records.
class StockViewWindowTest : public testing_support::StockEditDrivingTest {
protected:
    void SetUp() override {
        StockEditDrivingTest::SetUp();
        data::Settings& s = data::program().currentSettings;
        s.productCodeCaption = QStringLiteral("品名");
        s.productNameCaption = QStringLiteral("颜色");
        s.modelCaption = QStringLiteral("货号");
        s.specCaption = QStringLiteral("码段");
        s.unitCaption = QStringLiteral("每件");
        s.stockUnitCaption = QStringLiteral("件数");
        s.materialNameCaption = QStringLiteral("原料名");
        s.materialSpecCaption = QStringLiteral("规格");
        s.materialModelCaption = QStringLiteral("型号");
        stock::registerStockWindows();
    }
    void TearDown() override {
        // The view goes before the base class takes down the fixture it was working on.
        window.reset();
        StockEditDrivingTest::TearDown();
    }

    stock::StockViewWindow& open() {
        window = platform::createWindow<stock::StockViewWindow>();
        return *window;
    }
    platform::ItemGridControl& grid() {
        return *window->findChild<platform::ItemGridControl*>(QStringLiteral("订单高级表格"));
    }
    // The order matters: choosing the kind lays the grid out and leaves it empty, and only
    // listStock() fills it, using the text set just before. Without a search argument the box is
    // emptied, so a text from an earlier call does not linger.
    void list(const char* kind, const QString& search = {}) {
        auto* combo = window->findChild<QComboBox*>(QStringLiteral("分类组合框"));
        combo->setCurrentIndex(combo->findText(QString::fromUtf8(kind)));
        window->onStockKindChosen();
        window->findChild<QLineEdit*>(QStringLiteral("内容编辑框"))->setText(search);
        window->listStock();
    }
    QStringList rowCells(int row) {
        QStringList cells;
        for (int column = 0; column < grid().gridColumnCount(); ++column) {
            cells << grid().gridGetCell(row, column);
        }
        return cells;
    }
    // Joins the cells of rows 1 to `rows`, leaving out the header. An empty row still adds its
    // comma, so two hits read over three rows give "1,2,", which also proves that the third row is
    // blank.
    QString column(int column, int rows) {
        QStringList cells;
        for (int row = 1; row <= rows; ++row) {
            cells << grid().gridGetCell(row, column);
        }
        return cells.join(QLatin1Char(','));
    }
    // Double-clicks the row answering the password box with typed (nullopt: Cancel).
    void doubleClick(int row, std::optional<QString> typed) {
        // Replaces the whole queue, so an answer left over from an earlier double click cannot be
        // used by this one.
        boxes().passwordAnswers = {std::move(typed)};
        window->openStockEdit(row);
    }
    static QLineEdit& editBox(stock::StockEditWindow& edit, const char* name) {
        return *edit.findChild<QLineEdit*>(QString::fromUtf8(name));
    }

    std::unique_ptr<stock::StockViewWindow> window;
};

TEST_F(StockViewWindowTest, ListsProductsAndMaterialsWithTheirHeadersAndNumbers) {
    givenProduct({"红", "皮鞋", "40", 6, "箱", 12.5, "P-40", "120", "80"});
    givenMaterial({"钢丝", "1mm", "黑", "卷", 7});
    open();
    EXPECT_EQ(grid().gridColumnCount(), 9);
    // The header and 24 rows, present before anything is listed.
    EXPECT_EQ(grid().gridRowCount(), 25);
    list("成品");
    EXPECT_EQ(rowCells(0), (QStringList{"分类", "品名", "颜色", "货号", "码段", "每件", "件数",
                                        "成本价", "编码"}));
    // The last column, 编码, is the record number. The cost price 80 is shown but the sale price 120
    // is not.
    EXPECT_EQ(rowCells(1),
              (QStringList{"成品", "P-40", "红", "皮鞋", "40", "6", "12.5", "80", "1"}));
    EXPECT_EQ(grid().columnWidth(1), 100);
    list("原料");
    EXPECT_EQ(rowCells(0), (QStringList{"分类", "原料名", "规格", "型号", "单位", "数量", "编码"}));
    EXPECT_EQ(rowCells(1), (QStringList{"原料", "钢丝", "1mm", "黑", "卷", "7", "1"}));
    // The column width depends on the kind as well: the same column was 100 wide for products.
    EXPECT_EQ(grid().columnWidth(1), 130);
}

TEST_F(StockViewWindowTest, TheSearchLooksInTheJoinedKeyOnlyAndCaseSensitively) {
    // The joined keys are "ABCd40", "ABCd41" and "abcd42". "BC" is found in the first two only,
    // since the third has it in lower case.
    givenProduct({"AB", "Cd", "40", 1, "双", 1, "zz"});
    givenProduct({"A", "BCd", "41", 1, "zz", 2});
    givenProduct({"ab", "cd", "42"});
    open();
    list("成品", QStringLiteral("BC")); // spans the colour and the name
    EXPECT_EQ(column(8, 3), QStringLiteral("1,2,"));
    list("成品", QStringLiteral("zz")); // only in 品名 or 单位
    // One row is enough here: hits fill the grid from row 1, so an empty first row means that
    // nothing was found.
    EXPECT_EQ(column(8, 1), QString());
    list("成品");
    EXPECT_EQ(column(8, 3), QStringLiteral("1,2,3"));
}

TEST_F(StockViewWindowTest, TheListGrowsPastTwentyFourRowsAndShrinksOnTheNextQuery) {
    for (int i = 1; i <= 30; ++i) {
        givenMaterial({QStringLiteral("料%1").arg(i), QStringLiteral("S"), QString()});
    }
    open();
    list("原料");
    // 30 records and the header. Row 25, checked next, is the first one beyond the usual 24.
    EXPECT_EQ(grid().gridRowCount(), 31);
    EXPECT_EQ(grid().gridGetCell(25, 1), QStringLiteral("料25"));
    EXPECT_EQ(grid().gridGetCell(30, 6), QStringLiteral("30"));
    list("原料", QStringLiteral("料3"));
    EXPECT_EQ(grid().gridRowCount(), 25);
    // "料3" is found at the start of 料3 and 料30 but not in 料13 or 料23, where another digit follows
    // 料. Two hits bring the grid back to its 25 rows, with none of the earlier 30 left in row 3.
    EXPECT_EQ(column(1, 3), QStringLiteral("料3,料30,"));
}

TEST_F(StockViewWindowTest, ChoosingAKindOnlyLaysTheGridOut) {
    givenProduct({"红", "皮鞋", "40"});
    open();
    list("成品");
    auto* combo = window->findChild<QComboBox*>(QStringLiteral("分类组合框"));
    combo->setCurrentIndex(combo->findText(QStringLiteral("原料")));
    window->onStockKindChosen();
    // The columns already belong to the new kind, but the product row is gone and no material is
    // listed until listStock() runs.
    EXPECT_EQ(grid().gridColumnCount(), 7);
    EXPECT_EQ(grid().gridGetCell(1, 1), QString());
}

class StockEditGateTest : public StockViewWindowTest,
                          public ::testing::WithParamInterface<testing_support::PasswordGateCase> {
};

TEST_P(StockEditGateTest, OpensTheEditOnlyForTheLoggedInUsersPassword) {
    const testing_support::PasswordGateCase& c = GetParam();
    // The login password may be held hashed or as plain text, and the cases cover the gate with
    // both forms.
    data::program().loginPassword =
        c.hashedPassword ? platform::storePassword(QStringLiteral("pw")) : QStringLiteral("pw");
    givenProduct({"红", "皮鞋", "40"});
    open();
    list("成品");
    doubleClick(1, c.typed);
    ASSERT_EQ(boxes().prompts.size(), 1u);
    EXPECT_EQ(boxes().prompts[0], QStringLiteral("请输入密码"));
    EXPECT_EQ(openedWindows.size(), c.opens ? 1 : 0);
    // A refused password is passed over silently: the edit stays closed and no message box
    // appears.
    EXPECT_TRUE(boxes().boxes.empty());
    if (c.opens) {
        // The view hands the record to the edit through these two program-wide values. The kind
        // shown as 成品 is passed on under its table name 产品.
        EXPECT_EQ(data::program().stockEditTable, QStringLiteral("产品"));
        EXPECT_EQ(data::program().stockEditRecordNo, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Passwords, StockEditGateTest, testing_support::passwordGateCases(),
                         testing_support::passwordGateCaseName);

TEST_F(StockViewWindowTest, HeaderAndEmptyRowsOpenNothing) {
    givenProduct({"红", "皮鞋", "40"});
    open();
    list("成品");
    // The password given is the one that opens the edit in other tests, so only the row can be the
    // reason for a refusal. Row 0 is the header and row 2 lies below the single product; neither
    // may even ask for the password.
    doubleClick(0, QStringLiteral("secret-1"));
    doubleClick(2, QStringLiteral("secret-1"));
    EXPECT_TRUE(openedWindows.isEmpty());
    EXPECT_TRUE(boxes().prompts.empty());
}

TEST_F(StockViewWindowTest, EditingAProductRewritesItKeepsItsSalePriceAndRelists) {
    givenProduct({"红", "皮鞋", "40", 6, "箱", 10, "P-40", "120", "80"});
    open();
    list("成品");
    // Runs while doubleClick() is at work, so these checks and changes are finished before the
    // stored record is read below.
    onEdit = [](stock::StockEditWindow& edit) {
        EXPECT_EQ(edit.windowTitle(), QStringLiteral("修改库存"));
        EXPECT_EQ(editBox(edit, "分类编辑框").text(), QStringLiteral("产品"));
        EXPECT_EQ(editBox(edit, "数量编辑框").text(), QStringLiteral("10"));
        EXPECT_EQ(edit.findChild<QLabel*>(QStringLiteral("产品颜色标签"))->text(),
                  QStringLiteral("颜色"));
        editBox(edit, "颜色编辑框").setText(QStringLiteral("深红"));
        // An emptied number box is stored as 0, not refused and not left at the former 6.
        editBox(edit, "每件数量编辑框").clear();
        // A negative stock is accepted as typed.
        editBox(edit, "数量编辑框").setText(QStringLiteral("-3"));
        editBox(edit, "成本价格编辑框").setText(QStringLiteral("75"));
        editBox(edit, "分类编辑框").setText(QStringLiteral("原料")); // has no effect
        edit.findChild<QPushButton*>(QStringLiteral("修改按钮"))->click();
    };
    doubleClick(1, QStringLiteral("secret-1"));
    reopenTables();
    const auto field = [](const char* name) {
        return storedField(data::alias::products, 1, QString::fromUtf8(name));
    };
    EXPECT_EQ(field("产品颜色").toString(), QStringLiteral("深红"));
    EXPECT_DOUBLE_EQ(field("单件数量").toDouble(), 0);
    EXPECT_DOUBLE_EQ(field("数量").toDouble(), -3);
    EXPECT_EQ(field("品名").toString(), QStringLiteral("P-40"));
    // The edit rewrites the record, so a field the user did not touch must be carried over: 120
    // stays although the cost price changes from 80 to 75.
    EXPECT_EQ(field("销售价格").toString(), QStringLiteral("120"));
    EXPECT_EQ(field("成本价格").toString(), QStringLiteral("75"));
    // Correcting the stock from 10 to -3 is no booking and leaves no movement.
    EXPECT_EQ(storedCount(data::alias::stockMoves), 0);
    EXPECT_EQ(storedCount(data::alias::materials), 0);
    // The list was rebuilt when the edit closed.
    EXPECT_EQ(grid().gridGetCell(1, 2), QStringLiteral("深红"));
}

TEST_F(StockViewWindowTest, EditingARawMaterialWritesItsFiveFields) {
    givenMaterial({"钢丝", "1mm", "黑", "卷", 7});
    open();
    list("原料");
    // A raw material borrows the product's boxes: 颜色编辑框 holds the name, 品名编辑框 the 规格型号 and 规格编辑框
    // the third field, 黑. Boxes without a counterpart stay empty.
    onEdit = [](stock::StockEditWindow& edit) {
        EXPECT_EQ(editBox(edit, "颜色编辑框").text(), QStringLiteral("钢丝"));
        EXPECT_EQ(editBox(edit, "规格编辑框").text(), QStringLiteral("黑"));
        EXPECT_EQ(editBox(edit, "每件数量编辑框").text(), QString());
        EXPECT_EQ(editBox(edit, "编码编辑框").text(), QString());
        editBox(edit, "品名编辑框").setText(QStringLiteral("2mm"));
        editBox(edit, "数量编辑框").setText(QStringLiteral("9.5"));
        edit.findChild<QPushButton*>(QStringLiteral("修改按钮"))->click();
    };
    doubleClick(1, QStringLiteral("secret-1"));
    EXPECT_EQ(storedField(data::alias::materials, 1, QStringLiteral("规格型号")).toString(),
              QStringLiteral("2mm"));
    EXPECT_DOUBLE_EQ(storedField(data::alias::materials, 1, QStringLiteral("数量")).toDouble(),
                     9.5);
    EXPECT_EQ(storedField(data::alias::materials, 1, QStringLiteral("单位")).toString(),
              QStringLiteral("卷"));
}

TEST_F(StockViewWindowTest, DeleteAsksFirstAndCancelKeepsTheRecord) {
    for (const char* size : {"40", "41", "42"}) {
        givenProduct({QStringLiteral("红"), QStringLiteral("皮鞋"), QString::fromUtf8(size)});
    }
    open();
    list("成品");
    // Used by both double clicks below; only the answer prepared for the question differs.
    onEdit = [](stock::StockEditWindow& edit) { edit.deleteStockRecord(); };
    boxes().answers = {platform::answerCancel};
    doubleClick(2, QStringLiteral("secret-1"));
    expectDeleteAskedOnce();
    EXPECT_EQ(storedCount(data::alias::products), 3);

    boxes().answers = {platform::answerOk};
    doubleClick(2, QStringLiteral("secret-1"));
    reopenTables();
    ASSERT_EQ(storedCount(data::alias::products), 2);
    // Deleting record 2 moves the later one up: size 42 was record 3 and is now record 2. The list
    // must be rebuilt after this, or its 编码 column would still carry the old numbers.
    EXPECT_EQ(storedField(data::alias::products, 2, QStringLiteral("规格型号")).toString(),
              QStringLiteral("42"));
    EXPECT_EQ(column(4, 3), QStringLiteral("40,42,"));
    EXPECT_EQ(column(8, 3), QStringLiteral("1,2,"));
}

TEST_F(StockViewWindowTest, AStaleRowNeverOpensAnotherRecord) {
    for (const char* size : {"40", "41", "42"}) {
        givenProduct({QStringLiteral("红"), QStringLiteral("皮鞋"), QString::fromUtf8(size)});
    }
    open();
    list("成品");
    // Record 2 goes away behind the list's back: row 3 still says 编码 3.
    purgeRecord(data::alias::products, 2);
    // Row 3 names a record number that no longer exists. Row 2 is the harder case: number 2 exists
    // but now holds size 42 while the row shows 41, so checking the number alone would open the
    // wrong product.
    doubleClick(3, QStringLiteral("secret-1"));
    doubleClick(2, QStringLiteral("secret-1"));
    EXPECT_TRUE(openedWindows.isEmpty());
    EXPECT_EQ(storedCount(data::alias::products), 2);
}

} // namespace
} // namespace stock_tests
