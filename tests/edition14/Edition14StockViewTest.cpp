// 查看库房 and 修改库存 of edition 1.4 on the older 产品 and 原料: the list view's
// columns for both kinds, the searches, the password gate, activation by the row's
// own kind, the edit and delete of either kind, the list rebuilt after the edit,
// and no record opened that the list no longer shows.

#include "data/EditionProfile.h"
#include "data/StockRecords.h"
#include "data/Tables.h"
#include "edition14/Edition14Windows.h"
#include "edition14/StockViewWindow.h"
#include "fixture/Fixture.h"
#include "fixture/OlderEditionBuilders.h"
#include "fixture/PasswordGateCases.h"
#include "fixture/StockBuilders.h"
#include "fixture/StockEditDriving.h"
#include "platform/ListViewControl.h"
#include "platform/Password.h"
#include "platform/Windows.h"
#include "stock/StockEditWindow.h"
#include "tests/app/AppTestSupport.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using app_tests::control;
using testing_support::storedCount;

// The default answer of activate(), so a test that is not about the gate gets past the password
// box without naming a password. The gate test sets its own login password and passes its own
// answers.
const QString password = testing_support::adminPassword;

// A test stores records, opens the view, lists one kind, puts what the user does in the edit into
// onEdit, then activates a row. onEdit runs while the edit is open, inside activate(), so
// everything it needs (captures, queued answers) must be in place before that call, and checks
// written after activate() see the state once the edit is done.
class Edition14StockViewTest : public testing_support::StockEditDrivingTest {
protected:
    QString edition() const override { return QStringLiteral("1.4"); }
    void SetUp() override {
        StockEditDrivingTest::SetUp();
        edition14::registerEdition14Windows();
    }
    void TearDown() override {
        // As a member the window would live on until the fixture's destructor, which runs after
        // TearDown. Resetting it here destroys it while the base fixture is still set up.
        window.reset();
        StockEditDrivingTest::TearDown();
    }

    // 产品 of 1.4: 产品颜色, 产品名称, 规格型号, 单件数量, 单位, 数量, 品名, 备注.
    void givenProduct(const QString& colour, const QString& name, const QString& size,
                      double stock = 0, const QString& productName = {}) {
        // afterStock fills the fields behind 数量, here 品名 and 备注. The unit is left to the builder's
        // default, 双. So givenProduct("红", "皮鞋", "40", 10, "P-40") stores 红, 皮鞋, 40, 6, 双, 10,
        // P-40, 旧. The fixed 旧 lets a test see that an edit leaves 备注 alone.
        testing_support::givenOlderProductRecord(
            {.colour = colour,
             .name = name,
             .sizeSpec = size,
             .unitsPerPiece = 6,
             .stock = stock,
             .afterStock = {productName, QStringLiteral("旧")}});
    }
    // 原料 of 1.x: 原料名称, 规格型号, 单位, 数量, 备注.
    void givenMaterial(const QString& name, const QString& size, const QString& unit = "米",
                       double stock = 0) {
        // The values follow the field order of the table, so the unit comes before the quantity,
        // although the list view shows them the other way round.
        addRecord(data::alias::materials, {name, size, unit, stock, QStringLiteral("旧")});
    }

