#pragma once
// Windows opened by name: a program registers the window of each action (a main
// toolbar button, the sales slip's "退货单" …), so a window opens another
// subsystem's window without linking it, and an edition replaces a window by
// registering its own under the same action. Every opening asks one gate (the
// program's role rule) first.

#include "platform/WindowSeam.h"

#include <QDialog>
#include <QString>
#include <functional>
#include <memory>

namespace platform {

using WindowFactory = std::function<std::unique_ptr<QDialog>(QWidget* parent)>;
// Whether the window of an action may open now.
using WindowGate = std::function<bool(const QString& action)>;

// The factory of a document window class: created in two phases (createWindow).
template <class Window> WindowFactory windowFactory() {
    return [](QWidget* parent) { return createWindow<Window>(parent); };
}

// Binds an action to the window it opens; a later call replaces it.
void registerWindow(const QString& action, WindowFactory factory);
// Forgets every registered window (tests).
void clearRegisteredWindows();
bool hasRegisteredWindow(const QString& action);
// A new window of the action, the gate not asked; nullptr when none is registered
// or the window cannot work (it has said why).
std::unique_ptr<QDialog> makeRegisteredWindow(const QString& action, QWidget* parent);

// Installs the gate every opening asks; returns the gate it replaces. Without a
// gate (or with an empty one) every registered window may open.
WindowGate installWindowGate(WindowGate gate);
// True when the gate lets the window of the action open now.
bool windowMayOpen(const QString& action);
// Creates and opens the window of the action modally once the gate lets it. False
// (nothing created, nothing shown) when the gate refuses, none is registered or
// the window cannot work.
bool openRegisteredWindow(const QString& action, QWidget* parent);

} // namespace platform
