#pragma once
// The posting steps shared by every document that changes a customer, the
// receivables or the finished-goods stock (sale, void, settlement, returns,
// receipts). Each step works on the open tables only and returns whether its
// writes were stored; the caller wraps all steps of one document in a
// platform::Posting and shows its own message for a failed step.

#include <QString>
#include <optional>
#include <vector>

namespace postings {

// ---- Customer leg -------------------------------------------------------------

// Record number (from 1) of the first 客户 record whose 联系电话 equals phone and
// whose 姓名 equals name, both exactly; 0 when none. 客户 is current afterwards.
int findCustomerByNameAndPhone(const QString& name, const QString& phone);

// The side word stored beside a customer balance (customer rule: "贷" above
// 1e-7, "平" within ±1e-7, "借" below).
QString deriveSideWord(double balance);

// What one document does to a found customer.
struct CustomerChange {
    double balanceChange = 0;        // added to 账款数额 (a sale gives −total)
    std::optional<int> countChange;  // added to 订单数量; nullopt leaves it as is
    std::optional<QString> lastDate; // written to 最近日期; nullopt leaves it as is
};

// Rewrites positions 4 to 6 of the 客户 record customerRecordNo by the change
// (positions 1 to 3, and 5 / 6 when not given, unchanged). Returns the new
// balance, or nullopt when the record does not exist or the write failed.
std::optional<double> postCustomerEntry(int customerRecordNo, const CustomerChange& change);

// A customer that no 客户 record holds yet.
struct NewCustomer {
    QString name;    // 姓名
    QString phone;   // 联系电话
    QString address; // 地址
    double balance = 0;
    int documentCount = 0;
    QString lastDate;
};

// Appends the customer as a record of six values; false when the add failed.
bool addCustomerRecord(const NewCustomer& customer);

// ---- Receivables --------------------------------------------------------------

// One row of 应收, 14 fields; positions are given beside each member. The side
// word (13) is derived from balance; 状态 (14) is never written here.
struct ReceivableRow {
    qint64 documentNumber = 0; // 1 收款单编号 (the order number of a sale, void, settlement)
    QString documentDate;      // 2 单据日期
    QString customerName;      // 3 客户名称
    QString phone;             // 4
    QString address;           // 5 unit name or address
    QString operatorName;      // 6 who issued the document
    QString accountName;       // 7 account of a receipt; empty otherwise
    std::optional<double> receivedAmount; // 8 收款金额 (void, settlement: the order total)
    std::optional<double> discountAmount; // 9 优惠金额 (receipts only)
    std::optional<double> orderAmount;    // 10 订单金额 (sale: the total after discount)
    double balance = 0; // 11 账户余额: the customer's 账款数额 after the posting
    QString summary;    // 12 摘要, e.g. "销售" + customer name
};

// Appends the row (13 values, 14 left empty); nullopt members stay empty. False
// when the add failed.
bool appendReceivableRow(const ReceivableRow& row);

// ---- Finished-goods stock leg -------------------------------------------------

// The 出入库 / 备注 pair of a 库记录 row. "出库" lowers the stock and fills
// 出库数量; any other direction raises it and fills 入库数量.
struct StockMovementKind {
    QString direction; // 出入库: "出库" or "入库"
    QString reason;    // 备注
};
inline const StockMovementKind saleStockOut{QStringLiteral("出库"), QStringLiteral("销售出库")};
inline const StockMovementKind voidStockIn{QStringLiteral("入库"), QStringLiteral("作废单入库")};

// One item row as the stock leg needs it.
struct StockLine {
    QString colour;           // 产品颜色 (item column 0)
    QString name;             // 产品名称 (item column 1)
    QString sizeSpec;         // 规格型号 (item column 2)
    double unitsPerPiece = 0; // 单件数量 (column 3), copied into the movement row
    double pieces = 0;        // 件数 (column 4): the quantity moved
};

enum class StockPostResult {
    posted,              // every product with the key changed (or none has it)
    productWriteFailed,  // a 数量 write failed; nothing after it was written
    movementWriteFailed, // a 库记录 add failed
    productAddFailed,    // adding a new product was refused (purchases)
};

// Changes 数量 (position 6) of EVERY 产品 record whose ItemKey equals the line's
// by the pieces (lowered for "出库", raised otherwise) and appends one 库记录
// row per changed record: key, 单件数量, 出库数量 or 入库数量, 库存 = the new
// 数量, date, user, kind. A key that no product has changes nothing. Stops at
// the first failed write.
StockPostResult bookProductMovement(const StockLine& line, const StockMovementKind& kind,
                                    const QString& date, const QString& user);
// bookProductMovement for each line in turn, with the products of every line's
// key found in one pass over 产品 before the first write.
StockPostResult bookProductMovements(const std::vector<StockLine>& lines,
                                     const StockMovementKind& kind, const QString& date,
                                     const QString& user);

// ---- Finished goods taken into stock --------------------------------------------

// bookProductMovement for the stock-in: the movement rows carry the unit as well
// as the units per piece. A key no product has changes nothing.
StockPostResult bookProductStockInMovement(const StockLine& line, const QString& unit,
                                           const StockMovementKind& kind, const QString& date,
                                           const QString& user);

// ---- Finished goods bought -----------------------------------------------------

inline const StockMovementKind purchaseStockIn{QStringLiteral("入库"), QStringLiteral("采购入库")};
// A purchase modification taking back the old quantity and booking the new one.
inline const StockMovementKind revisedStockOut{QStringLiteral("出库"), QStringLiteral("采购修改")};
inline const StockMovementKind revisedStockIn{QStringLiteral("入库"), QStringLiteral("采购修改")};

// One purchased item row: key, 单位 (column 3) and 数量 (column 4). Its movement
// rows carry the unit and no 单件数量.
struct PurchasedProductLine {
    QString colour;
    QString name;
    QString sizeSpec;
    QString unit;
    double quantity = 0;
};

enum class MissingProduct {
    skip,   // a key no product has changes nothing
    create, // it is added: key, 单位 and the quantity as 数量, with its movement row
};

// bookProductMovements for purchased rows. A key created by one line is raised
// by a later line with the same key.
StockPostResult bookPurchasedProducts(const std::vector<PurchasedProductLine>& lines,
                                      const StockMovementKind& kind, const QString& date,
                                      const QString& user, MissingProduct whenMissing);

} // namespace postings
