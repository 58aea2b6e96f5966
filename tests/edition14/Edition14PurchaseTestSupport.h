#pragma once
// Edition 1.4's purchase windows on a 1.4 installation: the windows its actions
// open, its raw materials and products as the older tables hold them, a purchase
// typed as a user types it, and records read back field by field.

#include "data/Program.h"
#include "data/PurchaseRecord.h"
#include "data/Tables.h"
#include "edition14/Edition14Windows.h"
#include "edition14/PurchaseEntryWindow.h"
#include "fixture/Fixture.h"
#include "fixture/OlderEditionBuilders.h"
#include "fixture/PurchaseEntryDriving.h"
#include "fixture/PurchasingBuilders.h"
#include "platform/ItemGridControl.h"
#include "platform/Report.h"
#include "platform/WindowRegistry.h"
#include "platform/Windows.h"
#include "purchasing/PurchaseActions.h"

#include <QComboBox>
#include <QLineEdit>
#include <memory>
#include <stdexcept>
#include <tuple>
#include <vector>

namespace edition14_purchase_tests {

using testing_support::adminName;
using testing_support::storedCount;
using testing_support::storedRecord;

inline const QDateTime purchaseDay(QDate(2024, 3, 5), QTime(9, 0));
inline const QString purchaseDate = QStringLiteral("2024年3月05日");
inline const QString firstNumber = QStringLiteral("202403050001");
inline const QString arrivalDate = QStringLiteral("2024年3月08日");
inline const QString companyName = QStringLiteral("Zoven鞋业有限公司");

// A printed cell: row, column (from 1) and its text.
using PrintedCell = std::tuple<int, int, QString>;

// The cells a purchase prints, with the head of today's first purchase from supplier
// (supplier, date and number) before the given ones.
inline void expectPrintedPurchase(const platform::PrintDataSource& print, const QString& supplier,
                                  const std::vector<PrintedCell>& cells) {
    std::vector<PrintedCell> all{{3, 1, "供货单位：" + supplier},
                                 {3, 5, "日期:" + purchaseDate},
                                 {3, 8, "编码：" + firstNumber}};
    all.insert(all.end(), cells.begin(), cells.end());
    for (const auto& [row, column, text] : all) {
        EXPECT_EQ(print.cellText(row, column), text) << row << "," << column;
    }
}

class Edition14PurchaseWindows
    : public testing_support::PurchaseEntryDriving<edition14::PurchaseEntryWindow> {
protected:
    QString edition() const override { return QStringLiteral("1.4"); }
    void SetUp() override {
        InstallationTest::SetUp();
        platform::setCurrentDateTimeForTests(purchaseDay);
        edition14::registerEdition14Windows();
    }
    void TearDown() override {
        window.reset();
        platform::clearRegisteredWindows();
        platform::setCurrentDateTimeForTests(QDateTime());
        InstallationTest::TearDown();
    }

    // A raw material of the older 原料: no colour.
    static void givenMaterial(const QString& name, const QString& sizeSpec, const QString& unit,
                              double quantity) {
        testing_support::givenRecord(data::alias::materials, {name, sizeSpec, unit, quantity});
    }
    // A product of the older 产品: no prices.
    static void givenProduct(const QString& colour, const QString& name, const QString& sizeSpec,
                             const QString& unit, double quantity) {
        testing_support::givenOlderProductRecord({.colour = colour,
                                                  .name = name,
                                                  .sizeSpec = sizeSpec,
                                                  .unitsPerPiece = 2,
                                                  .stock = quantity,
                                                  .unit = unit,
                                                  .afterStock = {"品"}});
    }

    // The window the action "原料采购" opens.
    edition14::PurchaseEntryWindow& open() {
        window.reset();
        std::unique_ptr<QDialog> opened =
            platform::makeRegisteredWindow(purchasing::purchaseEntryAction, nullptr);
        auto* entry = dynamic_cast<edition14::PurchaseEntryWindow*>(opened.get());
        if (entry == nullptr) {
            ADD_FAILURE() << "原料采购 opens no edition 1.4 purchase entry";
            throw std::runtime_error("wrong window");
        }
        opened.release();
        window.reset(entry);
        return *entry;
    }

    // "新建", the goods kind, the supplier typed and the arrival date.
    void startPurchase(const QString& kind, const QString& supplier,
                       const QString& address = QStringLiteral("上海")) {
        open();
        toolbar().clickButton(1);
        pickGoodsKind(kind);
        platform::setComboText(combo("供方组合框"), supplier);
        edit("供方地址编辑框").setText(address);
        edit("到货日期编辑框").setText(arrivalDate);
    }

    QStringList messages() { return boxes().texts(); }
};

} // namespace edition14_purchase_tests
