#pragma once
// The one record of 设置 and its program-wide copy.

#include "platform/RecordDatabase.h"

#include <QString>
#include <utility>
#include <variant>
#include <vector>

namespace data {

// Members in record order; field 4 合并规格 has no member (nothing reads it).
struct Settings {
    QString paperLayout;         // 1 发票份数: "三等分", "二等分" or empty
    QString priceMode;           // 2 价格设置: "销售单", "固定价格" or empty
    bool showSettlement = false; // 3 结算显示
    QString productNameCaption;  // 5 品名名称 (item column 0)
    QString modelCaption;        // 6 型号名称 (item column 1)
    QString specCaption;         // 7 规格名称 (item column 2)
    QString unitCaption;         // 8 计量单位名 (item column 3)
    QString defaultUnit;         // 9 默认单位
    QString stockUnitCaption;    // 10 入库单位名 (item column 4)
    QString salePriceCaption;    // 11 销售价名称
    QString productCodeCaption;  // 12 品名或编码
    QString slipTitle;           // 13 公司名称设置
    QString address;             // 14 地址
    QString phone;               // 15 联系电话
    QString mobile;              // 16 联系手机
    QString fax;                 // 17 传真
    QString footer1;             // 18 底联名称1
    QString footer2;             // 19 底联名称2
    QString liabilityNote;       // 20 责任说明
    // 21 公司名称 lives in Program::companyName.
    QString lowStockThreshold;        // 22 产品不足提醒 (a number kept as text)
    int salesQuantityDecimals = 0;    // 23 销货数量小数位
    int salesPriceDecimals = 0;       // 24 销货单价小数位
    int salesAmountDecimals = 0;      // 25 销货金额小数位
    int purchaseQuantityDecimals = 0; // 26 进货数量小数位
    int purchasePriceDecimals = 0;    // 27 进货单价小数位
    int purchaseAmountDecimals = 0;   // 28 进货金额小数位
    QString materialNameCaption;      // 29 采购品名
    QString materialSpecCaption;      // 30 采购规格
    QString materialModelCaption;     // 31 采购型号
    bool pricePerCustomer = false;    // 32 按客户分单价
    bool warnBelowCost = false;       // 33 低于成本
    bool warnBelowStock = false;      // 34 低于库存
    bool allowNegativeStock = false;  // 35 可以负库存
    QString purchaseFooter1;          // 36 采购底联名1
    QString purchaseFooter2;          // 37 采购底联名2
    double productStockHigh = 0;      // 38 成品最高提醒
    double productStockLow = 0;       // 39 成品最低提醒
    double materialStockHigh = 0;     // 40 原料最高提醒
    double materialStockLow = 0;      // 41 原料最低提醒
};

inline const QString paperThirds = QStringLiteral("三等分");
inline const QString paperHalves = QStringLiteral("二等分");
inline const QString priceFromSales = QStringLiteral("销售单");
inline const QString priceFixed = QStringLiteral("固定价格");

// The program-wide companyName, which field 21 公司名称 fills.
struct CompanyName {
    friend bool operator==(CompanyName, CompanyName) = default;
};
// The program-wide member a field of 设置 fills.
using SettingMember = std::variant<QString Settings::*, bool Settings::*, int Settings::*,
                                   double Settings::*, CompanyName>;
// Values to store, each for the member its field fills. Number fields take what
// toNumber reads from the value, a typed fraction of a decimal-places entry included
// (the record keeps it; loading drops it).
using SettingsEntry = std::vector<std::pair<SettingMember, QVariant>>;

// Fields of 设置 in record order (41, 合并规格 included).
const std::vector<platform::FieldDef>& settingsFields();
// Reads record 1 of 设置 into program().currentSettings and program().companyName
// (decimals truncated toward zero, levels as doubles). An edition without 设置
// takes its fixed settings and company name instead.
void loadSettings();
// Writes record 1 of 设置 in one positional modification: every field from the
// entry, 合并规格 false, a field the entry leaves out keeps its stored value. On
// success reloads the settings and returns true; on failure logs the reason and
// changes nothing.
bool saveSettings(const SettingsEntry& entry);

} // namespace data
