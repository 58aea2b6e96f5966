/*
 * Makes and checks stored passwords with libsodium. The prefix of the stored value picks the
 * check: a hash string goes to libsodium's verifier, which reads salt and cost from the string
 * itself, and other values are compared by digest. Both storing and checking first need initSodium
 * to succeed, and otherwise return an empty string or false.
 */
#include "platform/Password.h"

#include <QByteArray>
#include <array>
#include <sodium.h>

namespace platform {

namespace {

const QString hashPrefix = QStringLiteral("$argon2");

bool initSodium() {
    // sodium_init gives 0 at first and 1 when already initialised, so both pass. The result is
    // kept: a failure is not retried.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

using Digest = std::array<unsigned char, crypto_generichash_BYTES>;

Digest digestOf(const QByteArray& bytes) {
    Digest digest{};
    crypto_generichash(digest.data(), digest.size(),
                       reinterpret_cast<const unsigned char*>(bytes.constData()),
                       static_cast<unsigned long long>(bytes.size()), nullptr, 0);
    return digest;
}

// Legacy plain passwords: both sides are reduced to fixed-size digests first, so
// the comparison takes the same time whatever the length or content.
bool equalInConstantTime(const QString& typed, const QString& stored) {
    const Digest a = digestOf(typed.toUtf8());
    const Digest b = digestOf(stored.toUtf8());
    return sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

bool verifyHash(const QString& typed, const QString& stored) {
    const QByteArray hash = stored.toLatin1();
    // crypto_pwhash_STRBYTES counts the ending zero, so a text of that length or more cannot be a
    // hash.
    if (hash.size() >= crypto_pwhash_STRBYTES)
        return false;
    const QByteArray password = typed.toUtf8();
    return crypto_pwhash_str_verify(hash.constData(), password.constData(),
                                    static_cast<unsigned long long>(password.size())) == 0;
}

} // namespace

QString storePassword(const QString& password) {
    if (!initSodium())
        return {};
    QByteArray plain = password.toUtf8();
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    const int result = crypto_pwhash_str(
        hash.data(), plain.constData(), static_cast<unsigned long long>(plain.size()),
        crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE);
    // Wipes the UTF-8 copy before the result is tested, so the failure path clears it too.
    sodium_memzero(plain.data(), static_cast<size_t>(plain.size()));
    if (result != 0)
        return {};
    return QString::fromLatin1(hash.data());
}

bool checkPassword(const QString& typed, const QString& stored) {
    if (!initSodium())
        return false;
    return isStoredPasswordHash(stored) ? verifyHash(typed, stored)
                                        : equalInConstantTime(typed, stored);
}

bool isStoredPasswordHash(const QString& stored) {
    return stored.startsWith(hashPrefix);
}

} // namespace platform
