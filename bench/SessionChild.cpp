#include "SessionChild.h"

#include "ListWindows.h"
#include "MemoryUse.h"
#include "PlainSqlite.h"
#include "ShopData.h"
#include "ShopInstallation.h"
#include "SideBySide.h"
#include "app/Roles.h"
#include "app/StartUp.h"
#include "app/TableOpening.h"
#include "app/UserAccounts.h"
#include "data/EarlierSalePrice.h"
#include "data/EditionProfile.h"
#include "data/OrderItemIndex.h"
#include "data/Program.h"
#include "data/SettingsRecord.h"
#include "data/Tables.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/WindowSeam.h"
#include "sales/SalesSlipWindow.h"

#include <QCoreApplication>
#include <QProcess>
#include <cstdio>
#include <thread>

namespace bench {

namespace {

constexpr int childTimeoutMs = 10 * 60 * 1000;

void report(const char* name, double value) {
    std::printf("%s %.6f\n", name, value);
}

// The program's start: the tables opened at the login (which starts the price
// index behind it), then the administrator's login as the login window checks it.
// The time from the start until the login could be used.
double startAndLogIn(const QString& installation) {
    const Clock::time_point start = Clock::now();
    platform::setRunDirectory(installation);
    app::initProgramVariables();
    if (!app::openTablesAtLogin())
        dieWithRecordError("the tables did not open");
    const double loginUsableMs = msSince(start);
    const std::optional<app::UserAccount> account =
        app::authenticateUser(adminName, shopAdminPassword);
    if (!account)
        die("the administrator could not log in");
    data::Program& state = data::program();
    state.currentUser = account->name;
    state.loginPassword = account->storedPassword;
    state.currentRole = app::roleFromWord(account->role);
    return loginUsableMs;
}

// The first recall of the session, of a product no slip holds (every order read
// unless the index answers), from the sales slip window opened after the login.
void firstRecall(const QString& installation) {
    const Clock::time_point start = Clock::now();
    report("login_usable_ms", startAndLogIn(installation));
    const auto window = platform::createWindow<sales::SalesSlipWindow>();
    const double recallAtMs = msSince(start);
    const Clock::time_point recall = Clock::now();
    const std::optional<QString> price =
        data::findEarlierSalePrice({QStringLiteral("无\\此\\货\\"), std::nullopt,
                                    data::currentProfile().orderLayout.itemFieldCount});
    report("ms", msSince(recall));
    if (price)
        die("a price for a product never sold");
    report("recall_at_ms", recallAtMs);
    while (!data::isOrderItemIndexReady())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    report("index_ready_ms", msSince(start));
}

// The program's resident memory after the login with the price index built, and
// (withLists) after every list window was opened, filled over all years and
// closed in turn.
void memory(const QString& installation, bool withLists) {
    startAndLogIn(installation);
    data::waitForOrderItemIndex();
    const double files = tableFileBytes(installation + QStringLiteral("/sover"));
    const double afterLogin = residentBytes();
    report("files_bytes", files);
    report("after_login_bytes", afterLogin);
    if (!withLists)
        return;
    for (const ListWindowKind& kind : listWindowKinds()) {
        if (kind.name.starts_with("OrderQuery/") && kind.name != "OrderQuery/AllYears")
            continue; // the same window as over all years
        if (kind.edition != edition22)
            continue; // the older editions' lists run on installations of their own
        const double before = residentBytes();
        double shownBytes = 0;
        {
            ShownListWindow shown(kind);
            shown.queryUntilPainted();
            shownBytes = residentBytes();
        }
        // Where the memory goes, on standard error for the reader of the run.
        std::fprintf(stderr, "list %s: +%.0f MB while shown, +%.0f MB kept after closing\n",
                     kind.name.c_str(), (shownBytes - before) / 1e6,
                     (residentBytes() - before) / 1e6);
    }
    report("after_lists_bytes", residentBytes());
}

} // namespace

int runSessionChild(const QString& part, const QString& installation) {
    const platform::ScopedScriptedDialogs boxes;
    if (part == QLatin1String("first-recall"))
        firstRecall(installation);
    else if (part == QLatin1String("memory-at-login"))
        memory(installation, false);
    else if (part == QLatin1String("memory"))
        memory(installation, true);
    else
        return 2;
    std::fflush(stdout);
    app::freeProgramVariables();
    return 0;
}

std::map<std::string, double> sessionFigures(const QString& part) {
    platform::closeAllTables(); // the child opens them as the program does
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(sessionArgument), part, shop().directory()});
    if (!child.waitForFinished(childTimeoutMs) || child.exitCode() != 0)
        die(qPrintable(QStringLiteral("the session child (%1) failed").arg(part)));
    std::map<std::string, double> figures;
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() == 2)
            figures[words[0].toStdString()] = words[1].toDouble();
    }
    return figures;
}

} // namespace bench
