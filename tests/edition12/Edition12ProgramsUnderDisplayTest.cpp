// manager-1.2 and manager-1.2b as started by a user under a virtual display: each
// opens an installation made for the other's word, logs in and shows the main
// window; both refuse an installation of edition 1.4 with a box and end.

#include "fixture/ProgramUnderDisplay.h"

#include <QTemporaryDir>

namespace {

const QString admin = QStringLiteral("boss");
const QString password = QStringLiteral("pw-12345");
const QString loginTitle = QStringLiteral("Zoven管理系统鞋业1.4");

class Edition12ProgramsUnderDisplayTest : public testing_support::ProgramUnderDisplayTest {
protected:
    void SetUp() override {
        for (const char* program : {"manager-1.2", "manager-1.2b"}) {
            if (!QFileInfo::exists(testing_support::builtProgram(QString::fromUtf8(program)))) {
                GTEST_SKIP() << program << " is not built";
            }
        }
        ProgramUnderDisplayTest::SetUp();
    }

    // A folder holding an installation made by manager-setup --edition <edition>
    // and the program; false when either failed.
    static bool install(const QTemporaryDir& folder, const QString& edition,
                        const QString& program) {
        QProcess setup;
        setup.start(QDir(QCoreApplication::applicationDirPath())
                        .absoluteFilePath(QStringLiteral("../tools/manager-setup")),
                    {QStringLiteral("--edition"), edition, QStringLiteral("--dir"), folder.path(),
                     QStringLiteral("--admin"), admin});
        setup.write(password.toUtf8() + "\n");
        setup.closeWriteChannel();
        return setup.waitForFinished(testing_support::windowWaitMs) && setup.exitCode() == 0 &&
               testing_support::placeProgram(folder.path(), program);
    }
};

TEST_F(Edition12ProgramsUnderDisplayTest, EachProgramLogsInOnTheOthersInstallation) {
    for (const auto& [program, edition] :
         {std::pair{"manager-1.2", "1.2b"}, std::pair{"manager-1.2b", "1.2"}}) {
        SCOPED_TRACE(program);
        const QTemporaryDir folder;
        ASSERT_TRUE(install(folder, QString::fromUtf8(edition), QString::fromUtf8(program)));
        ASSERT_TRUE(startProgram(folder.path(), QString::fromUtf8(program)));
        const QString login = waitForWindow(loginTitle);
        ASSERT_FALSE(login.isEmpty()) << "no login window";
        logIn(login, admin, password);
        EXPECT_FALSE(waitForWindow(QStringLiteral("QuarnZoven管理系统")).isEmpty())
            << "no main window after the login";
        program_->stop();
    }
}

// The box names the installation's edition; once it is answered the program ends
// without having shown its login.
TEST_F(Edition12ProgramsUnderDisplayTest, BothProgramsRefuseAnInstallationOfEditionOnePointFour) {
    for (const char* program : {"manager-1.2", "manager-1.2b"}) {
        SCOPED_TRACE(program);
        const QTemporaryDir folder;
        ASSERT_TRUE(install(folder, QStringLiteral("1.4"), QString::fromUtf8(program)));
        ASSERT_TRUE(startProgram(folder.path(), QString::fromUtf8(program)));
        const QString box = waitForWindow(QStringLiteral("Quarn自动开发客户系统"));
        ASSERT_FALSE(box.isEmpty()) << "no refusal";
        focus(box);
        pressEnter();
        EXPECT_TRUE(programEnds());
        EXPECT_EQ(program_->process.exitCode(), 0);
        EXPECT_TRUE(
            xdotool({QStringLiteral("search"), QStringLiteral("--name"), loginTitle}).isEmpty());
    }
}

} // namespace
