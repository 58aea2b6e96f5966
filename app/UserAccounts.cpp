#include "app/UserAccounts.h"

#include "app/Roles.h"
#include "data/Program.h"
#include "data/Tables.h"
#include "platform/Password.h"
#include "platform/RecordDatabase.h"

namespace app {

namespace {

const QString nameField = QStringLiteral("用户名");
const QString passwordField = QStringLiteral("密码");
const QString roleField = QStringLiteral("权限");

UserAccount currentAccount() {
    return {platform::currentRecordNo(), platform::readField(nameField).toString(),
            platform::readField(passwordField).toString(),
            platform::readField(roleField).toString()};
}

// Selects 账号 and positions on the account when it still holds expectedName.
bool gotoAccountNamed(int recordNo, const QString& expectedName) {
    const std::optional<UserAccount> account = userAccountAt(recordNo);
    return account && account->name == expectedName;
}

int administratorCount() {
    int count = 0;
    for (int recordNo = 1;; ++recordNo) {
        const std::optional<UserAccount> account = userAccountAt(recordNo);
        if (!account) {
            return count;
        }
        count += roleFromWord(account->role) == data::roleAdministrator ? 1 : 0;
    }
}

} // namespace

std::optional<UserAccount> userAccountAt(int recordNo) {
    platform::selectTable(data::alias::users);
    if (recordNo < 1 || recordNo > platform::recordCount()) {
        return std::nullopt;
    }
    platform::gotoRecord(recordNo);
    return currentAccount();
}

std::optional<UserAccount> findUserByName(const QString& name) {
    platform::selectTable(data::alias::users);
    platform::resetRecordPointer();
    const bool found = platform::findRecord([&name](const platform::RecordView& candidate) {
        return candidate.field(nameField).toString() == name;
    });
    if (!found) {
        return std::nullopt;
    }
    return currentAccount();
}

QStringList userNames() {
    QStringList names;
    platform::selectTable(data::alias::users);
    const int count = platform::recordCount();
    for (int recordNo = 1; recordNo <= count; ++recordNo) {
        platform::gotoRecord(recordNo);
        names << platform::readField(nameField).toString();
    }
    return names;
}

int addUserAccount(const QString& name, const QString& password, const QString& role) {
    const QString stored = platform::storePassword(password);
    if (stored.isEmpty()) {
        return 0;
    }
    platform::selectTable(data::alias::users);
    if (platform::addRecordPositional({name, stored, role}) != 1) {
        return 0;
    }
    return platform::currentRecordNo();
}

bool rewriteUserAccount(int recordNo, const QString& expectedName, const QString& name,
                        const QString& password, const std::optional<QString>& role) {
    const QString stored = platform::storePassword(password);
    if (stored.isEmpty() || !gotoAccountNamed(recordNo, expectedName)) {
        return false;
    }
    const platform::PositionalValue roleValue =
        role ? platform::PositionalValue(*role) : platform::PositionalValue(platform::omitted);
    return platform::writeRecordPositional({name, stored, roleValue}) == 1;
}

QString setUserPassword(int recordNo, const QString& password) {
    const QString stored = platform::storePassword(password);
    if (stored.isEmpty() || !userAccountAt(recordNo)) {
        return {};
    }
    const int written =
        platform::writeRecordPositional({platform::omitted, stored, platform::omitted});
    return written == 1 ? stored : QString();
}

DeleteOutcome deleteUserAccount(int recordNo, const QString& expectedName) {
    const std::optional<UserAccount> account = userAccountAt(recordNo);
    if (!account || account->name != expectedName) {
        return DeleteOutcome::stale;
    }
    if (roleFromWord(account->role) == data::roleAdministrator && administratorCount() == 1) {
        return DeleteOutcome::lastAdministrator;
    }
    gotoAccountNamed(recordNo, expectedName);
    if (platform::deleteRecord() != 1) {
        return DeleteOutcome::failed;
    }
    platform::purgeDeletedRecords();
    return DeleteOutcome::deleted;
}

} // namespace app
