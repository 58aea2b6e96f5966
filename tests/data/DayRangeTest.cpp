// The one whole-day test of the lists: stored date texts in every form the
// program writes or reads, both ends of the range, a time of day, unreadable text.

#include "data/DocumentDates.h"

#include <gtest/gtest.h>

using data::DayRange;

namespace {

const DayRange marchFourToFive(QDate(2024, 3, 4), QDate(2024, 3, 5));

struct StoredDateCase {
    const char* stored;
    bool inRange;
};

TEST(DayRangeTest, WholeDaysFromTheFirstToTheLastAreIn) {
    const StoredDateCase cases[] = {
        {"2024年3月04日", true},
        {"2024年3月4日", true},
        {"2024年3月05日23时59分59秒", true}, // the time of day plays no part
        {"2024年3月5日10时30分", true},
        {" 2024年3月5日 ", true}, // read by the full conversion
        {"2024年3月03日23时59分", false},
        {"2024年3月06日", false},
        {"2024年3月06日0时0分0秒", false},
        {"2024年2月30日", false}, // no such day
        {"2024年3月05日25时00分", false},
        {"2024年3月05日xyz", false},
        {"", false},
        {"三月五日", false},
    };
    for (const StoredDateCase& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(marchFourToFive.contains(QByteArrayView(c.stored)), c.inRange);
        EXPECT_EQ(marchFourToFive.contains(QString::fromUtf8(c.stored)), c.inRange);
    }
}

TEST(DayRangeTest, OneDayAndARangeTurnedRound) {
    const DayRange oneDay(QDate(2024, 3, 5), QDate(2024, 3, 5));
    EXPECT_FALSE(oneDay.isEmpty());
    EXPECT_TRUE(oneDay.contains(QStringLiteral("2024年3月5日")));
    EXPECT_FALSE(oneDay.contains(QStringLiteral("2024年3月4日")));
    const DayRange turned(QDate(2024, 3, 5), QDate(2024, 3, 4));
    EXPECT_TRUE(turned.isEmpty());
    EXPECT_FALSE(turned.contains(QStringLiteral("2024年3月5日")));
}

} // namespace
