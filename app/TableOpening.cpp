#include "app/TableOpening.h"

#include "data/EditionProfile.h"
#include "data/Program.h"
#include "data/SettingsRecord.h"
#include "data/Tables.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/RecordDatabase.h"
#include "platform/Windows.h"

#include <QGuiApplication>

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

bool openLayout(const data::TableLayout& layout) {
    const bool opened = openQuietly(layout);
    if (!opened) {
        platform::messageBox(layout.openFailText, layout.openFailFlags, layout.openFailCaption);
    }
    return opened;
}

} // namespace

bool openTablesAtLogin() {
    data::program().runDirectory = platform::getRunDirectory();
    const std::vector<data::TableLayout>& tables = data::openedTables();
    auto layout = tables.begin();
    // The settings table comes first: without it no window can lay itself out. An
    // edition without one runs on its fixed settings.
    if (data::currentProfile().settingsTable) {
        if (!openLayout(*layout)) {
            platform::endProgram(0);
            return false;
        }
        ++layout;
    }
    data::loadSettings();
    for (; layout != tables.end(); ++layout) {
        openLayout(*layout);
    }
    // Opening rolled back the hot journals of the opened tables; what interrupted
    // commits left beside the files goes now, so no journal stays for good.
    platform::removeLeftOverJournals(data::program().runDirectory + QStringLiteral("/sover"));
    return true;
}

} // namespace app
