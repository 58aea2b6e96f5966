// 客户维护 of edition 1.4: customers added and changed with their fax, names
// compared whole, suggestions by prefix, and every failed write reported.

#include "data/CustomerRecord.h"
#include "data/Tables.h"
#include "edition14/CustomerMaintenanceWindow.h"
#include "fixture/Fixture.h"
#include "platform/DropOverList.h"
#include "platform/RecordDatabase.h"
#include "tests/app/AppTestSupport.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

using app_tests::control;

// Drives the customer window through its named edit boxes and buttons, then checks what a click
// did. Each test starts with one stored customer, 张三, as record 1 and the window built over it. A
// click's result shows in three places: the message boxes the fixture records, the records of the
// customers table, and the window's own boxes. The boxes are emptied after a successful write and
// keep their text after a failed one.
const QString caption = QStringLiteral("Quarn自动化系统提醒");
const QString notStored = QStringLiteral("客户数据保存失败，请重新保存");

class Edition14CustomerMaintenanceTest : public testing_support::InstallationTest {
protected:
    QString edition() const override { return QStringLiteral("1.4"); }
    void SetUp() override {
        InstallationTest::SetUp();
        // The values follow the field order of the table: name, phone, address, account 50, order
        // count 2, last date, fax. The account fields are not blank, so a change that overwrote
        // them would show.
        data::CustomerRecord known{QStringLiteral("张三"),
                                   QStringLiteral("010-1"),
                                   QStringLiteral("北京"),
                                   50,
                                   2,
                                   QStringLiteral("2024-01-05"),
                                   QString()};
        // A fatal failure in SetUp keeps the test body from running, so no test meets a null
        // window or a missing record 1.
        ASSERT_TRUE(data::addCustomer(known));
        window = std::make_unique<edition14::CustomerMaintenanceWindow>();
    }
    QLineEdit& box(const QString& name) { return control<QLineEdit>(*window, name); }
    // The name has to be set first. A change of the name box empties the fax box, as the
    // suggestion test shows, so a fax typed before the name would be lost.
    void type(const QString& name, const QString& address, const QString& phone,
              const QString& fax) {
        box(QStringLiteral("名称编辑框")).setText(name);
        box(QStringLiteral("地址编辑框")).setText(address);
        box(QStringLiteral("电话编辑框")).setText(phone);
        box(QStringLiteral("传真编辑框")).setText(fax);
    }
    void click(const QString& button) { control<QPushButton>(*window, button).click(); }
    // The seven fields of the customer record, as texts.
    QStringList stored(int recordNo) {
        platform::selectTable(data::alias::customers);
        platform::gotoRecord(recordNo);
        QStringList fields;
        for (int i = 0; i < 7; ++i) {
            fields << platform::readField(i).toString();
        }
        return fields;
    }
    int customerCount() {
        platform::selectTable(data::alias::customers);
        return platform::recordCount();
    }
    // Looks at the four input boxes only, not at the suggestion list.
    bool boxesEmpty() {
        for (const QString name : {"名称编辑框", "地址编辑框", "电话编辑框", "传真编辑框"}) {
            if (!box(name).text().isEmpty()) {
                return false;
            }
        }
        return true;
    }

    std::unique_ptr<edition14::CustomerMaintenanceWindow> window;
};

TEST_F(Edition14CustomerMaintenanceTest, AnAddedCustomerHasItsFaxAndNoAccount) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("客户维护"));
    // A trailing space makes another name.
    type(QStringLiteral("张三 "), QStringLiteral("天津"), QStringLiteral("022-1"),
         QStringLiteral("022-2"));
    click(QStringLiteral("添加客户按钮"));
    EXPECT_TRUE(boxes().boxes.empty());
    ASSERT_EQ(customerCount(), 2);
    // The space is kept in the stored name, and the three account fields read back as empty text
    // because a customer added here has no account yet.
    EXPECT_EQ(stored(2), (QStringList{"张三 ", "022-1", "天津", "", "", "", "022-2"}));
    EXPECT_TRUE(boxesEmpty());
}

TEST_F(Edition14CustomerMaintenanceTest, ADuplicateNameIsRefused) {
    type(QStringLiteral("张三"), QStringLiteral("天津"), QStringLiteral("022-1"), QString());
    click(QStringLiteral("添加客户按钮"));
    ASSERT_EQ(boxes().boxes.size(), 1u);
    EXPECT_EQ(boxes().boxes[0].text, QStringLiteral("客户重名不能添加请检查后在添加"));
    EXPECT_EQ(boxes().boxes[0].flags, 32);
    EXPECT_EQ(boxes().boxes[0].caption, caption);
    // Still only the record from SetUp, so the refusal came before anything was appended.
    EXPECT_EQ(customerCount(), 1);
}

