#include "documents/NumberEntry.h"

#include "data/EditionProfile.h"
#include "platform/Amounts.h"
#include "platform/ItemGridControl.h"
#include "platform/TextServices.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace documents {

namespace {

void showRefusal() {
    platform::showMessage(numberRefusedMessage());
}

// Formulas and sums follow a typed number at once, so a product or a sum beyond
// the bound shows in some number cell below the header.
bool gridNumbersInRange(const platform::ItemGridControl& grid) {
    for (int column = 0; column < grid.gridColumnCount(); ++column) {
        if (grid.gridColumnKind(column) != platform::columnKindNumber) {
            continue;
        }
        for (int row = 1; row < grid.gridRowCount(); ++row) {
            if (!platform::isAmountInRange(platform::toNumber(grid.gridGetCell(row, column)))) {
                return false;
            }
        }
    }
    return true;
}

// Keeps the box's last text not typed by the user (a program write or an accepted
// number) to give back when a typed text is refused. Enter is checked before any
// Enter handler of the window acts on the text: once the user types, the guard
// moves to the front of the box's event filters.
class NumberBoxGuard : public QObject {
public:
    explicit NumberBoxGuard(QLineEdit& box) : QObject(&box), box_(box), accepted_(box.text()) {
        connect(&box, &QLineEdit::textChanged, this, [this] {
            if (!box_.isModified()) {
                accepted_ = box_.text();
            }
        });
        connect(&box, &QLineEdit::textEdited, this, [this] { box_.installEventFilter(this); });
        connect(&box, &QLineEdit::editingFinished, this, [this] { checkTypedText(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &box_ || event->type() != QEvent::KeyPress) {
            return false;
        }
        const int key = static_cast<QKeyEvent*>(event)->key();
        return (key == Qt::Key_Return || key == Qt::Key_Enter) && !checkTypedText();
    }

private:
    // True when the text is a number; otherwise the box gets its text back.
    bool checkTypedText() {
        if (platform::parseDecimal(box_.text())) {
            accepted_ = box_.text();
            box_.setModified(false);
            return true;
        }
        if (refusing_) {
            return false; // the message box took the focus
        }
        refusing_ = true;
        box_.setText(accepted_);
        showRefusal();
        box_.setFocus();
        refusing_ = false;
        return false;
    }

    QLineEdit& box_;
    QString accepted_;
    bool refusing_ = false;
};

} // namespace

platform::Message numberRefusedMessage() {
    return data::editionMessage(QStringLiteral("numberRefused"));
}

void refuseBadNumbers(platform::ItemGridControl& grid) {
    QObject::connect(&grid, &platform::ItemGridControl::numberRefused, &grid, &showRefusal);
    QObject::connect(&grid, &platform::ItemGridControl::editEnded, &grid,
                     [&grid](int row, int column) {
                         if (grid.gridColumnKind(column) != platform::columnKindNumber ||
                             gridNumbersInRange(grid)) {
                             return;
                         }
                         grid.gridSetCell(row, column, QString());
                         showRefusal();
                     });
}

void refuseBadNumbers(QLineEdit& box) {
    new NumberBoxGuard(box);
}

std::optional<double> readAmountBox(QLineEdit& box) {
    const std::optional<double> value = platform::parseDecimal(box.text());
    if (!value) {
        showRefusal();
        box.setFocus();
    }
    return value;
}

} // namespace documents
