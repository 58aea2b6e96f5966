/*
 * Turns the text rows of the return grid into stock keys and goods lines. Key building and goods
 * collection both branch on the same category test, so a row whose key is that of a raw material
 * is also posted as one. Nothing is kept between calls.
 */
#include "edition14/ReturnRows.h"

#include "data/ProductKey.h"
#include "data/RawMaterialRecord.h"
#include "platform/TextServices.h"

namespace edition14 {

namespace {

// value() gives an empty text for a column past the end, so a short row reads as blank cells.
QString cell(const QStringList& cells, int column) {
    return cells.value(column);
}

} // namespace

bool isMaterialRow(const QStringList& cells) {
    return cell(cells, categoryColumn) == rawMaterialWord;
}

QString stockKeyOf(const QStringList& cells) {
    const QString first = cell(cells, firstKeyColumn);
    const QString second = cell(cells, firstKeyColumn + 1);
    return isMaterialRow(cells) ? data::materialKey(first, second, QString())
                                : data::itemKey(first, second, cell(cells, firstKeyColumn + 2));
}

returns::ReturnGoods returnRowGoods(const std::vector<QStringList>& rows) {
    returns::ReturnGoods goods;
    for (const QStringList& cells : rows) {
        const QString first = cell(cells, firstKeyColumn);
        const QString second = cell(cells, firstKeyColumn + 1);
        const QString third = cell(cells, firstKeyColumn + 2);
        // Category and quantities do not count here: a row with only 原料 chosen is dropped.
        if ((first + second + third).isEmpty()) {
            continue;
        }
        if (isMaterialRow(cells)) {
            // The third cell is the unit, so the key's third part stays empty, as in stockKeyOf.
            goods.materials.push_back(
                {first, second, QString(), third, platform::toNumber(cell(cells, unitsColumn))});
        } else {
            goods.products.push_back({first, second, third,
                                      platform::toNumber(cell(cells, unitsColumn)),
                                      platform::toNumber(cell(cells, piecesColumn))});
        }
    }
    return goods;
}

} // namespace edition14
