/*
 * Pins down the table layouts of one edition: opening order, file names, field positions and
 * types, failure messages and backup list. The expected values are written out here by hand, so a
 * change to a layout must be made in both places. Most tests only read the layout tables; the path
 * test also sets the shared program state and resets it. Positions count from 1 in the
 * expectations and are lowered by one to index the field lists.
 */
#include "data/Tables.h"

#include "data/Program.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using data::TableLayout;
using platform::FieldType;

// A missing layout is recorded as a failure but does not end the test; the caller gets an empty
// layout. That one is static because a reference to it is returned.
const TableLayout& layoutOf(const QString& alias) {
    const TableLayout* layout = data::findTableLayout(alias);
    EXPECT_NE(layout, nullptr) << alias.toStdString();
    static const TableLayout none;
    return layout != nullptr ? *layout : none;
}

TEST(TableLayouts, OpenInStartUpOrderWithTheirFiles) {
    const std::vector<std::pair<QString, QString>> expected{
        {"shezhi", "设置"},   {"lan", "账号"},    {"ddan", "订单"},         {"dhdan", "订货单"},
        {"tdan", "退单"},     {"cping", "产品"},  {"kehu", "客户"},         {"gongying", "供应商"},
        {"fuk", "应付"},      {"caigou", "采购"}, {"tuigou", "退购"},       {"shouk", "应收"},
        {"kujilu", "库记录"}, {"yuanku", "原料"}, {"yuanjilu", "原料记录"}, {"zhangmu", "账目"},
        {"zmyuer", "余额"}};
    const auto& tables = data::edition22Tables();
    // Fatal, because the loop uses one index for both lists and would read past the end of the
    // shorter one.
    ASSERT_EQ(tables.size(), expected.size());
    for (std::size_t i = 0; i < tables.size(); ++i) {
        EXPECT_EQ(tables[i].file, expected[i].first) << i;
        EXPECT_EQ(tables[i].alias, expected[i].second) << i;
        // Only the account table is opened with a password.
        EXPECT_EQ(tables[i].withPassword, tables[i].alias == data::alias::users) << i;
    }
    // An alias that is not in the list gives a null pointer; the returns table is called 退单, not
    // 退货.
    EXPECT_EQ(data::findTableLayout(QStringLiteral("退货")), nullptr);
}

// A table opens only when its file has exactly as many fields as its layout, so adding or dropping
// a field here makes existing files unusable.
TEST(TableLayouts, FieldCountsOfEveryTable) {
    const std::vector<std::pair<QString, std::size_t>> counts{
        {"设置", 41},   {"账号", 3},   {"订单", 31},     {"订货单", 17}, {"退单", 31}, {"产品", 10},
        {"客户", 6},    {"供应商", 5}, {"应付", 15},     {"采购", 27},   {"退购", 27}, {"应收", 14},
        {"库记录", 12}, {"原料", 6},   {"原料记录", 11}, {"账目", 8},    {"余额", 2}};
    for (const auto& [alias, count] : counts) {
        EXPECT_EQ(layoutOf(alias).fields.size(), count) << alias.toStdString();
    }
}

// Positional writes depend on these positions (from 1) and readers on the names.
TEST(TableLayouts, FieldsSitAtTheirPositionsWithTheirTypes) {
    struct Case {
        const char* alias;
        int position;
        const char* name;
        FieldType type;
    };
    // These are samples, not every field. Many are the last field of their table or lie beyond the
    // middle, so a field inserted or removed before them shifts them and is noticed. Position 24
    // of 订单 also tells editions apart: here it is 单据份数, in the older one 明细1.
    const Case cases[]{{"订单", 1, "订单编号", FieldType::Double},
                       {"订单", 6, "订单总价格", FieldType::Double},
                       {"订单", 21, "项目13", FieldType::Text},
                       {"订单", 23, "订单状态", FieldType::Text},
                       {"订单", 24, "单据份数", FieldType::Text},
                       {"订单", 30, "增值票", FieldType::Text},
                       {"订单", 31, "结算情况", FieldType::Text},
                       {"退单", 30, "退货处理", FieldType::Text},
                       {"客户", 4, "账款数额", FieldType::Double},
                       {"客户", 5, "订单数量", FieldType::Integer},
                       {"产品", 6, "数量", FieldType::Double},
                       {"产品", 8, "销售价格", FieldType::Text},
                       {"采购", 1, "采购单编号", FieldType::Double},
                       {"采购", 11, "产品1", FieldType::Text},
                       {"采购", 23, "合计", FieldType::Double},
                       {"采购", 27, "结算情况", FieldType::Text},
                       {"应收", 11, "账户余额", FieldType::Double},
                       {"应付", 14, "借或贷", FieldType::Text},
                       {"库记录", 8, "库存", FieldType::Double},
                       {"原料记录", 7, "剩余数量", FieldType::Double},
                       {"订货单", 17, "合同编号", FieldType::Double},
                       {"账目", 3, "单据编号", FieldType::Double},
                       {"设置", 3, "结算显示", FieldType::Bool},
                       {"设置", 21, "公司名称", FieldType::Text},
                       {"设置", 23, "销货数量小数位", FieldType::Double},
                       {"设置", 41, "原料最低提醒", FieldType::Double}};
    for (const Case& c : cases) {
        const auto& fields = layoutOf(QString::fromUtf8(c.alias)).fields;
        // Stops before indexing when the layout is too short, which includes the empty one that
        // layoutOf returns for an unknown alias.
        ASSERT_GE(int(fields.size()), c.position) << c.alias;
        // Position 1 is index 0, so 单据份数 at position 24 is read from index 23.
        EXPECT_EQ(fields[c.position - 1].name, QString::fromUtf8(c.name)) << c.alias;
        EXPECT_EQ(fields[c.position - 1].type, c.type) << c.alias << " " << c.name;
    }
}

