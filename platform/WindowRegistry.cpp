/*
 * Keeps one process-wide map from action to window factory and one gate, each created on first
 * use. An opening asks the gate, then looks up and runs the factory, then hands the window to
 * openWindowModal. Actions match as exact, case-sensitive text.
 */
#include "platform/WindowRegistry.h"

#include "platform/Windows.h"

#include <map>
#include <utility>

namespace platform {

namespace {

std::map<QString, WindowFactory>& registry() {
    static std::map<QString, WindowFactory> factories;
    return factories;
}

WindowGate& installedGate() {
    static WindowGate gate;
    return gate;
}

} // namespace

void registerWindow(const QString& action, WindowFactory factory) {
    registry()[action] = std::move(factory);
}

void clearRegisteredWindows() {
    registry().clear();
}

bool hasRegisteredWindow(const QString& action) {
    return registry().contains(action);
}

std::unique_ptr<QDialog> makeRegisteredWindow(const QString& action, QWidget* parent) {
    const auto factory = registry().find(action);
    return factory == registry().end() ? nullptr : factory->second(parent);
}

WindowGate installWindowGate(WindowGate gate) {
    return std::exchange(installedGate(), std::move(gate));
}

bool windowMayOpen(const QString& action) {
    const WindowGate& gate = installedGate();
    return !gate || gate(action);
}

bool openRegisteredWindow(const QString& action, QWidget* parent) {
    if (!windowMayOpen(action)) {
        return false;
    }
    // Made only after the gate has agreed, so a refused action never runs its factory. The window
    // is destroyed when this function returns, after its modal run.
    const std::unique_ptr<QDialog> window = makeRegisteredWindow(action, parent);
    if (!window) {
        return false;
    }
    openWindowModal(*window);
    return true;
}

} // namespace platform
