#include "app/TableOpening.h"

#include "data/EditionProfile.h"
#include "data/OrderItemIndex.h"
#include "data/Program.h"
#include "data/SettingsRecord.h"
#include "data/Tables.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/RecordDatabase.h"
#include "platform/Windows.h"

#include <QGuiApplication>
#include <limits>

namespace app {

namespace {

// The busy cursor while a table loads; none while its failure box is up.
class BusyCursor {
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

bool openQuietly(const data::TableLayout& layout) {
    const BusyCursor busy;
    return data::openTableOf(layout);
}

// The first table of the edition's list not opened yet.
std::size_t& nextTable() {
    static std::size_t next = std::numeric_limits<std::size_t>::max(); // none before a start
    return next;
}

bool openLayout(const data::TableLayout& layout) {
    const bool opened = openQuietly(layout);
    if (!opened) {
        platform::messageBox(layout.openFailText, layout.openFailFlags, layout.openFailCaption);
    }
    return opened;
}

} // namespace

bool openTablesAtLogin() {
    if (!openLoginTables()) {
        return false;
    }
    openRemainingTables();
    return true;
}

bool openLoginTables() {
    data::program().runDirectory = platform::getRunDirectory();
    const std::vector<data::TableLayout>& tables = data::openedTables();
    std::size_t& next = nextTable();
    next = tables.size(); // nothing left to open should the settings fail
    std::size_t first = 0;
    // The settings table comes first: without it no window can lay itself out. An
    // edition without one runs on its fixed settings.
    if (data::currentProfile().settingsTable) {
        if (!openLayout(tables.front())) {
            platform::endProgram(0);
            return false;
        }
        first = 1;
    }
    data::loadSettings();
    next = first;
    for (bool usersOpen = false; !usersOpen && next < tables.size();) {
        usersOpen = tables[next].alias == data::alias::users;
        openNextTable();
    }
    return true;
}

bool openNextTable() {
    const std::vector<data::TableLayout>& tables = data::openedTables();
    std::size_t& next = nextTable();
    if (next >= tables.size()) {
        return false;
    }
    const data::TableLayout& layout = tables[next++];
    // The earlier-sale price index is built behind the login as soon as the orders
    // are open, not in the first keystroke that needs it.
    if (openLayout(layout) && layout.alias == data::alias::orders) {
        data::buildOrderItemIndex();
    }
    if (next < tables.size()) {
        return true;
    }
    // Opening rolled back the hot journals of the opened tables; what interrupted
    // commits left beside the files goes now, so no journal stays for good.
    platform::removeLeftOverJournals(data::program().runDirectory + QStringLiteral("/sover"));
    return false;
}

void openRemainingTables() {
    while (openNextTable()) {
    }
}

} // namespace app
