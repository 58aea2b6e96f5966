/*
 * Runs the opening of tables at login against installations with missing, altered or
 * password-protected files, and checks the messages shown and which tables end up open. The
 * fixture's startUp() returns to an unloaded program before opening, so a test changes files first
 * and starts afterwards. Missing settings end the program, while another table that fails gets its
 * own box and the start goes on. Later tests check that a login still works with a table missing,
 * that writes to an unopened table go nowhere, and that a path with spaces and Chinese characters
 * works.
 */
#include "app/TableOpening.h"

#include "app/LoginWindow.h"
#include "data/Installation.h"
#include "data/Program.h"
#include "data/TableBackup.h"
#include "data/Tables.h"
#include "fixture/Fixture.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/InstallationSettings.h"
#include "platform/RecordDatabase.h"
#include "tests/app/AppTestSupport.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <sqlite3.h>

namespace {

using testing_support::InstallationTest;

// One expected message: the file to hide, the alias that must then stay closed, and the box's
// text, flags and caption.
struct OpenFailure {
    QString file;
    QString alias;
    QString text;
    int flags;
    QString caption;
};

const QString loginCaption = QStringLiteral("登陆窗口提示您");
const QString systemCaption = QStringLiteral("Quarn自动开发客户系统");

// What start-up says for each table it cannot open, in opening order.
const std::vector<OpenFailure> openFailures{
    {"lan", "账号", "数据加载失败", 48, loginCaption},
    {"ddan", "订单", "数据加载失败", 48, loginCaption},
    {"dhdan", "订货单", "订货单数据加载失败", 48, loginCaption},
    {"tdan", "退单", "数据加载失败", 48, loginCaption},
    {"cping", "产品", "数据加载失败", 48, loginCaption},
    {"kehu", "客户", "数据加载失败", 48, loginCaption},
    {"gongying", "供应商", "供应商数据库连接失败，请重新连接", 0, systemCaption},
    {"fuk", "应付", "应付数据库连接失败，请重新连接", 0, systemCaption},
    {"caigou", "采购", "采购数据库连接失败，请重新连接", 0, systemCaption},
    {"tuigou", "退购", "采购数据库连接失败，请重新连接", 0, systemCaption},
    {"shouk", "应收", "应收数据库连接失败，请重新连接", 0, systemCaption},
    {"kujilu", "库记录", "应付数据库连接失败，请重新连接", 0, systemCaption},
    {"yuanku", "原料", "应付数据库连接失败，请重新连接", 0, systemCaption},
    {"yuanjilu", "原料记录", "应付数据库连接失败，请重新连接", 0, systemCaption},
    {"zhangmu", "账目", "应付数据库连接失败，请重新连接", 0, systemCaption},
    {"zmyuer", "余额", "应付数据库连接失败，请重新连接", 0, systemCaption},
};

// Runs SQL on a table file as any SQLite tool would.
bool runSql(const QString& file, const QString& sql) {
    // SQLite usually hands out a connection even when opening fails, so it is closed on both
    // paths; closing a null one does nothing. If opening fails, the statement is skipped and the
    // result is false.
    sqlite3* db = nullptr;
    const bool ok =
        sqlite3_open(file.toUtf8().constData(), &db) == SQLITE_OK &&
        sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    // A file that cannot be opened gives the same empty result as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class TableOpeningTest : public InstallationTest {
protected:
    QString tableFile(const QString& file) const {
        return runDirectory() + QStringLiteral("/sover/") + file + QStringLiteral(".edb");
    }
    // Start-up as the program runs it: nothing open, nothing loaded.
    bool startUp() {
        // Tables and program state are reset first and the messages cleared last, so the recorded
        // boxes belong to this start alone.
        platform::closeAllTables();
        data::resetProgram();
        boxes().boxes.clear();
        return app::openTablesAtLogin();
    }
    // Renames instead of deleting, so restoreFile can bring the same file back. A failed ASSERT
    // here leaves just this helper, but the test is still marked as failed.
    void hideFile(const QString& file) {
        ASSERT_TRUE(QFile::rename(tableFile(file), tableFile(file) + QStringLiteral(".away")));
    }
    void restoreFile(const QString& file) {
        ASSERT_TRUE(QFile::rename(tableFile(file) + QStringLiteral(".away"), tableFile(file)));
    }
    // Succeeds just when the click opened exactly one window and it was the main one. The list is
    // cleared first so that an earlier login cannot count.
    bool logIn(const QString& name, const QString& password) {
        app::LoginWindow window;
        app_tests::control<QLineEdit>(window, QStringLiteral("账号编辑框")).setText(name);
        app_tests::control<QLineEdit>(window, QStringLiteral("密码编辑框")).setText(password);
        openedWindows.clear();
        app_tests::control<QPushButton>(window, QStringLiteral("登陆按钮")).click();
        return openedWindows == QStringList{QStringLiteral("QuarnZoven管理系统")};
    }
};

TEST_F(TableOpeningTest, EveryTableOpensAndTheSettingsAreLoaded) {
    ASSERT_TRUE(startUp());
    EXPECT_TRUE(boxes().boxes.empty());
    EXPECT_TRUE(endedWith.empty());
    EXPECT_EQ(data::program().runDirectory, runDirectory());
    for (const data::TableLayout& layout : data::edition22Tables()) {
        EXPECT_TRUE(platform::isTableOpen(layout.alias)) << layout.alias.toStdString();
    }
    EXPECT_EQ(data::program().currentSettings.paperLayout, data::paperThirds);
}

TEST_F(TableOpeningTest, MissingSettingsEndTheProgramWithOnlyTheirBox) {
    hideFile(QStringLiteral("shezhi"));
    // The orders file is hidden too, to show that the start stops at the settings: a start that
    // went on would add a second box.
    hideFile(QStringLiteral("ddan"));
    EXPECT_FALSE(startUp());
    ASSERT_EQ(boxes().boxes.size(), 1u);
    EXPECT_EQ(boxes().boxes[0].text, QStringLiteral("设置读入失败！，请重新连接"));
    EXPECT_EQ(boxes().boxes[0].flags, 0);
    EXPECT_EQ(boxes().boxes[0].caption, systemCaption);
    // The program was asked to end once, with exit code 0.
    EXPECT_EQ(endedWith, std::vector<int>{0});
    EXPECT_FALSE(platform::isTableOpen(data::alias::users));
    EXPECT_FALSE(platform::isTableOpen(data::alias::customers));
}

TEST_F(TableOpeningTest, EachMissingTableShowsItsOwnBoxAndStartUpGoesOn) {
    for (const OpenFailure& failure : openFailures) {
        SCOPED_TRACE(failure.file.toStdString());
        hideFile(failure.file);
        EXPECT_TRUE(startUp());
        // One box proves that the other tables opened without complaint. It is an ASSERT because
        // the lines below read the first box.
        ASSERT_EQ(boxes().boxes.size(), 1u);
        EXPECT_EQ(boxes().boxes[0].text, failure.text);
        EXPECT_EQ(boxes().boxes[0].flags, failure.flags);
        EXPECT_EQ(boxes().boxes[0].caption, failure.caption);
        EXPECT_TRUE(endedWith.empty());
        EXPECT_FALSE(platform::isTableOpen(failure.alias));
        EXPECT_TRUE(platform::isTableOpen(data::alias::settings));
        // Without this, the next round would have two files missing and show two boxes.
        restoreFile(failure.file);
    }
}

TEST_F(TableOpeningTest, SeveralMissingTablesAreReportedInOpeningOrder) {
    // Hidden in the reverse of opening order, so the messages can match just by following the
    // order of opening, not that of hiding.
    hideFile(QStringLiteral("zmyuer"));
    hideFile(QStringLiteral("gongying"));
    hideFile(QStringLiteral("ddan"));
    startUp();
    EXPECT_EQ(boxes().texts(), (QStringList{QStringLiteral("数据加载失败"),
                                            QStringLiteral("供应商数据库连接失败，请重新连接"),
                                            QStringLiteral("应付数据库连接失败，请重新连接")}));
}

TEST_F(TableOpeningTest, LoginWorksWithoutAnUnopenedTableAndItsWritesLandNowhere) {
    hideFile(QStringLiteral("ddan"));
    startUp();
    EXPECT_TRUE(logIn(testing_support::adminName, testing_support::adminPassword));

    // The balances are counted before and after, with their table selected right before the
    // orders. If selecting an unopened table left the previous one current, the new record would
    // land there and change the count.
    platform::selectTable(data::alias::accountBalances);
    const int balances = platform::recordCount();
    platform::selectTable(data::alias::orders);
    EXPECT_NE(platform::addRecordPositional({QStringLiteral("1")}), 1);
    platform::selectTable(data::alias::accountBalances);
    EXPECT_EQ(platform::recordCount(), balances);
}

// A table file that lost a column would take every later value one field early.
TEST_F(TableOpeningTest, ATableWhoseColumnsAreNotItsLayoutIsRefusedLikeADamagedFile) {
    struct Case {
        QString file;
        QString alias;
        QString column;
        QString message;
    };
    const std::vector<Case> cases{
        {"cping", data::alias::products, "单件数量", "数据加载失败"},
        {"shouk", data::alias::receivables, "单位名称", "应收数据库连接失败，请重新连接"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        // Closed before copying, so the copy is taken from a file the program no longer has open.
        platform::closeAllTables();
        const QString file = tableFile(c.file);
        const QString before = file + QStringLiteral(".before");
        ASSERT_TRUE(QFile::copy(file, before));
        ASSERT_TRUE(
            runSql(file, QStringLiteral("ALTER TABLE records DROP COLUMN \"%1\"").arg(c.column)));
        // Taken after the column is dropped, because the later comparison asks whether the start
        // and the attempted write changed the damaged file.
        const QByteArray damaged = fileBytes(file);

        EXPECT_TRUE(startUp());
        EXPECT_EQ(boxes().texts(), QStringList{c.message});
        EXPECT_FALSE(platform::isTableOpen(c.alias));
        platform::selectTable(c.alias);
        EXPECT_EQ(platform::addRecordPositional({QStringLiteral("红"), QStringLiteral("皮鞋")}), 0);
        // Closed before the bytes are compared, so a pending write would have reached the file by
        // then.
        platform::closeAllTables();
        EXPECT_EQ(fileBytes(file), damaged) << "nothing is written into it";

        // The intact copy goes back before the next case, which expects a single message of its
        // own.
        ASSERT_TRUE(QFile::remove(file));
        ASSERT_TRUE(QFile::rename(before, file));
    }
}

TEST_F(TableOpeningTest, OnlyTheUserTableNeedsTheInstallationPassword) {
    // Replaces the stored password with one that does not fit. The user table then fails with its
    // usual message, while the orders and balances still open.
    ASSERT_TRUE(platform::writeInstallationSettings(QStringLiteral("wrongpw0000")));
    startUp();
    EXPECT_EQ(boxes().texts(), QStringList{QStringLiteral("数据加载失败")});
    EXPECT_FALSE(platform::isTableOpen(data::alias::users));
    EXPECT_TRUE(platform::isTableOpen(data::alias::orders));
    EXPECT_TRUE(platform::isTableOpen(data::alias::accountBalances));
}

TEST_F(TableOpeningTest, UnopenedBackupOnlyFilesMayBeAbsent) {
    // The results of both removals are ignored, as the test needs the files absent and not that
    // they existed. Neither file has an entry in openFailures.
    QFile::remove(tableFile(QStringLiteral("ktdan")));
    QFile::remove(tableFile(QStringLiteral("wruku")));
    EXPECT_TRUE(startUp());
    EXPECT_TRUE(boxes().boxes.empty());
}

TEST_F(TableOpeningTest, ARunDirectoryWithSpacesAndChineseCharactersWorksThroughout) {
    const QString folder = runDirectory() + QStringLiteral("/鞋业 公司");
    data::InstallationRequest request;
    request.directory = folder;
    request.adminName = QStringLiteral("店长");
    request.adminPassword = QStringLiteral("pw-1");
    request.templateSourceDirectory = QStringLiteral(MANAGER_TEMPLATE_DIR);
    QString error;
    ASSERT_TRUE(data::createInstallation(request, &error)) << error.toStdString();
    // From here on startUp(), logIn() and the backup work on the new installation, which lies
    // inside the fixture's own run directory.
    platform::setRunDirectory(folder);

    ASSERT_TRUE(startUp());
    EXPECT_TRUE(boxes().boxes.empty());
    EXPECT_EQ(data::program().runDirectory, folder);
    EXPECT_TRUE(logIn(QStringLiteral("店长"), QStringLiteral("pw-1")));
    data::backupTables();
    // Nineteen matches the settings, the sixteen tables in openFailures and the two files that the
    // test above removes.
    EXPECT_EQ(QDir(data::backupFolder()).entryList({QStringLiteral("*.edb")}, QDir::Files).size(),
              19);
}

} // namespace
