#pragma once
// Texts, numbers and dates as the windows use them.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <string_view>

namespace platform {

// Number of a text or value; an empty or non-numeric text (or "12abc", "nan")
// gives 0.
double toNumber(const QVariant& value);
// Text of a number without exponent: integral values without decimals,
// 202401050001 as "202401050001"; other values with up to 6 decimals, trailing
// zeros dropped.
QString toText(double value);
// The number toText(value) reads as: a grid cell given it shows toText(value)
// (with its column's decimals where it has them, as for that text), and its sums
// add it up without reading a text back.
double shownNumber(double value);
// Text of a number with exactly `decimals` decimals (clamped to 0..6).
QString toText(double value, int decimals);
// toText's texts written into a buffer and viewed there (Latin-1), for reading many
// figures without making a string of each.
// (Room for any double's: a sign, 309 digits, the point and six places.)
using FigureBuffer = std::array<char, 320>;
std::string_view figureIn(FigureBuffer& buffer, double value);
std::string_view figureIn(FigureBuffer& buffer, double value, int decimals);
// The program's date-time text, e.g. "2024年1月5日10时30分15秒".
QString toText(const QDateTime& value);
// The document date text "2024年1月5日" (no leading zeros).
QString dateText(const QDate& value);
// Reads a DocumentDate text ("2024年1月05日", with or without a time part after
// 日) or the program's own date-time text; invalid when unreadable.
QDateTime toDateTime(const QString& text);
QDateTime currentDateTime();
// Test hook: fixes currentDateTime(); an invalid value returns to the clock.
void setCurrentDateTimeForTests(const QDateTime& value);
// A part of the date: 1 the year, 3 the month, 5 the day; 0 for any other part
// or an invalid date.
int datePart(const QDateTime& value, int part);
QDateTime addDays(const QDateTime& value, int days);
// Whole calendar days from `from` to `to` (negative when `to` is earlier); the
// times of day play no part; 0 when either value is invalid.
int timeDifference(const QDateTime& to, const QDateTime& from);
// Upper-case Chinese money words: 1234.5 → "壹仟贰佰叁拾肆元伍角整"; 0 → "零元整";
// negatives start with "负"; rounded to the fen first; empty for NaN or infinity.
QString moneyToChineseUpper(double amount);
// Length in GBK bytes: ASCII 1, other characters 2.
int textLength(const QString& text);
// Position (from 1) of needle in text, case-sensitive; -1 when absent.
int findText(const QString& text, const QString& needle);
// The first `count` characters (all when shorter; none when count is below 1).
QString textLeft(const QString& text, int count);
// At most n parts; what lies after the n-th separator is dropped. Empty parts are
// kept; n below 1 gives no parts, an empty separator the whole text.
QStringList splitText(const QString& text, const QString& separator, int n);
// Removes every blank, including tabs, line breaks and the full-width space.
QString removeAllSpaces(const QString& text);

} // namespace platform
