#pragma once
// Stored form of user passwords: Argon2id strings (libsodium).

#include <QString>

namespace platform {

// Salted one-way hash of the password; empty on failure.
QString storePassword(const QString& password);
// Verifies a typed password against a stored value; a stored value that is not a
// hash is a legacy plain text and is compared in constant time.
bool checkPassword(const QString& typed, const QString& stored);
// True when the stored value is a hash (not a legacy plain text).
bool isStoredPasswordHash(const QString& stored);

} // namespace platform
