#pragma once
// The one role table: 权限 words, their codes and what each code may use.

#include <QString>
#include <QStringList>
#include <vector>

namespace app {

// Code of a 权限 word (exact comparison); 0 for any other word, empty included.
int roleFromWord(const QString& word);
// The words the users window offers for an account, in list order.
QStringList offeredRoleWords();
// Main-toolbar indexes the role may not use; an unknown role (0) gets every button
// that any limited role lacks, so an unrecognised word never gains rights.
const std::vector<int>& disabledToolbarButtons(int role);
// True when the role may use the main-toolbar button of that index.
bool roleMayUse(int role, int toolbarIndex);
// True only for 管理员: accounts, document settings and the ledger set-up.
bool mayAdministrate(int role);

} // namespace app
