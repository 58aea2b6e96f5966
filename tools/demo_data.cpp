// manager-demo-data --dir <installation>
// Fills a fresh installation with a few products and customers, so that a demo of
// the program can enter a sales slip at once. Refuses an installation that already
// holds products or customers: it never mixes demo records into real data.

#include "data/Installation.h"
#include "data/Tables.h"
#include "platform/Files.h"
#include "platform/RecordDatabase.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

// Appends two fixed lists of records, products and then customers, to the tables of an existing
// installation. main opens the tables, goes on only if both are open and empty, and turns the
// result into the exit code: 0 for success, 1 for a refusal or failed write, 2 for wrong
// arguments. All the records go through one Posting, committed after the last of them, so a
// failure on the way returns without a commit.
struct DemoProduct {
    const char* colour;
    const char* name;
    const char* size;
    double perPiece;
    double stock;
    const char* salePrice;
    const char* costPrice;
};

constexpr DemoProduct demoProducts[] = {
    {"黑", "男式皮鞋", "40", 10, 300, "128", "85"}, {"黑", "男式皮鞋", "42", 10, 260, "128", "85"},
    {"棕", "男式皮鞋", "41", 10, 180, "135", "90"}, {"白", "运动鞋", "38", 12, 240, "96", "60"},
    {"白", "运动鞋", "40", 12, 220, "96", "60"},    {"红", "女式凉鞋", "36", 12, 150, "75", "42"},
};

struct DemoCustomer {
    const char* name;
    const char* phone;
    const char* address;
};

constexpr DemoCustomer demoCustomers[] = {
    {"城东鞋店", "13800000001", "城东路18号"},
    {"南门商贸", "13800000002", "南门大街6号"},
    {"新华百货", "13800000003", "新华路120号"},
};

// The count is that of the selected table, so the selection has to come first. A table that is not
// open counts as not empty, which makes main refuse instead of writing.
bool tableIsEmpty(const QString& alias) {
    platform::selectTable(alias);
    return platform::isTableOpen(alias) && platform::recordCount() == 0;
}

bool addDemoRecords() {
    platform::Posting posting;
    platform::selectTable(data::alias::products);
    for (const DemoProduct& p : demoProducts) {
        // Values go in by position. platform::omitted holds the place of the 品名 between stock and
        // sale price; without it 128 and 85 of the first product would each land one field too
        // early.
        if (platform::addRecordPositional({p.colour, p.name, p.size, p.perPiece, "双", p.stock,
                                           platform::omitted, p.salePrice, p.costPrice}) != 1)
            return false;
    }
    platform::selectTable(data::alias::customers);
    for (const DemoCustomer& c : demoCustomers) {
        if (platform::addRecordPositional({c.name, c.phone, c.address, 0.0, 0}) != 1)
            return false;
    }
    return posting.commit();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    QTextStream err(stderr);
    if (arguments.size() != 3 || arguments[1] != QStringLiteral("--dir")) {
        err << "usage: manager-demo-data --dir <installation>" << Qt::endl;
        return 2;
    }
    platform::makeNewFilesOwnerOnly();
    platform::setRunDirectory(arguments[2]);
    data::openAllTables(arguments[2]);
    if (!tableIsEmpty(data::alias::products) || !tableIsEmpty(data::alias::customers)) {
        err << "The installation already holds products or customers; nothing added." << Qt::endl;
        return 1;
    }
    const bool added = addDemoRecords();
    platform::closeAllTables();
    if (!added) {
        err << "The demo records could not be written." << Qt::endl;
        return 1;
    }
    return 0;
}
