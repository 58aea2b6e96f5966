/*
 * Wraps Qt widgets in small functions with fixed rules. The modal runner and the end-of-program
 * handler are replaceable functions held in function-local statics, so tests can swap them while
 * callers keep using openWindowModal and endProgram. Key handling goes through event filters that
 * belong to the widget they watch. The toolbar maps event indexes from 1 to its actions, and a
 * lookup outside a toolbar, combo box or list gives an empty, null or false result.
 */
#include "platform/Windows.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

namespace platform {

namespace {

int runWindowLoop(QDialog& window) {
    return window.exec();
}

ModalRunner& modalRunner() {
    static ModalRunner runner = runWindowLoop;
    return runner;
}

struct ExitHandlers {
    std::vector<std::function<void()>> handlers;
    // Goes true with the first run and is never reset, so the handlers run at most once per
    // process.
    bool ran = false;
};

ExitHandlers& exitHandlers() {
    static ExitHandlers registry;
    return registry;
}

void endProcess(int code) {
    // The handlers come first because std::exit ends the process and never returns;
    // QCoreApplication::exit only asks a running event loop to leave with the code.
    runExitHandlers();
    QCoreApplication::exit(code);
    std::exit(code);
}

EndProgramHandler& endProgramHandler() {
    static EndProgramHandler handler = endProcess;
    return handler;
}

// Key codes as the windows know them: Enter and Return are 13, F10 is 121.
int keyCodeOf(int qtKey) {
    static const std::map<int, int> codes{
        {Qt::Key_Return, keyEnter}, {Qt::Key_Enter, keyEnter}, {Qt::Key_F10, keyF10}};
    const auto found = codes.find(qtKey);
    // Keys outside the map keep their Qt code: Qt::Key_A stays 65.
    return found != codes.end() ? found->second : qtKey;
}

// Passes the key presses of one widget to its handler; owned by that widget.
class KeyPressFilter : public QObject {
public:
    KeyPressFilter(QWidget& widget, std::function<bool(int)> handler)
        : QObject(&widget), handler_(std::move(handler)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // True ends the press here, false lets the widget have it too. A held key repeats its
            // press, so the handler can run several times.
            return handler_(keyCodeOf(key->key()));
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<bool(int)> handler_;
};

// Swallows the Escape that reaches the window itself, which QDialog would take
// for a close; owned by that window.
class EscapeKeeper : public QObject {
public:
    explicit EscapeKeeper(QDialog& window) : QObject(&window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // True, which stops the event, only for Escape delivered to the window itself. A child
        // widget that accepts Escape takes it before it travels up to the window, so drop-down
        // lists and cell editors still close.
        return watched == &window_ && event->type() == QEvent::KeyPress &&
               static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel);
    }

private:
    QDialog& window_;
};

} // namespace

// --- windows and program end ---

ModalRunner installModalRunner(ModalRunner runner) {
    // An empty runner brings back the real loop, so the stored function can always be called. The
    // returned runner lets a test put the former one back.
    return std::exchange(modalRunner(), runner ? std::move(runner) : ModalRunner(runWindowLoop));
}

int openWindowModal(QDialog& window) {
    return modalRunner()(window);
}

void closeWindow(QWidget& window) {
    if (auto* dialog = qobject_cast<QDialog*>(&window)) {
        // done() ends a running exec() with Rejected, which openWindowModal then returns. It
        // bypasses the key press that keepOpenOnEscape swallows, so such windows still close this
        // way.
        dialog->done(QDialog::Rejected);
        return;
    }
    window.close();
}

void keepOpenOnEscape(QDialog& window) {
    window.installEventFilter(new EscapeKeeper(window));
}

EndProgramHandler installEndProgramHandler(EndProgramHandler handler) {
    return std::exchange(endProgramHandler(),
                         handler ? std::move(handler) : EndProgramHandler(endProcess));
}

// With the default handler this does not return. An installed handler that only records the code
// does, so the caller's next lines then run.
void endProgram(int code) {
    endProgramHandler()(code);
}

void registerExitHandler(std::function<void()> handler) {
    // An empty function is dropped here, since calling it in runExitHandlers would throw. The
    // others run in the order registered.
    if (handler)
        exitHandlers().handlers.push_back(std::move(handler));
}

void runExitHandlers() {
    ExitHandlers& registry = exitHandlers();
    if (registry.ran)
        return;
    // Set before the loop: a handler that itself calls endProgram finds the flag true and does not
    // start the handlers again.
    registry.ran = true;
    for (const auto& handler : registry.handlers)
        handler();
}

// --- toolbar ---

EventToolbar::EventToolbar(QWidget* parent) : QToolBar(parent) {}

int EventToolbar::addButton(const QString& text) {
    QAction* action = addAction(text);
    items_.push_back(action);
    // Taken after the push, so the first item gets 1. The lambda keeps this number for good, which
    // holds because items are only ever appended.
    const int index = static_cast<int>(items_.size());
    connect(action, &QAction::triggered, this, [this, index] { emit buttonClicked(index); });
    return index;
}

int EventToolbar::addSeparatorItem() {
    items_.push_back(addSeparator());
    return static_cast<int>(items_.size());
}

// Every button method goes through this check. With button, separator, button added, 1 and 3 give
// actions, while 2 (the separator), 0 and 4 give null.
QAction* EventToolbar::buttonAt(int index) const {
    if (index < 1 || index > static_cast<int>(items_.size()))
        return nullptr;
    QAction* action = items_[static_cast<std::size_t>(index - 1)];
    return action->isSeparator() ? nullptr : action;
}

void EventToolbar::toolbarDisableButton(int index) {
    if (QAction* button = buttonAt(index))
        button->setEnabled(false);
}

void EventToolbar::toolbarEnableButton(int index) {
    if (QAction* button = buttonAt(index))
        button->setEnabled(true);
}

bool EventToolbar::isButtonEnabled(int index) const {
    const QAction* button = buttonAt(index);
    return button != nullptr && button->isEnabled();
}

QString EventToolbar::buttonText(int index) const {
    const QAction* button = buttonAt(index);
    return button != nullptr ? button->text() : QString();
}

void EventToolbar::clickButton(int index) {
    // trigger() does nothing for a disabled action, as a click on a grey button.
    if (QAction* button = buttonAt(index))
        button->trigger();
}

// --- combo boxes ---

QString getComboText(const QComboBox& combo) {
    return combo.currentText();
}

void setComboText(QComboBox& combo, const QString& text) {
    const int match = combo.findText(text, Qt::MatchExactly);
    // findText gives -1 without a match, which clears the selection. This has to come before
    // setEditText, because changing the index also rewrites the edit text.
    combo.setCurrentIndex(match);
    if (combo.isEditable())
        combo.setEditText(text);
}

int getCurrentIndex(const QComboBox& combo) {
    return combo.currentIndex();
}

QString comboItemText(const QComboBox& combo, int index) {
    // Index -1, the value for no selection, falls outside the range and gives an empty text.
    return index >= 0 && index < combo.count() ? combo.itemText(index) : QString();
}

QVariant comboItemData(const QComboBox& combo, int index) {
    return index >= 0 && index < combo.count() ? combo.itemData(index) : QVariant();
}

void comboAddItem(QComboBox& combo, const QString& text, const QVariant& data) {
    combo.addItem(text, data);
}

void comboClear(QComboBox& combo) {
    // clear() also empties the edit text; the list alone is what is rebuilt.
    const QString typed = combo.isEditable() ? combo.currentText() : QString();
    combo.clear();
    if (combo.isEditable())
        combo.setEditText(typed);
}

// --- list boxes ---

void listBoxClear(QListWidget& box) {
    box.clear();
}

void listBoxAddItem(QListWidget& box, const QString& text) {
    box.addItem(text);
}

int listBoxCount(const QListWidget& box) {
    return box.count();
}

QString listBoxItemText(const QListWidget& box, int index) {
    const QListWidgetItem* item = index >= 0 && index < box.count() ? box.item(index) : nullptr;
    return item != nullptr ? item->text() : QString();
}

QString listBoxSelectedText(const QListWidget& box) {
    const QListWidgetItem* item = box.currentItem();
    return item != nullptr ? item->text() : QString();
}

void onListItemChosen(QListWidget& box, std::function<void()> handler) {
    // The box is also the receiver, so the connection ends with it. The clicked item is not passed
    // on; the handler reads it through listBoxSelectedText.
    QObject::connect(&box, &QListWidget::itemClicked, &box,
                     [handler = std::move(handler)] { handler(); });
}

void chooseListItem(QListWidget& box, int index) {
    if (!box.isEnabled() || index < 0 || index >= box.count())
        return;
    QListWidgetItem* item = box.item(index);
    // Made current before the signal, so a handler asking listBoxSelectedText gets this item and
    // not the previous one.
    box.setCurrentItem(item);
    emit box.itemClicked(item);
}

// --- check boxes, date boxes, password boxes ---

void onUserClick(QCheckBox& box, std::function<void()> handler) {
    // clicked() comes from the user (or click()), never from setChecked().
    QObject::connect(&box, &QAbstractButton::clicked, &box,
                     [handler = std::move(handler)] { handler(); });
}

bool isChecked(const QCheckBox& box) {
    return box.isChecked();
}

void setChecked(QCheckBox& box, bool checked) {
    box.setChecked(checked);
}

QDateTime getDateValue(const QDateEdit& box) {
    // A fixed midnight makes two values of the same day compare equal.
    return QDateTime(box.date(), QTime(0, 0));
}

void setDateValue(QDateEdit& box, const QDateTime& value) {
    box.setDate(value.date());
}

void setText(QLabel& label, const QString& text) {
    // Set before the text, so the new text is never shown under automatic format detection.
    label.setTextFormat(Qt::PlainText);
    label.setText(text);
}

void makePasswordBox(QLineEdit& box) {
    box.setEchoMode(QLineEdit::Password);
}

// --- keys and sizes ---

void onKeyPressed(QWidget& widget, std::function<bool(int)> handler) {
    widget.installEventFilter(new KeyPressFilter(widget, std::move(handler)));
}

void setTabChain(const std::vector<QWidget*>& widgets) {
    // Links neighbours pair by pair from the front: for a, b, c first a to b, then b to c. A list
    // of none or one changes nothing.
    for (std::size_t i = 1; i < widgets.size(); ++i) {
        QWidget::setTabOrder(widgets[i - 1], widgets[i]);
    }
}

void setHeight(QWidget& widget, int pixels) {
    widget.setFixedHeight(pixels);
}

} // namespace platform
