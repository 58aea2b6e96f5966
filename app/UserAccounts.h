#pragma once
// Accounts of the user table 账号 (用户名, 密码, 权限): look-up, add, change, delete.
// Every password written is stored as a salted hash.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace app {

struct UserAccount {
    int recordNo = 0;
    QString name;           // 用户名
    QString storedPassword; // 密码 in its stored form
    QString role;           // 权限 word
};

// The account at that record number; nullopt when there is none.
std::optional<UserAccount> userAccountAt(int recordNo);
// The first account, in record order, whose 用户名 equals name exactly.
std::optional<UserAccount> findUserByName(const QString& name);
// The login's check: the first account named name when password matches it. Every
// attempt costs one password-hash verification, an unknown name (checked against a
// dummy hash of the same parameters) and a plain-text password of an older
// installation included, so the time taken does not tell which names exist.
std::optional<UserAccount> authenticateUser(const QString& name, const QString& password);
// Test seam: the check authenticateUser verifies with (platform::checkPassword unless
// replaced); returns the one it replaces.
using PasswordCheck = std::function<bool(const QString& typed, const QString& stored)>;
PasswordCheck installPasswordCheck(PasswordCheck check);

// 用户名 of every account in record order, duplicates included.
QStringList userNames();
// The writes below log the reason of a failure to standard error.
// Appends an account with the hashed password; its record number, 0 on failure.
int addUserAccount(const QString& name, const QString& password, const QString& role);
// The outcome of adding an account typed into a users window.
enum class AccountAdd { added, incomplete, failed };
struct AddedAccount {
    AccountAdd outcome = AccountAdd::incomplete;
    int recordNo = 0; // of the account added
    QString name;     // 用户名 as stored
};
// The rule of every users window: name and password are stored as the login looks
// them up, without any space; either empty after that, or no role word, adds nothing.
AddedAccount addTypedAccount(const QString& typedName, const QString& typedPassword,
                             const std::optional<QString>& role);
// Rewrites the account at recordNo only while it still holds expectedName; a missing
// role keeps the stored 权限. True when written.
bool rewriteUserAccount(int recordNo, const QString& expectedName, const QString& name,
                        const QString& password, const std::optional<QString>& role);
// Stores a new password for the account at recordNo; the new stored form, empty
// when it could not be written.
QString setUserPassword(int recordNo, const QString& password);

enum class DeleteOutcome { deleted, stale, lastAdministrator, failed };
// Deletes and purges the account at recordNo, both or neither, while it still holds
// expectedName; never the last 管理员 account.
DeleteOutcome deleteUserAccount(int recordNo, const QString& expectedName);

} // namespace app
