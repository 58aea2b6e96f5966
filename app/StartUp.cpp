/*
 * Takes the program from launch to the message loop and back out again. startApplication registers
 * the clean-up first, then takes the installation lock and checks the edition, and touches the
 * installation's files only when both succeed. The login window is shown disabled while the tables
 * it needs are opened; the others follow from timers, one at a time, once it takes input. The lock
 * lives in a static pointer shared by lockInstallation and releaseInstallation, and the exit
 * routine gives it up last.
 */
#include "app/StartUp.h"

#include "app/DocumentWindows.h"
#include "app/LoginWindow.h"
#include "app/TableOpening.h"
#include "data/EditionProfile.h"
#include "data/Installation.h"
#include "data/OrderItemIndex.h"
#include "data/Program.h"
#include "data/TableBackup.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/RecordDatabase.h"
#include "platform/ThreadPools.h"
#include "platform/Windows.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <memory>

namespace app {

namespace {

const QString alreadyRunningText = QStringLiteral("本系统已在运行：同一安装目录只能运行一个程序");
const QString systemCaption = QStringLiteral("Quarn自动开发客户系统");
constexpr int showTimeoutMs = 500;
// Between two tables opened behind the login: the window's repaints and the typed
// keys are handled first.
constexpr int tablePauseMs = 10;

// A benchmark build reports the moments of start-up on standard error, stamped
// with the monotonic clock, for the benchmark that starts this program.
void reportStartUpMoment([[maybe_unused]] const char* moment) {
#ifdef MANAGER_REPORT_START_UP
    std::fprintf(stderr, "start-up %s %lld\n", moment,
                 static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                            std::chrono::steady_clock::now().time_since_epoch())
                                            .count()));
#endif
}

// Returned by reference so that taking and releasing the lock act on the same pointer; null means
// that this program holds none.
std::unique_ptr<platform::InstallationLock>& installationLock() {
    static std::unique_ptr<platform::InstallationLock> lock;
    return lock;
}

} // namespace

void initProgramVariables() {
    data::resetProgram();
}

void freeProgramVariables() {
    // The order matters: the index work and a running backup end before the tables close, and the
    // lock goes last, so that another program can start here only when this one has let go of the
    // data.
    data::stopOrderItemIndex();
    data::waitForBackup();
    platform::closeAllTables();
    data::resetProgram();
    releaseInstallation();
}

bool loadQtTranslation() {
    // Static because Qt does not take ownership of an installed translator, which must live as
    // long as its texts are in use. It also lets a second call see that the texts are already
    // loaded.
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
    // Held in a local first: a lock that was not obtained is destroyed on return and never reaches
    // the shared pointer.
    auto lock = std::make_unique<platform::InstallationLock>(platform::getRunDirectory());
    if (!lock->isHeld()) {
        platform::messageBox(alreadyRunningText, platform::boxStop, systemCaption);
        return false;
    }
    installationLock() = std::move(lock);
    return true;
}

bool checkInstallationEdition() {
    if (data::installationFitsProfile()) {
        return true;
    }
    // The text holds %1 twice, and arg fills both places with the installed edition; %2 is the
    // name of the running program.
    platform::messageBox(
        QStringLiteral("此安装目录的数据属于%1版，%2不能打开，请使用%1版的程序")
            .arg(data::installedEdition(), data::currentProfile().texts.programName),
        platform::boxStop, systemCaption);
    return false;
}

void releaseInstallation() {
    installationLock().reset();
}

void keepInstallationOwnerOnly() {
    // New files are covered before the existing ones are restricted, so a file made in between is
    // not missed.
    platform::makeNewFilesOwnerOnly();
    data::restrictInstallationToOwner();
}

void showLoginWindow(QWidget& loginWindow) {
    loginWindow.setEnabled(false);
    loginWindow.show();
    // Paint it before the tables take the thread.
    const QDeadlineTimer deadline(showTimeoutMs);
    // windowHandle is null until the native window exists, so it is tested before isExposed. The
    // deadline ends the wait after 500 ms even if the window never becomes exposed.
    while (!deadline.hasExpired() &&
           !(loginWindow.windowHandle() && loginWindow.windowHandle()->isExposed())) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    QCoreApplication::processEvents();
}

namespace {

void openNextTableLater(QWidget& loginWindow) {
    // The login window is the timer's context object, so Qt drops a pending shot when the window
    // is destroyed and the captured reference is not used after that.
    QTimer::singleShot(tablePauseMs, &loginWindow, [&loginWindow] {
        // Each shot opens one table and arms the next from the message loop, so the calls do not
        // nest. If a login has meanwhile opened the rest, this returns false and the chain ends.
        if (openNextTable()) {
            openNextTableLater(loginWindow);
        }
    });
}

} // namespace

bool openTablesBehind(QWidget& loginWindow) {
    const bool opened = openLoginTables();
    loginWindow.setEnabled(true);
    loginWindow.repaint(); // seen taking input before the next table takes the thread
    if (opened) {
        openNextTableLater(loginWindow);
    }
    return opened;
}

int startApplication() {
    platform::keepQtThreadPoolSmall();
    initProgramVariables();
    installRoleGate();
    // Registered before the lock is tried, so the early return below can clean up through the same
    // routine; releasing a lock that was never taken does nothing.
    platform::registerExitHandler(freeProgramVariables);
    loadQtTranslation();
    // The edition is checked only once the lock is held, and a failed check gives the lock back
    // through the exit handlers.
    if (!lockInstallation() || !checkInstallationEdition()) {
        platform::runExitHandlers();
        return 0;
    }
    keepInstallationOwnerOnly();
    LoginWindow loginWindow;
    showLoginWindow(loginWindow);
    reportStartUpMoment("shown");
    // On failure openLoginTables has already shown its message and called endProgram, so the
    // message loop is not entered.
    if (!openTablesBehind(loginWindow)) {
        return 0;
    }
    reportStartUpMoment("ready");
    QApplication::exec();
    platform::runExitHandlers();
    return 0;
}

} // namespace app
