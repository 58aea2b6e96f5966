#include "platform/TextServices.h"

#include "platform/Amounts.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>

namespace platform {

namespace {

constexpr int maxDecimals = 6;

// "-0", "-0.00": a rounded-away negative sign is noise in a document.
std::string_view withoutNegativeZero(std::string_view text) {
    const bool onlyZeros = std::all_of(text.cbegin(), text.cend(),
                                       [](char c) { return c == '-' || c == '0' || c == '.'; });
    if (onlyZeros && text.starts_with('-'))
        text.remove_prefix(1);
    return text;
}

std::string_view withoutTrailingZeros(std::string_view text) {
    if (text.find('.') == std::string_view::npos)
        return text;
    while (text.ends_with('0'))
        text.remove_suffix(1);
    if (text.ends_with('.'))
        text.remove_suffix(1);
    return text;
}

// The digits of a figure within the amounts' bound, rounded to its places (at most
// six): it lies next to the decimal N / 10^places, N a whole number below 2^53, and
// N's digits with the point set in are the text a fixed-point conversion writes.
// Long lists format many, and a whole number is written for a fraction of the cost.
std::string_view boundedFigureDigits(FigureBuffer& buffer, double rounded, int places) {
    static constexpr std::array<double, maxDecimals + 1> scales{1, 10, 100, 1e3, 1e4, 1e5, 1e6};
    const auto whole =
        static_cast<std::uint64_t>(std::llround(std::abs(rounded) * scales[std::size_t(places)]));
    std::array<char, 20> digits;
    const auto count = std::size_t(
        std::to_chars(digits.data(), digits.data() + digits.size(), whole).ptr - digits.data());
    const auto fraction = std::size_t(places);
    char* out = buffer.data();
    if (std::signbit(rounded))
        *out++ = '-';
    // A digit stands before the point: 5 at two places is "0.05".
    out = std::fill_n(out, std::max(count, fraction + 1) - count, '0');
    out = std::copy_n(digits.data(), count, out);
    if (fraction > 0) {
        char* const point = out - fraction;
        std::copy_backward(point, out, out + 1);
        *point = '.';
        ++out;
    }
    return {buffer.data(), std::size_t(out - buffer.data())};
}

// The text of a figure rounded to its places, as QString::number(rounded, 'f',
// places) writes it, its trailing zeros cut where asked, without a rounded-away
// negative sign; the cuts are made on the digits.
std::string_view figureDigits(FigureBuffer& buffer, double rounded, int places,
                              bool cutTrailingZeros) {
    std::string_view digits;
    if (isAmountInRange(rounded) && places >= 0 && places <= maxDecimals) {
        digits = boundedFigureDigits(buffer, rounded, places);
    } else {
        const QByteArray beyondBound = QString::number(rounded, 'f', places).toLatin1();
        const auto size = std::min(std::size_t(beyondBound.size()), buffer.size());
        std::copy_n(beyondBound.constData(), size, buffer.data());
        digits = std::string_view(buffer.data(), size);
    }
    if (cutTrailingZeros)
        digits = withoutTrailingZeros(digits);
    return withoutNegativeZero(digits);
}

QString latin1Text(std::string_view text) {
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

std::optional<QDateTime>& fixedNow() {
    static std::optional<QDateTime> value;
    return value;
}

} // namespace

double toNumber(const QVariant& value) {
    const auto type = value.typeId();
    if (type == QMetaType::QString || type == QMetaType::QByteArray) {
        const QString text = value.toString();
        const QStringView trimmed = QStringView(text).trimmed();
        if (const std::optional<double> decimal = readDecimalDigits(trimmed))
            return std::isfinite(*decimal) ? *decimal : 0.0;
        bool ok = false;
        const double number = trimmed.toDouble(&ok);
        return ok && std::isfinite(number) ? number : 0.0;
    }
    if (!value.isValid() || value.isNull() || !value.canConvert<double>())
        return 0.0;
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok && std::isfinite(number) ? number : 0.0;
}

std::string_view figureIn(FigureBuffer& buffer, double value) {
    return figureDigits(buffer, roundAmount(value, maxDecimals), maxDecimals, true);
}

std::string_view figureIn(FigureBuffer& buffer, double value, int decimals) {
    const int places = std::clamp(decimals, 0, maxDecimals);
    return figureDigits(buffer, roundAmount(value, places), places, false);
}

QString toText(double value) {
    FigureBuffer buffer;
    return latin1Text(figureIn(buffer, value));
}

// The decimal toText writes is N / 10^6, and N / 1e6 in doubles is the double
// nearest to it, which is what reading the text gives.
double shownNumber(double value) {
    return roundAmount(value, maxDecimals) + 0.0;
}

// The figure rounds by the same rule as the money words, so the two always agree.
QString toText(double value, int decimals) {
    FigureBuffer buffer;
    return latin1Text(figureIn(buffer, value, decimals));
}

QString toText(const QDateTime& value) {
    const QDate date = value.date();
    const QTime time = value.time();
    return QStringLiteral("%1年%2月%3日%4时%5分%6秒")
        .arg(date.year())
        .arg(date.month())
        .arg(date.day())
        .arg(time.hour())
        .arg(time.minute())
        .arg(time.second());
}

QString dateText(const QDate& value) {
    return QStringLiteral("%1年%2月%3日").arg(value.year()).arg(value.month()).arg(value.day());
}

QDateTime toDateTime(const QString& text) {
    // Date part with or without padded month and day; the time part may stop after 分
    // because windows cut the date-time text there.
    static const QRegularExpression pattern(
        QStringLiteral("^(\\d{4})年(\\d{1,2})月(\\d{1,2})日"
                       "(?:(\\d{1,2})时(\\d{1,2})分(?:(\\d{1,2})秒)?)?$"));
    const auto match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return {};
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(),
                     match.captured(3).toInt());
    const QTime time(match.captured(4).toInt(), match.captured(5).toInt(),
                     match.captured(6).toInt());
    if (!date.isValid() || !time.isValid())
        return {};
    return QDateTime(date, time);
}

QDateTime currentDateTime() {
    return fixedNow() ? *fixedNow() : QDateTime::currentDateTime();
}

void setCurrentDateTimeForTests(const QDateTime& value) {
    fixedNow() = value.isValid() ? std::optional<QDateTime>(value) : std::nullopt;
}

int datePart(const QDateTime& value, int part) {
    static const std::map<int, int (QDate::*)() const> parts{
        {1, &QDate::year}, {3, &QDate::month}, {5, &QDate::day}};
    const auto found = parts.find(part);
    if (found == parts.end() || !value.isValid())
        return 0;
    return (value.date().*(found->second))();
}

QDateTime addDays(const QDateTime& value, int days) {
    return value.addDays(days);
}

int timeDifference(const QDateTime& to, const QDateTime& from) {
    if (!to.isValid() || !from.isValid())
        return 0;
    return static_cast<int>(from.date().daysTo(to.date()));
}

namespace {

const std::array<QString, 10> digitWords = {
    QStringLiteral("零"), QStringLiteral("壹"), QStringLiteral("贰"), QStringLiteral("叁"),
    QStringLiteral("肆"), QStringLiteral("伍"), QStringLiteral("陆"), QStringLiteral("柒"),
    QStringLiteral("捌"), QStringLiteral("玖")};

// Words of a block of up to four digits (not all zero); zeros between digits
// collapse to one 零, trailing zeros vanish.
QString sectionWords(QStringView digits) {
    static const std::array<QString, 4> units = {QStringLiteral("仟"), QStringLiteral("佰"),
                                                 QStringLiteral("拾"), QString()};
    QString words;
    bool zeroPending = false;
    const qsizetype firstUnit = units.size() - digits.size();
    for (qsizetype i = 0; i < digits.size(); ++i) {
        const int digit = digits[i].digitValue();
        if (digit <= 0) {
            zeroPending = !words.isEmpty();
            continue;
        }
        if (zeroPending)
            words += digitWords[0];
        zeroPending = false;
        words += digitWords[static_cast<std::size_t>(digit)] +
                 units[static_cast<std::size_t>(firstUnit + i)];
    }
    return words;
}

QStringView withoutLeadingZeros(QStringView digits) {
    while (!digits.isEmpty() && digits.front() == QLatin1Char('0'))
        digits = digits.mid(1);
    return digits;
}

// Words of a whole number given as decimal digits without leading zeros, split at
// 亿 and 万 (of any length: 10^16 is 壹亿亿); a block starting with zeros after a
// split reads with one 零 (10010 → 壹万零壹拾).
QString wholeWords(QStringView digits) {
    struct Split {
        qsizetype digits;
        const char16_t* word;
    };
    static constexpr std::array<Split, 2> splits = {{{8, u"亿"}, {4, u"万"}}};
    for (const Split& split : splits) {
        if (digits.size() <= split.digits)
            continue;
        const QStringView block = digits.right(split.digits);
        const QStringView rest = withoutLeadingZeros(block);
        QString words = wholeWords(digits.chopped(split.digits)) + QString::fromUtf16(split.word);
        if (!rest.isEmpty())
            words += (rest.size() < block.size() ? digitWords[0] : QString()) + wholeWords(rest);
        return words;
    }
    return sectionWords(digits);
}

QString fractionWords(bool hasYuan, int jiao, int fen) {
    const QString jiaoWords =
        jiao > 0 ? digitWords[static_cast<std::size_t>(jiao)] + QStringLiteral("角") : QString();
    if (fen == 0)
        return jiaoWords + QStringLiteral("整");
    const QString fenWords = digitWords[static_cast<std::size_t>(fen)] + QStringLiteral("分");
    if (jiao == 0 && hasYuan)
        return digitWords[0] + fenWords;
    return jiaoWords + fenWords;
}

// The exact decimal digits of a rounded magnitude with two places, "1234.50".
QString fenDigits(double magnitude) {
    std::array<char, 400> buffer{}; // the largest double has 309 digits
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                      std::chars_format::fixed, 2);
    return QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
}

} // namespace

