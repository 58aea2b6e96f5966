#pragma once
// 产品: one finished product with its stock. This module reads and writes the
// table; look-ups return record numbers or records.

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace data {

struct ProductRecord {
    QString colour;           // 产品颜色
    QString name;             // 产品名称
    QString sizeSpec;         // 规格型号
    double unitsPerPiece = 0; // 单件数量
    QString unit;             // 单位
    double stock = 0;         // 数量
    QString itemName;         // 品名
    QString salePrice;        // 销售价格, as stored
    QString costPrice;        // 成本价格, as stored
    QString remark;           // 备注
};

// The product of the record; nullopt for a record that does not exist.
std::optional<ProductRecord> readProduct(int recordNo);
// Which of the texts beside the key, unit and numbers a reading fills; a list that
// does not show one leaves it unread (empty).
struct ProductTextsRead {
    bool itemName = true;
    bool salePrice = true;
    bool costPrice = true;
    bool remark = true;
};
// Every product in record order, handed to visit with its record number.
void forEachProduct(const std::function<void(int recordNo, ProductRecord&& product)>& visit,
                    ProductTextsRead read = {});
// The first product with the ItemKey, as findProductByKey finds it; nullopt when none.
std::optional<ProductRecord> findProductRecordByKey(const QString& key);
// 数量 of the record alone (the postings read it often); nullopt for no record.
std::optional<double> productStock(int recordNo);
// Rewrites 数量 of the record, every other field unchanged; false when refused.
bool writeProductStock(int recordNo, double stock);
// Appends a product of the key with its 单位 and 数量, every other field empty; its
// record number, 0 when the add was refused.
int addNewProduct(const QString& colour, const QString& name, const QString& sizeSpec,
                  const QString& unit, double stock);
// Numbers of the products whose 产品颜色 + 产品名称 equals colour + name (joined,
// exact), in record order.
std::vector<int> findProductsByColourAndName(const QString& colour, const QString& name);
// The first product whose 产品名称 + 规格型号 equals name + sizeSpec (joined, exact),
// whatever its colour; nullopt when none.
std::optional<ProductRecord> findProductByNameAndSize(const QString& name, const QString& sizeSpec);
// Number of the first product whose 品名 equals itemName exactly; 0 when none.
int findProductByItemName(const QString& itemName);
// Appends the product (备注 empty); its record number, 0 when the add was refused.
int addProduct(const ProductRecord& product);
// Rewrites 品名, 销售价格 and 成本价格 from the texts that are not empty; an empty
// text and every other field keep what is stored. False when refused.
bool writeProductNameAndPrices(int recordNo, const QString& itemName, const QString& salePrice,
                               const QString& costPrice);
// Takes back the deletion mark of every product that has one.
void restoreDeletedProducts();

} // namespace data
