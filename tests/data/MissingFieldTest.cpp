// A field name a table's layout lacks, read or written by name, is logged once per
// table and name; a name the layout leaves out on purpose (单据份数 of the older
// 订单) reads as empty and is written nowhere without a line.

#include "data/NamedValues.h"
#include "data/Tables.h"
#include "fixture/Fixture.h"
#include "fixture/LogCapture.h"
#include "fixture/OlderEditionProfile.h"
#include "platform/RecordDatabase.h"

#include <functional>

namespace {

class MissingFieldTest : public testing_support::InstallationTest {
protected:
    QString edition() const override { return testing_support::olderEdition; }
    void SetUp() override {
        InstallationTest::SetUp();
        addRecord(data::alias::orders, {202403050001.0, QStringLiteral("张三")});
    }
};

TEST_F(MissingFieldTest, EachWayOfNamingAFieldLogsAMissingOneOnce) {
    using Use = std::function<void(const QString& name)>;
    const struct {
        const char* way;
        Use use;
    } ways[]{
        {"read", [](const QString& name) { platform::readField(name); }},
        {"position", [](const QString& name) { platform::fieldIndex(name); }},
        {"find condition",
         [](const QString& name) {
             platform::findRecord([&name](const platform::RecordView& record) {
                 return record.field(name).isValid();
             });
         }},
        {"write",
         [](const QString& name) {
             data::valuesByName(data::alias::orders, {{name, 1}});
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        reopenTables(); // a fresh table has logged nothing yet
        const testing_support::LogCapture log;
        for (const QString& name : {QStringLiteral("传真"), QStringLiteral("单据份数"),
                                    QStringLiteral("姓名"), QStringLiteral("传真")}) {
            platform::selectTable(data::alias::orders);
            platform::gotoRecord(1);
            way.use(name);
        }
        EXPECT_EQ(log.linesWith(QStringLiteral("has no field")),
                  QStringList{QStringLiteral("record database: table 订单 has no field 传真")});
    }
    platform::selectTable(data::alias::orders);
    platform::gotoRecord(1);
    EXPECT_FALSE(platform::readField(QStringLiteral("单据份数")).isValid());
}

} // namespace
