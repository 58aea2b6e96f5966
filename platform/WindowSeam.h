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
    // Takes what the window works from, then runs the created handler once;
    // createWindow calls it. False, the handler not run, when the window cannot work.
    bool runCreatedHandler() {
        if (!takeWorkingFacts()) {
            return false;
        }
        onWindowCreated();
        return true;
    }

protected:
    // Takes, once, what the window works from for its whole life (its paper
    // layout …). False, after a message saying what is missing, when it cannot:
    // the window is then not created.
    virtual bool takeWorkingFacts() { return true; }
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

// Constructs the window, then runs its created handler; nullptr when the window
// cannot work (it has said why).
template <class Window, class... Args> std::unique_ptr<Window> createWindow(Args&&... args) {
    auto window = std::make_unique<Window>(std::forward<Args>(args)...);
    if (!window->runCreatedHandler()) {
        return nullptr;
    }
    return window;
}

} // namespace platform
