// A test that names another edition gets an installation of that edition's shape
// and runs as it: here the older editions' shape, without 设置.

#include "data/EditionProfile.h"
#include "data/Tables.h"
#include "fixture/Fixture.h"
#include "fixture/OlderEditionProfile.h"
#include "platform/Files.h"

#include <QDir>

namespace {

// Selecting the edition is the only thing this fixture changes. The tests then look at the
// installation through the same table calls that the program uses.
class OlderEditionInstallationTest : public testing_support::InstallationTest {
protected:
    QString edition() const override { return testing_support::olderEdition; }
};

TEST_F(OlderEditionInstallationTest, TheInstallationHasTheEditionsTablesAndNoSettingsRecord) {
    EXPECT_EQ(data::currentProfile().edition, testing_support::olderEdition);
    const QDir sover(runDirectory() + QStringLiteral("/sover"));
    EXPECT_FALSE(sover.exists(QStringLiteral("shezhi.edb")));
    // Both sides must agree that the settings table is gone: no file on disk and no layout in the
    // profile. A layout without its file would make the program try to open a missing table.
    EXPECT_EQ(data::findTableLayout(data::alias::settings), nullptr);
    const struct {
        QString alias;
        int fields;
        int position; // from 1
        QString name;
    } shapes[]{
        {data::alias::orders, 31, 24, QStringLiteral("明细1")},
        {data::alias::customers, 7, 7, QStringLiteral("传真")},
        {data::alias::products, 8, 8, QStringLiteral("备注")},
    };
    // A table opens only when its file has exactly its layout's fields.
    for (const auto& shape : shapes) {
        // Fatal, because the calls below read whichever table is selected and would mean nothing
        // if this one were closed.
        ASSERT_TRUE(platform::isTableOpen(shape.alias)) << shape.alias.toStdString();
        EXPECT_EQ(data::findTableLayout(shape.alias)->fields.size(), std::size_t(shape.fields));
        platform::selectTable(shape.alias);
        // fieldIndex counts from 0 and the table above from 1, so 明细1 at position 24 is expected
        // at index 23.
        EXPECT_EQ(platform::fieldIndex(shape.name), shape.position - 1)
            << shape.alias.toStdString();
    }
    // The loop left the products table selected, and hasField asks the selected table.
    platform::selectTable(data::alias::orders);
    EXPECT_FALSE(platform::hasField(QStringLiteral("单据份数")));
    for (const data::TableLayout& table : data::openedTables()) {
        ASSERT_TRUE(platform::isTableOpen(table.alias)) << table.alias.toStdString();
        platform::selectTable(table.alias);
        // Only a table with a password starts with a record; the others must be empty.
        EXPECT_EQ(platform::recordCount(), table.withPassword ? 1 : 0) << table.alias.toStdString();
    }
    EXPECT_TRUE(sover.exists(QStringLiteral("订单打印.grd")));
    EXPECT_EQ(data::program().companyName, testing_support::olderCompanyName);
}

} // namespace