// The typed name selects the record to change. Fields 3 to 5 must come back as 50, 2 and
// 2024-01-05, since the window has no boxes for them.
TEST_F(Edition14CustomerMaintenanceTest, TheModifyWritesNamePhoneAddressAndFaxOnly) {
    type(QStringLiteral("张三"), QStringLiteral("上海"), QStringLiteral("021-1"),
         QStringLiteral("021-2"));
    click(QStringLiteral("修改客户按钮"));
    EXPECT_TRUE(boxes().boxes.empty());
    EXPECT_EQ(stored(1), (QStringList{"张三", "021-1", "上海", "50", "2", "2024-01-05", "021-2"}));
    EXPECT_TRUE(boxesEmpty());

    type(QStringLiteral("李四"), QStringLiteral("上海"), QString(), QString());
    click(QStringLiteral("修改客户按钮"));
    // The first half recorded no box, so this list holds exactly the one message of the second
    // click. An unknown name is refused and not added as a new customer.
    EXPECT_EQ(boxes().texts(),
              QStringList{QStringLiteral("没有找到客户信息，不能进行修改，请检查后继续")});
    EXPECT_EQ(boxes().boxes[0].flags, 32);
    EXPECT_EQ(customerCount(), 1);
}

TEST_F(Edition14CustomerMaintenanceTest, TypingOffersNamesByPrefixAndAPickShowsTheCustomer) {
    data::CustomerRecord other;
    other.name = QStringLiteral("张小");
    other.fax = QStringLiteral("x");
    ASSERT_TRUE(data::addCustomerContact(other));
    // Gives record 1 a fax, which it lacks after SetUp, so that the pick below has a value to show
    // in the fax box.
    ASSERT_TRUE(data::writeCustomerContact(1, QStringLiteral("张三"),
                                           {QStringLiteral("张三"), QStringLiteral("010-1"),
                                            QStringLiteral("北京"), 0, 0, QString(),
                                            QStringLiteral("010-9")}));
    auto& list = control<platform::DropOverList>(*window, QStringLiteral("列表框1"));
    // A leftover fax, to prove that typing in the name box clears what belonged to an earlier
    // customer.
    box(QStringLiteral("传真编辑框")).setText(QStringLiteral("old"));
    box(QStringLiteral("名称编辑框")).setText(QStringLiteral("张"));
    EXPECT_TRUE(box(QStringLiteral("传真编辑框")).text().isEmpty());
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.item(0)->text(), QStringLiteral("张三"));
    EXPECT_EQ(list.item(1)->text(), QStringLiteral("张小"));
    list.setCurrentRow(0);
    // The handler is called directly once a row is current, in place of a mouse click on the list.
    window->onMaintenanceSuggestionChosen();
    EXPECT_EQ(box(QStringLiteral("名称编辑框")).text(), QStringLiteral("张三"));
    EXPECT_EQ(box(QStringLiteral("地址编辑框")).text(), QStringLiteral("北京"));
    EXPECT_EQ(box(QStringLiteral("电话编辑框")).text(), QStringLiteral("010-1"));
    EXPECT_EQ(box(QStringLiteral("传真编辑框")).text(), QStringLiteral("010-9"));
    EXPECT_FALSE(list.isVisible());
}

TEST_F(Edition14CustomerMaintenanceTest, AFailedWriteSaysSoAndTheBoxesKeepTheirText) {
    for (const QString button : {"添加客户按钮", "修改客户按钮"}) {
        SCOPED_TRACE(button.toStdString());
        boxes().boxes.clear();
        // Each button needs a name that gets as far as the write: a new one for adding, since 张三
        // would be refused as a duplicate, and a stored one for changing, since 王五 would not be
        // found.
        const QString name = button == "添加客户按钮" ? QStringLiteral("王五") : "张三";
        type(name, QStringLiteral("上海"), QStringLiteral("021-1"), QStringLiteral("021-2"));
        platform::failWriteAfter(1);
        click(button);
        // Reset before the checks, because a failed ASSERT leaves the test at once and would skip
        // a later reset.
        platform::failWriteAfter(0);
        ASSERT_EQ(boxes().boxes.size(), 1u);
        EXPECT_EQ(boxes().boxes[0].text, notStored);
        EXPECT_EQ(boxes().boxes[0].caption, caption);
        EXPECT_EQ(box(QStringLiteral("名称编辑框")).text(), name);
        EXPECT_EQ(box(QStringLiteral("传真编辑框")).text(), QStringLiteral("021-2"));
    }
    EXPECT_EQ(customerCount(), 1);
    // After both rounds the old values stand: the failed add left no record behind and the failed
    // change left no half-written one.
    EXPECT_EQ(stored(1), (QStringList{"张三", "010-1", "北京", "50", "2", "2024-01-05", ""}));
}

} // namespace
