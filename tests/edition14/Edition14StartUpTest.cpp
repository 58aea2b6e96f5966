// Edition 1.4's installation and start-up: the sixteen older tables and no settings,
// each table's own box when it will not open, and an installation of another
// edition refused before any table opens.

#include "app/StartUp.h"
#include "app/TableOpening.h"
#include "data/Installation.h"
#include "data/Program.h"
#include "data/Tables.h"
#include "fixture/Fixture.h"
#include "platform/Files.h"
#include "platform/InstallationSettings.h"
#include "platform/Password.h"

#include <QDir>
#include <QSettings>

namespace {

// Checks what a fresh 1.4 installation contains, how its tables open, what the user sees when the
// files are gone, and how a mismatch of editions stops the program. The helpers turn the table
// layouts into lists of aliases and field names, which the tests compare with literal lists built
// by names() and numbered(). The tests share global state: the open tables, the selected table,
// the program data, the current profile and the recorded boxes. A step that depends on that state
// therefore closes the tables or clears the boxes first.
class Edition14StartUpTest : public testing_support::InstallationTest {
protected:
    QString edition() const override { return QStringLiteral("1.4"); }

    // Keeps the order of openedTables(), so a comparison with a literal list checks the opening
    // order as well as the set of tables.
    QStringList openedAliases() const {
        QStringList aliases;
        for (const data::TableLayout& table : data::openedTables()) {
            aliases << table.alias;
        }
        return aliases;
    }
    // Dereferences the lookup result directly, so the alias must belong to a table of the edition
    // in use.
    static QStringList fieldsOf(const QString& alias) {
        return data::fieldNames(*data::findTableLayout(alias));
    }
};

QStringList names(std::initializer_list<const char*> texts) {
    QStringList list;
    for (const char* text : texts) {
        list << QString::fromUtf8(text);
    }
    return list;
}

// Both ends are included: stem 项目 with 1 and 3 gives 项目1, 项目2, 项目3. A start above the end gives an
// empty list.
QStringList numbered(const char* stem, int from, int to) {
    QStringList list;
    for (int i = from; i <= to; ++i) {
        list << QString::fromUtf8(stem) + QString::number(i);
    }
    return list;
}

TEST_F(Edition14StartUpTest, TheInstallationHasTheSixteenOlderTablesAndNoSettingsRecord) {
    EXPECT_EQ(openedAliases(),
              names({"账号", "订单", "订货单", "退单", "产品", "客户", "供应商", "应付", "采购",
                     "退购", "应收", "库记录", "原料", "原料记录", "账目", "余额"}));
    const QDir sover(runDirectory() + QStringLiteral("/sover"));
    EXPECT_FALSE(sover.exists(QStringLiteral("shezhi.edb")));
    EXPECT_EQ(data::program().companyName, QStringLiteral("Zoven鞋业有限公司"));
    EXPECT_EQ(platform::installationEdition(), QStringLiteral("1.4"));
    // The older statement over the shared one; the other forms are the shared ones.
    const QDir templates(QStringLiteral(MANAGER_TEMPLATE_DIR));
    // The expected source is chosen as the installation should choose it: the form under 1.4/ if
    // there is one, otherwise the shared form of the same name.
    for (const char* form : {"订单打印.grd", "对账单.grd", "欠款单.grd", "纸张购销合同.grd"}) {
        const QString name = QString::fromUtf8(form);
        const QString source = templates.exists(QStringLiteral("1.4/") + name)
                                   ? templates.filePath(QStringLiteral("1.4/") + name)
                                   : templates.filePath(name);
        EXPECT_EQ(platform::readTextFile(sover.filePath(name)), platform::readTextFile(source))
            << form;
    }
    // Without this check a missing 1.4 statement would go unnoticed, because the loop above would
    // fall back to the shared form and still find equal texts.
    EXPECT_TRUE(templates.exists(QStringLiteral("1.4/对账单.grd")));

    // The head has 8 + 13 + 2 + 6 = 29 fields. Orders and returns share it and differ in the two
    // fields each appends, which makes 31.
    const QStringList orderHead = names({"订单编号", "姓名", "联系电话", "地址", "备用1",
                                         "订单总价格", "订货日期", "经手人"}) +
                                  numbered("项目", 1, 13) + names({"单据类型", "订单状态"}) +
                                  numbered("明细", 1, 6);
    const struct {
        QString alias;
        QStringList fields;
    } layouts[]{
        {data::alias::customers,
         names({"姓名", "联系电话", "地址", "账款数额", "订单数量", "最近日期", "传真"})},
        {data::alias::orders, orderHead + names({"增值票", "结算情况"})},
        {data::alias::returns, orderHead + names({"退货处理", "备用2"})},
        {data::alias::products,
         names({"产品颜色", "产品名称", "规格型号", "单件数量", "单位", "数量", "品名", "备注"})},
        {data::alias::materials, names({"原料名称", "规格型号", "单位", "数量", "备注"})},
        {data::alias::materialMoves, names({"原料名称", "原料型号", "单位", "出库数量", "入库数量",
                                            "剩余数量", "记录日期", "经手人", "出入库", "备注"})},
        {data::alias::purchases,
         names({"采购单编号", "单据日期", "到货日期", "需方名称", "供方名称", "供方地址",
                "供方电话", "供方传真", "经手人", "备注"}) +
             numbered("产品", 1, 6) + names({"合计", "状态", "采购物品"})},
        {data::alias::contracts, names({"甲方名称", "签订时间", "交货时间", "需方名称", "需方地址",
                                        "需方电话", "需方传真", "合计数量", "总价格"}) +
                                     numbered("项目", 1, 6) + names({"合同状态", "合同编号"})},
    };
    for (const auto& expected : layouts) {
        SCOPED_TRACE(expected.alias.toStdString());
        EXPECT_EQ(fieldsOf(expected.alias), expected.fields);
        // The file opened, so it has exactly these fields.
        EXPECT_TRUE(platform::isTableOpen(expected.alias));
    }
    EXPECT_EQ(fieldsOf(data::alias::orders).size(), 31);
    // The layout of the purchase returns is checked by its field count alone, as it has no entry
    // in the list above.
    EXPECT_EQ(fieldsOf(data::alias::purchaseReturns).size(), 27);

    // Every table is empty but 账号, which holds the first administrator.
    for (const QString& alias : openedAliases()) {
        // recordCount() takes no alias and counts the selected table, so the selection has to come
        // first.
        platform::selectTable(alias);
        EXPECT_EQ(platform::recordCount(), alias == data::alias::users ? 1 : 0)
            << alias.toStdString();
    }
    platform::selectTable(data::alias::users);
    // readField() reads the current record of the selected table, so the three checks below depend
    // on this position.
    platform::gotoRecord(1);
    EXPECT_EQ(platform::readField(QStringLiteral("用户名")).toString(), testing_support::adminName);
    EXPECT_EQ(platform::readField(QStringLiteral("权限")).toString(), QStringLiteral("管理员"));
    // The stored password goes through checkPassword() instead of being compared as text with the
    // plain one.
    EXPECT_TRUE(platform::checkPassword(testing_support::adminPassword,
                                        platform::readField(QStringLiteral("密码")).toString()));
}

TEST_F(Edition14StartUpTest, OnlyTheUserTableTakesThePasswordOfTheInstallation) {
    for (const data::TableLayout& table : data::openedTables()) {
        EXPECT_EQ(table.withPassword, table.alias == data::alias::users)
            << table.alias.toStdString();
    }
    const data::TableLayout& users = *data::findTableLayout(data::alias::users);
    // Set-up has left the tables open. Closing them makes both calls below real attempts to open
    // the file.
    platform::closeAllTables();
    // The two calls differ in the password argument alone, so the refusal of the first cannot come
    // from the path, the alias or the fields.
    EXPECT_FALSE(
        platform::openTable(data::tablePath(users.file), users.alias, QString(), users.fields));
    EXPECT_TRUE(platform::openTable(data::tablePath(users.file), users.alias,
                                    platform::userTablePassword(), users.fields));
}

TEST_F(Edition14StartUpTest, EachTableThatWillNotOpenShowsItsOwnBoxAndStartUpGoesOn) {
    // The files must be closed before they are deleted, since a system such as Windows refuses to
    // remove a file that is held open.
    platform::closeAllTables();
    // Every file gone: every row's box, in opening order.
    QDir sover(runDirectory() + QStringLiteral("/sover"));
    for (const QString& file : sover.entryList({QStringLiteral("*.edb")}, QDir::Files)) {
        ASSERT_TRUE(sover.remove(file));
    }
    // The result is true although not one file is left: a failed table is reported in a box and
    // does not stop the login.
    ASSERT_TRUE(app::openTablesAtLogin());
    const QString login = QStringLiteral("登陆窗口提示您");
    const QString system = QStringLiteral("Quarn自动开发客户系统");
    const QString loadFailed = QStringLiteral("数据加载失败");
    const QString payables = QStringLiteral("应付数据库连接失败，请重新连接");
    const QString purchases = QStringLiteral("采购数据库连接失败，请重新连接");
    // Matched by position with the opening order, because several tables share a text. Entries 9
    // and 10 are 采购 and 退购 with the same text, and the text for 应付 at entry 8 returns for entries
    // 12 to 16, 库记录 to 余额.
    const std::vector<platform::Message> expected{
        {loadFailed, 48, login},
        {loadFailed, 48, login},
        {QStringLiteral("订货单数据加载失败"), 48, login},
        {loadFailed, 48, login},
        {loadFailed, 48, login},
        {loadFailed, 48, login},
        {QStringLiteral("供应商数据库连接失败，请重新连接"), 0, system},
        {payables, 0, system},
        {purchases, 0, system},
        {purchases, 0, system},
        {QStringLiteral("应收数据库连接失败，请重新连接"), 0, system},
        {payables, 0, system},
        {payables, 0, system},
        {payables, 0, system},
        {payables, 0, system},
        {payables, 0, system},
    };
    // Has to stop the test on a mismatch, because the loop below indexes the recorded boxes by the
    // length of the expected list.
    ASSERT_EQ(boxes().boxes.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(boxes().boxes[i].text, expected[i].text);
        EXPECT_EQ(boxes().boxes[i].flags, expected[i].flags);
        EXPECT_EQ(boxes().boxes[i].caption, expected[i].caption);
    }
    EXPECT_TRUE(endedWith.empty());
    // Without 设置 the program runs on the edition's fixed settings.
    EXPECT_EQ(data::program().currentSettings.productNameCaption, QStringLiteral("货号"));
    EXPECT_EQ(data::program().currentSettings.lowStockThreshold, QStringLiteral("20"));
    EXPECT_EQ(data::program().companyName, QStringLiteral("Zoven鞋业有限公司"));
}

// The installation records its edition; a program of another edition refuses it
// before opening anything. 1.2 and 1.2b share their tables.
TEST_F(Edition14StartUpTest, AnInstallationOfAnotherEditionIsRefusedBeforeAnyTableOpens) {
    const data::EditionProfile& ownProfile = data::currentProfile();
    // An installation that records no edition counts as 2.2: it fits a 2.2 program and is refused
    // by 1.4.
    const struct {
        const char* recorded; // nullptr: manager.ini records none
        const char* program;
        bool fits;
    } cases[]{
        {"1.4", "1.4", true},  {"2.2", "1.4", false},  {nullptr, "1.4", false},
        {"1.4", "2.2", false}, {nullptr, "2.2", true}, {"1.2b", "1.2", true},
        {"1.2", "1.2b", true}, {"1.2", "1.4", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.recorded ? c.recorded : "none") + " / " + c.program);
        {
            // The inner block destroys the QSettings object, which writes its pending change to
            // the file, before the edition is written to the same installation again.
            QSettings ini(platform::installationSettingsPath(), QSettings::IniFormat);
            ini.remove(QStringLiteral("installation"));
        }
        if (c.recorded) {
            ASSERT_TRUE(platform::writeInstallationEdition(QString::fromUtf8(c.recorded)));
        }
        // A copy of the 1.4 profile with another edition name, so the name is the one thing that
        // varies between the cases.
        data::EditionProfile program = ownProfile;
        program.edition = QString::fromUtf8(c.program);
        data::useEditionProfile(program);
        // The count below is meant for this case alone; a box left from the previous refusal would
        // spoil it.
        boxes().boxes.clear();
        EXPECT_EQ(app::checkInstallationEdition(), c.fits);
        EXPECT_EQ(boxes().boxes.size(), c.fits ? 0u : 1u);
        // Puts the 1.4 profile back for the next case and for the start of the program after the
        // loop.
        data::useEditionProfile(ownProfile);
    }

    // The program itself: it says so and ends without opening a table.
    ASSERT_TRUE(platform::writeInstallationEdition(QStringLiteral("2.2")));
    platform::closeAllTables();
    boxes().boxes.clear();
    // A refused start also returns 0, so the refusal shows in the box and in the tables that stay
    // closed, not in the return value.
    EXPECT_EQ(app::startApplication(), 0);
    ASSERT_EQ(boxes().boxes.size(), 1u);
    EXPECT_EQ(boxes().boxes[0].text,
              QStringLiteral("此安装目录的数据属于2.2版，manager-1.4不能打开，请使用2.2版的程序"));
    EXPECT_EQ(boxes().boxes[0].caption, QStringLiteral("Quarn自动开发客户系统"));
    for (const data::TableLayout& table : data::openedTables()) {
        EXPECT_FALSE(platform::isTableOpen(table.alias)) << table.alias.toStdString();
    }
    platform::setRunDirectory(runDirectory());
}

} // namespace
