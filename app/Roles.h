#pragma once
// The role rule of the current edition: 权限 words, their codes and the actions
// each code may not use (from the edition profile).

#include <QString>
#include <QStringList>
#include <vector>

namespace app {

// Code of a 权限 word (exact comparison); 0 for any other word, empty included.
int roleFromWord(const QString& word);
// The words the users window offers for an account, in list order.
QStringList offeredRoleWords();
// Actions the role may not use; an unknown role (0) gets every action that any
// limited role lacks, so an unrecognised word never gains rights.
QStringList deniedActions(int role);
// True when the role may use the action.
bool roleMayUse(int role, const QString& action);
// Main-toolbar indexes whose actions the role may not use, in toolbar order.
std::vector<int> disabledToolbarButtons(int role);
// True only for 管理员: accounts, document settings and the ledger set-up.
bool mayAdministrate(int role);

// The action of the main-toolbar button at the event index; empty for none.
QString toolbarAction(int toolbarIndex);

} // namespace app
