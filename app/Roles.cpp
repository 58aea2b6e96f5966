#include "app/Roles.h"

#include "data/Program.h"

#include <algorithm>

namespace app {

namespace {

struct RoleRow {
    QString word;
    int code;
    bool offered; // given to accounts by the users window
    std::vector<int> disabledButtons;
};

const std::vector<RoleRow>& roleTable() {
    static const std::vector<RoleRow> rows{
        {QStringLiteral("管理员"), data::roleAdministrator, true, {}},
        {QStringLiteral("销售员（会计）"), data::roleSales, true, {9, 11}},
        {QStringLiteral("库房管理"), data::roleStore, false, {1, 3, 5, 7}},
    };
    return rows;
}

std::vector<int> buttonsOfEveryLimitedRole() {
    std::vector<int> buttons;
    for (const RoleRow& row : roleTable()) {
        buttons.insert(buttons.end(), row.disabledButtons.begin(), row.disabledButtons.end());
    }
    std::sort(buttons.begin(), buttons.end());
    buttons.erase(std::unique(buttons.begin(), buttons.end()), buttons.end());
    return buttons;
}

} // namespace

int roleFromWord(const QString& word) {
    for (const RoleRow& row : roleTable()) {
        if (row.word == word) {
            return row.code;
        }
    }
    return data::roleNone;
}

QStringList offeredRoleWords() {
    QStringList words;
    for (const RoleRow& row : roleTable()) {
        if (row.offered) {
            words << row.word;
        }
    }
    return words;
}

const std::vector<int>& disabledToolbarButtons(int role) {
    static const std::vector<int> unknownRole = buttonsOfEveryLimitedRole();
    for (const RoleRow& row : roleTable()) {
        if (row.code == role) {
            return row.disabledButtons;
        }
    }
    return unknownRole;
}

bool roleMayUse(int role, int toolbarIndex) {
    const std::vector<int>& disabled = disabledToolbarButtons(role);
    return std::find(disabled.begin(), disabled.end(), toolbarIndex) == disabled.end();
}

bool mayAdministrate(int role) {
    return role == data::roleAdministrator;
}

} // namespace app
