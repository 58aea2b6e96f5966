// Every date box a user can type into keeps a real day: "2025年2月30日", "abc" or
// nothing typed gives way to the day the box held, a real day typed is shown in
// the window's own form, boxes the program fills take no typing, and a posting
// stores the day the box shows.

#include "accounts/FundTransferWindow.h"
#include "accounts/LedgerQueryWindow.h"
#include "accounts/PaymentSlipWindow.h"
#include "accounts/ReceiptSlipWindow.h"
#include "data/Program.h"
#include "data/PurchaseRecord.h"
#include "data/Tables.h"
#include "fixture/AccountsBuilders.h"
#include "fixture/Fixture.h"
#include "fixture/PurchasingBuilders.h"
#include "fixture/Typing.h"
#include "fixture/WindowDriving.h"
#include "platform/DateBox.h"
#include "platform/WindowSeam.h"
#include "purchasing/PurchaseDetailWindow.h"
#include "purchasing/PurchaseEntryWindow.h"
#include "purchasing/PurchaseListWindow.h"
#include "returns/ReturnQueryWindow.h"
#include "sales/OrderQueryWindow.h"
#include "statistics/StatisticsWindow.h"
#include "stock/MaterialStockWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <memory>

namespace {

using testing_support::begun;
using testing_support::made;
using testing_support::showActive;
using testing_support::WindowMaker;

struct DateBoxCase {
    const char* title;
    WindowMaker open; // made and begun as a user begins it
    const char* box;
    QString held;    // what the box shows before the typing
    QString realDay; // how it shows 2024年2月9日 once typed; empty where typing is refused
    // A document's date box goes back to the day it held; a day-range box of a
    // query corrects an impossible day to a real one as it is typed.
    bool keepsHeldDay = true;
};

// The text a date box shows, whichever kind it is.
QString shownText(QWidget& box) {
    if (auto* line = qobject_cast<QLineEdit*>(&box)) {
        return line->text();
    }
    return qobject_cast<QDateEdit*>(&box)->text();
}

void selectAllOf(QWidget& box) {
    if (auto* line = qobject_cast<QLineEdit*>(&box)) {
        line->selectAll();
    } else {
        qobject_cast<QDateEdit*>(&box)->selectAll();
    }
}

class TypedDateWindowsTest : public testing_support::InstallationTest {
protected:
    void SetUp() override {
        InstallationTest::SetUp();
        platform::setCurrentDateTimeForTests(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
        data::Settings& s = data::program().currentSettings;
        s.paperLayout = data::paperThirds;
        s.purchaseQuantityDecimals = 0;
        s.purchasePriceDecimals = 2;
        s.purchaseAmountDecimals = 2;
        testing_support::givenCustomerAccount(QStringLiteral("张三"), QStringLiteral("135"),
                                              QStringLiteral("城东"), -300);
        testing_support::givenAccount(QStringLiteral("现金"), 1000);
        testing_support::givenSupplier(QStringLiteral("鞋料厂"), QStringLiteral("广州"), 0);
        testing_support::givenStoredPurchase();
    }
    void TearDown() override {
        platform::setCurrentDateTimeForTests(QDateTime());
        InstallationTest::TearDown();
    }

    // A new purchase whose arrival the user set three days on.
    WindowMaker purchaseWithArrival() {
        return [this] {
            auto window = begun<purchasing::PurchaseEntryWindow>()();
            boxes().numberAnswers = {3};
            static_cast<purchasing::PurchaseEntryWindow&>(*window).askArrivalDays();
            return window;
        };
    }

    std::vector<DateBoxCase> dateBoxes() {
        const QString documentToday = QStringLiteral("2024年3月05日");
        const QString plainToday = QStringLiteral("2024年3月5日");
        const QString paddedToday = QStringLiteral("2024年03月05日");
        const QString plainDay = QStringLiteral("2024年2月9日");
        return {
            {"收款单编号",
             begun<accounts::ReceiptSlipWindow>(),
             "单据日期编辑框",
             documentToday,
             {}},
            {"付款单编号",
             begun<accounts::PaymentSlipWindow>(),
             "单据日期编辑框",
             documentToday,
             {}},
            {"资金转换窗口", made<accounts::FundTransferWindow>(), "单据日期编辑框", plainToday,
             plainDay},
            {"采购录入窗口", purchaseWithArrival(), "到货日期编辑框",
             QStringLiteral("2024年3月08日"), QStringLiteral("2024年2月09日")},
            {"采购录入窗口 (修改)", made<purchasing::PurchaseDetailWindow>(), "单据日期编辑框",
             QStringLiteral("2024年3月04日"), QStringLiteral("2024年2月09日")},
            {"原料库管理 出库", made<stock::MaterialStockWindow>(), "出库日期编辑框", paddedToday,
             QStringLiteral("2024年02月09日")},
            {"原料库管理 其他", made<stock::MaterialStockWindow>(), "其他出库日期编辑框",
             paddedToday, QStringLiteral("2024年02月09日")},
            {"订单查询", made<sales::OrderQueryWindow>(), "启日期框", plainToday, plainDay, false},
            {"退单查询", made<returns::ReturnQueryWindow>(), "止日期框", plainToday, plainDay,
             false},
            {"采购管理", made<purchasing::PurchaseListWindow>(), "启日期框", plainToday, plainDay,
             false},
            {"应收应付管理窗口", made<accounts::LedgerQueryWindow>(), "止日期框", plainToday,
             plainDay, false},
            {"系统统计窗口", made<statistics::StatisticsWindow>(), "启日期框", plainToday, plainDay,
             false},
        };
    }

    // Types over what the box holds and leaves it with Tab, as a user does.
    static void typeOver(QWidget& box, const QString& typed) {
        box.setFocus();
        selectAllOf(box);
        testing_support::typeText(box, typed);
        QTest::keyClick(&box, Qt::Key_Tab);
    }
};

TEST_F(TypedDateWindowsTest, WhatNamesNoRealDayGivesWayToTheDayTheBoxHeld) {
    for (const DateBoxCase& c : dateBoxes()) {
        for (const QString& typed : {QStringLiteral("2025年2月30日"), QStringLiteral("abc"),
                                     QString(), QStringLiteral("2025年3月")}) {
            SCOPED_TRACE((QString::fromUtf8(c.title) + " " + typed).toStdString());
            const std::unique_ptr<QDialog> window = c.open();
            showActive(*window);
            QWidget& box = testing_support::namedControl<QWidget>(*window, c.box);
            ASSERT_EQ(shownText(box), c.held);
            typeOver(box, typed);
            const QDate shownDay = platform::readTypedDate(shownText(box));
            EXPECT_TRUE(shownDay.isValid());
            if (c.keepsHeldDay) {
                EXPECT_EQ(shownText(box), c.held);
            }
        }
    }
}

TEST_F(TypedDateWindowsTest, ARealDayTypedIsShownInTheWindowsForm) {
    for (const DateBoxCase& c : dateBoxes()) {
        SCOPED_TRACE(c.title);
        const std::unique_ptr<QDialog> window = c.open();
        showActive(*window);
        QWidget& box = testing_support::namedControl<QWidget>(*window, c.box);
        typeOver(box, QStringLiteral("2024年2月9日"));
        // Boxes the program fills take no typing at all.
        EXPECT_EQ(shownText(box), c.realDay.isEmpty() ? c.held : c.realDay);
    }
}

TEST_F(TypedDateWindowsTest, ThePostingStoresTheDayTheBoxShows) {
    // A receipt whose date box was typed over.
    auto receipt = begun<accounts::ReceiptSlipWindow>()();
    showActive(*receipt);
    typeOver(testing_support::namedControl<QWidget>(*receipt, "单据日期编辑框"),
             QStringLiteral("2025年2月30日"));
    platform::setComboText(*receipt->findChild<QComboBox*>(QStringLiteral("客户组合框")),
                           QStringLiteral("张三"));
    platform::setComboText(*receipt->findChild<QComboBox*>(QStringLiteral("收款方式组合框")),
                           QStringLiteral("现金"));
    qobject_cast<QLineEdit*>(&testing_support::namedControl<QWidget>(*receipt, "收款金额编辑框"))
        ->setText(QStringLiteral("100"));
    receipt->findChild<platform::EventToolbar*>(QStringLiteral("工具条1"))->clickButton(3);
    ASSERT_EQ(testing_support::countOf(data::alias::receivables), 1);
    EXPECT_EQ(testing_support::storedField(data::alias::receivables, "单据日期", 1),
              QStringLiteral("2024年3月05日"));

    // A purchase whose arrival box took "zz" after its day.
    auto purchase = purchaseWithArrival()();
    showActive(*purchase);
    QWidget& arrival = testing_support::namedControl<QWidget>(*purchase, "到货日期编辑框");
    arrival.setFocus();
    qobject_cast<QLineEdit*>(&arrival)->end(false);
    testing_support::typeText(arrival, QStringLiteral("zz"));
    QTest::keyClick(&arrival, Qt::Key_Tab);
    qobject_cast<QComboBox*>(&testing_support::namedControl<QWidget>(*purchase, "采购物品组合框"))
        ->setCurrentIndex(0);
    qobject_cast<QComboBox*>(&testing_support::namedControl<QWidget>(*purchase, "结算方式组合框"))
        ->setCurrentIndex(0);
    platform::setComboText(
        *qobject_cast<QComboBox*>(&testing_support::namedControl<QWidget>(*purchase, "供方组合框")),
        QStringLiteral("鞋料厂"));
    purchase->findChild<platform::EventToolbar*>(QStringLiteral("工具条1"))->clickButton(3);
    ASSERT_EQ(testing_support::storedCount(data::alias::purchases), 2);
    EXPECT_EQ(data::readPurchase(2)->arrivalDate, QStringLiteral("2024年3月08日"));
}

} // namespace
