#pragma once
// The program-wide variables: one object for the whole run.

#include "data/SettingsRecord.h"

#include <QString>
#include <QStringList>
#include <array>

namespace data {

enum UserRole { roleNone = 0, roleAdministrator = 1, roleSales = 2, roleStore = 3 };

// Per-row program texts of an item grid: slot r for grid row r (slots 1-12 used).
using RowSlots = std::array<QString, 20>;

struct Program {
    QString runDirectory;
    QString currentUser;
    int currentRole = roleNone;
    QString loginPassword; // stored form of the logged-in account's password
    Settings currentSettings;
    QString companyName;
    // Cost price of the product last found for each sales grid row.
    RowSlots rowCostPrices;
    // Sale price of the product last found in each sales grid row (fixed-price mode).
    RowSlots rowFixedPrices;
    // Fixed price of the product last found in each return grid row (fixed-price mode).
    RowSlots returnFixedPrice;
    // Hand-over record numbers from a list window to the detail window it opens.
    int orderDetailRecordNo = 0;
    int returnDetailRecordNo = 0;
    int purchaseDetailRecordNo = 0;
    QStringList purchaseEntryCaptions;  // captions of purchase grid columns 0-2 last laid out
    QString purchaseDetailLayout;       // DetailLayoutTag of the purchase detail last shown
    QStringList purchaseDetailCaptions; // its captions of columns 0-2
    int stockEditRecordNo = 0;
    QString stockEditTable;
};

Program& program();
// Back to the state before start-up (tests).
void resetProgram();

} // namespace data