    // The fixture owns the window. The reference holds until the next open() or TearDown.
    edition14::StockViewWindow& open() {
        window = platform::createWindow<edition14::StockViewWindow>();
        return *window;
    }
    QComboBox& kindCombo() { return control<QComboBox>(*window, QStringLiteral("分类组合框")); }
    platform::ListViewControl& list() {
        return control<platform::ListViewControl>(*window, QStringLiteral("库存超级列表框"));
    }
    // Only moves the combo; the rows change when a query is run. A kind the combo does not hold
    // gives index -1, which leaves nothing selected.
    void chooseKind(const char* kind) {
        kindCombo().setCurrentIndex(kindCombo().findText(QString::fromUtf8(kind)));
    }
    // Lists the way a user does: kind, search text, then the button. The text is set on every
    // call, so leaving the argument out clears an earlier search and lists every record of the
    // kind.
    void listKind(const char* kind, const QString& search = {}) {
        chooseKind(kind);
        control<QLineEdit>(*window, QStringLiteral("内容编辑框")).setText(search);
        control<QPushButton>(*window, QStringLiteral("查询按钮")).click();
    }
    // Reads as many cells as the view has columns, so comparing with a full list also checks the
    // column count and the empty cells at the end. Rows count from 0, while the record numbers in
    // the cells count from 1.
    QStringList rowCells(int row) {
        QStringList cells;
        for (int column = 0; column < list().model()->columnCount(); ++column) {
            cells << list().listViewGetCell(row, column);
        }
        return cells;
    }
    // One "caption:width" text for each column, so a single comparison covers captions, widths,
    // order and count.
    QStringList headers() {
        QStringList texts;
        for (int column = 0; column < list().model()->columnCount(); ++column) {
            texts << list().listViewHeaderText(column) + ":" +
                         QString::number(list().columnWidth(column));
        }
        return texts;
    }
    // Column `column` of every listed row, joined by commas.
    QString listedColumn(int column) {
        QStringList cells;
        for (int row = 0; row < list().listViewRowCount(); ++row) {
            cells << list().listViewGetCell(row, column);
        }
        return cells.join(QLatin1Char(','));
    }
    // Activates the row as the user does, answering the password box with typed
    // (nullopt: Cancel).
    void activate(int row, std::optional<QString> typed = password) {
        // The answer is queued first because the box is asked for within the activation. Assigning
        // the whole list drops an answer an earlier activation left unused, as happens when the
        // row does not exist and no password is asked.
        boxes().passwordAnswers = {std::move(typed)};
        list().listViewActivateRow(row);
    }
    // Every field of record n of the alias's table, as texts.
    static QStringList stored(const QString& alias, int recordNo) {
        // Selects the table and moves to the record as a side effect, so code that relies on the
        // current table or record must select its own again. The alias needs a layout in the
        // edition profile in use, since the layout gives the number of fields to read.
        platform::selectTable(alias);
        platform::gotoRecord(recordNo);
        QStringList fields;
        for (int field = 0; field < int(data::findTableLayout(alias)->fields.size()); ++field) {
            fields << platform::readField(field).toString();
        }
        return fields;
    }
    static QLineEdit& editBox(stock::StockEditWindow& edit, const char* name) {
        return control<QLineEdit>(edit, QString::fromUtf8(name));
    }
    // The shown boxes of the edit as "caption=text", in their order.
    static QStringList shownBoxes(stock::StockEditWindow& edit) {
        QStringList shown;
        for (const char* name : {"颜色编辑框", "品名编辑框", "规格编辑框", "每件数量编辑框",
                                 "数量编辑框", "单位编辑框", "编码编辑框", "成本价格编辑框"}) {
            // isHidden() tells whether the box itself was hidden, whatever the state of its
            // window; isVisible() would also depend on the parents being shown. 编码编辑框 and 成本价格编辑框
            // are in the list so that they turn up in the result if the edit stops hiding them.
            if (!editBox(edit, name).isHidden()) {
                shown << QString::fromUtf8(name) + "=" + editBox(edit, name).text();
            }
        }
        return shown;
    }

    std::unique_ptr<edition14::StockViewWindow> window;
};

// ---- Columns and searches -----------------------------------------------------------

TEST_F(Edition14StockViewTest, BothKindsListUnderTheEightHeadersWithTheirRecordNumbers) {
    givenProduct("红", "皮鞋", "40", 12.5, "P-40");
    givenMaterial("钢丝", "1mm", "卷", 7);
    givenMaterial("铜丝", "2mm", "卷", 3);
    open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("查看库房"));
    EXPECT_EQ(window->size(), QSize(664, 677));
    EXPECT_EQ(kindCombo().currentText(), QStringLiteral("成品"));
    const QStringList eightHeaders{"分类:50", "品名:120",    "货号:120", "颜色:70",
                                   "码段:70", "单件数量:80", "件数:80",  "编码:50"};
    EXPECT_EQ(headers(), eightHeaders);
    // Opening the window lists nothing, although records exist and 成品 is already chosen. Rows come
    // only with a query.
    EXPECT_EQ(list().listViewRowCount(), 0);

    listKind("成品");
    EXPECT_EQ(headers(), eightHeaders);
    // Captions and fields do not pair up by name: the colour stands under 货号 and the product name
    // under 颜色. The record number is in the last column, index 7.
    EXPECT_EQ(rowCells(0), (QStringList{"成品", "P-40", "红", "皮鞋", "40", "6", "12.5", "1"}));

    listKind("原料");
    EXPECT_EQ(headers(), eightHeaders);
    // Raw materials keep the product headers but fill only six columns. The quantity 7 stands
    // under 颜色, the unit under 码段 and the record number under 单件数量, index 5; the last two cells
    // stay empty.
    EXPECT_EQ(rowCells(0), (QStringList{"原料", "钢丝", "1mm", "7", "卷", "1", "", ""}));
    EXPECT_EQ(rowCells(1), (QStringList{"原料", "铜丝", "2mm", "3", "卷", "2", "", ""}));
}

