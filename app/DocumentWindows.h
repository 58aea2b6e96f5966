#pragma once
// The document windows the main toolbar opens, registered by action name by the
// program that has them (app sits below the document subsystems and cannot name
// their windows), opened only when the current role may use the action.

#include "platform/WindowRegistry.h"

#include <QString>

namespace app {

// Binds an action to the window it opens; a later call replaces it.
void registerDocumentWindow(const QString& action, platform::WindowFactory factory);
// Forgets every registered window (tests).
void clearDocumentWindows();
// True when a window is registered for the action.
bool hasDocumentWindow(const QString& action);
// Creates and opens the window of the action modally, when the current role may use
// it. False (nothing opened) when the role is refused or none is registered.
bool openDocumentWindow(const QString& action, QWidget* parent);

} // namespace app
