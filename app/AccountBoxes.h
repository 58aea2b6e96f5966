#pragma once
// The message boxes every users window shows about accounts.

#include "app/UserAccounts.h"

#include <QString>

namespace app {

// A field missing: "请把内容添加完整！".
void showAccountIncomplete();
// A write that did not reach the table; the boxes keep what was typed.
void showAccountWriteFailed(const QString& text);
// "员工添加成功".
void showEmployeeAdded();
// The box for an add's outcome; true when the account was added.
bool reportAccountAdded(const AddedAccount& added);

} // namespace app
