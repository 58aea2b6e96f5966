#pragma once
// A combo box that tells its window just before its list drops down, so the window
// can rebuild the list from the table each time.

#include <QComboBox>
#include <functional>

namespace platform {

class DropDownComboBox : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    // The handler runs before every drop-down of the list.
    void onAboutToDropDown(std::function<void()> handler) { aboutToDropDown_ = std::move(handler); }
    void showPopup() override {
        if (aboutToDropDown_) {
            aboutToDropDown_();
        }
        QComboBox::showPopup();
    }

private:
    std::function<void()> aboutToDropDown_;
};

} // namespace platform
