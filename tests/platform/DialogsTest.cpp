/*
 * Tests dialogs in two ways: real Qt boxes opened by QtDialogs, and the free functions messageBox,
 * inputNumber and inputPassword answered from a script. A Qt box blocks its caller in a modal
 * loop, so each Qt test arms whenShown first and only then opens the box; the handler checks and
 * answers it, and the blocked call returns the result to compare. The scripted tests need no loop:
 * they queue answers, call the free functions and read back what was recorded.
 */
#include "platform/Dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace platform;
using namespace Qt::StringLiterals;

// Runs `handle` on the next modal box once it is shown (the box's own loop runs it).
template <typename Box> void whenShown(std::function<void(Box&)> handle) {
    // The timer has to outlive this function, as the box opens only after it returns; qApp owns it
    // until the handler's turn deletes it.
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, handle] {
        auto* box = qobject_cast<Box*>(QApplication::activeModalWidget());
        // No modal widget yet, or one of another type: the next tick, 5 ms later, looks again.
        if (box == nullptr)
            return;
        // Stopped before the handler runs, so that a handler which lets events through is not
        // started a second time. The timer is inside its own signal here, hence deleteLater
        // instead of delete.
        poll->stop();
        poll->deleteLater();
        handle(*box);
    });
    poll->start(5);
}

TEST(QtDialogsTest, MessageBoxShowsIconButtonsAndPlainText) {
    // One call: the flags passed in, the icon and buttons they must give, the button to press and
    // the answer that press must return.
    struct Case {
        int flags;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton press;
        int answer;
    };
    const std::vector<Case> cases = {
        {boxPlain, QMessageBox::NoIcon, QMessageBox::Ok, QMessageBox::Ok, answerOk},
        {boxStop, QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok, answerOk},
        {boxQuestion, QMessageBox::Question, QMessageBox::Ok, QMessageBox::Ok, answerOk},
        {boxWarning, QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok, answerOk},
        {boxOkCancel, QMessageBox::Question, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok,
         answerOk},
        {boxOkCancel, QMessageBox::Question, QMessageBox::Ok | QMessageBox::Cancel,
         QMessageBox::Cancel, answerCancel},
    };
    // The tags are there on purpose: as plain text they must stay visible characters and not turn
    // the name bold.
    const QString text = u"<b>客户</b> 张三"_s;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        // Capturing by reference works because messageBox returns only after the box is answered,
        // while c and text still exist.
        whenShown<QMessageBox>([&](QMessageBox& box) {
            EXPECT_EQ(box.icon(), c.icon);
            EXPECT_EQ(box.standardButtons(), c.buttons);
            EXPECT_EQ(box.textFormat(), Qt::PlainText);
            EXPECT_EQ(box.text(), text);
            EXPECT_EQ(box.windowTitle(), u"Quarn系统"_s);
            box.button(c.press)->click();
        });
        EXPECT_EQ(QtDialogs().messageBox(text, c.flags, u"Quarn系统"_s), c.answer);
    }
}

TEST(QtDialogsTest, InputNumberGivesTheTypedNumberOrNothing) {
    whenShown<QInputDialog>([](QInputDialog& box) {
        EXPECT_EQ(box.labelText(), u"请输入几天后到货"_s);
        EXPECT_EQ(box.inputMode(), QInputDialog::IntInput);
        box.setIntValue(7);
        box.accept();
    });
    EXPECT_EQ(QtDialogs().inputNumber(u"请输入几天后到货"_s, u"Quarn企业内部自动化系统"_s), 7);

    // A cancelled box gives no value at all, which keeps it apart from a typed 0.
    whenShown<QInputDialog>([](QInputDialog& box) { box.reject(); });
    EXPECT_EQ(QtDialogs().inputNumber(u"请输入几天后到货"_s, u"Quarn"_s), std::nullopt);
}

TEST(QtDialogsTest, InputPasswordIsMasked) {
    whenShown<QInputDialog>([](QInputDialog& box) {
        EXPECT_EQ(box.textEchoMode(), QLineEdit::Password);
        EXPECT_EQ(box.windowTitle(), u"Quarn系统"_s);
        // The blank inside the password must come back unchanged.
        box.setTextValue(u"pw 1"_s);
        box.accept();
    });
    EXPECT_EQ(QtDialogs().inputPassword(u"请输入密码"_s, u"Quarn系统"_s), u"pw 1"_s);

    whenShown<QInputDialog>([](QInputDialog& box) { box.reject(); });
    EXPECT_EQ(QtDialogs().inputPassword(u"请输入密码"_s, u"Quarn系统"_s), std::nullopt);
}

TEST(ScriptedDialogsTest, RecordsEveryBoxAndAnswersFrontFirst) {
    ScopedScriptedDialogs scripted;
    // Two answers serve three boxes, so the third call shows what an exhausted queue gives.
    scripted->answers = {answerCancel, answerOk};
    scripted->numberAnswers = {3};
    scripted->passwordAnswers = {u"secret"_s};

    EXPECT_EQ(messageBox(u"第一"_s, boxOkCancel, u"甲"_s), answerCancel);
    EXPECT_EQ(messageBox(u"第二"_s, boxStop, u"乙"_s), answerOk);
    EXPECT_EQ(messageBox(u"第三"_s, boxPlain, QString()), answerOk) << "default answer is OK";
    EXPECT_EQ(inputNumber(u"天数"_s, u"丙"_s), 3);
    // With its one number used up, the script behaves like a cancelled prompt; the password queue
    // below does the same.
    EXPECT_EQ(inputNumber(u"天数"_s, u"丙"_s), std::nullopt);
    EXPECT_EQ(inputPassword(u"请输入密码"_s, u"丁"_s), u"secret"_s);
    EXPECT_EQ(inputPassword(u"请输入密码"_s, u"丁"_s), std::nullopt);

    EXPECT_EQ(scripted->texts(), (QStringList{u"第一"_s, u"第二"_s, u"第三"_s}));
    // Stops the test here on a wrong count, since the next lines index into the list.
    ASSERT_EQ(scripted->boxes.size(), 3u);
    EXPECT_EQ(scripted->boxes[0].flags, boxOkCancel);
    EXPECT_EQ(scripted->boxes[1].caption, u"乙"_s);
    // Number and password prompts share one list in call order, apart from the message boxes.
    EXPECT_EQ(scripted->prompts,
              (std::vector<QString>{u"天数"_s, u"天数"_s, u"请输入密码"_s, u"请输入密码"_s}));
}

TEST(ScriptedDialogsTest, ScopeRestoresThePreviousDialogs) {
    Dialogs* const before = &dialogs();
    {
        ScopedScriptedDialogs outer;
        EXPECT_EQ(&dialogs(), &*outer);
        {
            ScopedScriptedDialogs inner;
            // Only the innermost scope records this box; the outer list is checked to be empty
            // afterwards.
            messageBox(u"内"_s, boxPlain, QString());
            EXPECT_EQ(inner->texts(), QStringList{u"内"_s});
        }
        EXPECT_EQ(&dialogs(), &*outer);
        EXPECT_TRUE(outer->boxes.empty());
    }
    EXPECT_EQ(&dialogs(), before);
}

} // namespace
