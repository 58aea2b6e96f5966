/*
 * Runs filtered passes over a table and reads fields by positions found beforehand. A scan moves
 * the database's current record, and the callback reads its fields from there while it runs. The
 * callback may move to another record or table, because the scan remembers its own place and
 * returns to it. Dated scans add a condition on the stored date and an optional word.
 */
#include "data/RecordScan.h"

#include "platform/TextServices.h"

namespace data {

void scanRecords(const QString& alias, const platform::Condition& keep,
                 const std::function<void(int recordNo)>& take) {
    platform::selectTable(alias);
    // Remembers the table so that it is selected again only if take has switched to another one.
    const void* const table = platform::currentTableMark();
    const int count = platform::recordCount();
    platform::gotoFirstRecord();
    // A search starts at the current record. With three records of which 1 and 3 are kept, it
    // takes 1, moves to 2, finds 3 and stops there because 3 equals count.
    while (platform::currentRecordNo() > 0 && platform::findRecord(keep)) {
        // Saved before the call, since take may move the current record.
        const int recordNo = platform::currentRecordNo();
        take(recordNo);
        // Ends here so as not to step past the last record.
        if (recordNo == count)
            break;
        if (platform::currentTableMark() != table)
            platform::selectTable(alias);
        platform::gotoRecord(recordNo + 1);
    }
}

// Leaves the table selected. Readers are later given the place of a name in names, not the
// position in the table.
FieldPositions::FieldPositions(const QString& alias, const QStringList& names) {
    platform::selectTable(alias);
    positions_.reserve(std::size_t(names.size()));
    for (const QString& name : names)
        positions_.push_back(platform::fieldIndex(name));
}

// A field the layout lacks (position -1, logged once at the look-up) reads empty,
// without an error text made for every record a list reads.
QString FieldPositions::text(std::size_t field) const {
    const int position = positions_[field];
    return position < 0 ? QString() : platform::readFieldText(position);
}

QString FieldPositions::text(std::size_t field, platform::SharedTexts& shared) const {
    const int position = positions_[field];
    return position < 0 ? QString() : platform::readFieldText(position, shared);
}

double FieldPositions::number(std::size_t field) const {
    // An empty or lacking field becomes 0; use optionalNumber where that differs from a stored 0.
    return optionalNumber(field).value_or(0.0);
}

std::optional<double> FieldPositions::optionalNumber(std::size_t field) const {
    const int position = positions_[field];
    return position < 0 ? std::nullopt : platform::readFieldNumber(position);
}

void scanDated(const QString& alias, const QString& dateField, const QString& wordField,
               const DatedFilter& filter, const std::function<void(int recordNo)>& take) {
    const FieldPositions fields(alias, {dateField, wordField});
    const int date = fields.at(0), word = fields.at(1);
    scanRecords(
        alias,
        [&](const platform::RecordView& record) {
            // The date is tested first, so the word is compared just for records within the days.
            return filter.days.contains(record.fieldUtf8(date)) &&
                   (filter.word.isEmpty() || record.fieldEquals(word, filter.word));
        },
        take);
}

QStringList fieldTexts(const QString& alias, const QString& field) {
    const FieldPositions fields(alias, {field});
    QStringList texts;
    scanRecords(
        alias, [](const platform::RecordView&) { return true; },
        [&](int) { texts << fields.text(0); });
    return texts;
}

} // namespace data
