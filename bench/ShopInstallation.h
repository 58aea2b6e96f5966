#pragma once
// The installations the benchmarks work on: one per edition, each a new
// installation of that edition in a temporary folder, with the report templates,
// whose data tables are copies of the shop's data set of the edition (its own
// settings record and user table stay). Made on first use and kept for the run;
// every benchmark that closed tables gets them back open. Choosing another
// edition's installation closes every table and switches the edition profile.

#include "ShopData.h"

#include <QString>
#include <QTemporaryDir>

namespace bench {

inline const QString adminName = QStringLiteral("老板");
inline const QString shopAdminPassword = QStringLiteral("bench-admin-1");

class ShopInstallation {
public:
    explicit ShopInstallation(const QString& edition);
    ~ShopInstallation();
    ShopInstallation(const ShopInstallation&) = delete;
    ShopInstallation& operator=(const ShopInstallation&) = delete;

    QString directory() const;
    QString sover() const;

private:
    QTemporaryDir folder_;
};

// The installation of the edition, the edition's data set and profile chosen, the
// run directory pointed at it; its tables as they are (all closed when another
// edition's were in use).
ShopInstallation& shop(const QString& edition = edition22);
// The installation of the edition chosen last (shop, openShop), as shop gives it.
ShopInstallation& currentShop();
// The installation with every table open as after start-up (reopened when any is
// closed), the settings loaded, the administrator logged in, the clock at
// 2024-06-01 10:30 and scripted message boxes.
ShopInstallation& openShop(const QString& edition = edition22);
// Closes every table and removes every installation: the end of the run, while
// the record database is still there.
void closeShops();

} // namespace bench
