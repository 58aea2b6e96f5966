// The built manager-1.4 itself on a fresh 1.4 installation under a virtual display
// (Xvfb): its login window shows, a login typed with xdotool opens its main window.
// Skipped where Xvfb, xdotool or the built program is missing. Every wait is
// bounded, and the display and the program are ended whatever the outcome.

#include "data/EditionProfile.h"
#include "data/Installation.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <system_error>

namespace {

const QString adminName = QStringLiteral("boss");
const QString adminPassword = QStringLiteral("secret-1");
constexpr int windowWaitMs = 30000;
constexpr int displayWaitMs = 10000;
constexpr int toolWaitMs = 10000;

// A child process that is killed and reaped when it goes out of scope.
class Child {
public:
    Child() = default;
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() { stop(); }
    // Asked to end first, so that a display server removes its socket and lock.
    void stop() {
        if (process.state() == QProcess::NotRunning) {
            return;
        }
        process.terminate();
        if (!process.waitForFinished(toolWaitMs)) {
            process.kill();
            process.waitForFinished(toolWaitMs);
        }
    }
    QProcess process;
};

// The installation's program: built beside the test programs.
QString builtProgram() {
    return QDir(QCoreApplication::applicationDirPath())
        .absoluteFilePath(QStringLiteral("../programs/manager-1.4"));
}

// Makes a 1.4 installation in folder with the code of manager-setup, the current
// edition restored afterwards.
bool makeInstallation(const QString& folder, QString* error) {
    const data::EditionProfile& previous = data::currentProfile();
    data::useEditionProfile(data::edition14Profile());
    data::InstallationRequest request;
    request.edition = QStringLiteral("1.4");
    request.directory = folder;
    request.adminName = adminName;
    request.adminPassword = adminPassword;
    request.templateSourceDirectory = QStringLiteral(MANAGER_TEMPLATE_DIR);
    const bool made = data::createInstallation(request, error);
    data::useEditionProfile(previous);
    return made;
}

// The program runs from the installation's folder (its run directory): a hard
// link where the file system allows one, else a copy.
bool placeProgram(const QString& folder) {
    const QString target = folder + QStringLiteral("/manager-1.4");
    std::error_code failed;
    std::filesystem::create_hard_link(builtProgram().toStdString(), target.toStdString(), failed);
    return !failed || QFile::copy(builtProgram(), target);
}

// Xvfb on a display it chooses itself and names once it is ready; nullptr when
// none was ready in time.
std::unique_ptr<Child> startDisplay(const QString& xvfb, QString* display) {
    auto server = std::make_unique<Child>();
    server->process.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                 QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                                 QStringLiteral("-screen"), QStringLiteral("0"),
                                 QStringLiteral("1024x768x24")});
    const QDeadlineTimer deadline(displayWaitMs);
    QByteArray named;
    while (!named.contains('\n') && !deadline.hasExpired() &&
           server->process.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
        named += server->process.readAllStandardOutput();
    }
    bool isNumber = false;
    const int number = named.trimmed().toInt(&isNumber);
    if (!named.contains('\n') || !isNumber) {
        return nullptr;
    }
    *display = QStringLiteral(":%1").arg(number);
    return server;
}

class Edition14LoginUnderDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        xvfb_ = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        xdotool_ = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
        if (xvfb_.isEmpty() || xdotool_.isEmpty()) {
            GTEST_SKIP() << "Xvfb or xdotool is not installed";
        }
        if (!QFileInfo::exists(builtProgram())) {
            GTEST_SKIP() << "manager-1.4 is not built";
        }
        ASSERT_TRUE(folder_.isValid());
        display_ = startDisplay(xvfb_, &displayName_);
        ASSERT_NE(display_, nullptr) << "no virtual display started";
        environment_ = QProcessEnvironment::systemEnvironment();
        environment_.insert(QStringLiteral("DISPLAY"), displayName_);
        environment_.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment_.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    }
    void TearDown() override {
        if (program_) {
            program_->stop();
        }
        if (display_) {
            display_->stop();
        }
    }

    // Runs xdotool and returns its first output line; empty when it failed or
    // did not end in time.
    QString xdotool(const QStringList& arguments) {
        Child tool;
        tool.process.setProcessEnvironment(environment_);
        tool.process.start(xdotool_, arguments);
        if (!tool.process.waitForFinished(toolWaitMs) || tool.process.exitCode() != 0) {
            return {};
        }
        return QString::fromUtf8(tool.process.readAllStandardOutput())
            .section(QLatin1Char('\n'), 0, 0);
    }
    // The id of a window of that exact title, once one exists; empty after the wait.
    QString waitForWindow(const QString& title) {
        const QString pattern =
            QLatin1Char('^') + QRegularExpression::escape(title) + QLatin1Char('$');
        const QDeadlineTimer deadline(windowWaitMs);
        while (!deadline.hasExpired()) {
            const QString id =
                xdotool({QStringLiteral("search"), QStringLiteral("--name"), pattern});
            if (!id.isEmpty()) {
                return id;
            }
            if (program_->process.waitForFinished(200)) {
                break; // the program ended
            }
        }
        return {};
    }
    void typeText(const QString& text) {
        xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text});
    }
    void pressEnter() { xdotool({QStringLiteral("key"), QStringLiteral("Return")}); }

    QString xvfb_;
    QString xdotool_;
    QTemporaryDir folder_;
    QString displayName_;
    QProcessEnvironment environment_;
    std::unique_ptr<Child> display_;
    std::unique_ptr<Child> program_;
};

TEST_F(Edition14LoginUnderDisplayTest, ShowsTheLoginAndAfterItTheMainWindow) {
    QString error;
    ASSERT_TRUE(makeInstallation(folder_.path(), &error)) << error.toStdString();
    ASSERT_TRUE(placeProgram(folder_.path()));

    program_ = std::make_unique<Child>();
    program_->process.setProcessEnvironment(environment_);
    program_->process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program_->process.start(folder_.path() + QStringLiteral("/manager-1.4"), QStringList());
    ASSERT_TRUE(program_->process.waitForStarted(toolWaitMs));

    const QString login = waitForWindow(QStringLiteral("Zoven管理系统鞋业1.4"));
    ASSERT_FALSE(login.isEmpty()) << "no login window";
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), login});
    typeText(adminName); // the account box has the focus; Enter moves on to the password
    pressEnter();
    typeText(adminPassword);
    pressEnter();

    EXPECT_FALSE(waitForWindow(QStringLiteral("QuarnZoven管理系统")).isEmpty())
        << "no main window after the login";
}

} // namespace
