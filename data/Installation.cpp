#include "data/Installation.h"

#include "data/EditionProfile.h"
#include "data/Program.h"
#include "data/SettingsRecord.h"
#include "data/TableBackup.h"
#include "data/Tables.h"
#include "platform/Files.h"
#include "platform/InstallationSettings.h"
#include "platform/Password.h"
#include "platform/RecordDatabase.h"

#include <QDir>
#include <QFileInfo>

namespace data {

namespace {

const QString administratorRole = QStringLiteral("管理员");
// The new files are filled under aliases of their own, so that tables the caller
// already has open under the usual aliases stay untouched.
const QString newSettingsAlias = QStringLiteral("新安装·设置");
const QString newUsersAlias = QStringLiteral("新安装·账号");

// Points the platform's run directory at the new installation while it is made, so
// that manager.ini lands there, and back afterwards.
class RunDirectoryScope {
public:
    explicit RunDirectoryScope(const QString& directory) : previous_(platform::getRunDirectory()) {
        platform::setRunDirectory(directory);
    }
    ~RunDirectoryScope() { platform::setRunDirectory(previous_); }
    RunDirectoryScope(const RunDirectoryScope&) = delete;
    RunDirectoryScope& operator=(const RunDirectoryScope&) = delete;

private:
    QString previous_;
};

bool fail(QString* error, const QString& reason) {
    if (error != nullptr) {
        *error = reason;
    }
    return false;
}

QString soverOf(const QString& directory) {
    return directory + QStringLiteral("/sover");
}

QString tableFile(const QString& directory, const TableLayout& table) {
    return soverOf(directory) + QLatin1Char('/') + table.file + QStringLiteral(".edb");
}

bool holdsTableFiles(const QString& directory) {
    return !QDir(soverOf(directory)).entryList({QStringLiteral("*.edb")}, QDir::Files).isEmpty();
}

// The first-run settings: the three-part slip, prices from earlier sales, captions
// for shoes (colour, name, size; pairs per carton and cartons) and neutral texts the
// office replaces in the settings window.
platform::PositionalValues defaultSettings() {
    return {
        paperThirds,      // 发票份数
        priceFromSales,   // 价格设置
        false,            // 结算显示
        false,            // 合并规格
        "颜色",           // 品名名称
        "品名",           // 型号名称
        "规格",           // 规格名称
        "单件数量",       // 计量单位名
        "双",             // 默认单位
        "件数",           // 入库单位名
        "销售价",         // 销售价名称
        "货号",           // 品名或编码
        "本公司销货单",   // 公司名称设置
        "",               // 地址
        "",               // 联系电话
        "",               // 联系手机
        "",               // 传真
        "白联：存根",     // 底联名称1
        "红联：客户",     // 底联名称2
        "货物请当面点清", // 责任说明
        "本公司",         // 公司名称
        "10",             // 产品不足提醒
        0.0,              // 销货数量小数位
        2.0,              // 销货单价小数位
        2.0,              // 销货金额小数位
        0.0,              // 进货数量小数位
        2.0,              // 进货单价小数位
        2.0,              // 进货金额小数位
        "原料名称",       // 采购品名
        "规格型号",       // 采购规格
        "颜色",           // 采购型号
        false,            // 按客户分单价
        false,            // 低于成本
        false,            // 低于库存
        false,            // 可以负库存
        "白联：存根",     // 采购底联名1
        "黄联：供方",     // 采购底联名2
        0.0,              // 成品最高提醒
        0.0,              // 成品最低提醒
        0.0,              // 原料最高提醒
        0.0,              // 原料最低提醒
    };
}

bool checkRequest(const InstallationRequest& request, QString* error) {
    // The tables are made from the profile in use, so it must be the edition's.
    const QString profileEdition = currentProfile().edition;
    if (request.edition != profileEdition) {
        return fail(error, QStringLiteral("Edition %1 cannot be installed with the profile of "
                                          "edition %2.")
                               .arg(request.edition, profileEdition));
    }
    if (request.directory.isEmpty()) {
        return fail(error, QStringLiteral("No installation folder given."));
    }
    if (request.adminName.trimmed().isEmpty() || request.adminName.contains(QLatin1Char(' '))) {
        return fail(error, QStringLiteral("The administrator's name must be given, "
                                          "without spaces (the login removes them)."));
    }
    if (request.adminPassword.isEmpty()) {
        return fail(error, QStringLiteral("The administrator's password must not be empty."));
    }
    if (!request.templateSourceDirectory.isEmpty() &&
        !QFileInfo(request.templateSourceDirectory).isDir()) {
        return fail(error, QStringLiteral("Report templates not found in %1.")
                               .arg(request.templateSourceDirectory));
    }
    return true;
}

bool checkFolderIsFree(const QString& directory, const platform::InstallationLock& lock,
                       QString* error) {
    if (!lock.isHeld()) {
        return fail(error, QStringLiteral("%1 is in use by a running program (or its lock file "
                                          "cannot be made); nothing was changed.")
                               .arg(directory));
    }
    if (holdsTableFiles(directory)) {
        return fail(error, QStringLiteral("%1 already holds table files; nothing was changed.")
                               .arg(soverOf(directory)));
    }
    return true;
}

bool createTables(const QString& directory, const QString& tablePassword, QString* error) {
    std::vector<TableLayout> tables = openedTables();
    tables.insert(tables.end(), unopenedTableLayouts().begin(), unopenedTableLayouts().end());
    for (const TableLayout& table : tables) {
        const QString password = table.withPassword ? tablePassword : QString();
        if (!platform::createTableFile(tableFile(directory, table), table.fields, password)) {
            return fail(error,
                        QStringLiteral("Cannot create %1.").arg(tableFile(directory, table)));
        }
    }
    return true;
}

bool addFirstRecord(const QString& path, const QString& alias, const QString& password,
                    const std::vector<platform::FieldDef>& layout,
                    const platform::PositionalValues& values) {
    if (!platform::openTable(path, alias, password, layout)) {
        return false;
    }
    platform::selectTable(alias);
    return platform::addRecordPositional(values) == 1;
}

bool addFirstRecords(const InstallationRequest& request, const QString& tablePassword,
                     QString* error) {
    const QString storedPassword = platform::storePassword(request.adminPassword);
    if (storedPassword.isEmpty()) {
        return fail(error, QStringLiteral("Cannot hash the administrator's password."));
    }
    if (currentProfile().settingsTable) {
        const TableLayout& settings = *findTableLayout(alias::settings);
        if (!addFirstRecord(tableFile(request.directory, settings), newSettingsAlias, {},
                            settings.fields, defaultSettings())) {
            return fail(error, QStringLiteral("Cannot write the settings record."));
        }
    }
    const TableLayout& users = *findTableLayout(alias::users);
    if (!addFirstRecord(tableFile(request.directory, users), newUsersAlias, tablePassword,
                        users.fields, {request.adminName, storedPassword, administratorRole})) {
        return fail(error, QStringLiteral("Cannot write the administrator's account."));
    }
    return true;
}

bool copyTemplatesOf(const QDir& source, const QString& directory, QString* error) {
    for (const QString& name : source.entryList({QStringLiteral("*.grd")}, QDir::Files)) {
        if (!platform::copyFile(source.filePath(name),
                                soverOf(directory) + QLatin1Char('/') + name)) {
            return fail(error, QStringLiteral("Cannot copy the report template %1.").arg(name));
        }
    }
    return true;
}

// The shared templates, then the edition's own (templates/<edition>/) over them: an
// older edition keeps its own layout under a shared name.
bool copyTemplates(const InstallationRequest& request, QString* error) {
    if (request.templateSourceDirectory.isEmpty()) {
        return true;
    }
    const QDir shared(request.templateSourceDirectory);
    const QDir own(shared.filePath(request.edition));
    return copyTemplatesOf(shared, request.directory, error) &&
           (!own.exists() || copyTemplatesOf(own, request.directory, error));
}

} // namespace

bool createInstallation(const InstallationRequest& request, QString* error) {
    if (!checkRequest(request, error)) {
        return false;
    }
    const QString directory = QDir(request.directory).absolutePath();
    // Only the folders it makes become the owner's: an existing one may be the
    // user's own (a home folder) and is left as it is.
    if (!platform::createDirectory(directory)) {
        return fail(error, QStringLiteral("Cannot create %1.").arg(directory));
    }
    // Held while the installation is made, so no program starts on it half-made.
    const platform::InstallationLock lock(directory);
    if (!checkFolderIsFree(directory, lock, error)) {
        return false;
    }
    if (!platform::createDirectory(soverOf(directory), true)) {
        return fail(error, QStringLiteral("Cannot create %1.").arg(soverOf(directory)));
    }
    const RunDirectoryScope scope(directory);
    const QString tablePassword = platform::generateTablePassword();
    if (!platform::writeInstallationSettings(tablePassword) ||
        !platform::writeInstallationEdition(request.edition)) {
        return fail(error,
                    QStringLiteral("Cannot write %1.").arg(platform::installationSettingsPath()));
    }
    InstallationRequest absolute = request;
    absolute.directory = directory;
    return createTables(directory, tablePassword, error) &&
           addFirstRecords(absolute, tablePassword, error) && copyTemplates(absolute, error);
}

bool restrictInstallationToOwner() {
    const QString runDirectory = platform::getRunDirectory();
    bool ok = platform::restrictToOwner(soverOf(runDirectory));
    // The default drive folders (drives/<letter>/…) are the program's own; a drive
    // the office points elsewhere has only its backup folder made the owner's.
    for (const QString& folder : {runDirectory + QStringLiteral("/drives"), backupFolder(),
                                  runDirectory + QStringLiteral("/打印")}) {
        if (platform::fileExists(folder)) {
            ok = platform::restrictToOwner(folder) && ok;
        }
    }
    // It holds the user-table password.
    const QString settings = platform::installationSettingsPath();
    if (platform::fileExists(settings)) {
        ok = platform::makeFileOwnerOnly(settings) && ok;
    }
    return ok;
}

QString editionFamily(const QString& edition) {
    return edition == QStringLiteral("1.2b") ? QStringLiteral("1.2") : edition;
}

QString installedEdition() {
    const QString recorded = platform::installationEdition();
    return recorded.isEmpty() ? QStringLiteral("2.2") : recorded;
}

bool installationFitsProfile() {
    return editionFamily(installedEdition()) == editionFamily(currentProfile().edition);
}

void openAllTables(const QString& runDirectory) {
    platform::setRunDirectory(runDirectory);
    program().runDirectory = runDirectory;
    for (const TableLayout& table : openedTables()) {
        openTableOf(table);
    }
}

} // namespace data
