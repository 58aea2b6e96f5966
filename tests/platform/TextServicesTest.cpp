/*
 * Pins down how figures, money words, dates and texts are turned into one another. Most tests walk
 * a table of inputs and expected results, and a trace names the input so that a failure in the
 * loop can be told apart. Rounding ties several of them together: the figure, the money words and
 * the number read back from the figure have to agree on the same hundredth. Text lengths are
 * counted in GBK bytes, while positions and cuts are counted in characters. One test replaces the
 * current time for the whole process and has to release it again.
 */
#include "platform/TextServices.h"

#include "platform/Amounts.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace platform;
using namespace Qt::StringLiterals;

TEST(TextServicesTest, MoneyWordsFollowChequeRules) {
    const std::vector<std::pair<double, QString>> cases = {
        {0, u"零元整"_s},
        {0.5, u"伍角整"_s},
        {0.05, u"伍分"_s},
        {0.55, u"伍角伍分"_s},
        {10, u"壹拾元整"_s},
        {100.05, u"壹佰元零伍分"_s},
        {1001, u"壹仟零壹元整"_s},
        {10010, u"壹万零壹拾元整"_s},
        {120000, u"壹拾贰万元整"_s},
        {1000000, u"壹佰万元整"_s},
        {10000001, u"壹仟万零壹元整"_s},
        {100000000, u"壹亿元整"_s},
        {100010000, u"壹亿零壹万元整"_s},
        {1e12, u"壹万亿元整"_s},
        {1234.5, u"壹仟贰佰叁拾肆元伍角整"_s},
        {1234.56, u"壹仟贰佰叁拾肆元伍角陆分"_s},
        {-25.3, u"负贰拾伍元叁角整"_s},
        {0.005, u"壹分"_s},
        {1.005, u"壹元零壹分"_s},
        {0.004, u"零元整"_s},
        {-0.004, u"零元整"_s},
        {2.999, u"叁元整"_s},
    };
    for (const auto& [amount, words] : cases) {
        SCOPED_TRACE(amount);
        EXPECT_EQ(moneyToChineseUpper(amount), words);
    }
}

// Whatever amount a table may hold, the words are whole and read within their
// tables: huge, negative and fen-only amounts included.
TEST(TextServicesTest, MoneyWordsCoverEveryStorableAmount) {
    // Above 亿 the groups start again: 12345678901234.5 is 123456 亿, 7890 万 and 1234.5, so 万
    // appears once before 亿 and once after it.
    const std::vector<std::pair<double, QString>> cases = {
        {1e16, u"壹亿亿元整"_s},
        {-1e16, u"负壹亿亿元整"_s},
        {12345678901234.5, u"壹拾贰万叁仟肆佰伍拾陆亿柒仟捌佰玖拾万壹仟贰佰叁拾肆元伍角整"_s},
        {99999999999999999999.0, u"壹万亿亿元整"_s}, // the double nearest is 10^20
        {-999999999.99, u"负玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元玖角玖分"_s},
        {100000000.01, u"壹亿元零壹分"_s},
    };
    for (const auto& [amount, words] : cases) {
        SCOPED_TRACE(amount);
        EXPECT_EQ(moneyToChineseUpper(amount), words);
    }
    // Doubles this large are whole numbers, and the smallest one rounds to zero, so each has to
    // end in 整. The full words are not spelled out; only their ending and, below, their start are
    // checked.
    for (const double extreme :
         {1e308, -1e308, std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
          std::numeric_limits<double>::denorm_min()}) {
        SCOPED_TRACE(extreme);
        const QString words = moneyToChineseUpper(extreme);
        EXPECT_FALSE(words.isEmpty());
        EXPECT_TRUE(words.endsWith(u"整"_s));
    }
    EXPECT_TRUE(moneyToChineseUpper(1e308).startsWith(u"壹"_s));
    EXPECT_TRUE(moneyToChineseUpper(-1e308).startsWith(u"负壹"_s));
    // NaN is no amount at all and gives an empty text instead of words.
    EXPECT_EQ(moneyToChineseUpper(std::numeric_limits<double>::quiet_NaN()), QString());
}