// Edition 1.4's tables under edition 1.2's seven stock-view columns: no 品名, the
// record number of a product in column 6 and of a raw material in column 5.
const data::EditionProfile& sevenColumnProfile() {
    // Built once and kept for the whole run, so the returned reference never dangles. Only the two
    // view layouts are replaced; the table layouts stay those of 1.4, so the record builders above
    // still fit.
    static const data::EditionProfile profile = [] {
        data::EditionProfile seven = data::edition14Profile();
        seven.stock.productView = data::edition12Profile().stock.productView;
        seven.stock.materialView = data::edition12Profile().stock.materialView;
        return seven;
    }();
    return profile;
}

// An edition whose products have no 品名 lists seven columns, from its profile alone.
TEST_F(Edition14StockViewTest, SevenColumnsWithTheRecordNumberElsewhereAreProfileDataOnly) {
    // Set before the window is opened, so that the view is built from the seven-column layouts.
    data::useEditionProfile(sevenColumnProfile());
    givenProduct("黑", "凉鞋", "38", 2);
    givenProduct("红", "皮鞋", "40", 5);
    givenMaterial("钢丝", "1mm", "卷", 7);
    open();
    listKind("成品");
    EXPECT_EQ(rowCells(1), (QStringList{"成品", "红", "皮鞋", "40", "6", "5", "2"}));
    listKind("原料");
    EXPECT_EQ(rowCells(0), (QStringList{"原料", "钢丝", "1mm", "7", "卷", "1", ""}));
    listKind("成品");
    onEdit = [](stock::StockEditWindow& edit) {
        EXPECT_EQ(editBox(edit, "规格编辑框").text(), QStringLiteral("40"));
    };
    // Row 1 holds its record number 2 in column 6. The 1.4 layout looks in column 7, which this
    // view does not have, so the right record opens only if the column is taken from the profile.
    activate(1);
    EXPECT_EQ(data::program().stockEditRecordNo, 2);
}

TEST_F(Edition14StockViewTest, EachKindIsFoundByItsJoinedKeyOnlyAndCaseSensitively) {
    // The joined keys are ABCd40, ABCd41 and abcd42. BC is therefore found in records 1 and 2
    // although their parts split at different places, and bc only in record 3.
    givenProduct("AB", "Cd", "40", 1, "zz");
    givenProduct("A", "BCd", "41", 1);
    givenProduct("ab", "cd", "42", 1);
    // The joined keys are 钢丝1mm, 钢丝2mm and 铜丝3mm. 丝米 occurs only in the unit of the third, so that
    // search must come back empty.
    givenMaterial("钢丝", "1mm", "卷", 7);
    givenMaterial("钢", "丝2mm", "米", 2);
    givenMaterial("铜丝", "3mm", "丝米", 1);
    struct Search {
        const char* kind;
        const char* text;
        const char* recordNos;
    };
    const Search searches[] = {
        {"成品", "BC", "1,2"}, // spans the colour and the name
        {"成品", "bc", "3"},   // case counts
        {"成品", "d42", "3"},  // spans the name and the size
        {"成品", "zz", ""},    // only in 品名
        {"成品", "", "1,2,3"}, // every record in record order
        {"原料", "丝2", "2"},  // spans the name and the size
        {"原料", "丝米", ""},  // only in 单位
        {"原料", "丝", "1,2,3"}, {"原料", "", "1,2,3"},
    };
    open();
    for (const Search& search : searches) {
        SCOPED_TRACE(std::string(search.kind) + " " + search.text);
        listKind(search.kind, QString::fromUtf8(search.text));
        // The record number sits in a different column for each kind, so the column is looked up
        // instead of written into the test. All searches run in one window, which also shows that
        // each query replaces the rows of the one before.
        const data::StockViewLayout* kind =
            data::stockViewLayoutOfKind(QString::fromUtf8(search.kind));
        EXPECT_EQ(listedColumn(kind->recordNoColumn), QString::fromUtf8(search.recordNos));
    }
}

