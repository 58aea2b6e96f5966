#pragma once
// A new edition 2.2 installation in folder whose data tables are the shop's (its
// own settings record and user table stay), with the run directory pointed at it.

#include "PlainSqlite.h"
#include "ShopData.h"
#include "data/Installation.h"
#include "data/Tables.h"
#include "platform/Files.h"

namespace bench {

inline void installShop(const QString& folder) {
    data::InstallationRequest request;
    request.directory = folder;
    request.adminName = QStringLiteral("老板");
    request.adminPassword = QStringLiteral("bench-admin-1");
    QString error;
    if (!data::createInstallation(request, &error))
        die(qPrintable(error));
    QStringList aliases;
    for (const data::TableLayout& layout : data::edition22Tables())
        if (!layout.withPassword && layout.alias != data::alias::settings)
            aliases << layout.alias;
    copyShopTables(folder + QStringLiteral("/sover"), aliases);
    platform::setRunDirectory(folder);
}

} // namespace bench
