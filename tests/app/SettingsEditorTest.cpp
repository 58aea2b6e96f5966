/*
 * Works the settings editor through its tick boxes, grid and save button, then compares the
 * settings record, the program's current settings and a newly opened window. The list gridRows
 * ties each grid row to a record field and serves both for typing values and for checking them.
 * Data goes from the controls into the record and the program's settings on a save, and from the
 * program's settings into the controls when a window opens. The failure and role tests check that
 * the record keeps its old company name when a save does not go through.
 */
#include "app/SettingsEditor.h"

#include "app/UserSettingsWindow.h"
#include "data/Program.h"
#include "data/SettingsRecord.h"
#include "data/Tables.h"
#include "fixture/Fixture.h"
#include "platform/Dialogs.h"
#include "platform/ItemGridControl.h"
#include "platform/RecordDatabase.h"
#include "tests/app/AppTestSupport.h"

#include <QCheckBox>
#include <QPushButton>
#include <map>
#include <memory>

namespace {

using app_tests::control;

// Grid row → record field, as the editor lays them out.
const std::vector<std::pair<QString, int>> gridRows{{"品名名称", 5},
                                                    {"型号名称", 6},
                                                    {"规格名称", 7},
                                                    {"计量单位名", 8},
                                                    {"默认单位", 9},
                                                    {"入库单位名", 10},
                                                    {"销售价名称", 11},
                                                    {"品名或编码", 12},
                                                    {"销货单标题", 13},
                                                    {"地址", 14},
                                                    {"联系电话", 15},
                                                    {"联系手机", 16},
                                                    {"传真", 17},
                                                    {"底联名称1", 18},
                                                    {"底联名称2", 19},
                                                    {"责任说明", 20},
                                                    {"公司名称", 21},
                                                    {"产品不足提醒", 22},
                                                    {"销货数量小数位", 23},
                                                    {"销货单价小数位", 24},
                                                    {"销货金额小数位", 25},
                                                    {"进货数量小数位", 26},
                                                    {"进货单价小数位", 27},
                                                    {"进货金额小数位", 28},
                                                    {"采购品名", 29},
                                                    {"采购规格", 30},
                                                    {"采购型号", 31},
                                                    {"采购底联名1", 36},
                                                    {"采购底联名2", 37},
                                                    {"成品库存最高提醒", 38},
                                                    {"成品库存最低提醒", 39},
                                                    {"原料库存最高提醒", 40},
                                                    {"原料库存最低提醒", 41}};

// Number fields are compared as doubles, since the same number may come back as differently
// written text. The open upper range is meant for grid fields, where it covers 38 to 41.
bool isNumberField(int field) {
    return (field >= 23 && field <= 28) || field >= 38;
}

// A value of its own for every grid field, different in each pass.
QString cellValue(int field, int pass) {
    // Fields 23 to 28 get whole numbers because the program keeps decimal places as an integer and
    // a reopened window would show a fraction cut off. For example, field 23 in pass 1 gets 24.
    if (field >= 23 && field <= 28) {
        return QString::number(field + pass);
    }
    // A quarter is exact in binary, so it survives storing without rounding: field 38 in pass 0
    // gets 38.25.
    if (field >= 38) {
        return QString::number(field + pass) + QStringLiteral(".25");
    }
    // Field 5 in pass 1 gets 值5-1, so a value that lands in the wrong field names where it came
    // from.
    return QStringLiteral("值%1-%2").arg(field).arg(pass);
}

// Holds one window at a time. The helpers return references into that window, so a reference taken
// before another open() must not be used after it.
class SettingsEditorTest : public testing_support::InstallationTest {
protected:
    // The role is set before the window is built, so the constructor already sees it. The new
    // window is constructed before the previous one is destroyed.
    void open(int role = data::roleAdministrator) {
        data::program().currentRole = role;
        window = std::make_unique<app::UserSettingsWindow>();
    }
    app::SettingsEditor& editor() { return window->settingsEditor(); }
    platform::ItemGridControl& grid() { return editor().grid(); }
    QCheckBox& box(const QString& name) { return control<QCheckBox>(*window, name); }
    // Clicks just when the state differs, because a click toggles. Going through click() runs the
    // editor's own handlers, so ticking one box may also change its partner.
    void tick(const QString& name, bool ticked) {
        if (box(name).isChecked() != ticked) {
            box(name).click();
        }
    }
    void save() { control<QPushButton>(*window, QStringLiteral("保存设置按钮")).click(); }
    // Fields are numbered from 1 but the field list from 0, so stored(21) reads entry 20. The call
    // leaves the settings table selected and standing on its first record.
    QVariant stored(int field) {
        platform::selectTable(data::alias::settings);
        platform::gotoRecord(1);
        return platform::readField(data::settingsFields()[std::size_t(field - 1)].name);
    }

