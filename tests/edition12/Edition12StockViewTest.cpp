// 查看库房 and 修改库存 on a 1.2 installation: 1.4's windows on 1.2's data. Seven
// columns without 品名 for both kinds, a product's record number in column 6 and a
// raw material's in column 5, each opening its own record, the edit under 1.2's
// captions, and an edited product keeping the six fields of 1.2.

#include "data/Program.h"
#include "data/Tables.h"
#include "edition12/Edition12Windows.h"
#include "edition14/StockViewWindow.h"
#include "fixture/RegisteredWindows.h"
#include "fixture/StockBuilders.h"
#include "fixture/StockEditDriving.h"
#include "platform/ListViewControl.h"
#include "stock/StockActions.h"
#include "stock/StockEditWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using testing_support::storedRecordTexts;

class Edition12StockViewTest : public testing_support::StockEditDrivingTest {
protected:
    QString edition() const override { return QStringLiteral("1.2"); }
    void SetUp() override {
        StockEditDrivingTest::SetUp();
        edition12::registerEdition12Windows();
    }
    void TearDown() override {
        window.reset();
        StockEditDrivingTest::TearDown();
    }

    // The window the toolbar's "库房查询" opens, listing the kind.
    void openAndList(const char* kind) {
        window =
            testing_support::openedByAction<edition14::StockViewWindow>(stock::stockViewAction);
        ASSERT_NE(window, nullptr);
        auto& kinds = *window->findChild<QComboBox*>(QStringLiteral("分类组合框"));
        kinds.setCurrentIndex(kinds.findText(QString::fromUtf8(kind)));
        window->findChild<QPushButton*>(QStringLiteral("查询按钮"))->click();
    }
    platform::ListViewControl& list() {
        return *window->findChild<platform::ListViewControl*>(QStringLiteral("库存超级列表框"));
    }
    QStringList rowCells(int row) {
        QStringList cells;
        for (int column = 0; column < list().model()->columnCount(); ++column) {
            cells << list().listViewGetCell(row, column);
        }
        return cells;
    }
    // Activates the row as the user does, with the logged-in user's password.
    void activate(int row) {
        boxes().passwordAnswers = {testing_support::adminPassword};
        list().listViewActivateRow(row);
    }
    static QLineEdit& editBox(stock::StockEditWindow& edit, const char* name) {
        return *edit.findChild<QLineEdit*>(QString::fromUtf8(name));
    }

    std::unique_ptr<edition14::StockViewWindow> window;
};

TEST_F(Edition12StockViewTest, BothKindsListUnderSevenHeadersWithTheirRecordNumbers) {
    addRecord(data::alias::products, {"黑", "凉鞋", "38", 6.0, "双", 2.0});
    addRecord(data::alias::products, {"红", "皮鞋", "40", 6.0, "双", 12.5});
    addRecord(data::alias::materials, {"钢丝", "1mm", "卷", 7.0});
    openAndList("成品");
    QStringList headers;
    for (int column = 0; column < list().model()->columnCount(); ++column) {
        headers << list().listViewHeaderText(column) + ":" +
                       QString::number(list().columnWidth(column));
    }
    EXPECT_EQ(headers, (QStringList{"分类:80", "货号:80", "颜色:120", "尺码:120", "单件数量:80",
                                    "数量:100", "编码:50"}));
    EXPECT_EQ(rowCells(1), (QStringList{"成品", "红", "皮鞋", "40", "6", "12.5", "2"}));
    activate(1);
    EXPECT_EQ(data::program().stockEditTable, data::alias::products);
    EXPECT_EQ(data::program().stockEditRecordNo, 2);

    openAndList("原料");
    EXPECT_EQ(rowCells(0), (QStringList{"原料", "钢丝", "1mm", "7", "卷", "1", ""}));
    activate(0);
    EXPECT_EQ(data::program().stockEditTable, data::alias::materials);
    EXPECT_EQ(data::program().stockEditRecordNo, 1);
}

// The edit's captions are 1.2's; a saved edit writes the six fields 1.2's 产品 has.
TEST_F(Edition12StockViewTest, TheEditShowsOnePointTwosCaptionsAndKeepsSixFields) {
    addRecord(data::alias::products, {"红", "皮鞋", "40", 6.0, "双", 10.0, "旧"});
    openAndList("成品");
    QStringList captions;
    onEdit = [&captions](stock::StockEditWindow& edit) {
        for (const char* label : {"标签1", "产品颜色标签", "产品名称标签", "规格型号标签",
                                  "单件数量标签", "库存数量标签", "单位标签"}) {
            captions << edit.findChild<QLabel*>(QString::fromUtf8(label))->text();
        }
        EXPECT_TRUE(editBox(edit, "编码编辑框").isHidden());
        editBox(edit, "数量编辑框").setText(QStringLiteral("8.5"));
        editBox(edit, "单位编辑框").setText(QStringLiteral("箱"));
        edit.findChild<QPushButton*>(QStringLiteral("修改按钮"))->click();
    };
    activate(0);
    EXPECT_EQ(captions, (QStringList{"分类：", "颜色：", "品名：", "规格：", "单件数量：",
                                     "库存数量：", "单位："}));
    reopenTables();
    EXPECT_EQ(storedRecordTexts(data::alias::products, 1),
              (QStringList{"红", "皮鞋", "40", "6", "箱", "8.5", "旧"}));
}

} // namespace
