/*
 * Gives benchmarks a running installation of a chosen edition, filled with the cached shop data.
 * openShop relies on shop to switch editions and to build the installation on first use, then
 * opens the tables, loads the settings and signs in the administrator. Installations are kept one
 * per edition and reused until closeShops destroys them.
 */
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

#include <map>
#include <memory>

namespace bench {

namespace {

bool allTablesOpen() {
    for (const data::TableLayout& layout : shopTables())
        if (!platform::isTableOpen(layout.alias))
            return false;
    return true;
}

std::map<QString, std::unique_ptr<ShopInstallation>>& installations() {
    static std::map<QString, std::unique_ptr<ShopInstallation>> made;
    return made;
}

} // namespace

ShopInstallation::ShopInstallation(const QString& edition) {
    if (!folder_.isValid())
        die("no temporary folder");
    data::InstallationRequest request;
    request.edition = edition;
    request.directory = directory();
    request.adminName = adminName;
    request.adminPassword = shopAdminPassword;
    request.templateSourceDirectory = QStringLiteral(MANAGER_TEMPLATE_DIR);
    QString error;
    if (!data::createInstallation(request, &error))
        die(qPrintable(error));
    // Must follow createInstallation, since it replaces the new data tables with the generated
    // ones; the settings and users are not among the aliases and stay as created.
    copyShopTables(sover(), shopDataAliases());
}

ShopInstallation::~ShopInstallation() = default;

QString ShopInstallation::directory() const {
    return folder_.path();
}

QString ShopInstallation::sover() const {
    return directory() + QStringLiteral("/sover");
}

ShopInstallation& shop(const QString& edition) {
    // The old edition's tables are closed before the switch, because useShopEdition leaves open
    // tables alone and shopTables() then lists the new layouts.
    if (shopShape().edition != edition) {
        platform::closeAllTables();
        data::resetProgram();
        useShopEdition(edition);
    }
    // An edition not seen before gets a null entry here, which triggers the build below.
    std::unique_ptr<ShopInstallation>& installation = installations()[edition];
    if (!installation) {
        generateShopData();
        installation = std::make_unique<ShopInstallation>(edition);
    }
    platform::setRunDirectory(installation->directory());
    return *installation;
}

ShopInstallation& currentShop() {
    return shop(shopShape().edition);
}

ShopInstallation& openShop(const QString& edition) {
    ShopInstallation& installation = shop(edition);
    platform::setCurrentDateTimeForTests(QDateTime(QDate(2024, 6, 1), QTime(10, 30)));
    static bool boxesScripted = false;
    if (!boxesScripted) {
        platform::installDialogs(std::make_unique<platform::ScriptedDialogs>());
        boxesScripted = true;
    }
    // A second openShop("2.2") in a row returns here; after a switch to 1.4, or with another user
    // signed in, everything is reopened.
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

// References returned by shop or openShop dangle after this; the next call builds a new
// installation.
void closeShops() {
    platform::closeAllTables();
    installations().clear();
}

} // namespace bench
