#pragma once
// The raw-material stock leg shared by purchases, their modifications, the issue
// to production and the other raw-material moves: every 原料 record with a
// line's key is raised or lowered, each with its own 原料记录 row carrying the
// stock after the change. Works inside the caller's platform::Posting.

#include <QString>
#include <vector>

namespace postings {

// The 出入库 / 备注 pair of a 原料记录 row. "出库" lowers the stock and fills
// 出库数量; "入库" raises it and fills 入库数量.
struct MaterialMoveKind {
    QString direction;
    QString reason;
};
inline const MaterialMoveKind purchaseMaterialIn{QStringLiteral("入库"),
                                                 QStringLiteral("采购入库")};
inline const MaterialMoveKind issueMaterialOut{QStringLiteral("出库"), QStringLiteral("生产出库")};
// A purchase modification taking back the old quantity and booking the new one.
inline const MaterialMoveKind revisedMaterialOut{QStringLiteral("出库"),
                                                 QStringLiteral("采购修改")};
inline const MaterialMoveKind revisedMaterialIn{QStringLiteral("入库"), QStringLiteral("采购修改")};

// One item row as the leg needs it (grid cells 0-3 and the quantity).
struct MaterialLine {
    QString name;     // 原料名称
    QString sizeSpec; // 规格型号
    QString colour;   // 颜色
    QString unit;     // 单位: copied into the movement row and into a new material
    double quantity = 0;
};

enum class MissingMaterial {
    skip,   // a key no record has changes nothing
    create, // a key no record has is added with the line's quantity (purchases)
};

enum class MaterialPostResult {
    posted,
    materialWriteFailed, // a 数量 write was refused
    movementWriteFailed, // a 原料记录 add was refused
    materialAddFailed,   // adding a new raw material was refused
};

// Books the line: see the header comment. Stops at the first refused write.
MaterialPostResult bookMaterialMovement(const MaterialLine& line, const MaterialMoveKind& kind,
                                        const QString& date, const QString& user,
                                        MissingMaterial whenMissing = MissingMaterial::skip);
// Each line in turn, the records of every key found in one pass first. A key
// created by one line is raised by a later line with the same key.
MaterialPostResult bookMaterialMovements(const std::vector<MaterialLine>& lines,
                                         const MaterialMoveKind& kind, const QString& date,
                                         const QString& user,
                                         MissingMaterial whenMissing = MissingMaterial::skip);
// Books the line on the one 原料 record recordNo, the first with the line's key as
// the caller found it before the posting: its 数量 changed from what it holds now,
// and its 原料记录 row. Later records with the key are left alone.
MaterialPostResult bookFirstMaterialMovement(int recordNo, const MaterialLine& line,
                                             const MaterialMoveKind& kind, const QString& date,
                                             const QString& user);

} // namespace postings
