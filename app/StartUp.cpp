#include "app/StartUp.h"

#include "app/LoginWindow.h"
#include "app/TableOpening.h"
#include "data/Program.h"
#include "platform/RecordDatabase.h"
#include "platform/Windows.h"

#include <QApplication>

namespace app {

void initProgramVariables() {
    data::resetProgram();
}

void freeProgramVariables() {
    platform::closeAllTables();
    data::resetProgram();
}

int startApplication() {
    initProgramVariables();
    platform::registerExitHandler(freeProgramVariables);
    LoginWindow loginWindow;
    if (!openTablesAtLogin()) {
        return 0;
    }
    loginWindow.show();
    QApplication::exec();
    platform::runExitHandlers();
    return 0;
}

} // namespace app