TEST(TableLayouts, FieldNamesAreUniqueWithinATable) {
    for (const TableLayout& table : data::edition22Tables()) {
        const QStringList names = data::fieldNames(table);
        // A set drops duplicates, so the sizes are equal only when no name occurs twice. Fields
        // are read by name, and a repeated name would leave one of them out of reach.
        EXPECT_EQ(std::set<QString>(names.begin(), names.end()).size(), std::size_t(names.size()))
            << table.alias.toStdString();
    }
}

// The user sees these messages when a table cannot be opened. They are compared character for
// character, punctuation included, and several tables share the same wording.
TEST(TableLayouts, OpenFailureMessages) {
    struct Case {
        const char* alias;
        const char* text;
        int flags;
        const char* caption;
    };
    const Case cases[]{{"设置", "设置读入失败！，请重新连接", 0, "Quarn自动开发客户系统"},
                       {"账号", "数据加载失败", 48, "登陆窗口提示您"},
                       {"订货单", "订货单数据加载失败", 48, "登陆窗口提示您"},
                       {"客户", "数据加载失败", 48, "登陆窗口提示您"},
                       {"供应商", "供应商数据库连接失败，请重新连接", 0, "Quarn自动开发客户系统"},
                       {"退购", "采购数据库连接失败，请重新连接", 0, "Quarn自动开发客户系统"},
                       {"应收", "应收数据库连接失败，请重新连接", 0, "Quarn自动开发客户系统"},
                       {"库记录", "应付数据库连接失败，请重新连接", 0, "Quarn自动开发客户系统"},
                       {"余额", "应付数据库连接失败，请重新连接", 0, "Quarn自动开发客户系统"}};
    for (const Case& c : cases) {
        // A missing layout would show up here as empty texts, besides the failure that layoutOf
        // records.
        const TableLayout& table = layoutOf(QString::fromUtf8(c.alias));
        EXPECT_EQ(table.openFailText, QString::fromUtf8(c.text)) << c.alias;
        EXPECT_EQ(table.openFailFlags, c.flags) << c.alias;
        EXPECT_EQ(table.openFailCaption, QString::fromUtf8(c.caption)) << c.alias;
    }
}

// The backup takes more than the program opens: 17 opened tables and 2 unopened ones make 19
// files. The order is part of the expectation and differs from the opening order.
TEST(TableLayouts, BackupCopiesNineteenFilesInOrder) {
    const QStringList expected{"lan.edb",     "ddan.edb",     "tdan.edb",     "ktdan.edb",
                               "cping.edb",   "kehu.edb",     "gongying.edb", "caigou.edb",
                               "tuigou.edb",  "shouk.edb",    "fuk.edb",      "kujilu.edb",
                               "yuanku.edb",  "yuanjilu.edb", "dhdan.edb",    "wruku.edb",
                               "zhangmu.edb", "zmyuer.edb",   "shezhi.edb"};
    EXPECT_EQ(data::backupFileNames(), expected);
    // These names come without the .edb ending, while the backup list has it.
    EXPECT_EQ(data::unopenedTableFiles(), (QStringList{"ktdan", "wruku"}));
    // Every file an installation makes is backed up.
    QStringList made;
    for (const TableLayout& table : data::edition22Tables()) {
        made << table.file + ".edb";
    }
    for (const QString& file : data::unopenedTableFiles()) {
        made << file + ".edb";
    }
    // Both lists are sorted because only their contents have to agree. A table added to the
    // layouts but forgotten in the backup list fails here.
    made.sort();
    QStringList backedUp = data::backupFileNames();
    backedUp.sort();
    EXPECT_EQ(made, backedUp);
}

TEST(TableLayouts, TablePathLiesInSoverUnderTheRunDirectory) {
    // The program state is shared by all tests in the process, so it is reset before and after; a
    // leftover run directory would send later tests to the wrong folder.
    data::resetProgram();
    // The space and the Chinese characters show that the directory goes into the path unchanged.
    data::program().runDirectory = QStringLiteral("/srv/鞋业 office");
    EXPECT_EQ(data::tablePath("ddan"), QStringLiteral("/srv/鞋业 office/sover/ddan.edb"));
    data::resetProgram();
}

} // namespace
