/*
 * Sends message and input boxes through one replaceable object: the free functions forward to
 * whatever dialogs() returns, and that is a QtDialogs made on first use when nothing is installed.
 * QtDialogs runs a modal box over the active window and turns its result into an answer code or an
 * optional, while ScriptedDialogs records the call and takes its answer from a queue.
 * installDialogs hands back the former object, which lets ScopedScriptedDialogs put it back when
 * its scope ends.
 */
#include "platform/Dialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <algorithm>
#include <climits>
#include <utility>

namespace platform {

namespace {

// Holds the one current implementation, null until something is installed or dialogs() is first
// called; the reference lets both replace it in place.
std::unique_ptr<Dialogs>& installed() {
    static std::unique_ptr<Dialogs> current;
    return current;
}

// The icon part of the flags (tens) and the button part (units) of a box.
constexpr int iconMask = 0xF0;
constexpr int buttonMask = 0x0F;
// Compared with the units only: 33 is 0x21, so 0x20 picks the question icon and 1 the OK and
// Cancel pair.
constexpr int okCancelButtons = 1;

QMessageBox::Icon iconOf(int flags) {
    struct IconFlag {
        int flag;
        QMessageBox::Icon icon;
    };
    // The icon bits are compared as one value, not bit by bit, because 48 (0x30) contains both 16
    // and 32.
    static constexpr IconFlag icons[] = {{boxStop, QMessageBox::Critical},
                                         {boxQuestion, QMessageBox::Question},
                                         {boxWarning, QMessageBox::Warning},
                                         {64, QMessageBox::Information}};
    for (const IconFlag& entry : icons) {
        if ((flags & iconMask) == entry.flag)
            return entry.icon;
    }
    return QMessageBox::NoIcon;
}

// Rotates the first element to the back and pops it there, so the others keep their order: {2, 0}
// gives 2 and leaves {0}. An empty queue gives the fallback and stays empty.
template <typename T> T takeFront(std::vector<T>& queue, const T& fallback) {
    if (queue.empty())
        return fallback;
    std::rotate(queue.begin(), queue.begin() + 1, queue.end());
    T front = std::move(queue.back());
    queue.pop_back();
    return front;
}

void prepareInput(QInputDialog& box, const QString& prompt, const QString& caption) {
    box.setWindowTitle(caption);
    box.setLabelText(prompt);
}

} // namespace

// Passing null leaves nothing installed, and the next dialogs() call then makes a new QtDialogs.
std::unique_ptr<Dialogs> installDialogs(std::unique_ptr<Dialogs> dialogs) {
    return std::exchange(installed(), std::move(dialogs));
}

Dialogs& dialogs() {
    if (!installed())
        installed() = std::make_unique<QtDialogs>();
    return *installed();
}

int messageBox(const QString& text, int flags, const QString& caption) {
    return dialogs().messageBox(text, flags, caption);
}

std::optional<int> inputNumber(const QString& prompt, const QString& caption) {
    return dialogs().inputNumber(prompt, caption);
}

std::optional<QString> inputPassword(const QString& prompt, const QString& caption) {
    return dialogs().inputPassword(prompt, caption);
}

int QtDialogs::messageBox(const QString& text, int flags, const QString& caption) {
    const bool withCancel = (flags & buttonMask) == okCancelButtons;
    QMessageBox box(iconOf(flags), caption, text,
                    withCancel ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok,
                    QApplication::activeWindow());
    // By default Qt guesses from the content whether a text is markup, so a name with tags in it
    // would lose them.
    box.setTextFormat(Qt::PlainText);
    if (withCancel)
        box.setEscapeButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Cancel ? answerCancel : answerOk;
}

std::optional<int> QtDialogs::inputNumber(const QString& prompt, const QString& caption) {
    QInputDialog box(QApplication::activeWindow());
    prepareInput(box, prompt, caption);
    box.setInputMode(QInputDialog::IntInput);
    // The number field's own default range is 0 to 99, which would refuse negative and larger
    // numbers.
    box.setIntRange(INT_MIN, INT_MAX);
    box.setIntValue(0);
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    return box.intValue();
}

std::optional<QString> QtDialogs::inputPassword(const QString& prompt, const QString& caption) {
    QInputDialog box(QApplication::activeWindow());
    prepareInput(box, prompt, caption);
    box.setInputMode(QInputDialog::TextInput);
    box.setTextEchoMode(QLineEdit::Password);
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    return box.textValue();
}

int ScriptedDialogs::messageBox(const QString& text, int flags, const QString& caption) {
    boxes.push_back({text, flags, caption});
    return takeFront(answers, answerOk);
}

std::optional<int> ScriptedDialogs::inputNumber(const QString& prompt, const QString&) {
    prompts.push_back(prompt);
    // A queued nullopt scripts a cancelled input, the same answer an empty queue gives.
    return takeFront(numberAnswers, std::optional<int>());
}

std::optional<QString> ScriptedDialogs::inputPassword(const QString& prompt, const QString&) {
    prompts.push_back(prompt);
    return takeFront(passwordAnswers, std::optional<QString>());
}

QStringList ScriptedDialogs::texts() const {
    QStringList result;
    for (const Box& box : boxes)
        result << box.text;
    return result;
}

ScopedScriptedDialogs::ScopedScriptedDialogs() {
    auto scripted = std::make_unique<ScriptedDialogs>();
    // Taken before the move, which passes ownership to the installed holder; the pointer is good
    // only while this double stays installed.
    current_ = scripted.get();
    previous_ = installDialogs(std::move(scripted));
}

// Dropping the returned pointer destroys the double and its records. previous_ may be null, and
// nested scopes must end in reverse order to restore the right object.
ScopedScriptedDialogs::~ScopedScriptedDialogs() {
    installDialogs(std::move(previous_));
}

} // namespace platform
