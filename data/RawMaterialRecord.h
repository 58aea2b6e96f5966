#pragma once
// 原料: one raw material with its stock on hand. Its ItemKey is 原料名称 + 规格型号
// + 颜色 joined without separator; keys are not unique. A purchase is the only
// thing that adds a raw material.

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace data {

struct RawMaterialRecord {
    QString name;        // 原料名称
    QString sizeSpec;    // 规格型号
    QString colour;      // 颜色
    QString unit;        // 单位
    double quantity = 0; // 数量
    QString remark;      // 备注 (never written by the routines)
};

// 原料名称 + 规格型号 + 颜色 joined without separator.
QString materialKey(const QString& name, const QString& sizeSpec, const QString& colour);
// Look-up form: number of the first 原料 record with the key; 0 when none.
int findMaterialByKey(const QString& key);
// Posting form: numbers of every 原料 record with the key, in record order.
std::vector<int> findMaterialsByKey(const QString& key);
// The posting form for several keys in one pass: element i for keys[i].
std::vector<std::vector<int>> findMaterialsByKeys(const std::vector<QString>& keys);
// The record; nullopt outside 1..count.
std::optional<RawMaterialRecord> readRawMaterial(int recordNo);
// Every raw material in record order, handed to visit with its record number.
void forEachRawMaterial(
    const std::function<void(int recordNo, RawMaterialRecord&& material)>& visit);
// Every raw material in record order.
std::vector<RawMaterialRecord> listRawMaterials();
// Appends the raw material (five values); its record number, 0 when the add failed.
int addRawMaterialRecord(const RawMaterialRecord& material);
// Rewrites 数量 alone; false when the record does not exist or the write failed.
bool writeMaterialQuantity(int recordNo, double quantity);

} // namespace data