// The two-decimal figure and the words come from one rounding: half away from zero
// after the tolerance, so a stored 1.00499… is 1.01 in both.
TEST(TextServicesTest, FigureAndMoneyWordsRoundAlike) {
    struct Case {
        double amount;
        QString figure;
        QString words;
    };
    // 0.0049999 is only 0.0000001 short of a half and must still round down, which limits how
    // large the tolerance may be. 999999999.995 carries through every digit and gains a place.
    const std::vector<Case> cases = {
        {1.005, u"1.01"_s, u"壹元零壹分"_s},
        {2.675, u"2.68"_s, u"贰元陆角捌分"_s},
        {-2.675, u"-2.68"_s, u"负贰元陆角捌分"_s},
        {0.125, u"0.13"_s, u"壹角叁分"_s},
        {1.0049, u"1.00"_s, u"壹元整"_s},
        {0.0049999, u"0.00"_s, u"零元整"_s},
        {999999999.995, u"1000000000.00"_s, u"壹拾亿元整"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(toText(c.amount, 2), c.figure);
        EXPECT_EQ(moneyToChineseUpper(c.amount), c.words);
        // Reads the printed figure back and words it again. If the two roundings differed, a
        // document could show one amount in figures and another in words.
        EXPECT_EQ(moneyToChineseUpper(toNumber(toText(c.amount, 2))), c.words);
    }
}

TEST(TextServicesTest, NumbersPrintWithoutExponentOrTrailingZeros) {
    const std::vector<std::pair<double, QString>> cases = {
        {202401050001.0, u"202401050001"_s},
        {1e20, u"100000000000000000000"_s},
        {3.0, u"3"_s},
        {2.5, u"2.5"_s},
        {-12.5, u"-12.5"_s},
        {0.1 + 0.2, u"0.3"_s},
        {1.0 / 3.0, u"0.333333"_s},
        {-0.0000001, u"0"_s},
    };
    for (const auto& [value, text] : cases) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(toText(value), text);
    }
}

// Places outside 0 to 6 are moved to the nearer end: 9 becomes 6, and -1 becomes 0, so 3.7 prints
// as 4.
TEST(TextServicesTest, FixedDecimalsAreClampedToSix) {
    EXPECT_EQ(toText(2.5, 2), u"2.50"_s);
    EXPECT_EQ(toText(1.2345678, 9), u"1.234568"_s);
    EXPECT_EQ(toText(3.7, -1), u"4"_s);
    EXPECT_EQ(toText(-0.001, 2), u"0.00"_s);
}

// The quick figures are the very texts Qt's own formatting of the rounded value
// gives, over the amounts' range and beyond it, at every number of places.
TEST(TextServicesTest, FiguresAreWhatQtWritesForTheRoundedValue) {
    // The reference is slow but plain: round first, then let Qt write the result. Qt keeps the
    // sign of a negative zero, so a text such as -0.00, with no digit from 1 to 9, loses its minus
    // here.
    const auto byQt = [](double value, int places) {
        QString text = QString::number(roundAmount(value, places), 'f', places);
        const auto noFigure = [](QChar c) { return c < '1' || c > '9'; };
        if (text.startsWith('-') && std::all_of(text.cbegin(), text.cend(), noFigure))
            text.remove(0, 1);
        return text;
    };
    // Hand-picked values: halves on both sides of zero, amounts around a thousand million, and
    // some far too large for cents to matter.
    std::vector<double> values{0,
                               -0.0,
                               0.005,
                               -0.005,
                               1.005,
                               2.675,
                               0.125,
                               1e9,
                               -1e9,
                               1e9 + 1,
                               4.5e15,
                               1e300,
                               0.1 + 0.2,
                               123456.789,
                               -1e-7,
                               0.0000005,
                               999999999.9999995};
    // The fixed seed repeats the same values on every run, so a failure can be reproduced.
    std::mt19937_64 random(20240105);
    std::uniform_real_distribution<double> amounts(-2e9, 2e9);
    std::uniform_int_distribution<int> cents(-100000000, 100000000);
    for (int i = 0; i < 5000; ++i) {
        values.push_back(amounts(random));
        values.push_back(cents(random) / 1000.0);
        // Dividing by 200 gives multiples of 0.005, such as 201 / 200 = 1.005. Half of these fall
        // exactly between two cents, where rounding is most easily wrong.
        values.push_back(cents(random) / 200.0);
    }
    // Infinity and NaN have no digits to round, yet must come out as Qt writes them.
    values.push_back(std::numeric_limits<double>::infinity());
    values.push_back(std::numeric_limits<double>::quiet_NaN());
    for (const double value : values) {
        for (int places = 0; places <= 6; ++places) {
            // Seventeen significant digits identify a double uniquely, so the trace names the
            // exact value that failed.
            SCOPED_TRACE(QString::number(value, 'g', 17).toStdString() + " places " +
                         std::to_string(places));
            // Stops at the first mismatch; there are over 100000 comparisons, and one fault could
            // fail a great many.
            ASSERT_EQ(toText(value, places), byQt(value, places));
        }
    }
}

