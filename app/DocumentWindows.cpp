/*
 * Binds action names to windows through the platform's window registry and puts the role rule in
 * front of it as a gate. Windows have to be registered before an action can open them.
 */
#include "app/DocumentWindows.h"

#include "app/Roles.h"
#include "app/UserSettingsWindow.h"
#include "data/EditionProfile.h"
#include "data/Program.h"

namespace app {

void registerDocumentWindow(const QString& action, platform::WindowFactory factory) {
    platform::registerWindow(action, std::move(factory));
}

void registerAppWindows() {
    // The factory builds a new window each time it is called.
    registerDocumentWindow(data::action::userSettings, [](QWidget* parent) {
        return std::make_unique<UserSettingsWindow>(parent);
    });
}

void clearDocumentWindows() {
    platform::clearRegisteredWindows();
}

bool hasDocumentWindow(const QString& action) {
    return platform::hasRegisteredWindow(action);
}

platform::WindowGate installRoleGate() {
    // The role is read at each opening: the gate outlives a login.
    return platform::installWindowGate(
        [](const QString& action) { return roleMayUse(data::program().currentRole, action); });
}

bool openDocumentWindow(const QString& action, QWidget* parent) {
    // An empty action is turned away before the registry is asked.
    return !action.isEmpty() && platform::openRegisteredWindow(action, parent);
}

} // namespace app
