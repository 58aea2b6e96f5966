// The windows that work from the setting 发票份数 (sales slip, return slip, purchase
// entry) take their paper layout once, when they are created: without one they
// are not created and say why; with one they keep it whatever the setting says
// afterwards.

#include "data/Program.h"
#include "fixture/Fixture.h"
#include "platform/Dialogs.h"
#include "platform/ItemGridControl.h"
#include "platform/WindowRegistry.h"
#include "purchasing/PurchaseEntryWindow.h"
#include "returns/ReturnSlipWindow.h"
#include "sales/SalesSlipWindow.h"

#include <QComboBox>
#include <functional>
#include <memory>

namespace {

// What the tests need of each window: the name goes into failure output, the title is the wording
// expected in the message, and the factory serves both direct creation and the registry.
struct PaperWindow {
    const char* name;
    QString title;
    platform::WindowFactory make;
    const char* grid;
    const char* relayingCombo; // its choice lays the grid out again
};

// The list is built on the first call and shared by both tests.
const std::vector<PaperWindow>& paperWindows() {
    static const std::vector<PaperWindow> windows{
        {"sales slip", QStringLiteral("销货单窗口"),
         platform::windowFactory<sales::SalesSlipWindow>(), "订单高级表格", "客户组合框"},
        {"return slip", QStringLiteral("退货单窗口"),
         platform::windowFactory<returns::ReturnSlipWindow>(), "订单高级表格", "客户组合框"},
        {"purchase entry", QStringLiteral("采购录入窗口"),
         platform::windowFactory<purchasing::PurchaseEntryWindow>(), "高级表格1", "采购物品组合框"},
    };
    return windows;
}

using PaperLayoutWindowTest = testing_support::InstallationTest;

// Tries each window with an unknown word and with an empty setting, by both ways of opening it.
TEST_F(PaperLayoutWindowTest, WithoutALayoutForTheSettingNoWindowIsCreatedAndAMessageSaysWhy) {
    const struct {
        QString word;
        QString reason;
    } settings[]{
        {QStringLiteral("四等分"), QStringLiteral("票据格式“四等分”无法识别")},
        {QString(), QStringLiteral("票据格式（发票份数）未设置")},
    };
    for (const PaperWindow& window : paperWindows()) {
        for (const auto& setting : settings) {
            boxes().boxes.clear();
            data::program().currentSettings.paperLayout = setting.word;
            // The factory reports failure by a null pointer, after showing its message.
            EXPECT_EQ(window.make(nullptr), nullptr) << window.name;

            // The second way goes through the registry, which must answer false for the null
            // window. It runs the same factory, so the message appears a second time.
            platform::registerWindow(QStringLiteral("试开"), window.make);
            EXPECT_FALSE(platform::openRegisteredWindow(QStringLiteral("试开"), nullptr));
            // The same name is registered again on the next round, so the registry is emptied
            // first.
            platform::clearRegisteredWindows();

            EXPECT_TRUE(openedWindows.isEmpty()) << window.name;
            const QString message = setting.reason + QStringLiteral("，") + window.title +
                                    QStringLiteral("不能打开。请在系统设置中把票据格式设为"
                                                   "三等分或二等分。");
            // Two equal messages: one from the direct call, one from the registry.
            EXPECT_EQ(boxes().texts(), QStringList(2, message)) << window.name;
            EXPECT_EQ(boxes().boxes.front().flags, platform::boxWarning) << window.name;
        }
    }
}

// Changes the setting behind an open window and then makes it lay out its grid again, the moment
// at which a fresh look at the setting would show.
TEST_F(PaperLayoutWindowTest, AWindowKeepsTheLayoutItWasCreatedWith) {
    for (const PaperWindow& window : paperWindows()) {
        data::program().currentSettings.paperLayout = data::paperThirds;
        const std::unique_ptr<QDialog> created = window.make(nullptr);
        ASSERT_NE(created, nullptr) << window.name;
        data::program().currentSettings.paperLayout = data::paperHalves;

        auto* combo = created->findChild<QComboBox*>(QString::fromUtf8(window.relayingCombo));
        ASSERT_NE(combo, nullptr) << window.name;
        // The signal is emitted directly, as if the user had picked the first entry; setting the
        // index from code would not emit activated.
        emit combo->activated(0);

        auto* grid = created->findChild<platform::ItemGridControl*>(QString::fromUtf8(window.grid));
        ASSERT_NE(grid, nullptr) << window.name;
        // Taking up halves would give 14 rows: twelve item rows, header and total.
        EXPECT_EQ(grid->gridRowCount(), 8) << window.name; // six item rows, header, total
        EXPECT_TRUE(boxes().texts().isEmpty()) << window.name;
    }
}

} // namespace
