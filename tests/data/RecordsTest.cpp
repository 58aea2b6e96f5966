/*
 * Checks three data formats: item rows joined into one backslash-terminated text, dates written as
 * document text, and the next free number of a document. The item text tests are pure string
 * functions and need no installation. The number tests run on real tables, adding records and then
 * asking for the next number. That number combines the day with a four-digit counter and depends
 * on the last record of the table asked about.
 */
#include "data/Records.h"

#include "data/Tables.h"
#include "fixture/Fixture.h"
#include "postings/DocumentNumbers.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using data::buildItemText;
using data::parseItemText;

// The backslash ends a cell and does not merely separate two. Ten empty cells therefore give ten
// backslashes, and a list without cells gives an empty text, so the two stay distinguishable.
TEST(ItemText, EveryCellIsFollowedByABackslash) {
    EXPECT_EQ(buildItemText({"黑", "男鞋", "42"}), QStringLiteral("黑\\男鞋\\42\\"));
    EXPECT_EQ(buildItemText(QStringList(10)), QString(10, QLatin1Char('\\')));
    EXPECT_EQ(buildItemText({}), QString());
}

// The number of cells must survive as well as their contents: in the third row 55 is still the
// tenth cell although the nine before it are empty.
TEST(ItemText, RoundTripKeepsEmptyCells) {
    const QStringList rows[]{{"黑", "男鞋", "42", "12", "3", "36", "80", "2880", "", "55"},
                             QStringList(10),
                             {"", "", "", "", "", "", "", "", "", "55"},
                             {"红", "", "37"}};
    for (const QStringList& cells : rows) {
        EXPECT_EQ(parseItemText(buildItemText(cells)), cells) << cells.join('|').toStdString();
    }
}

TEST(ItemText, ReadingDropsWhatFollowsTheLastBackslash) {
    // Only terminated cells count. The word tail has no backslash after it, so two cells come
    // back; a text without any backslash has none.
    EXPECT_EQ(parseItemText(QStringLiteral("a\\b\\tail")), (QStringList{"a", "b"}));
    EXPECT_EQ(parseItemText(QString()), QStringList());
    EXPECT_EQ(parseItemText(QStringLiteral("no separator")), QStringList());
    // A backslash typed into a cell splits it when read back.
    EXPECT_EQ(parseItemText(buildItemText({"a\\b", "c"})), (QStringList{"a", "b", "c"}));
}

// One cell read alone is the cell splitting the whole text gives (the lists read
// cells one at a time when they are shown).
TEST(ItemText, ACellReadAloneIsTheCellOfTheSplitText) {
    const QStringList texts{QString(),
                            QStringLiteral("no separator"),
                            QStringLiteral("黑\\男鞋\\42\\12\\3\\36\\80\\2880\\\\55\\"),
                            QString(10, QLatin1Char('\\')),
                            QStringLiteral("a\\\\b"),
                            QStringLiteral("a\\b\\tail"),
                            QStringLiteral("\\lead")};
    for (const QString& text : texts) {
        const QStringList cells = data::itemCells(text);
        const QStringList parts = text.split(QLatin1Char('\\'));
        // The longest text here splits into 11 parts, so index 11 lies past the end of every one.
        // There parts.value gives a null string, and itemCell must give an empty one too instead
        // of failing.
        for (int index = 0; index < 12; ++index) {
            SCOPED_TRACE(text.toStdString() + " cell " + std::to_string(index));
            const QString cell = data::itemCell(text, index).toString();
            EXPECT_EQ(cell, parts.value(index));
            // The terminated cells can be fewer than the split parts, so this comparison stops at
            // their count.
            if (index < cells.size()) {
                EXPECT_EQ(cell, cells.at(index));
            }
        }
    }
}

// The day gets a leading zero and the month does not: 5 January becomes 1月05日.
TEST(DocumentDate, MonthUnpaddedDayInTwoDigits) {
    EXPECT_EQ(data::formatDocumentDate(QDate(2024, 1, 5)), QStringLiteral("2024年1月05日"));
    EXPECT_EQ(data::formatDocumentDate(QDate(2024, 3, 11)), QStringLiteral("2024年3月11日"));
    EXPECT_EQ(data::formatDocumentDate(QDate(2024, 11, 30)), QStringLiteral("2024年11月30日"));
}

// A number is the day as eight digits followed by a four-digit counter: 5 January 2024 and counter
// 1 give 202401050001. The date is fixed, so results do not depend on when the tests run.
class DocumentNumbers : public testing_support::InstallationTest {
protected:
    const QDate today{2024, 1, 5};
    const QString numberField = QStringLiteral("订单编号");

    std::optional<qint64> nextOrderNumber() {
        return postings::nextDocumentNumber(data::alias::orders, numberField, today);
    }
    void addOrder(double number) { addRecord(data::alias::orders, {number}); }
};

TEST_F(DocumentNumbers, EmptyTableStartsTheDay) {
    EXPECT_EQ(nextOrderNumber(), 202401050001);
}

// The counter continues from the last record in file order, not from the highest number: after 7
// and then 3 the next is 4.
TEST_F(DocumentNumbers, SameDayContinuesFromThePhysicallyLastRecord) {
    addOrder(202401050007.0);
    addOrder(202401050003.0); // lower, but last
    EXPECT_EQ(nextOrderNumber(), 202401050004);
}

// Document numbers are stored as doubles. Rounding ...0003.7 would give 4 and a next number of 5;
// cutting the fraction gives 3 and then 4.
TEST_F(DocumentNumbers, FractionIsCutOff) {
    addOrder(202401050003.7);
    EXPECT_EQ(nextOrderNumber(), 202401050004);
}

// Merely adding 1 to 202401049999 would give 202401050000. The day has to be compared first, so
// that the new day begins at 0001.
TEST_F(DocumentNumbers, EarlierDayStartsTheDayAgain) {
    addOrder(202401049999.0);
    EXPECT_EQ(nextOrderNumber(), 202401050001);
}

// Counter 9999 is the last one handed out. One more would carry into the date digits and give
// 202401060000, so the result is nullopt, which callers must handle.
TEST_F(DocumentNumbers, TenThousandthOfADayIsRefused) {
    addOrder(202401059998.0);
    EXPECT_EQ(nextOrderNumber(), 202401059999);
    addOrder(202401059999.0);
    EXPECT_EQ(nextOrderNumber(), std::nullopt);
}

TEST_F(DocumentNumbers, PurchasesCountOnTheirOwn) {
    addOrder(202401050005.0);
    addRecord(data::alias::purchases, {202401050002.0});
    EXPECT_EQ(
        postings::nextDocumentNumber(data::alias::purchases, QStringLiteral("采购单编号"), today),
        202401050003);
    // The returns table is still empty, so its count starts at 1 whatever the orders and purchases
    // hold.
    EXPECT_EQ(postings::nextDocumentNumber(data::alias::returns, numberField, today), 202401050001);
}

} // namespace
