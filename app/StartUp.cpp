#include "app/StartUp.h"

#include "app/DocumentWindows.h"
#include "app/LoginWindow.h"
#include "app/TableOpening.h"
#include "data/Installation.h"
#include "data/Program.h"
#include "data/TableBackup.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/RecordDatabase.h"
#include "platform/Windows.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QWindow>
#include <memory>

namespace app {

namespace {

const QString alreadyRunningText = QStringLiteral("本系统已在运行：同一安装目录只能运行一个程序");
const QString systemCaption = QStringLiteral("Quarn自动开发客户系统");
constexpr int showTimeoutMs = 500;

std::unique_ptr<platform::InstallationLock>& installationLock() {
    static std::unique_ptr<platform::InstallationLock> lock;
    return lock;
}

} // namespace

void initProgramVariables() {
    data::resetProgram();
}

void freeProgramVariables() {
    data::waitForBackup();
    platform::closeAllTables();
    data::resetProgram();
    releaseInstallation();
}

bool loadQtTranslation() {
    static QTranslator translator;
    if (!translator.isEmpty()) {
        return true;
    }
    return translator.load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                           QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
           QCoreApplication::installTranslator(&translator);
}

bool lockInstallation() {
    auto lock = std::make_unique<platform::InstallationLock>(platform::getRunDirectory());
    if (!lock->isHeld()) {
        platform::messageBox(alreadyRunningText, platform::boxStop, systemCaption);
        return false;
    }
    installationLock() = std::move(lock);
    return true;
}

void releaseInstallation() {
    installationLock().reset();
}

void keepInstallationOwnerOnly() {
    platform::makeNewFilesOwnerOnly();
    data::restrictInstallationToOwner();
}

void showLoginWindow(QWidget& loginWindow) {
    loginWindow.setEnabled(false);
    loginWindow.show();
    // Paint it before the tables take the thread.
    const QDeadlineTimer deadline(showTimeoutMs);
    while (!deadline.hasExpired() &&
           !(loginWindow.windowHandle() && loginWindow.windowHandle()->isExposed())) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    QCoreApplication::processEvents();
}

bool openTablesBehind(QWidget& loginWindow) {
    const bool opened = openTablesAtLogin();
    loginWindow.setEnabled(true);
    return opened;
}

int startApplication() {
    initProgramVariables();
    installRoleGate();
    platform::registerExitHandler(freeProgramVariables);
    loadQtTranslation();
    if (!lockInstallation()) {
        platform::runExitHandlers();
        return 0;
    }
    keepInstallationOwnerOnly();
    LoginWindow loginWindow;
    showLoginWindow(loginWindow);
    if (!openTablesBehind(loginWindow)) {
        return 0;
    }
    QApplication::exec();
    platform::runExitHandlers();
    return 0;
}

} // namespace app
