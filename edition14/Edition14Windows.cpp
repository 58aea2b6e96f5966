#include "edition14/Edition14Windows.h"

#include "accounts/AccountActions.h"
#include "app/DocumentWindows.h"
#include "data/EditionProfile.h"
#include "edition14/CustomerMaintenanceWindow.h"
#include "edition14/UserSettingsWindow.h"

namespace edition14 {

void registerEdition14Windows() {
    accounts::registerAccountWindows();
    app::registerDocumentWindow(data::action::userSettings, [](QWidget* parent) {
        return std::make_unique<UserSettingsWindow>(parent);
    });
    app::registerDocumentWindow(QStringLiteral("客户维护"), [](QWidget* parent) {
        return std::make_unique<CustomerMaintenanceWindow>(parent);
    });
}

} // namespace edition14
