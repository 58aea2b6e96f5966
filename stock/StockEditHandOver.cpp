/*
 * Leads from a listed record to the stock edit in three steps: the password, the comparison of the
 * record's key with the listed one, and the hand-over through the program state. The stock edit
 * reads that state when it is created, so it is set before the window opens.
 */
#include "stock/StockEditHandOver.h"

#include "data/Program.h"
#include "data/StockRecords.h"
#include "platform/Dialogs.h"
#include "platform/Password.h"
#include "platform/WindowRegistry.h"
#include "stock/StockActions.h"

namespace stock {

namespace {

bool passwordAccepted() {
    const std::optional<QString> typed =
        platform::inputPassword(QStringLiteral("请输入密码"), QStringLiteral("Quarn系统"));
    // Cancel gives no text, and && then skips the password check.
    return typed && platform::checkPassword(*typed, data::program().loginPassword);
}

} // namespace

bool openStockEditBehindPassword(const data::StockViewLayout& layout, int recordNo,
                                 const QString& listedKey, QWidget* parent) {
    if (!passwordAccepted()) {
        return false;
    }
    // The list may be older than the table: open only the record still listed.
    if (data::stockRecordKey(layout, recordNo) != listedKey) {
        // A record without a key compares unequal to the listed key, so it ends here too.
        return false;
    }
    data::Program& state = data::program();
    state.stockEditTable = layout.alias;
    state.stockEditRecordNo = recordNo;
    platform::openRegisteredWindow(stockEditAction, parent);
    return true;
}

} // namespace stock
