#pragma once
// The controls every entry window builds alike: 工具条1 with its four buttons and
// the head of captioned fields.

#include <QString>
#include <array>

class QGridLayout;
class QLineEdit;
class QWidget;

namespace platform {
class EventToolbar;
}

namespace documents {

// The toolbar's buttons: 1 new, 3 save and print, 5 the window's own, 7 leave;
// the separators between them are 2, 4 and 6.
constexpr int slipButtonNew = 1;
constexpr int slipButtonSave = 3;
constexpr int slipButtonOwn = 5;
constexpr int slipButtonExit = 7;

// 工具条1 of window with the four captions, separators between them.
platform::EventToolbar* makeSlipToolbar(QWidget& window, const std::array<QString, 4>& captions);

// Runs the action of the clicked button (new, save, own, leave); the separators
// run nothing.
template <class Window>
void runSlipButton(Window& window, int index, const std::array<void (Window::*)(), 4>& actions) {
    const std::array<int, 4> buttons{slipButtonNew, slipButtonSave, slipButtonOwn, slipButtonExit};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i] == index) {
            (window.*actions[i])();
        }
    }
}

// After a price the document is worth saving (button 3), once a number has been
// drawn: a save empties the number box, so saving stays off until the next new
// document whatever is edited meanwhile.
void allowSaveOnceNumbered(platform::EventToolbar& toolbar, const QLineEdit& numberBox);

// Caption text at (row, column) of the head, its field to the right.
void addLabelled(QGridLayout& head, const char* text, QWidget* field, int row, int column);

} // namespace documents