    std::unique_ptr<app::UserSettingsWindow> window;
};

TEST_F(SettingsEditorTest, GridIsLaidOutWithItsLabels) {
    open();
    // One heading row and the 33 entries of gridRows. Entry i therefore sits in row i + 1: field
    // 21, the company name, is entry 16 and row 17.
    EXPECT_EQ(grid().gridRowCount(), 34);
    EXPECT_EQ(grid().gridColumnCount(), 2);
    EXPECT_EQ(grid().columnWidth(0), 100);
    EXPECT_EQ(grid().columnWidth(1), 250);
    EXPECT_EQ(grid().gridGetCell(0, 0), QStringLiteral("项目"));
    EXPECT_EQ(grid().gridGetCell(0, 1), QStringLiteral("修改内容"));
    for (std::size_t i = 0; i < gridRows.size(); ++i) {
        EXPECT_EQ(grid().gridGetCell(int(i) + 1, 0), gridRows[i].first) << i + 1;
    }
}

TEST_F(SettingsEditorTest, EveryFieldRoundTripsThroughSaveAndReload) {
    // One full set of inputs: the paper box and price box to tick with the word each should store,
    // and the independent flags.
    struct Pass {
        QString paperBox;
        QString paperWord;
        QString priceBox;
        QString priceWord;
        std::map<QString, std::pair<int, bool>> flags; // box → field, ticked
    };
    // Each flag has opposite values in the two passes, so a flag that is stuck or not saved fails
    // one of them. Both passes use the sales-slip price, because the fixed price disables the
    // per-customer box and a click on a disabled box does nothing.
    const std::vector<Pass> passes{
        {"发票份数二选择框",
         "二等分",
         "销货单选择框",
         "销售单",
         {{"结算情况选择框", {3, true}},
          {"客户选择框", {32, false}},
          {"低于成本选择框", {33, true}},
          {"低于库存选择框", {34, false}},
          {"负库存选择框", {35, true}}}},
        {"发票份数三选择框",
         "三等分",
         "销货单选择框",
         "销售单",
         {{"结算情况选择框", {3, false}},
          {"客户选择框", {32, true}},
          {"低于成本选择框", {33, false}},
          {"低于库存选择框", {34, true}},
          {"负库存选择框", {35, false}}}},
    };
    for (int pass = 0; pass < int(passes.size()); ++pass) {
        SCOPED_TRACE(pass);
        const Pass& given = passes[std::size_t(pass)];
        open();
        // The message of the previous pass is dropped, so the check after saving sees just this
        // pass's box.
        boxes().boxes.clear();
        tick(given.paperBox, true);
        // Must come before the flags: ticking the sales-slip price can tick the per-customer box
        // as well, and the flag loop then settles its final state.
        tick(given.priceBox, true);
        for (const auto& [name, flag] : given.flags) {
            tick(name, flag.second);
        }
        for (std::size_t i = 0; i < gridRows.size(); ++i) {
            grid().gridTypeCell(int(i) + 1, 1, cellValue(gridRows[i].second, pass));
        }
        save();
        EXPECT_EQ(boxes().texts(), QStringList{QStringLiteral("票据格式保存成功！")});
        EXPECT_EQ(boxes().boxes[0].flags, 32);
        EXPECT_EQ(boxes().boxes[0].caption, QStringLiteral("Quarn系统"));

        // The tables are reopened before reading, so the comparison does not rest on what the save
        // left in the open table.
        reopenTables();
        EXPECT_EQ(stored(1).toString(), given.paperWord);
        EXPECT_EQ(stored(2).toString(), given.priceWord);
        // No box or grid row used here sets field 4; it is expected to be false after either pass.
        EXPECT_FALSE(stored(4).toBool());
        for (const auto& [name, flag] : given.flags) {
            EXPECT_EQ(stored(flag.first).toBool(), flag.second) << name.toStdString();
        }
        for (const auto& [label, field] : gridRows) {
            const QString expected = cellValue(field, pass);
            if (isNumberField(field)) {
                EXPECT_DOUBLE_EQ(stored(field).toDouble(), expected.toDouble()) << field;
            } else {
                EXPECT_EQ(stored(field).toString(), expected) << field;
            }
        }
        // A window opened afterwards shows what was saved.
        open();
        // The same expectations are now checked on the controls, which also covers the way back
        // from settings to grid.
        for (std::size_t i = 0; i < gridRows.size(); ++i) {
            const QString shown = grid().gridGetCell(int(i) + 1, 1);
            const QString expected = cellValue(gridRows[i].second, pass);
            if (isNumberField(gridRows[i].second)) {
                EXPECT_DOUBLE_EQ(shown.toDouble(), expected.toDouble()) << i + 1;
            } else {
                EXPECT_EQ(shown, expected) << i + 1;
            }
        }
        EXPECT_TRUE(box(given.paperBox).isChecked());
        EXPECT_TRUE(box(given.priceBox).isChecked());
    }
}

// Notes the company name the program holds at the moment each box appears.
class CompanyNameAtBox : public platform::ScriptedDialogs {
public:
    QStringList namesAtBox;
    // The name is noted before the call is passed on, so each entry describes the program's state
    // when the box was asked for, and the base class still records the text.
    int messageBox(const QString& text, int flags, const QString& caption) override {
        namesAtBox << data::program().companyName;
        return ScriptedDialogs::messageBox(text, flags, caption);
    }
};

TEST_F(SettingsEditorTest, SavedValuesReachTheProgramBeforeTheMessage) {
    open();
    grid().gridTypeCell(17, 1, QStringLiteral("新公司"));
    grid().gridTypeCell(19, 1, QStringLiteral("2.5"));
    // The previous dialogs are kept here while the noting ones are in place, so that they can be
    // put back after the save.
    std::unique_ptr<platform::Dialogs> previous =
        platform::installDialogs(std::make_unique<CompanyNameAtBox>());
    save();
    // Putting the old dialogs back hands over the ones used during the save. They stay alive in
    // this pointer, so their notes can still be read.
    const std::unique_ptr<platform::Dialogs> used = platform::installDialogs(std::move(previous));
    const auto& seen = dynamic_cast<const CompanyNameAtBox&>(*used);
    EXPECT_EQ(seen.texts(), QStringList{QStringLiteral("票据格式保存成功！")});
    EXPECT_EQ(seen.namesAtBox, QStringList{QStringLiteral("新公司")});
    // The record keeps the typed 2.5 while the program holds the whole number 2. The window opened
    // next shows 2, which means it fills its grid from the program's settings and not from the
    // record.
    EXPECT_DOUBLE_EQ(stored(23).toDouble(), 2.5);
    EXPECT_EQ(data::program().currentSettings.salesQuantityDecimals, 2);
    open();
    EXPECT_EQ(grid().gridGetCell(19, 1), QStringLiteral("2"));
}

TEST_F(SettingsEditorTest, TwoTickedBoxesStoreTheSecondWordAndNoneStoresEmpty) {
    open();
    // With both boxes of a pair ticked the second word wins; with neither, the stored text is
    // empty. The second case also shows that an empty choice overwrites the words saved by the
    // first.
    const std::vector<std::tuple<bool, bool, QString, bool, bool, QString>> cases{
        {true, true, "三等分", true, true, "销售单"},
        {false, false, "", false, false, ""},
    };
    for (const auto& [two, three, paper, fixed, sales, price] : cases) {
        // The state is set directly instead of by clicks, since clicking would let the pairing
        // change the other box and these combinations could not be reached.
        platform::setChecked(box(QStringLiteral("发票份数二选择框")), two);
        platform::setChecked(box(QStringLiteral("发票份数三选择框")), three);
        platform::setChecked(box(QStringLiteral("固定价格选择框")), fixed);
        platform::setChecked(box(QStringLiteral("销货单选择框")), sales);
        save();
        EXPECT_EQ(stored(1).toString(), paper);
        EXPECT_EQ(stored(2).toString(), price);
    }
}

TEST_F(SettingsEditorTest, PairedBoxesKeepOneTick) {
    open();
    QCheckBox& two = box(QStringLiteral("发票份数二选择框"));
    QCheckBox& three = box(QStringLiteral("发票份数三选择框"));
    QCheckBox& fixed = box(QStringLiteral("固定价格选择框"));
    QCheckBox& sales = box(QStringLiteral("销货单选择框"));
    QCheckBox& perCustomer = box(QStringLiteral("客户选择框"));
    // The installation starts with 三等分 and 销售单.
    ASSERT_TRUE(three.isChecked());
    ASSERT_TRUE(sales.isChecked());
    // Ticking one box of the pair unticks the other.
    two.click();
    EXPECT_TRUE(two.isChecked());
    EXPECT_FALSE(three.isChecked());
    // Unticking the ticked box ticks its partner, so clicks cannot leave the pair empty.
    two.click();
    EXPECT_TRUE(three.isChecked());

    // Choosing the fixed price clears the per-customer box and disables it along with unticking
    // the sales-slip price.
    fixed.click();
    EXPECT_FALSE(sales.isChecked());
    EXPECT_FALSE(perCustomer.isChecked());
    EXPECT_FALSE(perCustomer.isEnabled());
    fixed.click(); // unticking 固定价格 ticks 销货单价格 but leaves 按客户分单价 off
    EXPECT_TRUE(sales.isChecked());
    EXPECT_FALSE(perCustomer.isEnabled());
    sales.click();
    EXPECT_TRUE(fixed.isChecked());
    // Ticking the sales-slip box by hand both enables and ticks the per-customer box, unlike
    // reaching the same price mode by unticking the fixed price above.
    sales.click();
    EXPECT_TRUE(perCustomer.isChecked());
    EXPECT_TRUE(perCustomer.isEnabled());
}

TEST_F(SettingsEditorTest, FixedPriceShowsPerCustomerDisabledYetAsStored) {
    // The settings are changed before the window is built, because it reads them while opening. A
    // stored per-customer flag then stays visible as ticked though disabled, whereas a click on
    // the fixed price would clear it.
    data::program().currentSettings.priceMode = data::priceFixed;
    data::program().currentSettings.pricePerCustomer = true;
    // A paper layout that matches neither word leaves both paper boxes unticked instead of falling
    // back to one of them.
    data::program().currentSettings.paperLayout = QStringLiteral("其他");
    open();
    EXPECT_TRUE(box(QStringLiteral("固定价格选择框")).isChecked());
    EXPECT_FALSE(box(QStringLiteral("销货单选择框")).isChecked());
    EXPECT_TRUE(box(QStringLiteral("客户选择框")).isChecked());
    EXPECT_FALSE(box(QStringLiteral("客户选择框")).isEnabled());
    EXPECT_FALSE(box(QStringLiteral("发票份数二选择框")).isChecked());
    EXPECT_FALSE(box(QStringLiteral("发票份数三选择框")).isChecked());
}

TEST_F(SettingsEditorTest, FailedWriteSaysSoAndChangesNothing) {
    const QString before = data::program().companyName;
    open();
    grid().gridTypeCell(17, 1, QStringLiteral("新公司"));
    // Switched on after the window is open and the cell is typed, so that the failure falls on the
    // save. It is switched off again before the checks.
    platform::failWriteAfter(1);
    testing::internal::CaptureStderr();
    save();
    const std::string log = testing::internal::GetCapturedStderr();
    platform::failWriteAfter(0);
    EXPECT_EQ(boxes().texts(), QStringList{QStringLiteral("票据格式保存失败，请重试")});
    EXPECT_EQ(boxes().boxes[0].flags, 16);
    EXPECT_NE(log.find("failWriteAfter"), std::string::npos) << log;
    EXPECT_EQ(data::program().companyName, before);
    // The typed name stays in the grid, so the user can save again without retyping, while the
    // program and the record keep the old one.
    EXPECT_EQ(grid().gridGetCell(17, 1), QStringLiteral("新公司"));
    EXPECT_EQ(stored(21).toString(), before);
}

TEST_F(SettingsEditorTest, AnotherRoleSavesNothing) {
    const QString before = data::program().companyName;
    open();
    grid().gridTypeCell(17, 1, QStringLiteral("新公司"));
    // The role changes after the window was opened as administrator, so the refusal has to come
    // from a check made when saving. The method is called directly, without the button, and it
    // refuses without a message box.
    data::program().currentRole = data::roleSales;
    editor().saveSettings();
    EXPECT_TRUE(boxes().boxes.empty());
    EXPECT_EQ(stored(21).toString(), before);
}

TEST_F(SettingsEditorTest, LabelsTakeNoTypingButValuesDo) {
    open();
    // Typing into column 0 is ignored, while the same call on column 1 of that row is accepted.
    grid().gridTypeCell(1, 0, QStringLiteral("abc"));
    EXPECT_EQ(grid().gridGetCell(1, 0), QStringLiteral("品名名称"));
    grid().gridTypeCell(1, 1, QStringLiteral("abc"));
    EXPECT_EQ(grid().gridGetCell(1, 1), QStringLiteral("abc"));
}

} // namespace
