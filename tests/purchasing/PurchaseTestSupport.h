/*
 * Gives purchase tests a fixed day, known shop settings and a half-filled entry window. SetUp pins
 * the clock, fills the settings and registers the purchase windows before a test opens one.
 * startPurchase then opens the window, takes a number and enters the heading, after which a test
 * types its rows and saves. TearDown goes the other way, with the window destroyed first.
 */
#pragma once
// The purchase windows on the fixture installation: settings of a shop, the
// controls by name, a purchase typed as a user types it.

#include "data/Program.h"
#include "data/PurchaseRecord.h"
#include "fixture/Fixture.h"
#include "fixture/PurchaseEntryDriving.h"
#include "fixture/PurchasingBuilders.h"
#include "platform/ItemGridControl.h"
#include "platform/WindowRegistry.h"
#include "platform/WindowSeam.h"
#include "platform/Windows.h"
#include "purchasing/PurchaseActions.h"
#include "purchasing/PurchaseEntryWindow.h"

#include <QComboBox>
#include <QLineEdit>
#include <memory>

namespace purchasing_tests {

using testing_support::storedCount;
using testing_support::storedRecord;

inline const QDateTime purchaseDay(QDate(2024, 3, 5), QTime(9, 0));
// Must name the same day as purchaseDay: the month has no leading zero, the day has two digits.
inline const QString purchaseDate = QStringLiteral("2024年3月05日");
inline const QString firstNumber = QStringLiteral("202403050001");

class PurchaseTest : public testing_support::PurchaseEntryDriving<purchasing::PurchaseEntryWindow> {
protected:
    void SetUp() override {
        InstallationTest::SetUp();
        platform::setCurrentDateTimeForTests(purchaseDay);
        data::Settings& s = data::program().currentSettings;
        s.paperLayout = data::paperThirds;
        s.productNameCaption = QStringLiteral("颜色");
        s.modelCaption = QStringLiteral("品名");
        s.specCaption = QStringLiteral("规格");
        testing_support::givenPurchaseGridSettings();
        purchasing::registerPurchaseWindows();
    }
    void TearDown() override {
        // The window goes before the registrations and the installation it was built on.
        window.reset();
        platform::clearRegisteredWindows();
        platform::setCurrentDateTimeForTests(QDateTime());
        InstallationTest::TearDown();
    }

    purchasing::PurchaseEntryWindow& open() {
        window = platform::createWindow<purchasing::PurchaseEntryWindow>();
        return *window;
    }

    // New purchase, goods kind, settlement and supplier typed.
    void startPurchase(const QString& kind, const QString& supplier,
                       const QString& address = QStringLiteral("上海")) {
        open();
        // Button 1 assigns the number and enables the grid, so it comes before the typing.
        toolbar().clickButton(1);
        pickGoodsKind(kind);
        combo("结算方式组合框").setCurrentText(QStringLiteral("未结算"));
        platform::setComboText(combo("供方组合框"), supplier);
        edit("供方地址编辑框").setText(address);
    }
};

} // namespace purchasing_tests
