#include "data/RawMaterialRecord.h"

#include "data/ItemKeyScan.h"
#include "data/NamedValues.h"
#include "data/Tables.h"
#include "platform/RecordDatabase.h"
#include "platform/TextServices.h"

namespace data {

namespace {

const QString nameField = QStringLiteral("原料名称");
const QString specField = QStringLiteral("规格型号");
const QString colourField = QStringLiteral("颜色");
const QString unitField = QStringLiteral("单位");
const QString quantityField = QStringLiteral("数量");

const KeyFields& materialKeyFields() {
    static const KeyFields fields{alias::materials, {nameField, specField, colourField}};
    return fields;
}

QString text(const QString& field) {
    return platform::readField(field).toString();
}

} // namespace

QString materialKey(const QString& name, const QString& spec, const QString& colour) {
    return name + spec + colour;
}

int findMaterialByKey(const QString& key) {
    return findFirstRecordByKey(materialKeyFields(), key);
}

std::vector<int> findMaterialsByKey(const QString& key) {
    return findRecordsByKeys(materialKeyFields(), {key}).front();
}

std::vector<std::vector<int>> findMaterialsByKeys(const std::vector<QString>& keys) {
    return findRecordsByKeys(materialKeyFields(), keys);
}

std::optional<RawMaterialRecord> readRawMaterial(int recordNo) {
    if (!selectRecord(alias::materials, recordNo)) {
        return std::nullopt;
    }
    return RawMaterialRecord{text(nameField), text(specField), text(colourField), text(unitField),
                             platform::toNumber(platform::readField(quantityField))};
}

int addRawMaterialRecord(const RawMaterialRecord& material) {
    platform::selectTable(alias::materials);
    const int added = platform::addRecordPositional(
        valuesByName(alias::materials, {{nameField, material.name},
                                        {specField, material.spec},
                                        {colourField, material.colour},
                                        {unitField, material.unit},
                                        {quantityField, material.quantity}}));
    return added == 1 ? platform::currentRecordNo() : 0;
}

bool writeMaterialQuantity(int recordNo, double quantity) {
    return selectRecord(alias::materials, recordNo) &&
           platform::writeRecordPositional(
               valuesByName(alias::materials, {{quantityField, quantity}})) == 1;
}

} // namespace data
