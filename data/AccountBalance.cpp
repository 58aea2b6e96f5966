/*
 * Finds, lists, rewrites and appends rows of the account balance table through the platform's
 * record calls. Those calls act on a selected table and a current record, so each function selects
 * the table first and positions itself before it reads or rewrites a row. Rows are addressed by
 * record numbers from 1, which findOwnAccount and addAccountBalance hand out and
 * writeAccountBalance takes.
 */
#include "data/AccountBalance.h"

#include "data/Tables.h"
#include "platform/RecordDatabase.h"
#include "platform/TextServices.h"

namespace data {

namespace {

const QString nameField = QStringLiteral("账户名称");
const QString balanceField = QStringLiteral("账户余额");

} // namespace

std::optional<OwnAccount> findOwnAccount(const QString& name) {
    platform::selectTable(alias::accountBalances);
    const int nameIndex = platform::fieldIndex(nameField);
    platform::gotoFirstRecord();
    const bool found = platform::findRecord(
        [&](const platform::RecordView& record) { return record.fieldEquals(nameIndex, name); });
    if (!found) {
        return std::nullopt;
    }
    return OwnAccount{platform::currentRecordNo(),
                      {platform::readField(nameField).toString(),
                       platform::toNumber(platform::readField(balanceField))}};
}

QStringList accountNames() {
    QStringList names;
    platform::selectTable(alias::accountBalances);
    const int count = platform::recordCount();
    for (int recordNo = 1; recordNo <= count; ++recordNo) {
        platform::gotoRecord(recordNo);
        names << platform::readField(nameField).toString();
    }
    return names;
}

bool writeAccountBalance(int recordNo, double balance) {
    platform::selectTable(alias::accountBalances);
    // With three records stored, 0 and 4 both return false here, before the current record is
    // moved.
    if (recordNo < 1 || recordNo > platform::recordCount()) {
        return false;
    }
    platform::gotoRecord(recordNo);
    // Values go by field position: the name comes first and is passed as omitted, the balance
    // second.
    return platform::writeRecordPositional({platform::omitted, balance}) == 1;
}

int addAccountBalance(const AccountBalance& account) {
    platform::selectTable(alias::accountBalances);
    return platform::addRecordPositional({account.name, account.balance}) == 1
               ? platform::currentRecordNo()
               : 0;
}

} // namespace data
