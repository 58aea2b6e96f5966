/*
 * Looks raw materials up by their joined key, reads them and writes new ones or new quantities.
 * The key searches share one description of the key fields, and the readers share one list of
 * field positions whose order matches the record type. Reads and writes work on the database's
 * current record, so selecting the table or record comes before them. A listing is a full scan
 * that builds one record at a time and hands it on.
 */
#include "data/RawMaterialRecord.h"

#include "data/ItemKeyScan.h"
#include "data/NamedValues.h"
#include "data/RecordScan.h"
#include "data/Tables.h"
#include "platform/RecordDatabase.h"
#include "platform/TextServices.h"

#include <algorithm>
#include <array>

namespace data {

namespace {

const QString nameField = QStringLiteral("原料名称");
const QString specField = QStringLiteral("规格型号");
const QString colourField = QStringLiteral("颜色");
const QString unitField = QStringLiteral("单位");
const QString quantityField = QStringLiteral("数量");
const QString remarkField = QStringLiteral("备注");

// Built on the first call and kept. The order of the three fields must match the joining order in
// materialKey, or built keys would no longer match stored records.
const KeyFields& materialKeyFields() {
    static const KeyFields fields{alias::materials, {nameField, specField, colourField}};
    return fields;
}

// The current 原料 record, its fields at positions looked up once; its texts shared
// through `shared` where given (by field, the quantity's unused).
RawMaterialRecord readCurrentMaterial(const FieldPositions& fields,
                                      std::array<platform::SharedTexts, 6>* shared = nullptr) {
    // The index serves both as the place in materialFields and as the slot in shared, so repeated
    // names are pooled apart from repeated units.
    const auto text = [&](std::size_t field) {
        return shared != nullptr ? fields.text(field, (*shared)[field]) : fields.text(field);
    };
    // Filled by position: this order, the order in materialFields and the member order of
    // RawMaterialRecord must agree.
    return {text(0), text(1), text(2), text(3), fields.number(4), text(5)};
}

FieldPositions materialFields() {
    return FieldPositions(alias::materials, {nameField, specField, colourField, unitField,
                                             quantityField, remarkField});
}

} // namespace

// Without a separator, different parts can give one key: "AB" + "C" and "A" + "BC" both become
// "ABC".
QString materialKey(const QString& name, const QString& sizeSpec, const QString& colour) {
    return name + sizeSpec + colour;
}

int findMaterialByKey(const QString& key) {
    return findFirstRecordByKey(materialKeyFields(), key);
}

std::vector<int> findMaterialsByKey(const QString& key) {
    // The result has one element per key, so a single key gives exactly one list to take, empty
    // when nothing matches.
    return findRecordsByKeys(materialKeyFields(), {key}).front();
}

std::vector<std::vector<int>> findMaterialsByKeys(const std::vector<QString>& keys) {
    return findRecordsByKeys(materialKeyFields(), keys);
}

std::optional<RawMaterialRecord> readRawMaterial(int recordNo) {
    if (!selectRecord(alias::materials, recordNo)) {
        return std::nullopt;
    }
    // materialFields selects the table again, so this read relies on that leaving the chosen
    // record current.
    return readCurrentMaterial(materialFields());
}

void forEachRawMaterial(
    const std::function<void(int recordNo, RawMaterialRecord&& material)>& visit) {
    // Looked up once before the scan, so that the names are not searched again for every record.
    const FieldPositions fields = materialFields();
    // A shop's raw materials share a few names, sizes, colours and units.
    std::array<platform::SharedTexts, 6> shared;
    scanRecords(
        alias::materials, [](const platform::RecordView&) { return true; },
        [&](int recordNo) { visit(recordNo, readCurrentMaterial(fields, &shared)); });
}

std::vector<RawMaterialRecord> listRawMaterials() {
    std::vector<RawMaterialRecord> materials;
    // recordCount speaks of the selected table, so the selection has to precede it.
    platform::selectTable(alias::materials);
    // A negative count would turn into a huge size in the cast, hence the floor of 0.
    materials.reserve(std::size_t(std::max(platform::recordCount(), 0)));
    forEachRawMaterial(
        [&](int, RawMaterialRecord&& material) { materials.push_back(std::move(material)); });
    return materials;
}

int addRawMaterialRecord(const RawMaterialRecord& material) {
    platform::selectTable(alias::materials);
    const int added = platform::addRecordPositional(
        valuesByName(alias::materials, {{nameField, material.name},
                                        {specField, material.sizeSpec},
                                        {colourField, material.colour},
                                        {unitField, material.unit},
                                        {quantityField, material.quantity}}));
    // After a successful add the new record is the current one, so its number is the result.
    return added == 1 ? platform::currentRecordNo() : 0;
}

bool writeMaterialQuantity(int recordNo, double quantity) {
    // Naming one field leaves the others out of the write; the selection decides which record it
    // hits.
    return selectRecord(alias::materials, recordNo) &&
           platform::writeRecordPositional(
               valuesByName(alias::materials, {{quantityField, quantity}})) == 1;
}

} // namespace data
