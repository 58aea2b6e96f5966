// The date box: typing keeps only real days, shown in the box's own form; what
// the program writes stays as written.

#include "fixture/Typing.h"
#include "platform/DateBox.h"

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

using platform::DateBox;

// A shown window with the date box and a second box to leave it for.
class DateBoxTypingTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        box = new DateBox(platform::documentDateForm, &window);
        layout->addWidget(box);
        layout->addWidget(new QLineEdit(&window));
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // Selects what the box holds, types over it and leaves the box with Tab.
    void typeOver(const QString& typed, Qt::Key leaveWith = Qt::Key_Tab) {
        box->setFocus();
        box->selectAll();
        testing_support::typeText(*box, typed);
        QTest::keyClick(box, leaveWith);
    }

    QWidget window;
    DateBox* box = nullptr;
};

TEST_F(DateBoxTypingTest, TypingThatNamesNoRealDayGivesWayToTheDayHeldBefore) {
    const QString held = QStringLiteral("2024年3月05日");
    for (const QString& typed : {QStringLiteral("2025年2月30日"), QStringLiteral("abc"), QString(),
                                 QStringLiteral("2025年3月"), QStringLiteral("2025年13月1日")}) {
        SCOPED_TRACE(typed.toStdString());
        box->setText(held);
        typeOver(typed);
        EXPECT_EQ(box->text(), held);
        EXPECT_EQ(box->date(), QDate(2024, 3, 5));
    }
}

TEST_F(DateBoxTypingTest, KeysThatCanMakeNoDayAreRefusedAsTheyAreTyped) {
    box->setText(QStringLiteral("2024年3月05日"));
    typeOver(QStringLiteral("2025年3月07日zz"));
    EXPECT_EQ(box->text(), QStringLiteral("2025年3月07日"));
    typeOver(QStringLiteral("2025年2月30日")); // 日 refused: no such day
    EXPECT_EQ(box->text(), QStringLiteral("2025年3月07日"));
}

TEST_F(DateBoxTypingTest, ARealDayIsShownInTheBoxsForm) {
    struct Case {
        QString form;
        QString shown;
    };
    const Case cases[] = {{platform::documentDateForm, QStringLiteral("2024年2月09日")},
                          {platform::plainDateForm, QStringLiteral("2024年2月9日")},
                          {platform::paddedDateForm, QStringLiteral("2024年02月09日")}};
    for (const Case& c : cases) {
        for (const QString& typed :
             {QStringLiteral("2024年2月9日"), QStringLiteral("2024年02月09日")}) {
            SCOPED_TRACE((c.form + typed).toStdString());
            delete box;
            box = new DateBox(c.form, &window);
            box->show();
            typeOver(typed);
            EXPECT_EQ(box->text(), c.shown);
            EXPECT_EQ(box->date(), QDate(2024, 2, 9));
        }
    }
}

TEST_F(DateBoxTypingTest, EnterSettlesTheTypingToo) {
    box->setText(QStringLiteral("2024年3月05日"));
    typeOver(QStringLiteral("2024年2月29日"), Qt::Key_Return);
    EXPECT_EQ(box->text(), QStringLiteral("2024年2月29日"));
    typeOver(QStringLiteral("2023年2月29日"), Qt::Key_Return); // no leap year
    EXPECT_EQ(box->text(), QStringLiteral("2024年2月29日"));
}

TEST_F(DateBoxTypingTest, TheProgramsTextStaysAsWrittenAndIsWhatTypingFallsBackTo) {
    // A document not yet begun shows no date; typing cannot invent one.
    box->clear();
    typeOver(QStringLiteral("2025年2月30日"));
    EXPECT_TRUE(box->text().isEmpty());
    EXPECT_FALSE(box->date().isValid());
    // A stored date in another form is shown as stored until someone types.
    box->setText(QStringLiteral("2024年3月5日"));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(box->text(), QStringLiteral("2024年3月5日"));
    box->setDate(QDate(2024, 12, 1));
    EXPECT_EQ(box->text(), QStringLiteral("2024年12月01日"));
    box->setDate(QDate());
    EXPECT_TRUE(box->text().isEmpty());
}

} // namespace
