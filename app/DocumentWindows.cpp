#include "app/DocumentWindows.h"

#include "app/Roles.h"
#include "data/Program.h"

namespace app {

void registerDocumentWindow(const QString& action, platform::WindowFactory factory) {
    platform::registerWindow(action, std::move(factory));
}

void clearDocumentWindows() {
    platform::clearRegisteredWindows();
}

bool hasDocumentWindow(const QString& action) {
    return platform::hasRegisteredWindow(action);
}

bool openDocumentWindow(const QString& action, QWidget* parent) {
    // Checked here as well as by the greyed button: a window opened by any other
    // path obeys the same role rule.
    if (action.isEmpty() || !roleMayUse(data::program().currentRole, action)) {
        return false;
    }
    return platform::openRegisteredWindow(action, parent);
}

} // namespace app