TEST_F(Edition14StockViewTest, EnterInTheSearchBoxListsAndOtherKeysDoNot) {
    givenProduct("红", "皮鞋", "40");
    open();
    // The handler is called directly with a key code. Its result tells whether the key was taken:
    // false for 65, true for Enter.
    EXPECT_FALSE(window->onStockSearchKeyPressed(65));
    EXPECT_EQ(list().listViewRowCount(), 0);
    EXPECT_TRUE(window->onStockSearchKeyPressed(platform::keyEnter));
    EXPECT_EQ(list().listViewRowCount(), 1);
}

// ---- The password gate and the row's own record -----------------------------------

class Edition14StockEditGateTest
    : public Edition14StockViewTest,
      public ::testing::WithParamInterface<testing_support::PasswordGateCase> {};

TEST_P(Edition14StockEditGateTest, OpensTheEditOnlyForTheLoggedInUsersPassword) {
    const testing_support::PasswordGateCase& c = GetParam();
    // The login password may be held hashed or as plain text, and the gate has to accept the right
    // answer in both forms.
    data::program().loginPassword =
        c.hashedPassword ? platform::storePassword(QStringLiteral("pw")) : QStringLiteral("pw");
    givenProduct("红", "皮鞋", "40");
    open();
    listKind("成品");
    activate(0, c.typed);
    // One prompt whatever the answer: a wrong password or Cancel is not asked again.
    ASSERT_EQ(boxes().prompts.size(), 1u);
    EXPECT_EQ(boxes().prompts[0], QStringLiteral("请输入密码"));
    EXPECT_EQ(openedWindows, c.opens ? QStringList{"修改库存"} : QStringList{});
    EXPECT_TRUE(boxes().boxes.empty()); // a refusal says nothing
}

INSTANTIATE_TEST_SUITE_P(Passwords, Edition14StockEditGateTest,
                         testing_support::passwordGateCases(),
                         testing_support::passwordGateCaseName);

TEST_F(Edition14StockViewTest, ARowOpensItsOwnKindWhateverTheComboShowsNow) {
    givenMaterial("钢丝", "1mm", "卷", 7);
    givenProduct("红", "皮鞋", "40");
    givenProduct("黑", "凉鞋", "38");
    open();
    listKind("成品");
    chooseKind("原料"); // no 查询: the list still shows products
    QString shownName;
    onEdit = [&shownName](stock::StockEditWindow& edit) {
        shownName = editBox(edit, "品名编辑框").text();
    };
    // Row 1 is a product with 编码 2, so record 2 of 产品 must open although the combo now says 原料.
    // The rebuild afterwards must not follow the combo either, or the one raw material would
    // replace the two products.
    activate(1);
    EXPECT_EQ(data::program().stockEditTable, QStringLiteral("产品"));
    EXPECT_EQ(data::program().stockEditRecordNo, 2);
    EXPECT_EQ(shownName, QStringLiteral("凉鞋"));
    // Rebuilt as it was listed, products.
    EXPECT_EQ(listedColumn(0), QStringLiteral("成品,成品"));
}

TEST_F(Edition14StockViewTest, AStaleRowNeverOpensAnotherRecord) {
    for (const char* size : {"40", "41", "42"}) {
        givenProduct("红", "皮鞋", QString::fromUtf8(size));
    }
    open();
    listKind("成品");
    // Record 2 goes away behind the list's back: row 2 still says 编码 3.
    purgeRecord(data::alias::products, 2);
    activate(2); // record 3 no longer exists
    // The row was listed for size 41 and its number 2 still exists, but now belongs to size 42.
    // Checking that the number is in range would not be enough; the record has to match the row as
    // well.
    activate(1); // record 2 is now the size-42 record
    activate(7); // no such row: not even the password is asked
    EXPECT_TRUE(openedWindows.isEmpty());
    // The two rows that exist each ask for the password before the record is found to be gone or
    // changed. Row 7 adds no prompt.
    EXPECT_EQ(boxes().prompts.size(), 2u);
    EXPECT_EQ(storedCount(data::alias::products), 2);
}

// ---- Edit and delete ------------------------------------------------------------------

