#pragma once
// Window helpers: modal opening, program end, toolbars addressed by event index,
// combo boxes (edit text versus selection), list boxes, user-only check-box clicks,
// plain-text labels, date boxes, key codes.

#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QToolBar>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;

namespace platform {

inline constexpr int keyEnter = 13;
inline constexpr int keyF10 = 121;

// Opens the window modally: the caller waits until it closes. Tests install a
// runner that records the window instead of running its loop.
using ModalRunner = std::function<int(QDialog&)>;
ModalRunner installModalRunner(ModalRunner runner);
int openWindowModal(QDialog& window);
void closeWindow(QWidget& window);
// Escape no longer closes the window: it still closes what takes it first (an open
// drop-down list, a cell editor), and otherwise does nothing.
void keepOpenOnEscape(QDialog& window);

// Ends the program with the code; the registered exit handler runs first.
// Tests install a handler that only records the code.
using EndProgramHandler = std::function<void(int)>;
EndProgramHandler installEndProgramHandler(EndProgramHandler handler);
void endProgram(int code = 0);
void registerExitHandler(std::function<void()> handler);
void runExitHandlers();

// A toolbar whose buttons and separators are numbered by event index in the order
// added, from 1: button, separator, button … (so buttons usually get 1, 3, 5 …).
class EventToolbar : public QToolBar {
    Q_OBJECT
public:
    explicit EventToolbar(QWidget* parent = nullptr);
    // Adds a button; returns its event index.
    int addButton(const QString& text);
    // Adds a separator; it takes an event index too.
    int addSeparatorItem();
    void toolbarDisableButton(int index);
    void toolbarEnableButton(int index);
    bool isButtonEnabled(int index) const;
    QString buttonText(int index) const;
    // Clicks the button as a user would (ignored when disabled or not a button).
    void clickButton(int index);
signals:
    void buttonClicked(int index);

private:
    QAction* buttonAt(int index) const; // null for a separator or a bad index
    std::vector<QAction*> items_;       // separators included, index = position + 1
};

// Combo boxes: the edit text is what the user typed or picked; the selected item
// is the list entry, -1 when none.
QString getComboText(const QComboBox& combo);
// Sets the edit text; selects the matching item or none, never a stale one.
void setComboText(QComboBox& combo, const QString& text);
int getCurrentIndex(const QComboBox& combo);
QString comboItemText(const QComboBox& combo, int index);
QVariant comboItemData(const QComboBox& combo, int index);
void comboAddItem(QComboBox& combo, const QString& text, const QVariant& data = {});
// Empties the list; the edit text of an editable combo stays as typed.
void comboClear(QComboBox& combo);

// List boxes (pop-up pick lists): items are plain texts in the order added.
void listBoxClear(QListWidget& box);
void listBoxAddItem(QListWidget& box, const QString& text);
int listBoxCount(const QListWidget& box);
QString listBoxItemText(const QListWidget& box, int index); // empty outside the list
// The text of the item picked last, empty when none.
QString listBoxSelectedText(const QListWidget& box);
// Runs the handler when the user picks an item with a click; filling or emptying
// the list never runs it.
void onListItemChosen(QListWidget& box, std::function<void()> handler);
// Picks the item as a user's click would (ignored outside the list or when disabled).
void chooseListItem(QListWidget& box, int index);

// Runs the handler for a user's click only, not for setChecked.
void onUserClick(QCheckBox& box, std::function<void()> handler);
bool isChecked(const QCheckBox& box);
void setChecked(QCheckBox& box, bool checked);

// The date of a date box at 00:00.
QDateTime getDateValue(const QDateEdit& box);
void setDateValue(QDateEdit& box, const QDateTime& value);

// Shows the text in the label as plain text: names and remarks typed by users are
// never read as markup.
void setText(QLabel& label, const QString& text);

// A line edit whose content is masked.
void makePasswordBox(QLineEdit& box);

// Calls handler(keyCode) for key presses on the widget: Enter gives 13, F10 121,
// other keys their Qt key code. Returns false to let the widget handle the key too.
void onKeyPressed(QWidget& widget, std::function<bool(int)> handler);

// Tab runs through the widgets in the order given (they share one window); the
// rest of the window's chain follows the last.
void setTabChain(const std::vector<QWidget*>& widgets);

// Fixes the height of a window or control (layouts keep it too).
void setHeight(QWidget& widget, int pixels);

} // namespace platform
