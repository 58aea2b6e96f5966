#include "platform/DateBox.h"

#include <QKeyEvent>
#include <QRegularExpression>
#include <QValidator>

namespace platform {

namespace {

const QRegularExpression& typedDatePattern() {
    static const QRegularExpression pattern(QStringLiteral("^(\\d{4})年(\\d{1,2})月(\\d{1,2})日$"));
    return pattern;
}

// Lets through only keystrokes that can still end in a real day: a beginning of
// "year年month月day日", or a whole one that names a real day. Only the day in the
// box's own form is complete; other forms of it are rewritten on leaving.
class TypedDateValidator : public QValidator {
public:
    TypedDateValidator(const QString& form, QObject* parent) : QValidator(parent), form_(form) {}

    State validate(QString& input, int& /*position*/) const override {
        if (input.isEmpty()) {
            return Intermediate; // nothing typed yet, as at the start of any day
        }
        const QRegularExpressionMatch match =
            typedDatePattern().match(input, 0, QRegularExpression::PartialPreferCompleteMatch);
        if (match.hasPartialMatch()) {
            return Intermediate;
        }
        if (!match.hasMatch()) {
            return Invalid;
        }
        const QDate day = readTypedDate(input);
        if (!day.isValid()) {
            return Invalid;
        }
        return input == day.toString(form_) ? Acceptable : Intermediate;
    }

private:
    QString form_;
};

} // namespace

QDate readTypedDate(const QString& text) {
    const QRegularExpressionMatch match = typedDatePattern().match(text);
    if (!match.hasMatch()) {
        return {};
    }
    return QDate(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
}

DateBox::DateBox(const QString& form, QWidget* parent) : QLineEdit(parent), form_(form) {
    setValidator(new TypedDateValidator(form_, this));
    connect(this, &QLineEdit::textChanged, this, [this] { rememberHeldText(); });
}

QDate DateBox::date() const {
    return readTypedDate(text());
}

void DateBox::setDate(const QDate& day) {
    setText(day.isValid() ? day.toString(form_) : QString());
}

void DateBox::focusOutEvent(QFocusEvent* event) {
    settleTypedText();
    QLineEdit::focusOutEvent(event);
}

void DateBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        settleTypedText();
    }
    QLineEdit::keyPressEvent(event);
}

void DateBox::settleTypedText() {
    if (!isModified()) {
        return; // the program's own text stays as written
    }
    const QDate day = readTypedDate(text());
    setText(day.isValid() ? day.toString(form_) : heldText_);
}

void DateBox::rememberHeldText() {
    // setText clears the modified mark, so the program's texts are always held;
    // of the user's typing only a real day in the box's form is.
    if (!isModified() || hasAcceptableInput()) {
        heldText_ = text();
    }
}

DateBox* makeNamedDateEntry(QWidget* parent, const QString& name, const QString& form) {
    auto* box = new DateBox(form, parent);
    box->setObjectName(name);
    return box;
}

} // namespace platform