// Blanks around a number are ignored, but a text must be a number as a whole: 12abc gives 0, not
// 12. Qt's own conversion accepts nan, so that text needs its own case to come out as 0.
TEST(TextServicesTest, ToNumberReadsNumbersAndTextsAndGivesZeroOtherwise) {
    const std::vector<std::pair<QVariant, double>> cases = {
        {QVariant(u"12.5"_s), 12.5}, {QVariant(u" 7 "_s), 7.0},   {QVariant(u""_s), 0.0},
        {QVariant(u"abc"_s), 0.0},   {QVariant(u"12abc"_s), 0.0}, {QVariant(u"nan"_s), 0.0},
        {QVariant(3), 3.0},          {QVariant(2.5), 2.5},        {QVariant(), 0.0},
    };
    for (const auto& [value, number] : cases) {
        SCOPED_TRACE(value.toString().toStdString());
        EXPECT_DOUBLE_EQ(toNumber(value), number);
    }
}

TEST(TextServicesTest, DateTimeTextHasNoLeadingZeros) {
    const QDateTime value(QDate(2024, 1, 5), QTime(10, 3, 7));
    EXPECT_EQ(toText(value), u"2024年1月5日10时3分7秒"_s);
    EXPECT_EQ(dateText(QDate(2024, 11, 30)), u"2024年11月30日"_s);
    // The text goes down to seconds, so a value in whole seconds survives the trip there and back.
    EXPECT_EQ(toDateTime(toText(value)), value);
}

// Month and day may be written with or without a leading zero. A missing time means midnight, and
// missing seconds mean 0.
TEST(TextServicesTest, ToDateTimeReadsDocumentDatesAndDateTimeTexts) {
    const std::vector<std::pair<QString, QDateTime>> cases = {
        {u"2024年1月05日"_s, QDateTime(QDate(2024, 1, 5), QTime(0, 0))},
        {u"2024年01月05日"_s, QDateTime(QDate(2024, 1, 5), QTime(0, 0))},
        {u"2024年11月30日"_s, QDateTime(QDate(2024, 11, 30), QTime(0, 0))},
        {u"2024年1月5日10时30分15秒"_s, QDateTime(QDate(2024, 1, 5), QTime(10, 30, 15))},
        {u"2024年1月05日10时30分"_s, QDateTime(QDate(2024, 1, 5), QTime(10, 30))},
        {u"2024年2月29日"_s, QDateTime(QDate(2024, 2, 29), QTime(0, 0))},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(toDateTime(text), expected);
    }
}

// Each text fails for its own reason: another date format, a 29 February outside a leap year, a
// month or hour out of range, or something left over after a readable date.
TEST(TextServicesTest, ToDateTimeIsInvalidForUnreadableTexts) {
    const QStringList texts = {u""_s,
                               u"abc"_s,
                               u"2024-01-05"_s,
                               u"2023年2月29日"_s,
                               u"2024年13月1日"_s,
                               u"2024年1月5日25时0分0秒"_s,
                               u"2024年1月5日x"_s};
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_FALSE(toDateTime(text).isValid());
    }
}

// The time of day plays no part: 23:59 to 00:01 is one day although two minutes pass, and 9:00
// against 18:00 on the same date is 0. From 31 January to 1 March 2024 it is 1 + 29 = 30. The
// later date comes first, so swapped dates give a negative count.
TEST(TextServicesTest, TimeDifferenceCountsCalendarDays) {
    struct Case {
        QDateTime to;
        QDateTime from;
        int days;
    };
    const auto at = [](int y, int m, int d, int h = 0, int min = 0) {
        return QDateTime(QDate(y, m, d), QTime(h, min));
    };
    const std::vector<Case> cases = {
        {at(2024, 3, 1), at(2024, 1, 31), 30},
        {at(2023, 3, 1), at(2023, 1, 31), 29},
        {at(2024, 3, 1), at(2024, 2, 28), 2},
        {at(2023, 3, 1), at(2023, 2, 28), 1},
        {at(2024, 1, 2, 0, 1), at(2024, 1, 1, 23, 59), 1},
        {at(2024, 1, 5, 9), at(2024, 1, 5, 18), 0},
        {at(2024, 1, 1), at(2024, 1, 10), -9},
        {at(2025, 1, 1), at(2024, 1, 1), 366},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(toText(c.to).toStdString() + " - " + toText(c.from).toStdString());
        EXPECT_EQ(timeDifference(c.to, c.from), c.days);
    }
    // The reverse of the 2024 case above: two days after 28 February is 1 March, because of the
    // 29th.
    EXPECT_EQ(addDays(at(2024, 2, 28), 2), at(2024, 3, 1));
}

