// The keyboard in the receipt and payment windows: Tab runs through the boxes the
// user fills in reading order, the information-only reminder last, and the number,
// date and operator that 新建 fills take no typing and no Tab.

#include "AccountsTestSupport.h"
#include "accounts/PaymentSlipWindow.h"
#include "accounts/ReceiptSlipWindow.h"
#include "fixture/Typing.h"
#include "fixture/WindowDriving.h"

#include <QApplication>
#include <QTest>
#include <functional>

namespace accounts_tests {
namespace {

struct MoneySlipCase {
    const char* title;
    std::function<std::unique_ptr<QDialog>()> open;
    QStringList tabChain; // from the party box on
    QStringList filled;   // what 新建 fills
};

class MoneySlipKeysTest : public AccountsTest {
protected:
    std::vector<MoneySlipCase> slips() const {
        return {{"收款单编号",
                 [] { return platform::createWindow<accounts::ReceiptSlipWindow>(); },
                 {"客户组合框", "联系电话编辑框", "单位名称编辑框", "收款方式组合框",
                  "收款金额编辑框", "优惠金额编辑框", "摘要编辑框", "货款提醒编辑框"},
                 {"收款单编号编辑框", "单据日期编辑框", "经手人编辑框"}},
                {"付款单编号",
                 [] { return platform::createWindow<accounts::PaymentSlipWindow>(); },
                 {"供应商组合框", "联系电话编辑框", "单位名称编辑框", "付款方式组合框",
                  "付款金额编辑框", "摘要编辑框", "货款编辑框提醒"},
                 {"付款单编号编辑框", "单据日期编辑框", "经手人编辑框"}}};
    }

    static std::unique_ptr<QDialog> openNew(const MoneySlipCase& c) {
        std::unique_ptr<QDialog> window = c.open();
        control<platform::EventToolbar>(*window, "工具条1").clickButton(1);
        testing_support::showActive(*window);
        return window;
    }
    // The named control that holds the keyboard focus.
    static QString focusedName() {
        QWidget* focused = QApplication::focusWidget();
        while (focused != nullptr && focused->objectName().isEmpty()) {
            focused = focused->parentWidget();
        }
        return focused != nullptr ? focused->objectName() : QString();
    }
};

TEST_F(MoneySlipKeysTest, TabRunsThroughWhatTheUserFillsWithTheReminderLast) {
    for (const MoneySlipCase& c : slips()) {
        SCOPED_TRACE(c.title);
        const std::unique_ptr<QDialog> window = openNew(c);
        control<QWidget>(*window, c.tabChain.first().toUtf8().constData()).setFocus();
        QStringList reached{focusedName()};
        while (reached.size() < c.tabChain.size()) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reached << focusedName();
        }
        EXPECT_EQ(reached, c.tabChain);
        // Round the whole window once: Tab never stops in a box the program fills.
        for (int press = 0; press < 30; ++press) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_FALSE(c.filled.contains(focusedName())) << focusedName().toStdString();
        }
    }
}

TEST_F(MoneySlipKeysTest, TheBoxesNewFillsTakeNoTyping) {
    for (const MoneySlipCase& c : slips()) {
        SCOPED_TRACE(c.title);
        const std::unique_ptr<QDialog> window = openNew(c);
        for (const QString& name : c.filled) {
            auto& box = control<QLineEdit>(*window, name.toUtf8().constData());
            const QString filled = box.text();
            ASSERT_FALSE(filled.isEmpty()) << name.toStdString();
            EXPECT_TRUE(box.isReadOnly());
            box.setFocus();
            box.selectAll();
            testing_support::typeText(box, QStringLiteral("admin300"));
            QTest::keyClick(&box, Qt::Key_Backspace);
            EXPECT_EQ(box.text(), filled) << name.toStdString();
        }
    }
}

} // namespace
} // namespace accounts_tests
