#pragma once
// Two-phase window creation: the constructor builds the controls, then the factory
// runs the created handler through a virtual call, so a derived window's
// overrides (an edition's own grid layout, say) run at creation.

#include "platform/Windows.h"

#include <QDialog>
#include <memory>
#include <utility>

namespace platform {

class DocumentWindow : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;
    // Runs the created handler once; createWindow calls it.
    void runCreatedHandler() { onWindowCreated(); }

protected:
    // What the window does once its controls exist (fill lists, lay out grids).
    virtual void onWindowCreated() {}
};

// A window where typed work lives (slips, purchases, stock moves, money slips):
// Escape closes what is open inside it and never the window (keepOpenOnEscape),
// which closes through its own exit button or the window's close button.
class EntryWindow : public DocumentWindow {
    Q_OBJECT
public:
    explicit EntryWindow(QWidget* parent = nullptr) : DocumentWindow(parent) {
        keepOpenOnEscape(*this);
    }
};

// Constructs the window, then runs its created handler.
template <class Window, class... Args> std::unique_ptr<Window> createWindow(Args&&... args) {
    auto window = std::make_unique<Window>(std::forward<Args>(args)...);
    window->runCreatedHandler();
    return window;
}

} // namespace platform
