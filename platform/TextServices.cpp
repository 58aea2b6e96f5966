#include "platform/TextServices.h"

#include "platform/Amounts.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>

namespace platform {

namespace {

constexpr int maxDecimals = 6;

// "-0", "-0.00": a rounded-away negative sign is noise in a document.
QString withoutNegativeZero(QString text) {
    const bool onlyZeros = std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return c == QLatin1Char('-') || c == QLatin1Char('0') || c == QLatin1Char('.');
    });
    if (onlyZeros && text.startsWith(QLatin1Char('-')))
        text.remove(0, 1);
    return text;
}

QString withoutTrailingZeros(QString text) {
    if (!text.contains(QLatin1Char('.')))
        return text;
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

std::optional<QDateTime>& fixedNow() {
    static std::optional<QDateTime> value;
    return value;
}

} // namespace

double toNumber(const QVariant& value) {
    const auto type = value.typeId();
    if (type == QMetaType::QString || type == QMetaType::QByteArray) {
        bool ok = false;
        const double number = value.toString().trimmed().toDouble(&ok);
        return ok && std::isfinite(number) ? number : 0.0;
    }
    if (!value.isValid() || value.isNull() || !value.canConvert<double>())
        return 0.0;
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok && std::isfinite(number) ? number : 0.0;
}

QString toText(double value) {
    return withoutNegativeZero(withoutTrailingZeros(QString::number(value, 'f', maxDecimals)));
}

QString toText(double value, int decimals) {
    return withoutNegativeZero(QString::number(value, 'f', std::clamp(decimals, 0, maxDecimals)));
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

// Words of 1..9999; zeros between digits collapse to one 零, trailing zeros vanish.
QString sectionWords(long long n) {
    static const std::array<QString, 4> units = {QStringLiteral("仟"), QStringLiteral("佰"),
                                                 QStringLiteral("拾"), QString()};
    QString words;
    bool zeroPending = false;
    long long divisor = 1000;
    for (const QString& unit : units) {
        const auto digit = static_cast<std::size_t>((n / divisor) % 10);
        divisor /= 10;
        if (digit == 0) {
            zeroPending = !words.isEmpty();
            continue;
        }
        if (zeroPending)
            words += digitWords[0];
        zeroPending = false;
        words += digitWords[digit] + unit;
    }
    return words;
}

// Words of a positive whole number, split at 亿 and 万; a gap of zeros after a
// split reads as one 零 (10010 → 壹万零壹拾).
QString wholeWords(long long n) {
    struct Split {
        long long size;
        const char16_t* word;
    };
    static constexpr std::array<Split, 2> splits = {{{100000000, u"亿"}, {10000, u"万"}}};
    for (const Split& split : splits) {
        if (n < split.size)
            continue;
        const long long rest = n % split.size;
        QString words = wholeWords(n / split.size) + QString::fromUtf16(split.word);
        if (rest > 0)
            words += (rest < split.size / 10 ? digitWords[0] : QString()) + wholeWords(rest);
        return words;
    }
    return sectionWords(n);
}

QString fractionWords(long long yuan, int jiao, int fen) {
    const QString jiaoWords =
        jiao > 0 ? digitWords[static_cast<std::size_t>(jiao)] + QStringLiteral("角") : QString();
    if (fen == 0)
        return jiaoWords + QStringLiteral("整");
    const QString fenWords = digitWords[static_cast<std::size_t>(fen)] + QStringLiteral("分");
    if (jiao == 0 && yuan > 0)
        return digitWords[0] + fenWords;
    return jiaoWords + fenWords;
}

} // namespace

QString moneyToChineseUpper(double amount) {
    if (!std::isfinite(amount))
        return {};
    // Round to fen first; the tolerance lifts 1.005 (stored as 1.00499…) to 1.01.
    const long long fenTotal = std::llround(std::abs(amount) * 100.0 + amountTolerance);
    if (fenTotal == 0)
        return QStringLiteral("零元整");
    const long long yuan = fenTotal / 100;
    const int jiao = static_cast<int>(fenTotal / 10 % 10);
    const int fen = static_cast<int>(fenTotal % 10);
    const QString sign = amount < 0 ? QStringLiteral("负") : QString();
    const QString yuanWords = yuan > 0 ? wholeWords(yuan) + QStringLiteral("元") : QString();
    return sign + yuanWords + fractionWords(yuan, jiao, fen);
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
