#pragma once
// Number entry of the document windows: a quantity, price or amount typed into a
// grid cell or a box is a finite decimal within the amount bound, or it is refused
// where it was typed, with the edition's message, and never reaches a table.

#include "platform/Message.h"

#include <optional>

class QLineEdit;

namespace platform {
class ItemGridControl;
}

namespace documents {

// "请输入数字…": what a refused number says.
platform::Message numberRefusedMessage();

// A text typed into a number cell that is no decimal within the bound is refused
// (the cell keeps its text) with the message. So is a typed number that takes a
// computed cell of the grid (a product or a sum) beyond the bound: the typed cell
// is emptied again.
void refuseBadNumbers(platform::ItemGridControl& grid);

// The box takes a decimal within the bound. Any key may be typed, so that a
// dropped key can never turn "1e308" into 1308; when the edit ends (Enter, leaving
// the box) a text that is no such number is refused whole: the box gets back the
// text it had before the user typed, with the message.
void refuseBadNumbers(QLineEdit& box);

// The number in the box (empty is 0), or, for any other text, nothing, after the
// message with the focus put back in the box: for the checks before a save.
std::optional<double> readAmountBox(QLineEdit& box);

} // namespace documents
