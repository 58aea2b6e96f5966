#include "data/EditionProfile.h"

namespace data {

namespace {

EditionProfile makeEdition22Profile() {
    EditionProfile profile;
    profile.edition = QStringLiteral("2.2");
    profile.tables = edition22Tables();
    profile.unopenedTables = unopenedTableLayouts();
    profile.orderLayout = {12, QStringLiteral("项目13"), 23, 30, 31};
    profile.backupFolder = QStringLiteral("d:\\sover");
    profile.backupFiles = backupFileNames();
    profile.backupOnExit = true;
    profile.returns = edition22ReturnProfile();
    profile.purchase = edition22PurchaseProfile();
    profile.stock = edition22StockProfile();
    profile.statistics = edition22StatisticsProfile();
    return profile;
}

const EditionProfile*& chosenProfile() {
    static const EditionProfile* profile = nullptr;
    return profile;
}

} // namespace

const EditionProfile& edition22Profile() {
    static const EditionProfile profile = makeEdition22Profile();
    return profile;
}

const EditionProfile* findEditionProfile(const QString& edition) {
    return edition == QStringLiteral("2.2") ? &edition22Profile() : nullptr;
}

const EditionProfile& currentProfile() {
    const EditionProfile* chosen = chosenProfile();
    return chosen ? *chosen : edition22Profile();
}

void useEditionProfile(const EditionProfile& profile) {
    chosenProfile() = &profile;
}

} // namespace data
