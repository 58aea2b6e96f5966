#include "accounts/LedgerListing.h"

#include "data/EditionProfile.h"
#include "data/Tables.h"
#include "platform/Amounts.h"
#include "platform/RecordDatabase.h"
#include "platform/TextServices.h"

#include <cmath>

namespace accounts {

namespace {

// Reads the leading digits of text from pos on; -1 when there are none.
int readNumber(QByteArrayView text, qsizetype& pos) {
    int value = -1;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && value < 100000) {
        value = (value < 0 ? 0 : value * 10) + (text[pos] - '0');
        ++pos;
    }
    return value;
}

// Skips the UTF-8 word at pos; false when it is not there.
bool skipWord(QByteArrayView text, qsizetype& pos, QByteArrayView word) {
    if (!text.sliced(pos).startsWith(word)) {
        return false;
    }
    pos += word.size();
    return true;
}

// The day of a stored DocumentDate ("2024年1月05日…"); invalid when unreadable.
QDate documentDay(QByteArrayView text) {
    qsizetype pos = 0;
    const int year = readNumber(text, pos);
    if (!skipWord(text, pos, "年")) {
        return {};
    }
    const int month = readNumber(text, pos);
    if (!skipWord(text, pos, "月")) {
        return {};
    }
    const int day = readNumber(text, pos);
    return skipWord(text, pos, "日") ? QDate(year, month, day) : QDate();
}

QVariant cellOf(const platform::RecordView& record, int index, data::LedgerCell cell) {
    if (index < 0) {
        return QString();
    }
    const QVariant value = record.field(index);
    switch (cell) {
    case data::LedgerCell::text:
        return value.toString();
    case data::LedgerCell::number:
        return platform::toText(platform::toNumber(value));
    case data::LedgerCell::absoluteValue:
        return platform::toText(std::fabs(platform::toNumber(value)));
    case data::LedgerCell::storedNumber:
        return value.isValid() ? platform::toText(platform::toNumber(value)) : QString();
    }
    return QString();
}

// Positions of the fields a kind reads, found once per listing.
struct KindFields {
    int date = -1;
    int name = -1;
    int state = -1;
    std::vector<int> columns;
};

KindFields fieldsOf(const data::LedgerKind& kind) {
    KindFields fields;
    fields.date = platform::fieldIndex(kind.dateField);
    fields.name = platform::fieldIndex(kind.nameField);
    fields.state = kind.stateField.isEmpty() ? -1 : platform::fieldIndex(kind.stateField);
    for (const data::LedgerColumn& column : kind.columns) {
        fields.columns.push_back(column.field.isEmpty() ? -1 : platform::fieldIndex(column.field));
    }
    return fields;
}

LedgerRow rowOf(const platform::RecordView& record, const data::LedgerKind& kind,
                const KindFields& fields) {
    LedgerRow row;
    row.cells.reserve(kind.columns.size());
    for (size_t i = 0; i < kind.columns.size(); ++i) {
        row.cells.push_back(cellOf(record, fields.columns[i], kind.columns[i].cell));
    }
    row.greyed = fields.state >= 0 && !kind.greyWord.isEmpty() &&
                 record.fieldEquals(fields.state, kind.greyWord);
    if (row.greyed && kind.greyWordColumn < static_cast<int>(row.cells.size())) {
        row.cells[static_cast<size_t>(kind.greyWordColumn)] = kind.greyWord;
    }
    return row;
}

} // namespace

const data::LedgerKind* findLedgerKind(const QString& name) {
    for (const data::LedgerKind& kind : data::currentProfile().accounts.ledgerKinds) {
        if (kind.name == name) {
            return &kind;
        }
    }
    return nullptr;
}

std::vector<NamedRecord> ledgerNames(const data::LedgerKind& kind) {
    std::vector<NamedRecord> names;
    platform::selectTable(kind.nameTable);
    const int count = platform::recordCount();
    const int field = platform::fieldIndex(kind.nameListField);
    for (int recordNo = 1; recordNo <= count; ++recordNo) {
        platform::gotoRecord(recordNo);
        names.push_back({platform::readField(field).toString(), recordNo});
    }
    return names;
}

bool isWithinDayRange(QByteArrayView documentDate, const QDate& firstDay, const QDate& lastDay) {
    const QDate day = documentDay(documentDate);
    return day.isValid() && firstDay <= day && day <= lastDay;
}

std::vector<LedgerRow> selectLedgerRows(const LedgerQuery& query) {
    std::vector<LedgerRow> rows;
    if (query.kind == nullptr || query.firstDay > query.lastDay) {
        return rows;
    }
    const data::LedgerKind& kind = *query.kind;
    platform::selectTable(kind.table);
    const KindFields fields = fieldsOf(kind);
    const QByteArray name = query.name.toUtf8();
    // One pass: the condition keeps every row that passes and never stops the search.
    platform::gotoFirstRecord();
    platform::findRecord([&](const platform::RecordView& record) {
        if (isWithinDayRange(record.fieldUtf8(fields.date), query.firstDay, query.lastDay) &&
            (query.name.isEmpty() || record.fieldEquals(fields.name, QUtf8StringView(name)))) {
            rows.push_back(rowOf(record, kind, fields));
        }
        return false;
    });
    return rows;
}

std::vector<QStringList> listDebtors() {
    std::vector<QStringList> debtors;
    for (const NamedRecord& customer : customerNames()) {
        const std::optional<CustomerAccount> account = readCustomerAccount(customer.recordNo);
        if (account && platform::isAmountNegative(account->balance)) {
            debtors.push_back({account->name, account->phone, account->address,
                               platform::toText(0 - account->balance)});
        }
    }
    return debtors;
}

} // namespace accounts
