#pragma once
// The date box of every window where a user types a day: what the user types
// stays only when it names a real day; the box shows it in the window's own text
// form. The program may still write any text into it (a stored date as stored,
// or nothing before a document is begun).

#include <QDate>
#include <QLineEdit>
#include <QString>

namespace platform {

// Text forms of the date boxes, in QDate::toString notation.
// Documents' DocumentDate: 2024年3月05日.
inline const QString documentDateForm = QStringLiteral("yyyy年M月dd日");
// The platform's date text, as the fund transfer shows it: 2024年3月5日.
inline const QString plainDateForm = QStringLiteral("yyyy年M月d日");
// Raw-material moves: 2024年03月05日.
inline const QString paddedDateForm = QStringLiteral("yyyy年MM月dd日");

// The day a typed text names ("2024年3月5日", with or without leading zeros);
// invalid for anything else, such as "2025年2月30日", "abc" or an empty text.
QDate readTypedDate(const QString& text);

class DateBox : public QLineEdit {
    Q_OBJECT
public:
    DateBox(const QString& form, QWidget* parent = nullptr);

    // The day shown; invalid when the box is empty or holds no day.
    QDate date() const;
    // Shows the day in the box's form; an invalid day empties the box.
    void setDate(const QDate& day);

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Leaving the box after typing: a real day is shown in the box's form;
    // anything else gives way to what the box held before the typing.
    void settleTypedText();
    void rememberHeldText();

    QString form_;
    QString heldText_; // the program's text, or the last real day typed
};

// A date box named name, showing its day in form.
DateBox* makeNamedDateEntry(QWidget* parent, const QString& name, const QString& form);

} // namespace platform
