/*
 * Answers what a role may do by searching the rules and the main toolbar of the current edition's
 * profile. The profile is asked again on each call and nothing is kept here, so the answers follow
 * the edition in force. Denied actions are the base: the single-action test and the list of
 * disabled buttons are both derived from them.
 */
#include "app/Roles.h"

#include "data/EditionProfile.h"
#include "data/Program.h"

namespace app {

namespace {

const std::vector<data::RoleRule>& roleRules() {
    return data::currentProfile().roles;
}

// Joins the denied lists of the rules in first-seen order without duplicates: {a, b} and {b, c}
// give a, b, c. A rule that denies nothing adds nothing.
QStringList actionsOfEveryLimitedRole() {
    QStringList actions;
    for (const data::RoleRule& rule : roleRules()) {
        for (const QString& action : rule.deniedActions) {
            if (!actions.contains(action)) {
                actions << action;
            }
        }
    }
    return actions;
}

// Buttons sit at event indexes 1, 3, 5 …, separators between them.
int toolbarIndexOf(std::size_t position) {
    // Position 0 gives 1 and position 2 gives 5.
    return static_cast<int>(position) * 2 + 1;
}

} // namespace

int roleFromWord(const QString& word) {
    for (const data::RoleRule& rule : roleRules()) {
        if (rule.word == word) {
            return rule.code;
        }
    }
    return data::roleNone;
}

QStringList offeredRoleWords() {
    QStringList words;
    for (const data::RoleRule& rule : roleRules()) {
        if (rule.offered) {
            words << rule.word;
        }
    }
    return words;
}

QStringList deniedActions(int role) {
    for (const data::RoleRule& rule : roleRules()) {
        if (rule.code == role) {
            return rule.deniedActions;
        }
    }
    // No rule carries this code, so the strictest answer applies: the union of the denied lists.
    return actionsOfEveryLimitedRole();
}

bool roleMayUse(int role, const QString& action) {
    // An action that no rule names is allowed for every role, an unknown one included.
    return !deniedActions(role).contains(action);
}

std::vector<int> disabledToolbarButtons(int role) {
    const QStringList denied = deniedActions(role);
    const std::vector<data::ToolbarButton>& buttons = data::currentProfile().mainToolbar;
    std::vector<int> indexes;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (denied.contains(buttons[i].action)) {
            // The caller gets event indexes, not list positions: denied buttons at positions 1 and
            // 3 come back as 3 and 7.
            indexes.push_back(toolbarIndexOf(i));
        }
    }
    return indexes;
}

bool mayAdministrate(int role) {
    return role == data::roleAdministrator;
}

QString toolbarAction(int toolbarIndex) {
    const std::vector<data::ToolbarButton>& buttons = data::currentProfile().mainToolbar;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // Searching with toolbarIndexOf keeps both directions on one formula. Even indexes, which
        // are separators, and indexes out of range match nothing and give an empty action.
        if (toolbarIndexOf(i) == toolbarIndex) {
            return buttons[i].action;
        }
    }
    return {};
}

} // namespace app
