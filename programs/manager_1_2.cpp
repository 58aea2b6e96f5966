// manager-1.2 and manager-1.2b: one program under two names, on the installations
// of edition 1.2. Edition 1.4's windows with the ten-row slip and order detail and
// 1.2's own statistics and stock-in.

#include "app/StartUp.h"
#include "data/EditionProfile.h"
#include "edition12/Edition12Windows.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // The same profile; only the name a refused installation is told differs.
    static data::EditionProfile profile = data::edition12Profile();
    profile.texts.programName = QStringLiteral(MANAGER_PROGRAM_NAME);
    data::useEditionProfile(profile);
    edition12::registerEdition12Windows();
    return app::startApplication();
}
