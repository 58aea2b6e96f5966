#pragma once
// Points the run directory at a fresh temporary folder for one test.

#include "platform/Files.h"

#include <QFile>
#include <QTemporaryDir>
#include <filesystem>
#include <gtest/gtest.h>

namespace platform_tests {

class RunDirectoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(directory_.isValid());
        previous_ = platform::getRunDirectory();
        platform::setRunDirectory(directory_.path());
    }
    void TearDown() override { platform::setRunDirectory(previous_); }

    QString runDirectory() const { return directory_.path(); }
    QString inRun(const QString& relative) const { return directory_.filePath(relative); }
    // Writes `text` into the file, creating it; fails the test when it cannot.
    static void putFile(const QString& path, const QByteArray& text) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(text);
    }
    // The file's mode bits as the operating system keeps them.
    static std::filesystem::perms modeOf(const QString& path) {
        return std::filesystem::status(path.toStdString()).permissions() &
               std::filesystem::perms::all;
    }
    static QByteArray fileContent(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir directory_;
    QString previous_;
};

} // namespace platform_tests
