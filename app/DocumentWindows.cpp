#include "app/DocumentWindows.h"

#include "app/Roles.h"
#include "data/Program.h"
#include "platform/Windows.h"

#include <map>

namespace app {

namespace {

std::map<int, WindowFactory>& registry() {
    static std::map<int, WindowFactory> factories;
    return factories;
}

} // namespace

void registerDocumentWindow(int toolbarIndex, WindowFactory factory) {
    registry()[toolbarIndex] = std::move(factory);
}

void clearDocumentWindows() {
    registry().clear();
}

bool hasDocumentWindow(int toolbarIndex) {
    return registry().contains(toolbarIndex);
}

bool openDocumentWindow(int toolbarIndex, QWidget* parent) {
    // Checked here as well as by the greyed button: a window opened by any other
    // path obeys the same role rule.
    if (!roleMayUse(data::program().currentRole, toolbarIndex)) {
        return false;
    }
    const auto factory = registry().find(toolbarIndex);
    if (factory == registry().end()) {
        return false;
    }
    const std::unique_ptr<QDialog> window = factory->second(parent);
    if (!window) {
        return false;
    }
    platform::openWindowModal(*window);
    return true;
}

} // namespace app
