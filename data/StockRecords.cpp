/*
 * Searches, reads, rewrites and deletes stock records, with a StockViewLayout saying which table,
 * key and fields are meant. The platform calls work on a current table and a current record, so a
 * table is selected before its fields are looked up and a record is positioned before it is read
 * or written. listStockRecords copies the matches into a StockListing, which can then be read
 * without the database. Changes identify a record by number and key together, and go through a
 * posting that is committed last.
 */
#include "data/StockRecords.h"

#include "data/EditionProfile.h"
#include "data/Tables.h"
#include "platform/RecordDatabase.h"
#include "platform/TextServices.h"

#include <string>

namespace data {

namespace {

const data::StockProfile& profile() {
    return data::currentProfile().stock;
}

// Positions of the key fields in the current table.
std::vector<int> keyFieldIndexes(const data::StockViewLayout& layout) {
    // fieldIndex is given no table, so the layout's table has to be selected before this is
    // called.
    std::vector<int> indexes;
    for (const QString& field : layout.keyFields) {
        indexes.push_back(platform::fieldIndex(field));
    }
    return indexes;
}

// The stored key of a candidate record, joined into buffer (reused per record).
std::string_view joinedKey(const platform::RecordView& record, const std::vector<int>& indexes,
                           std::string& buffer) {
    // The returned view points into buffer and holds only until the next call. The parts are
    // joined without a separator, so a search can match across a border: parts "A1" and "Red" are
    // found by "1R".
    buffer.clear();
    for (const int index : indexes) {
        const QByteArrayView part = record.fieldUtf8(index);
        buffer.append(part.data(), size_t(part.size()));
    }
    return buffer;
}

bool isNumber(const QVariant& value) {
    const auto type = value.metaType().id();
    return type == QMetaType::Double || type == QMetaType::Int || type == QMetaType::LongLong;
}

// A field as the windows show it: a number through the number-to-text.
QString fieldText(const QVariant& value) {
    return isNumber(value) ? platform::toText(value.toDouble()) : value.toString();
}

// Record numbers start at 1. The table is selected even when the number is out of range and false
// is returned.
bool selectRecord(const data::StockViewLayout& layout, int recordNo) {
    platform::selectTable(layout.alias);
    if (recordNo < 1 || recordNo > platform::recordCount()) {
        return false;
    }
    platform::gotoRecord(recordNo);
    return true;
}

QString currentKey(const data::StockViewLayout& layout) {
    QString key;
    for (const QString& field : layout.keyFields) {
        key += platform::readField(field).toString();
    }
    return key;
}

// The range is tested before the key is read. A number that now stands for a record with another
// key gives false.
bool selectRecordWithKey(const data::StockViewLayout& layout, int recordNo,
                         const QString& expectedKey) {
    return selectRecord(layout, recordNo) && currentKey(layout) == expectedKey;
}

bool isFieldOfType(const data::TableLayout* table, std::size_t position, platform::FieldType type) {
    return table && position < table->fields.size() && table->fields[position].type == type;
}

bool isNumberField(const data::TableLayout* table, std::size_t position) {
    return isFieldOfType(table, position, platform::FieldType::Double);
}

// A negative position is refused before the cast, which would turn it into a huge index.
bool isTextField(const data::TableLayout* table, int position) {
    return position >= 0 && isFieldOfType(table, std::size_t(position), platform::FieldType::Text);
}

// The edit field of the table's field; nullptr: the field keeps its value.
const StockEditField* editFieldOf(const data::StockViewLayout& layout, const QString& field) {
    for (const StockEditField& edited : layout.editFields) {
        if (edited.field == field) {
            return &edited;
        }
    }
    return nullptr;
}

// The record's values in field order: the edited fields from their boxes, the
// others omitted.
platform::PositionalValues valuesOf(const data::StockViewLayout& layout,
                                    const StockEditBoxes& boxes) {
    // The values are matched to fields by position alone, so a field that is not edited needs its
    // omitted entry to keep later ones in place. An unknown table gives an empty list.
    const data::TableLayout* table = data::findTableLayout(layout.alias);
    platform::PositionalValues values;
    for (std::size_t position = 0; table && position < table->fields.size(); ++position) {
        const StockEditField* edited = editFieldOf(layout, table->fields[position].name);
        if (!edited) {
            values.emplace_back(platform::omitted);
            continue;
        }
        const QString& text = boxes[edited->box];
        // The box holds text in either case; the table layout decides whether it is converted to a
        // number first.
        values.emplace_back(isNumberField(table, position)
                                ? platform::PositionalValue(platform::toNumber(text))
                                : platform::PositionalValue(text));
    }
    return values;
}

} // namespace

// The pointer leads into the current edition's profile, not to a copy; an unknown word gives
// nullptr.
const data::StockViewLayout* stockViewLayoutOfKind(const QString& kindWord) {
    for (const data::StockViewLayout* layout : {&profile().productView, &profile().materialView}) {
        if (layout->kindWord == kindWord) {
            return layout;
        }
    }
    return nullptr;
}

const data::StockViewLayout* stockViewLayoutOfTable(const QString& alias) {
    for (const data::StockViewLayout* layout : {&profile().productView, &profile().materialView}) {
        if (layout->alias == alias) {
            return layout;
        }
    }
    return nullptr;
}

// Cells lie row after row in one vector: with 7 cells per row, row 2 cell 1 is entry 15. A size of
// -1 marks a number, while an empty text has size 0 and is still a text. Positions outside the
// listing give an invalid QVariant, which cellText turns into an empty string.
QVariant StockListing::cell(int row, int cell) const {
    if (row < 0 || row >= rowCount() || cell < 0 || cell >= cellsPerRow_) {
        return {};
    }
    const Cell& stored = cells_[std::size_t(row) * std::size_t(cellsPerRow_) + std::size_t(cell)];
    if (stored.size < 0) {
        return stored.number;
    }
    return QString::fromUtf8(utf8_.constData() + stored.offset, stored.size);
}

QString StockListing::cellText(int row, int cell) const {
    return fieldText(this->cell(row, cell));
}

StockListing listStockRecords(const data::StockViewLayout& layout, const QString& searchText) {
    platform::selectTable(layout.alias);
    const std::vector<int> keyIndexes = keyFieldIndexes(layout);
    std::vector<std::pair<int, bool>> shownIndexes; // position, is a text
    const data::TableLayout* table = data::findTableLayout(layout.alias);
    for (const data::StockViewColumn& column : layout.columns) {
        if (!column.field.isEmpty()) {
            const int index = platform::fieldIndex(column.field);
            shownIndexes.emplace_back(index, isTextField(table, index));
        }
    }
    StockListing listing;
    listing.cellsPerRow_ = int(shownIndexes.size());
    // With a search text the number of matches is not known beforehand, so nothing is reserved.
    if (searchText.isEmpty()) { // every record: its room known at once
        listing.recordNos_.reserve(std::size_t(platform::recordCount()));
        listing.cells_.reserve(listing.recordNos_.capacity() * shownIndexes.size());
    }
    const auto keepText = [&listing](QByteArrayView utf8) {
        // The offset is taken before the append, so it marks where this text begins.
        listing.cells_.push_back({0, listing.utf8_.size(), utf8.size()});
        listing.utf8_.append(utf8);
    };
    // toStdString gives UTF-8, the same form as the joined key, so bytes are compared directly and
    // case matters.
    const std::string search = searchText.toStdString();
    std::string key;
    int recordNo = 0;
    // One pass over the table: the condition lists each record it is shown and
    // never stops the search.
    platform::gotoFirstRecord();
    platform::findRecord([&](const platform::RecordView& record) {
        // Counted before the filter, so skipped records count too and the stored number is the
        // position in the table, as selectRecord expects.
        ++recordNo;
        if (!search.empty() &&
            joinedKey(record, keyIndexes, key).find(search) == std::string::npos) {
            return false;
        }
        listing.recordNos_.push_back(recordNo);
        for (const auto& [index, isText] : shownIndexes) {
            // Text fields are copied as bytes without passing through a QVariant; the others are
            // fetched as values to tell numbers from the rest.
            if (isText) {
                keepText(record.fieldUtf8(index));
                continue;
            }
            const QVariant value = record.field(index);
            if (isNumber(value)) {
                listing.cells_.push_back({value.toDouble(), 0, -1});
            } else {
                keepText(value.toString().toUtf8());
            }
        }
        return false;
    });
    return listing;
}

// Maps a grid column to its cell in the listing, which has no cells for columns without a field.
// In the 2.2 product view column 7 has six field columns before it and gives cell 6; columns 0 and
// 8 give -1.
int listedCellOfColumn(const data::StockViewLayout& layout, int column) {
    if (column < 0 || column >= int(layout.columns.size()) ||
        layout.columns[size_t(column)].field.isEmpty()) {
        return -1;
    }
    int cell = 0;
    for (int before = 0; before < column; ++before) {
        cell += layout.columns[size_t(before)].field.isEmpty() ? 0 : 1;
    }
    return cell;
}

// Rebuilds the key from listed cells in key order, without touching the database. A key field that
// no column shows would add nothing, so a layout has to show its whole key.
QString listedStockKey(const data::StockViewLayout& layout, const StockListing& listing, int row) {
    QString key;
    for (const QString& field : layout.keyFields) {
        for (int column = 0; column < int(layout.columns.size()); ++column) {
            if (layout.columns[size_t(column)].field == field) {
                key += listing.cellText(row, listedCellOfColumn(layout, column));
                break;
            }
        }
    }
    return key;
}

std::optional<QString> stockRecordKey(const data::StockViewLayout& layout, int recordNo) {
    if (!selectRecord(layout, recordNo)) {
        return std::nullopt;
    }
    return currentKey(layout);
}

// Boxes that the layout names no field for keep their initial empty text.
std::optional<StockEditBoxes> loadStockEditBoxes(const data::StockViewLayout& layout,
                                                 int recordNo) {
    if (!selectRecord(layout, recordNo)) {
        return std::nullopt;
    }
    StockEditBoxes boxes;
    for (const StockEditField& edited : layout.editFields) {
        boxes[edited.box] = fieldText(platform::readField(edited.field));
    }
    return boxes;
}

bool writeStockEditBoxes(const data::StockViewLayout& layout, int recordNo,
                         const QString& expectedKey, const StockEditBoxes& boxes) {
    platform::Posting posting;
    // The order is needed: each step runs only if the one before succeeded, so commit is reached
    // only after exactly one record was written.
    return selectRecordWithKey(layout, recordNo, expectedKey) &&
           platform::writeRecordPositional(valuesOf(layout, boxes)) == 1 && posting.commit();
}

bool deleteStockRecordAt(const data::StockViewLayout& layout, int recordNo,
                         const QString& expectedKey) {
    // Deleting and purging belong to one posting, and commit is reached only if both return 1.
    // Take a fresh listing afterwards, since purging can change the record numbers an earlier one
    // holds.
    platform::Posting posting;
    return selectRecordWithKey(layout, recordNo, expectedKey) && platform::deleteRecord() == 1 &&
           platform::purgeDeletedRecords() == 1 && posting.commit();
}

} // namespace data
