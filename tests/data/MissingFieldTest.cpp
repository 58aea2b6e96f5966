// A field name a table's layout lacks, read or written by name, is logged once per
// table and name; a name the layout leaves out on purpose (单据份数 of the older
// 订单) reads as empty and is written nowhere without a line.

#include "data/NamedValues.h"
#include "data/RecordScan.h"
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

// Lists read fields by their looked-up positions; one the layout lacks reads empty
// on every record without leaving an error behind.
TEST_F(MissingFieldTest, AFieldLookedUpOnceReadsEmptyOnEveryRecordWithoutAnError) {
    addRecord(data::alias::orders, {202403050002.0, QStringLiteral("李四")});
    const data::FieldPositions fields(data::alias::orders,
                                      {QStringLiteral("单据份数"), QStringLiteral("姓名")});
    for (const auto& [recordNo, name] : {std::pair{1, "张三"}, std::pair{2, "李四"}}) {
        platform::selectTable(data::alias::orders);
        platform::gotoRecord(recordNo);
        EXPECT_EQ(fields.text(0), QString());
        EXPECT_EQ(fields.number(0), 0.0);
        EXPECT_EQ(fields.optionalNumber(0), std::nullopt);
        EXPECT_EQ(platform::lastRecordError(), QString());
        EXPECT_EQ(fields.text(1), QString::fromUtf8(name));
    }
}

} // namespace
