#pragma once
// Orders made as the sales slip makes them, for the order query and detail tests,
// on the shared record builders.

#include "data/Program.h"
#include "fixture/Fixture.h"
#include "fixture/RecordBuilders.h"

#include <QDialog>
#include <vector>

namespace order_tests {

inline const QString& customerName = testing_support::orderCustomerName;
inline const QString& customerPhone = testing_support::orderCustomerPhone;
inline const QString& customerAddress = testing_support::orderCustomerAddress;
inline const QString& seller = testing_support::orderSeller;

using Item = testing_support::OrderItem;
using SaleOrder = testing_support::OrderSpec;

inline QString dayText(int day) {
    return data::formatDocumentDate(QDate(2024, 1, day));
}

class OrderTest : public testing_support::InstallationTest {
protected:
    // Posts the order through the sales slip's posting; returns its 订单 record number.
    int sell(const SaleOrder& sale) { return testing_support::givenOrder(sale); }

    void addProduct(const QString& colour, const QString& name, const QString& sizeSpec,
                    double quantity) {
        testing_support::givenProduct(colour, name, sizeSpec, QStringLiteral("双"), quantity);
    }

    static QVariant field(const QString& alias, int recordNo, const QString& name) {
        return testing_support::fieldValue(alias, recordNo, name);
    }

    static int count(const QString& alias) { return testing_support::storedCount(alias); }

    static std::vector<QVariantList> snapshot(const QStringList& aliases) {
        return testing_support::tableSnapshot(aliases);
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
        QObject::connect(&window, &QDialog::finished, &window, [this](int) { ++closed; });
    }
    int closed = 0;
};

} // namespace order_tests
