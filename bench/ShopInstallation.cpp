#include "ShopInstallation.h"

#include "PlainSqlite.h"
#include "ShopData.h"
#include "data/Installation.h"
#include "data/Program.h"
#include "data/SettingsRecord.h"
#include "data/Tables.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/RecordDatabase.h"
#include "platform/TextServices.h"

#include <QTemporaryDir>

namespace bench {

namespace {

QTemporaryDir& folder() {
    static QTemporaryDir directory;
    if (!directory.isValid())
        die("no temporary folder");
    return directory;
}

bool allTablesOpen() {
    for (const data::TableLayout& layout : data::edition22Tables())
        if (!platform::isTableOpen(layout.alias))
            return false;
    return true;
}

} // namespace

ShopInstallation::ShopInstallation() {
    data::InstallationRequest request;
    request.directory = directory();
    request.adminName = adminName;
    request.adminPassword = shopAdminPassword;
    request.templateSourceDirectory = QStringLiteral(MANAGER_TEMPLATE_DIR);
    QString error;
    if (!data::createInstallation(request, &error))
        die(qPrintable(error));
    copyShopTables(sover(), shopDataAliases());
}

ShopInstallation::~ShopInstallation() {
    platform::closeAllTables();
}

QString ShopInstallation::directory() const {
    return folder().path();
}

QString ShopInstallation::sover() const {
    return directory() + QStringLiteral("/sover");
}

ShopInstallation& shop() {
    static ShopInstallation installation;
    platform::setRunDirectory(installation.directory());
    return installation;
}

ShopInstallation& openShop() {
    ShopInstallation& installation = shop();
    platform::setCurrentDateTimeForTests(QDateTime(QDate(2024, 6, 1), QTime(10, 30)));
    static bool boxesScripted = false;
    if (!boxesScripted) {
        platform::installDialogs(std::make_unique<platform::ScriptedDialogs>());
        boxesScripted = true;
    }
    if (allTablesOpen() && data::program().currentUser == adminName)
        return installation;
    platform::closeAllTables();
    data::resetProgram();
    data::openAllTables(installation.directory());
    data::loadSettings();
    data::program().currentUser = adminName;
    data::program().currentRole = data::roleAdministrator;
    if (!allTablesOpen())
        dieWithRecordError("cannot open the shop's tables");
    return installation;
}

} // namespace bench
