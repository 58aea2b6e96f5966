/*
 * Checks that a password is stored as a salted argon2id hash, that a stored hash is recognised by
 * its form, and that a stored value without that form, such as 1234, is compared as plain text,
 * exactly and with regard to case. An empty password matches an empty stored value but not a
 * filled one.
 */
#include "platform/Password.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;
using namespace Qt::StringLiterals;

TEST(PasswordTest, StoredFormIsASaltedHashThatVerifies) {
    const QString stored = storePassword(u"secret-1"_s);
    ASSERT_FALSE(stored.isEmpty());
    EXPECT_TRUE(stored.startsWith(u"$argon2id$"_s));
    EXPECT_FALSE(stored.contains(u"secret-1"_s));
    EXPECT_TRUE(isStoredPasswordHash(stored));
    EXPECT_NE(storePassword(u"secret-1"_s), stored) << "each hash has its own salt";

    EXPECT_TRUE(checkPassword(u"secret-1"_s, stored));
    EXPECT_FALSE(checkPassword(u"secret-2"_s, stored));
    EXPECT_FALSE(checkPassword(u"Secret-1"_s, stored));
    EXPECT_FALSE(checkPassword(QString(), stored));
    EXPECT_FALSE(checkPassword(stored, stored)) << "the hash itself is no password";
}

TEST(PasswordTest, ChinesePasswordsRoundTrip) {
    const QString stored = storePassword(u"老板密码"_s);
    EXPECT_TRUE(checkPassword(u"老板密码"_s, stored));
    EXPECT_FALSE(checkPassword(u"老板"_s, stored));
}

TEST(PasswordTest, LegacyPlainTextStillChecksExactly) {
    EXPECT_FALSE(isStoredPasswordHash(u"1234"_s));
    EXPECT_TRUE(checkPassword(u"1234"_s, u"1234"_s));
    EXPECT_FALSE(checkPassword(u"12345"_s, u"1234"_s));
    EXPECT_FALSE(checkPassword(u"123"_s, u"1234"_s));
    EXPECT_FALSE(checkPassword(u"abc"_s, u"ABC"_s));
    EXPECT_TRUE(checkPassword(QString(), QString()));
    EXPECT_FALSE(checkPassword(QString(), u"1234"_s));
}

TEST(PasswordTest, DamagedHashNeverMatches) {
    // Has the prefix but no complete hash after it. It still counts as a hash, because a fallback
    // to plain comparison would let the text match itself.
    const QString damaged = u"$argon2id$v=19$broken"_s;
    EXPECT_TRUE(isStoredPasswordHash(damaged));
    EXPECT_FALSE(checkPassword(damaged, damaged));
    EXPECT_FALSE(checkPassword(u"x"_s, damaged + QString(200, u'a')));
}

} // namespace