// Parts 1, 3 and 5 are year, month and day. Other numbers give 0, as does an invalid date.
TEST(TextServicesTest, DatePartGivesYearMonthAndDay) {
    const QDateTime now(QDate(2024, 1, 5), QTime(10, 30, 15));
    const std::vector<std::pair<int, int>> cases = {{1, 2024}, {3, 1}, {5, 5}, {2, 0}, {7, 0}};
    for (const auto& [part, value] : cases) {
        SCOPED_TRACE(part);
        EXPECT_EQ(datePart(now, part), value);
    }
    EXPECT_EQ(datePart(QDateTime(), 1), 0);
}

TEST(TextServicesTest, CurrentDateTimeCanBeFixedAndReleased) {
    const QDateTime fixed(QDate(2024, 1, 5), QTime(10, 30));
    setCurrentDateTimeForTests(fixed);
    EXPECT_EQ(currentDateTime(), fixed);
    // An invalid date releases the clock. Left out, the fixed time would stay in force for later
    // tests in the same process.
    setCurrentDateTimeForTests(QDateTime());
    // The two clocks are read one after the other, so a few seconds of difference are allowed.
    EXPECT_LE(qAbs(currentDateTime().secsTo(QDateTime::currentDateTime())), 5);
}

// An ASCII character counts 1 and a Chinese or full-width one 2, so a中b is 1 + 2 + 1 = 4.
TEST(TextServicesTest, TextLengthCountsGbkBytes) {
    const std::vector<std::pair<QString, int>> cases = {
        {u""_s, 0},     {u"abc"_s, 3}, {u"中文"_s, 4},
        {u"a中b"_s, 4}, {u"１"_s, 2},  {u"13812345678"_s, 11},
    };
    for (const auto& [text, length] : cases) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(textLength(text), length);
    }
}

// Positions start at 1, and a text that is not found gives -1, not 0. They count characters: 红 is
// at 2 in 深红色, whatever its bytes.
TEST(TextServicesTest, FindTextCountsFromOneAndIsCaseSensitive) {
    EXPECT_EQ(findText(u"abcabc"_s, u"c"_s), 3);
    EXPECT_EQ(findText(u"深红色"_s, u"红"_s), 2);
    EXPECT_EQ(findText(u"abc"_s, u"d"_s), -1);
    EXPECT_EQ(findText(u"ABC"_s, u"a"_s), -1);
    EXPECT_EQ(findText(u""_s, u"a"_s), -1);
    // The date is nine characters long, so the cut falls right before the hour. A length past the
    // end returns the whole text; zero or less returns none.
    EXPECT_EQ(textLeft(u"2024年1月5日10时"_s, 9), u"2024年1月5日"_s);
    EXPECT_EQ(textLeft(u"abc"_s, 10), u"abc"_s);
    EXPECT_EQ(textLeft(u"abc"_s, 0), u""_s);
    EXPECT_EQ(textLeft(u"abc"_s, -2), u""_s);
}

// With a limit of 2 the third and fourth parts are lost; they are not left joined to the second.
// Two separators in a row keep an empty part between them, so later parts hold their position.
TEST(TextServicesTest, SplitTextKeepsAtMostNPartsAndDropsTheRest) {
    const QString item = u"红\\运动鞋\\42\\双"_s;
    EXPECT_EQ(splitText(item, u"\\"_s, 2), (QStringList{u"红"_s, u"运动鞋"_s}));
    EXPECT_EQ(splitText(item, u"\\"_s, 9), (QStringList{u"红"_s, u"运动鞋"_s, u"42"_s, u"双"_s}));
    EXPECT_EQ(splitText(u"a\\\\b"_s, u"\\"_s, 9), (QStringList{u"a"_s, u""_s, u"b"_s}));
    EXPECT_TRUE(splitText(item, u"\\"_s, 0).isEmpty());
}

// The full-width space U+3000, tabs and line ends go as well as plain spaces, inside the text and
// at its ends.
TEST(TextServicesTest, RemoveAllSpacesRemovesEveryKindOfBlank) {
    EXPECT_EQ(removeAllSpaces(u" a b\tc\u3000d\n "_s), u"abcd"_s);
    EXPECT_EQ(removeAllSpaces(u"   "_s), u""_s);
}

} // namespace
