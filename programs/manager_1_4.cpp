// manager-1.4: no settings table, the older tables, and a backup after each stored
// sale only.

#include "app/StartUp.h"
#include "data/EditionProfile.h"
#include "edition14/Edition14Windows.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    data::useEditionProfile(data::edition14Profile());
    edition14::registerEdition14Windows();
    return app::startApplication();
}
