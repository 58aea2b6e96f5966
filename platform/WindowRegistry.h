#pragma once
// Windows opened by name: a program registers the window of each action (a main
// toolbar button, the sales slip's "退货单" …), so a window opens another
// subsystem's window without linking it.

#include "platform/WindowSeam.h"

#include <QDialog>
#include <QString>
#include <functional>
#include <memory>

namespace platform {

using WindowFactory = std::function<std::unique_ptr<QDialog>(QWidget* parent)>;

// The factory of a document window class: created in two phases (createWindow).
template <class Window> WindowFactory windowFactory() {
    return [](QWidget* parent) { return createWindow<Window>(parent); };
}

// Binds an action to the window it opens; a later call replaces it.
void registerWindow(const QString& action, WindowFactory factory);
// Forgets every registered window (tests).
void clearRegisteredWindows();
bool hasRegisteredWindow(const QString& action);
// A new window of the action; nullptr when none is registered or the window
// cannot work (it has said why).
std::unique_ptr<QDialog> makeRegisteredWindow(const QString& action, QWidget* parent);
// Creates and opens the window of the action modally. False when none is
// registered or it was not created.
bool openRegisteredWindow(const QString& action, QWidget* parent);

} // namespace platform
