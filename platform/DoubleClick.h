#pragma once
// Double-click events for controls that have none of their own (an editable
// combo box's edit field, say).

#include <QWidget>
#include <functional>

namespace platform {

// Runs the handler when the widget is double-clicked with the mouse.
void onDoubleClicked(QWidget& widget, std::function<void()> handler);

} // namespace platform