TEST_F(Edition14StockViewTest, EditingAProductKeepsItsNameAndWritesNoMovementRow) {
    givenProduct("红", "皮鞋", "40", 10, "P-40");
    open();
    listKind("成品");
    onEdit = [](stock::StockEditWindow& edit) {
        EXPECT_EQ(edit.windowTitle(), QStringLiteral("修改库存"));
        EXPECT_EQ(edit.size(), QSize(305, 332));
        EXPECT_EQ(editBox(edit, "分类编辑框").text(), QStringLiteral("产品"));
        // Six boxes are shown. There is none for 品名, so P-40 can survive the edit only if the
        // rewrite leaves that field untouched.
        EXPECT_EQ(shownBoxes(edit),
                  (QStringList{"颜色编辑框=红", "品名编辑框=皮鞋", "规格编辑框=40",
                               "每件数量编辑框=6", "数量编辑框=10", "单位编辑框=双"}));
        QStringList captions;
        for (const char* label : {"标签1", "产品颜色标签", "产品名称标签", "规格型号标签",
                                  "单件数量标签", "库存数量标签", "单位标签"}) {
            captions << control<QLabel>(edit, QString::fromUtf8(label)).text();
        }
        // The captions follow the list view, not the label names: the label of the colour says 货号
        // and that of the product name says 颜色.
        EXPECT_EQ(captions, (QStringList{"分类：", "货号：", "颜色：", "码段：", "单件数量：",
                                         "库存数量：", "单位："}));
        editBox(edit, "颜色编辑框").setText(QStringLiteral("深红"));
        // An emptied figure is stored as 0, and the negative quantity typed next is stored as it
        // is. Only text that is no number is refused, as the last test shows.
        editBox(edit, "每件数量编辑框").clear();
        editBox(edit, "数量编辑框").setText(QStringLiteral("-3.5"));
        editBox(edit, "单位编辑框").setText(QStringLiteral("箱"));
        editBox(edit, "分类编辑框").setText(QStringLiteral("原料")); // has no effect
        control<QPushButton>(edit, QStringLiteral("修改按钮")).click();
    };
    activate(0);
    reopenTables();
    EXPECT_EQ(stored(data::alias::products, 1),
              (QStringList{"深红", "皮鞋", "40", "0", "箱", "-3.5", "P-40", "旧"}));
    EXPECT_EQ(storedCount(data::alias::stockMoves), 0);
    EXPECT_EQ(storedCount(data::alias::materials), 0);
    // The list was rebuilt when the edit closed.
    EXPECT_EQ(rowCells(0), (QStringList{"成品", "P-40", "深红", "皮鞋", "40", "0", "-3.5", "1"}));
}

TEST_F(Edition14StockViewTest, EditingARawMaterialRewritesItsFourFields) {
    givenMaterial("钢丝", "1mm", "卷", 7);
    open();
    listKind("原料");
    onEdit = [](stock::StockEditWindow& edit) {
        EXPECT_EQ(editBox(edit, "分类编辑框").text(), QStringLiteral("原料"));
        // 颜色 and 每件数量 have no field in 原料, yet their boxes stay on show, empty. The colour typed
        // below must end up nowhere in the stored record.
        EXPECT_EQ(shownBoxes(edit),
                  (QStringList{"颜色编辑框=", "品名编辑框=钢丝", "规格编辑框=1mm",
                               "每件数量编辑框=", "数量编辑框=7", "单位编辑框=卷"}));
        editBox(edit, "颜色编辑框").setText(QStringLiteral("不写"));
        editBox(edit, "规格编辑框").setText(QStringLiteral("2mm"));
        editBox(edit, "数量编辑框").setText(QStringLiteral("9.5"));
        control<QPushButton>(edit, QStringLiteral("修改按钮")).click();
    };
    activate(0);
    reopenTables();
    EXPECT_EQ(stored(data::alias::materials, 1), (QStringList{"钢丝", "2mm", "卷", "9.5", "旧"}));
    EXPECT_EQ(storedCount(data::alias::materialMoves), 0);
    EXPECT_EQ(rowCells(0), (QStringList{"原料", "钢丝", "2mm", "9.5", "卷", "1", "", ""}));
}

TEST_F(Edition14StockViewTest, DeleteAsksFirstThenPurgesAndTheListFollows) {
    for (const char* size : {"40", "41", "42"}) {
        givenProduct("红", "皮鞋", QString::fromUtf8(size));
    }
    open();
    listKind("成品");
    onEdit = [](stock::StockEditWindow& edit) {
        control<QPushButton>(edit, QStringLiteral("删除按钮")).click();
    };
    // The answer is queued before the activation because the delete button is clicked, and its
    // question asked, inside it. The same onEdit serves both rounds; only the answer differs.
    boxes().answers = {platform::answerCancel};
    activate(1);
    expectDeleteAskedOnce();
    EXPECT_EQ(storedCount(data::alias::products), 3);

    boxes().answers = {platform::answerOk};
    activate(1);
    reopenTables();
    ASSERT_EQ(storedCount(data::alias::products), 2);
    // Purging closes the gap: size 42 moves from record 3 to record 2. The rebuilt list must show
    // the new numbers 1,2, since a row that kept the 3 would no longer open its record.
    EXPECT_EQ(stored(data::alias::products, 2).value(2), QStringLiteral("42"));
    EXPECT_EQ(listedColumn(4), QStringLiteral("40,42"));
    EXPECT_EQ(listedColumn(7), QStringLiteral("1,2"));
}

