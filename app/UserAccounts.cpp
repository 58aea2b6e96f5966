/*
 * Treats each account as one record of the user table, addressed by a record number that starts at
 * 1. The look-ups select the table and move its current record, and the field reads and positional
 * writes that follow act on whatever record is current, so a write needs its positioning step
 * directly before it. Adding, rewriting and changing a password hash first and stop before
 * touching the table when the hash comes back empty. Rewriting and deleting also compare the name
 * the caller saw, because a purge can hand a record number to another account.
 */
#include "app/UserAccounts.h"

#include "app/Roles.h"
#include "data/Program.h"
#include "data/Tables.h"
#include "platform/Password.h"
#include "platform/RecordDatabase.h"
#include "platform/TextServices.h"

#include <QDebug>
#include <QRandomGenerator>
#include <utility>

namespace app {

namespace {

const QString nameField = QStringLiteral("用户名");
const QString passwordField = QStringLiteral("密码");
const QString roleField = QStringLiteral("权限");

// Reads whatever record is current, so the caller must have selected the user table and positioned
// on an existing record first.
UserAccount currentAccount() {
    return {platform::currentRecordNo(), platform::readField(nameField).toString(),
            platform::readField(passwordField).toString(),
            platform::readField(roleField).toString()};
}

// Selects 账号 and positions on the account when it still holds expectedName.
bool gotoAccountNamed(int recordNo, const QString& expectedName) {
    // The pointer moves before the name is compared, so a false result can still leave a different
    // account current.
    const std::optional<UserAccount> account = userAccountAt(recordNo);
    return account && account->name == expectedName;
}

void logWriteFailure(const char* what) {
    qWarning().noquote() << what << platform::lastRecordError();
}

// Handing out a reference to the one static object lets installPasswordCheck swap the function
// that authenticateUser calls.
PasswordCheck& passwordCheck() {
    static PasswordCheck check = platform::checkPassword;
    return check;
}

// Made once, with the parameters of every stored hash, from a password nobody knows.
const QString& dummyPasswordHash() {
    static const QString hash =
        platform::storePassword(QString::number(QRandomGenerator::system()->generate64(), 36));
    return hash;
}

// Walks the record numbers upwards until userAccountAt finds none. This leaves the current record
// on the last account, so a caller that wants to write must position again.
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

// The table is selected before the range test because recordCount counts the selected table. A
// number outside 1 to the count, such as the 0 of a failed add, gives nullopt without moving the
// pointer. On success the account stays current, which the writes below rely on.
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
    // Starts the search afresh, so the result does not depend on where an earlier call left the
    // pointer.
    platform::resetRecordPointer();
    const bool found = platform::findRecord([&name](const platform::RecordView& candidate) {
        return candidate.field(nameField).toString() == name;
    });
    if (!found) {
        return std::nullopt;
    }
    return currentAccount();
}

std::optional<UserAccount> authenticateUser(const QString& name, const QString& password) {
    const QString& dummy = dummyPasswordHash(); // before the look-up: the first attempt too
    const std::optional<UserAccount> account = findUserByName(name);
    const QString stored = account ? account->storedPassword : dummy;
    // A stored value that is no hash would cost no hash verification below, so one is spent here
    // on the dummy and its result dropped. An unknown name already has the dummy as stored and
    // skips this branch.
    if (!platform::isStoredPasswordHash(stored)) {
        passwordCheck()(password, dummy);
    }
    const bool matches = passwordCheck()(password, stored);
    // The account is tested as well as the match, so an unknown name is refused whatever the
    // comparison with the dummy returned.
    return account && matches ? account : std::nullopt;
}

// Returns the previous check so that a test can put it back by installing it again.
PasswordCheck installPasswordCheck(PasswordCheck check) {
    return std::exchange(passwordCheck(), std::move(check));
}

QStringList userNames() {
    QStringList names;
    platform::selectTable(data::alias::users);
    const int count = platform::recordCount();
    // The name at list index i belongs to record i + 1; fillEmployeeCombo builds its item data on
    // this.
    for (int recordNo = 1; recordNo <= count; ++recordNo) {
        platform::gotoRecord(recordNo);
        names << platform::readField(nameField).toString();
    }
    return names;
}

int addUserAccount(const QString& name, const QString& password, const QString& role) {
    const QString stored = platform::storePassword(password);
    if (stored.isEmpty()) {
        qWarning() << "账号: the password could not be hashed";
        return 0;
    }
    platform::selectTable(data::alias::users);
    if (platform::addRecordPositional({name, stored, role}) != 1) {
        logWriteFailure("账号 not added:");
        return 0;
    }
    // The added record is the current one after the append, so its number can be read straight
    // away.
    return platform::currentRecordNo();
}

AddedAccount addTypedAccount(const QString& typedName, const QString& typedPassword,
                             const std::optional<QString>& role) {
    const QString name = platform::removeAllSpaces(typedName);
    const QString password = platform::removeAllSpaces(typedPassword);
    if (name.isEmpty() || password.isEmpty() || !role || role->isEmpty()) {
        // A default AddedAccount already says incomplete with record number 0, which keeps missing
        // input apart from a failed write.
        return {};
    }
    const int recordNo = addUserAccount(name, password, *role);
    return {recordNo == 0 ? AccountAdd::failed : AccountAdd::added, recordNo, name};
}

bool rewriteUserAccount(int recordNo, const QString& expectedName, const QString& name,
                        const QString& password, const std::optional<QString>& role) {
    const QString stored = platform::storePassword(password);
    if (stored.isEmpty()) {
        qWarning() << "账号: the password could not be hashed";
        return false;
    }
    // Positions for the write below as well as checking the name, so no other table access may
    // come between the two.
    if (!gotoAccountNamed(recordNo, expectedName)) {
        qWarning() << "账号: record" << recordNo << "no longer holds the account chosen";
        return false;
    }
    const platform::PositionalValue roleValue =
        role ? platform::PositionalValue(*role) : platform::PositionalValue(platform::omitted);
    if (platform::writeRecordPositional({name, stored, roleValue}) != 1) {
        logWriteFailure("账号 not rewritten:");
        return false;
    }
    return true;
}

QString setUserPassword(int recordNo, const QString& password) {
    const QString stored = platform::storePassword(password);
    if (stored.isEmpty()) {
        qWarning() << "账号: the password could not be hashed";
        return {};
    }
    // Also makes the record current for the write. Only the existence of the record is tested, not
    // its name, so recordNo must still be the number of the account meant.
    if (!userAccountAt(recordNo)) {
        return {};
    }
    if (platform::writeRecordPositional({platform::omitted, stored, platform::omitted}) != 1) {
        logWriteFailure("账号 password not written:");
        return {};
    }
    return stored;
}

DeleteOutcome deleteUserAccount(int recordNo, const QString& expectedName) {
    const std::optional<UserAccount> account = userAccountAt(recordNo);
    if (!account || account->name != expectedName) {
        return DeleteOutcome::stale;
    }
    // Accounts are counted only when the one to delete is an administrator: with two
    // administrators either can go, and the one left is then refused.
    if (roleFromWord(account->role) == data::roleAdministrator && administratorCount() == 1) {
        return DeleteOutcome::lastAdministrator;
    }
    // administratorCount may have left the pointer on the last account; without this step the
    // delete would hit that record instead.
    gotoAccountNamed(recordNo, expectedName);
    // A mark left unpurged would still log in: the two go together or not at all.
    platform::Posting posting;
    const bool written = platform::deleteRecord() == 1 && platform::purgeDeletedRecords() == 1;
    if (!written || !posting.commit()) {
        logWriteFailure("账号 not deleted:");
        return DeleteOutcome::failed;
    }
    return DeleteOutcome::deleted;
}

} // namespace app
