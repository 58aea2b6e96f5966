#pragma once
// The windows the main toolbar opens, registered by action name by the program
// that has them (app sits below the document subsystems and cannot name their
// windows), and the role rule as the gate of every window opened by an action.

#include "platform/WindowRegistry.h"

#include <QString>

namespace app {

// Binds an action to the window it opens; a later call replaces it.
void registerDocumentWindow(const QString& action, platform::WindowFactory factory);
// Registers app's own windows by action (the users window under "系统设置"); an
// edition registering its own later replaces them.
void registerAppWindows();
// Forgets every registered window (tests).
void clearDocumentWindows();
// True when a window is registered for the action.
bool hasDocumentWindow(const QString& action);
// Makes the role rule the gate of the window registry: from then on no window
// opens by an action the current role may not use, whichever window asks for it.
// Returns the gate it replaces.
platform::WindowGate installRoleGate();
// Creates and opens the window of the action modally, when the gate lets it. False
// (nothing opened) when the role is refused or none is registered.
bool openDocumentWindow(const QString& action, QWidget* parent);

} // namespace app