TEST_F(Edition14StockViewTest, ARawMaterialIsDeletedFromItsOwnTable) {
    givenMaterial("钢丝", "1mm");
    givenMaterial("铜丝", "2mm");
    givenProduct("红", "皮鞋", "40");
    open();
    listKind("原料");
    // Calls the delete directly instead of clicking the button. Both tables have a record 1, so
    // the counts below show which one was purged.
    onEdit = [](stock::StockEditWindow& edit) { edit.deleteStockRecord(); };
    boxes().answers = {platform::answerOk};
    activate(0);
    reopenTables();
    EXPECT_EQ(storedCount(data::alias::materials), 1);
    EXPECT_EQ(stored(data::alias::materials, 1).value(0), QStringLiteral("铜丝"));
    EXPECT_EQ(storedCount(data::alias::products), 1);
    EXPECT_EQ(listedColumn(1), QStringLiteral("铜丝"));
}

// A failed write of the edit or of the delete leaves the record whole and the
// edit open, without a word.
TEST_F(Edition14StockViewTest, AFailedWriteKeepsTheRecordAndTheEditOpen) {
    struct Failure {
        const char* name;
        const char* button;
        int failingWrite;
    };
    // The number says which write fails, counting from 1. A delete takes two writes, the mark and
    // the purge, so 2 lets the mark through and fails the purge; the mark must then be undone for
    // the record to read as before.
    const Failure failures[] = {
        {"rewrite", "修改按钮", 1}, {"delete mark", "删除按钮", 1}, {"purge", "删除按钮", 2}};
    givenProduct("红", "皮鞋", "40", 10, "P-40");
    givenProduct("黑", "凉鞋", "38", 2);
    const QStringList before = stored(data::alias::products, 1);
    open();
    listKind("成品");
    for (const Failure& failure : failures) {
        SCOPED_TRACE(failure.name);
        int closed = 0;
        onEdit = [&](stock::StockEditWindow& edit) {
            // finished is emitted when the dialog closes for whatever reason, so a count of 0
            // means the edit stayed open after the failed write.
            QObject::connect(&edit, &QDialog::finished, &edit, [&closed] { ++closed; });
            editBox(edit, "数量编辑框").setText(QStringLiteral("99"));
            boxes().answers = {platform::answerOk};
            platform::failWriteAfter(failure.failingWrite);
            control<QPushButton>(edit, QString::fromUtf8(failure.button)).click();
            // 0 switches the failure off again, so that it cannot reach the reads and the next
            // round.
            platform::failWriteAfter(0);
        };
        boxes().boxes.clear();
        activate(0);
        EXPECT_EQ(closed, 0);
        // A delete leaves only its own question in the list and a rewrite leaves nothing, so the
        // failure itself showed no box.
        EXPECT_EQ(boxes().texts(), failure.button == std::string_view("删除按钮")
                                       ? QStringList{"您确定要删除此项，删除后将无法恢复"}
                                       : QStringList{});
        reopenTables();
        EXPECT_EQ(storedCount(data::alias::products), 2);
        EXPECT_EQ(stored(data::alias::products, 1), before);
    }
}

// As in every edition: a figure that is no number is refused with a message, not
// stored as 0.
TEST_F(Edition14StockViewTest, AQuantityThatIsNoNumberIsRefusedAndNothingWritten) {
    givenProduct("红", "皮鞋", "40", 10, "P-40");
    const QStringList before = stored(data::alias::products, 1);
    open();
    listKind("成品");
    onEdit = [](stock::StockEditWindow& edit) {
        editBox(edit, "数量编辑框").setText(QStringLiteral("十"));
        control<QPushButton>(edit, QStringLiteral("修改按钮")).click();
    };
    activate(0);
    // The single box is the refusal. Password prompts are recorded separately in prompts, so the
    // gate passed on the way in does not count here.
    EXPECT_EQ(boxes().boxes.size(), 1u);
    reopenTables();
    EXPECT_EQ(stored(data::alias::products, 1), before);
}

} // namespace
