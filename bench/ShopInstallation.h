#pragma once
// The one installation the benchmarks work on: a new edition 2.2 installation in
// a temporary folder, with the report templates, whose data tables are copies of
// the shop's (its own settings record and user table stay). Made on first use
// and kept for the run; every benchmark that closed tables gets them back open.

#include <QString>

namespace bench {

inline const QString adminName = QStringLiteral("老板");
inline const QString shopAdminPassword = QStringLiteral("bench-admin-1");

class ShopInstallation {
public:
    QString directory() const;
    QString sover() const;

private:
    friend ShopInstallation& shop();
    friend ShopInstallation& openShop();
    ShopInstallation();
    ~ShopInstallation();
};

// The installation, the run directory pointed at it; its tables as they are.
ShopInstallation& shop();
// The installation with every table open as after start-up (reopened when any is
// closed), the settings loaded, the administrator logged in, the clock at
// 2024-06-01 10:30 and scripted message boxes.
ShopInstallation& openShop();

} // namespace bench
