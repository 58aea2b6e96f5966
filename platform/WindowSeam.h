#pragma once
// Two-phase window creation: the constructor builds the controls, then the factory
// runs the created handler through a virtual call, so a derived window's
// overrides (an edition's own grid layout, say) run at creation.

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

// Constructs the window, then runs its created handler.
template <class Window, class... Args> std::unique_ptr<Window> createWindow(Args&&... args) {
    auto window = std::make_unique<Window>(std::forward<Args>(args)...);
    window->runCreatedHandler();
    return window;
}

} // namespace platform
