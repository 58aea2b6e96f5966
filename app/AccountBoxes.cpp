/*
 * Shows the message boxes about accounts; reportAccountAdded picks one by the outcome of an add
 * and tells its caller whether the account was added.
 */
#include "app/AccountBoxes.h"

#include "platform/Dialogs.h"

namespace app {

namespace {
const QString accountsCaption = QStringLiteral("Quarn企业自动化系统");
}

void showAccountIncomplete() {
    platform::messageBox(QStringLiteral("请把内容添加完整！"), platform::boxQuestion,
                         QStringLiteral("Quarn自动化系统"));
}

void showAccountWriteFailed(const QString& text) {
    platform::messageBox(text, platform::boxStop, accountsCaption);
}

void showEmployeeAdded() {
    platform::messageBox(QStringLiteral("员工添加成功"), platform::boxQuestion, accountsCaption);
}

bool reportAccountAdded(const AddedAccount& added) {
    switch (added.outcome) {
    case AccountAdd::added:
        showEmployeeAdded();
        return true;
    case AccountAdd::incomplete:
        showAccountIncomplete();
        return false;
    case AccountAdd::failed:
        showAccountWriteFailed(QStringLiteral("账号保存失败，请重试"));
        return false;
    }
    // Reached only by a value outside the named outcomes, which counts as not added and shows no
    // box.
    return false;
}

} // namespace app
