#pragma once
// The return windows on the fixture installation: controls by name, rows typed
// as a user types them, stored records read back field by field.

#include "data/EditionProfile.h"
#include "data/Program.h"
#include "data/Records.h"
#include "data/Tables.h"
#include "fixture/Fixture.h"
#include "fixture/RecordBuilders.h"
#include "fixture/ReturnBuilders.h"
#include "platform/ItemGridControl.h"
#include "platform/RecordDatabase.h"
#include "platform/TextServices.h"
#include "platform/WindowRegistry.h"
#include "platform/Windows.h"
#include "returns/ReturnActions.h"
#include "returns/ReturnPosting.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <memory>
#include <stdexcept>

namespace returns_tests {

using testing_support::givenCustomer;
using testing_support::givenProduct;
using testing_support::givenReturn;
using testing_support::storedCount;
using testing_support::storedRecord;

inline const QDateTime returnDay(QDate(2024, 3, 5), QTime(10, 30));
inline const QString returnDate = QStringLiteral("2024年3月05日");
inline const QString firstNumber = QStringLiteral("202403050001");
inline const QString admin = testing_support::adminName;

class ReturnTest : public testing_support::InstallationTest {
protected:
    void SetUp() override {
        InstallationTest::SetUp();
        platform::setCurrentDateTimeForTests(returnDay);
        testing_support::givenItemGridSettings();
        data::Settings& s = data::program().currentSettings;
        s.liabilityNote = QStringLiteral("货物当面点清");
        s.phone = QStringLiteral("010-1234");
        s.mobile = QStringLiteral("139");
        s.fax = QStringLiteral("010-5678");
        s.footer1 = QStringLiteral("白联存根");
        s.footer2 = QStringLiteral("红联客户");
        data::program().companyName = QStringLiteral("鑫达鞋业");
        platform::clearRegisteredWindows();
        returns::registerReturnWindows();
    }
    void TearDown() override {
        platform::failWriteAfter(0);
        window.reset();
        platform::clearRegisteredWindows();
        platform::setCurrentDateTimeForTests(QDateTime());
        InstallationTest::TearDown();
    }

    // A window of the action, made as the registry makes it.
    QDialog& openWindow(const QString& action) {
        window = platform::makeRegisteredWindow(action, nullptr);
        windowClosed = false;
        QObject::connect(window.get(), &QDialog::finished, [this] { windowClosed = true; });
        return *window;
    }

    template <class Control> Control& control(const char* name) {
        auto* found = window->findChild<Control*>(QString::fromUtf8(name));
        if (found == nullptr) {
            ADD_FAILURE() << "missing control " << name;
            throw std::runtime_error("missing control");
        }
        return *found;
    }
    platform::ItemGridControl& grid(const char* name = "订单高级表格") {
        return control<platform::ItemGridControl>(name);
    }
    platform::EventToolbar& toolbar() { return control<platform::EventToolbar>("工具条1"); }
    QLineEdit& edit(const char* name) { return control<QLineEdit>(name); }

    // Types the cells of an item row left to right as a user does (empty texts skip).
    void typeRow(int row, const QStringList& cells) {
        for (int column = 0; column < cells.size(); ++column) {
            if (!cells.at(column).isEmpty()) {
                grid().gridTypeCell(row, column, cells.at(column));
            }
        }
    }

    QStringList messages() { return boxes().texts(); }

    static QStringList stock() {
        QStringList values;
        for (int i = 1; i <= storedCount(data::alias::products); ++i) {
            values << storedRecord(data::alias::products, i).at(5);
        }
        return values;
    }

    // Every record of the tables the postings of returns touch, to compare before
    // and after.
    using Tables = std::vector<QVariantList>;
    static Tables tables() {
        return testing_support::tableSnapshot({data::alias::customers, data::alias::receivables,
                                               data::alias::products, data::alias::stockMoves,
                                               data::alias::returns});
    }

    std::unique_ptr<QDialog> window;
    bool windowClosed = false; // the window closed itself since it was opened
};

} // namespace returns_tests
