#include "data/RecordAccess.h"

#include "platform/DayRange.h"
#include "platform/RecordDatabase.h"
#include "platform/TextServices.h"

#include <QTextStream>
#include <cstdio>

namespace data {

void logRecordFailure(const QString& context) {
    QTextStream(stderr) << context << ": " << platform::lastRecordError() << Qt::endl;
}

void scanDatedRecords(const DatedTable& table, const platform::DayRange& days, const QString& name,
                      const std::function<void(const platform::RecordView&)>& visit) {
    platform::selectTable(table.alias);
    if (days.isEmpty()) {
        return;
    }
    const int date = platform::fieldIndex(table.dateField);
    const int nameIndex = platform::fieldIndex(table.nameField);
    const QByteArray nameText = name.toUtf8();
    // One pass: the condition takes every record that passes and never stops the search.
    platform::gotoFirstRecord();
    platform::findRecord([&](const platform::RecordView& record) {
        if (days.contains(record.fieldUtf8(date)) &&
            (name.isEmpty() || record.fieldEquals(nameIndex, QUtf8StringView(nameText)))) {
            visit(record);
        }
        return false;
    });
}

int fieldAt(const char* name) {
    return platform::fieldIndex(QString::fromUtf8(name));
}

QString textAt(const platform::RecordView& record, int index) {
    return record.field(index).toString();
}

double numberAt(const platform::RecordView& record, int index) {
    return platform::toNumber(record.field(index));
}

std::optional<double> optionalNumberAt(const platform::RecordView& record, int index) {
    const QVariant value = record.field(index);
    return value.isValid() ? std::optional<double>(platform::toNumber(value)) : std::nullopt;
}

} // namespace data
