/*
 * Builds sales orders from defaults, stores them through the sales posting and reads the tables
 * back for comparison. A SaleOrder with its Items goes through OrderTest::sell, which lays it out
 * as a slip, requires the posting to succeed and takes the record count of the orders table as the
 * new record's number. The readers share one state, the selected table and its current record, and
 * each of them moves it, so a test must select again before reading through the platform calls
 * itself.
 */
#pragma once
// Orders made as the sales slip makes them, for the order query and detail tests,
// and readers of what the tables hold afterwards.

#include "data/Program.h"
#include "data/Records.h"
#include "data/Tables.h"
#include "fixture/Fixture.h"
#include "platform/RecordDatabase.h"
#include "platform/TextServices.h"
#include "sales/SalesSlipPosting.h"

#include <QDate>
#include <QDialog>
#include <vector>

namespace order_tests {

inline const QString customerName = QStringLiteral("张三");
inline const QString customerPhone = QStringLiteral("13800000001");
inline const QString customerAddress = QStringLiteral("城东鞋店");
inline const QString seller = QStringLiteral("小李");

struct Item {
    QString colour;
    QString name;
    QString sizeSpec;
    double perPiece = 1;
    double pieces = 1;
    double price = 10;
    QString remark{};

    // Price is per unit, not per piece: 2 per piece, 3 pieces at 10 give 60.
    double amount() const { return perPiece * pieces * price; }
};

// An order that is complete without any setting: one item worth 10, no discount, number
// 202401050001. A test overrides only the fields it is about.
struct SaleOrder {
    int day = 5; // of January 2024
    int serial = 1;
    QString customer = customerName;
    QString phone = customerPhone;
    QString layout = QStringLiteral("三等分");
    QString settlement = QStringLiteral("未结算");
    QString discount{};
    std::vector<Item> items{{.colour = QStringLiteral("黑"),
                             .name = QStringLiteral("皮鞋"),
                             .sizeSpec = QStringLiteral("40")}};

    // The discount comes off the whole sum once, not off each item: items of 60 and 10 with a
    // discount of 5 give 65.
    double total() const {
        double sum = 0;
        for (const Item& item : items) {
            sum += item.amount();
        }
        return sum - platform::toNumber(discount);
    }
    QString date() const { return data::documentDate(QDate(2024, 1, day)); }
    // The date digits stand before a four-digit serial: day 5, serial 1 gives 202401050001. The
    // factor is a double because the product does not fit a 32-bit int. A serial above 9999 would
    // run into the day.
    double number() const { return (20240100 + day) * 10000.0 + serial; }
};

inline QString dayText(int day) {
    return data::documentDate(QDate(2024, 1, day));
}

// Nine cells in the column order of a slip row. The sixth (quantity) and the eighth (amount) are
// calculated here, so they agree with amount().
inline QStringList itemCells(const Item& item) {
    return {item.colour,
            item.name,
            item.sizeSpec,
            platform::toText(item.perPiece),
            platform::toText(item.pieces),
            platform::toText(item.perPiece * item.pieces),
            platform::toText(item.price),
            platform::toText(item.amount()),
            item.remark};
}

class OrderTest : public testing_support::InstallationTest {
protected:
    // Posts the order through the sales slip's posting; returns its 订单 record number.
    int sell(const SaleOrder& sale) {
        // Any layout other than 二等分 gets six rows. An order must not hold more items than rows:
        // the loop leaves out the surplus while total() still counts it.
        const int itemRows = sale.layout == QStringLiteral("二等分") ? 12 : 6;
        sales::SalesSlip slip;
        slip.numberText = platform::toText(sale.number());
        slip.date = sale.date();
        slip.customerName = sale.customer;
        slip.phone = sale.phone;
        slip.address = customerAddress;
        slip.operatorName = seller;
        slip.discountText = sale.discount;
        slip.settlement = sale.settlement;
        slip.paperLayout = sale.layout;
        slip.total = sale.total();
        for (int row = 0; row < itemRows; ++row) {
            // Rows after the last item are filled with nine empty cells, so the slip has its full
            // number of rows however few items are sold.
            const QStringList cells = row < static_cast<int>(sale.items.size())
                                          ? itemCells(sale.items[static_cast<std::size_t>(row)])
                                          : QStringList(9, QString());
            slip.itemRows.push_back(cells);
            // The stored text has ten cells, one more than the row shown on the slip.
            slip.storedItems << data::buildItemText(cells + QStringList{QStringLiteral("8")});
        }
        if (itemRows == 6) { // a three-part slip keeps its total row as 项目7
            // Ten cells like the stored item rows, with the total at index 7, where an item row
            // has its amount.
            QStringList total(10, QString());
            total[0] = QStringLiteral("合计金额（大写）");
            total[7] = platform::toText(sale.total());
            slip.storedItems << data::buildItemText(total);
        }
        // EXPECT, not ASSERT, since ASSERT cannot be used in a function that returns a value.
        // After a failed posting the test goes on with a number that does not belong to this
        // order.
        EXPECT_EQ(sales::postSalesSlip(slip, seller), sales::SaleFailure::none);
        // recordCount() counts the selected table, so the orders must be selected after the
        // posting.
        platform::selectTable(data::alias::orders);
        return platform::recordCount();
    }

    void addProduct(const QString& colour, const QString& name, const QString& sizeSpec,
                    double quantity) {
        addRecord(data::alias::products, {colour, name, sizeSpec, 1.0, QStringLiteral("双"), quantity});
    }

    static QVariant field(const QString& alias, int recordNo, const QString& name) {
        platform::selectTable(alias);
        platform::gotoRecord(recordNo);
        return platform::readField(name);
    }

    static int count(const QString& alias) {
        platform::selectTable(alias);
        return platform::recordCount();
    }

    // Every field of every record of the tables, to show that nothing changed.
    static std::vector<QVariantList> snapshot(const QStringList& aliases) {
        // Ordered by alias, record number and field, so two snapshots of the same aliases can be
        // compared directly. Each alias needs a table layout, because the pointer found is used
        // without a check.
        std::vector<QVariantList> records;
        for (const QString& alias : aliases) {
            const data::TableLayout* layout = data::findTableLayout(alias);
            platform::selectTable(alias);
            for (int recordNo = 1; recordNo <= platform::recordCount(); ++recordNo) {
                platform::gotoRecord(recordNo);
                // The alias leads each record, so equal values in two tables still give different
                // entries.
                QVariantList values{alias};
                for (const QString& name : data::fieldNames(*layout)) {
                    values << platform::readField(name);
                }
                records.push_back(values);
            }
        }
        return records;
    }

    static QStringList postedTables() {
        return {data::alias::orders, data::alias::products, data::alias::stockMoves,
                data::alias::customers, data::alias::receivables};
    }

    QStringList boxTexts() { return boxes().texts(); }
};

// Counts how often a window was closed (done) while the test holds it.
class CloseWatch {
public:
    explicit CloseWatch(QDialog& window) {
        // The signal comes for accept, reject and done alike, and the result code is ignored. The
        // lambda writes into this object, so the watch must live as long as the window can still
        // finish.
        QObject::connect(&window, &QDialog::finished, &window, [this](int) { ++closed; });
    }
    int closed = 0;
};

} // namespace order_tests
