#pragma once
// The return windows on the fixture installation: controls by name, rows typed
// as a user types them, stored records read back field by field.

#include "data/Program.h"
#include "data/Records.h"
#include "data/Tables.h"
#include "fixture/Fixture.h"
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

inline const QDateTime returnDay(QDate(2024, 3, 5), QTime(10, 30));
inline const QString returnDate = QStringLiteral("2024年3月05日");
inline const QString firstNumber = QStringLiteral("202403050001");
inline const QString admin = testing_support::adminName;

class ReturnTest : public testing_support::InstallationTest {
protected:
    void SetUp() override {
        InstallationTest::SetUp();
        platform::setCurrentDateTimeForTests(returnDay);
        data::Settings& s = data::program().currentSettings;
        s.paperLayout = QStringLiteral("三等分");
        s.priceMode = QStringLiteral("销售单");
        s.productNameCaption = QStringLiteral("颜色");
        s.modelCaption = QStringLiteral("品名");
        s.specCaption = QStringLiteral("规格");
        s.unitCaption = QStringLiteral("每件双数");
        s.stockUnitCaption = QStringLiteral("件数");
        s.salesQuantityDecimals = 0;
        s.salesPriceDecimals = 2;
        s.salesAmountDecimals = 2;
        s.lowStockThreshold = QString();
        s.pricePerCustomer = false;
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

    void addProduct(const testing_support::GivenProduct& p) {
        addRecord(data::alias::products, testing_support::productValues(p));
    }
    void addCustomer(const QString& name, const QString& phone, const QString& address,
                     double balance = 0, int count = 0) {
        addRecord(data::alias::customers,
                  testing_support::customerValues(name, phone, address, balance, count));
    }

    // A three-part return stored by the posting routine: one row per item (nine
    // cells), the total the sum of the rows' amounts (cell 7).
    void givenReturn(const QString& number, const QString& customer, const QString& phone,
                     const QString& date, const QString& treatment,
                     const std::vector<QStringList>& rows) {
        returns::ReturnSlip slip;
        slip.numberText = number;
        slip.date = date;
        slip.customerName = customer;
        slip.phone = phone;
        slip.address = QStringLiteral("地址");
        slip.operatorName = admin;
        slip.treatment = treatment;
        slip.paperLayout = QStringLiteral("三等分");
        for (int row = 0; row < 6; ++row) {
            const QStringList cells = row < static_cast<int>(rows.size())
                                          ? rows[static_cast<std::size_t>(row)]
                                          : QStringList(9, QString());
            slip.total += platform::toNumber(cells.value(7));
            slip.itemRows.push_back(cells);
            slip.storedItems << data::buildItemText(cells);
        }
        slip.storedItems << data::buildItemText(
            {QStringLiteral("合计"), "", "", "", "", "", "", platform::toText(slip.total), ""});
        ASSERT_EQ(returns::postReturnSlip(slip, admin), returns::ReturnFailure::none);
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

    // Every field of a record as text, in field order.
    static QStringList record(const QString& alias, int recordNo) {
        platform::selectTable(alias);
        platform::gotoRecord(recordNo);
        QStringList values;
        for (const QString& field : data::fieldNames(*data::findTableLayout(alias))) {
            const QVariant value = platform::readField(field);
            values << (value.typeId() == QMetaType::Double ? platform::toText(value.toDouble())
                                                           : value.toString());
        }
        return values;
    }
    static int count(const QString& alias) {
        platform::selectTable(alias);
        return platform::recordCount();
    }
    static QStringList stock() {
        QStringList values;
        for (int i = 1; i <= count(data::alias::products); ++i) {
            values << record(data::alias::products, i).at(5);
        }
        return values;
    }

    // What the postings of returns touch, to compare before and after.
    struct Tables {
        QStringList customers;
        int receivables;
        QStringList stock;
        int moves;
        QStringList returns;
        bool operator==(const Tables&) const = default;
    };
    Tables tables() {
        QStringList customers;
        for (int i = 1; i <= count(data::alias::customers); ++i) {
            customers << record(data::alias::customers, i).join(QLatin1Char('|'));
        }
        QStringList returns;
        for (int i = 1; i <= count(data::alias::returns); ++i) {
            returns << record(data::alias::returns, i).join(QLatin1Char('|'));
        }
        return {customers, count(data::alias::receivables), stock(), count(data::alias::stockMoves),
                returns};
    }

    std::unique_ptr<QDialog> window;
    bool windowClosed = false; // the window closed itself since it was opened
};

} // namespace returns_tests