QString moneyToChineseUpper(double amount) {
    if (!std::isfinite(amount))
        return {};
    // The words are made from the two-decimal figure, so they read as it does.
    const QString digits = fenDigits(std::abs(roundAmount(amount, 2)));
    const qsizetype point = digits.indexOf(QLatin1Char('.'));
    const QStringView yuan = withoutLeadingZeros(QStringView(digits).left(point));
    const int jiao = digits.at(point + 1).digitValue();
    const int fen = digits.at(point + 2).digitValue();
    if (yuan.isEmpty() && jiao == 0 && fen == 0)
        return QStringLiteral("零元整");
    const QString sign = amount < 0 ? QStringLiteral("负") : QString();
    const QString yuanWords = yuan.isEmpty() ? QString() : wholeWords(yuan) + QStringLiteral("元");
    return sign + yuanWords + fractionWords(!yuan.isEmpty(), jiao, fen);
}

int textLength(const QString& text) {
    int length = 0;
    for (const char32_t codePoint : text.toUcs4())
        length += codePoint < 0x80 ? 1 : 2;
    return length;
}

int findText(const QString& text, const QString& needle) {
    const auto position = text.indexOf(needle, 0, Qt::CaseSensitive);
    return position < 0 ? -1 : static_cast<int>(position) + 1;
}

QString textLeft(const QString& text, int count) {
    return text.left(std::max(count, 0));
}

QStringList splitText(const QString& text, const QString& separator, int n) {
    if (n <= 0)
        return {};
    if (separator.isEmpty())
        return {text};
    QStringList parts = text.split(separator, Qt::KeepEmptyParts, Qt::CaseSensitive);
    while (parts.size() > n)
        parts.removeLast();
    return parts;
}

QString removeAllSpaces(const QString& text) {
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (!c.isSpace())
            result += c;
    }
    return result;
}

} // namespace platform
