#include "data/ItemKeyScan.h"

#include "platform/RecordDatabase.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace data {

namespace {

// The three key parts of one record as stored.
struct StoredKey {
    QByteArrayView first;
    QByteArrayView second;
    QByteArrayView third;

    bool equals(QByteArrayView key) const {
        return first.size() + second.size() + third.size() == key.size() && key.startsWith(first) &&
               key.sliced(first.size()).startsWith(second) && key.endsWith(third);
    }
    qsizetype size() const { return first.size() + second.size() + third.size(); }
    // Byte i of the joined key (0 <= i < size()).
    char byteAt(qsizetype i) const {
        if (i < first.size()) {
            return first[i];
        }
        i -= first.size();
        return i < second.size() ? second[i] : third[i - second.size()];
    }
    // The whole key in buffer, which is reused from record to record.
    std::string_view joinedInto(std::string& buffer) const {
        buffer.assign(first.data(), size_t(first.size()));
        buffer.append(second.data(), size_t(second.size()));
        buffer.append(third.data(), size_t(third.size()));
        return buffer;
    }
};

// Length and last byte of a key: most stored keys differ from every wanted one
// in these already, which spares them the joining and hashing of the whole key.
quint64 fingerprintOf(qsizetype size, char last) {
    return (quint64(size) << 8) | quint8(last);
}

quint64 fingerprintOf(const StoredKey& key) {
    const qsizetype size = key.size();
    return fingerprintOf(size, size > 0 ? key.byteAt(size - 1) : '\0');
}

// The keys a scan looks for, by their UTF-8: one hash lookup per record whatever
// the number of keys.
class WantedKeys {
public:
    WantedKeys(const WantedKeys&) = delete; // the map's keys view this object's texts
    WantedKeys& operator=(const WantedKeys&) = delete;
    explicit WantedKeys(const std::vector<QString>& keys) {
        texts_.reserve(keys.size());
        for (const QString& key : keys) {
            texts_.push_back(key.toStdString());
        }
        for (size_t i = 0; i < texts_.size(); ++i) {
            positions_[texts_[i]].push_back(i);
            const std::string& text = texts_[i];
            fingerprints_.insert(
                fingerprintOf(qsizetype(text.size()), text.empty() ? '\0' : text.back()));
        }
    }
    // Positions of the keys equal to the stored one; nullptr when none.
    const std::vector<size_t>* find(const StoredKey& stored, std::string& buffer) const {
        if (!fingerprints_.contains(fingerprintOf(stored))) {
            return nullptr;
        }
        const auto found = positions_.find(stored.joinedInto(buffer));
        return found == positions_.end() ? nullptr : &found->second;
    }

private:
    std::vector<std::string> texts_;
    std::unordered_map<std::string_view, std::vector<size_t>> positions_;
    std::unordered_set<quint64> fingerprints_;
};

struct FieldPositions {
    std::array<int, 3> positions;
    StoredKey of(const platform::RecordView& record) const {
        return {record.fieldUtf8(positions[0]), record.fieldUtf8(positions[1]),
                record.fieldUtf8(positions[2])};
    }
};

// An empty field name is no part: its position reads as empty.
int keyFieldIndex(const QString& name) {
    return name.isEmpty() ? -1 : platform::fieldIndex(name);
}

FieldPositions selectKeyTable(const KeyFields& table) {
    platform::selectTable(table.alias);
    return {{keyFieldIndex(table.fields[0]), keyFieldIndex(table.fields[1]),
             keyFieldIndex(table.fields[2])}};
}

} // namespace

int findFirstRecordByKey(const KeyFields& table, const QString& key) {
    const FieldPositions fields = selectKeyTable(table);
    const QByteArray wanted = key.toUtf8();
    platform::gotoFirstRecord();
    const bool found = platform::findRecord(
        [&](const platform::RecordView& record) { return fields.of(record).equals(wanted); });
    return found ? platform::currentRecordNo() : 0;
}

std::vector<std::vector<int>> findRecordsByKeys(const KeyFields& table,
                                                const std::vector<QString>& keys) {
    const WantedKeys wanted(keys);
    const FieldPositions fields = selectKeyTable(table);
    std::string joined;
    const std::vector<size_t>* keysOfRecord = nullptr;
    const auto carriesAKey = [&](const platform::RecordView& record) {
        keysOfRecord = wanted.find(fields.of(record), joined);
        return keysOfRecord != nullptr;
    };
    std::vector<std::vector<int>> found(keys.size());
    if (platform::recordCount() == 0) {
        return found;
    }
    platform::gotoFirstRecord();
    while (platform::findRecord(carriesAKey)) {
        const int recordNo = platform::currentRecordNo();
        for (const size_t i : *keysOfRecord) {
            found[i].push_back(recordNo);
        }
        if (recordNo == platform::recordCount()) {
            break;
        }
        platform::gotoRecord(recordNo + 1);
    }
    return found;
}

} // namespace data
