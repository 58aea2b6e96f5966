/*
 * Moves the one record of 设置 between the database and the program-wide settings, driven by a
 * single table of field name, stored type and target member. settingsFields derives the field
 * definitions from that table, loadSettings walks it to fill each target, and saveSettings walks
 * it to build one positional write. A successful save ends in a load, so the copy in memory comes
 * from what was stored. Since all three share the table, a new field needs one row there and a
 * member to receive it.
 */
#include "data/SettingsRecord.h"

#include "data/EditionProfile.h"
#include "data/Program.h"
#include "data/Tables.h"
#include "platform/TextServices.h"

#include <QDebug>
#include <optional>
#include <variant>

namespace data {

namespace {

using platform::FieldType;

// Where a field of the record goes; 合并规格 goes nowhere.
struct SettingField {
    const char* name;
    FieldType type;
    // Decides the conversion on loading, while type decides the one on saving. The two can differ:
    // the decimal places are Double fields with int members.
    std::optional<SettingMember> target;
};

// The record in field order; decimal places are stored as doubles and read as
// whole numbers.
const std::vector<SettingField>& settingTable() {
    using S = Settings;
    constexpr FieldType t = FieldType::Text;
    constexpr FieldType b = FieldType::Bool;
    constexpr FieldType n = FieldType::Double;
    // The row order is the order of the positional write, so inserting or moving a row shifts
    // every value written after it into another field.
    static const std::vector<SettingField> table{
        {"发票份数", t, &S::paperLayout},
        {"价格设置", t, &S::priceMode},
        {"结算显示", b, &S::showSettlement},
        {"合并规格", b, std::nullopt},
        {"品名名称", t, &S::productNameCaption},
        {"型号名称", t, &S::modelCaption},
        {"规格名称", t, &S::specCaption},
        {"计量单位名", t, &S::unitCaption},
        {"默认单位", t, &S::defaultUnit},
        {"入库单位名", t, &S::stockUnitCaption},
        {"销售价名称", t, &S::salePriceCaption},
        {"品名或编码", t, &S::productCodeCaption},
        {"公司名称设置", t, &S::slipTitle},
        {"地址", t, &S::address},
        {"联系电话", t, &S::phone},
        {"联系手机", t, &S::mobile},
        {"传真", t, &S::fax},
        {"底联名称1", t, &S::footer1},
        {"底联名称2", t, &S::footer2},
        {"责任说明", t, &S::liabilityNote},
        {"公司名称", t, CompanyName{}},
        {"产品不足提醒", t, &S::lowStockThreshold},
        {"销货数量小数位", n, &S::salesQuantityDecimals},
        {"销货单价小数位", n, &S::salesPriceDecimals},
        {"销货金额小数位", n, &S::salesAmountDecimals},
        {"进货数量小数位", n, &S::purchaseQuantityDecimals},
        {"进货单价小数位", n, &S::purchasePriceDecimals},
        {"进货金额小数位", n, &S::purchaseAmountDecimals},
        {"采购品名", t, &S::materialNameCaption},
        {"采购规格", t, &S::materialSpecCaption},
        {"采购型号", t, &S::materialModelCaption},
        {"按客户分单价", b, &S::pricePerCustomer},
        {"低于成本", b, &S::warnBelowCost},
        {"低于库存", b, &S::warnBelowStock},
        {"可以负库存", b, &S::allowNegativeStock},
        {"采购底联名1", t, &S::purchaseFooter1},
        {"采购底联名2", t, &S::purchaseFooter2},
        {"成品最高提醒", n, &S::productStockHigh},
        {"成品最低提醒", n, &S::productStockLow},
        {"原料最高提醒", n, &S::materialStockHigh},
        {"原料最低提醒", n, &S::materialStockLow},
    };
    return table;
}

// Stores one read value in its target, converted to the target's type.
struct StoreValue {
    // References only: a StoreValue is meant to live for the one visit call that uses it.
    const QVariant& value;
    Settings& settings;
    Program& state;

    void operator()(QString Settings::*member) const { settings.*member = value.toString(); }
    void operator()(bool Settings::*member) const { settings.*member = value.toBool(); }
    // Any numeric value; the fraction is dropped toward zero (2.7 → 2, −1.5 → −1).
    void operator()(int Settings::*member) const {
        settings.*member = static_cast<int>(platform::toNumber(value));
    }
    void operator()(double Settings::*member) const {
        settings.*member = platform::toNumber(value);
    }
    // CompanyName holds no data. Its type alone selects this overload, which writes to Program
    // instead of Settings.
    void operator()(CompanyName) const { state.companyName = value.toString(); }
};

// The value to write for a field, in the field's stored type.
platform::PositionalValue storedValue(const SettingField& field, const SettingsEntry& entry) {
    if (!field.target) {
        return false; // 合并规格 means nothing and is always written false
    }
    // Two targets are equal only when they hold the same kind of member and the same member, so a
    // text member never matches a flag. If an entry names a member twice, the first value is
    // taken.
    for (const auto& [member, value] : entry) {
        if (member != *field.target) {
            continue;
        }
        switch (field.type) {
        case FieldType::Text:
            return value.toString();
        case FieldType::Bool:
            return value.toBool();
        case FieldType::Integer:
        case FieldType::Double:
            return platform::toNumber(value);
        }
    }
    // The entry has nothing for this field. The omitted value still takes up its position, which
    // keeps the later values aligned.
    return platform::omitted;
}

} // namespace

// Built once, on the first call, from the table the positional write also uses, so definitions and
// written values stay in the same order.
const std::vector<platform::FieldDef>& settingsFields() {
    static const std::vector<platform::FieldDef> fields = [] {
        std::vector<platform::FieldDef> list;
        for (const SettingField& field : settingTable()) {
            list.push_back({QString::fromUtf8(field.name), field.type});
        }
        return list;
    }();
    return fields;
}

void loadSettings() {
    Program& state = program();
    const EditionProfile& profile = currentProfile();
    // Has to come before the table is selected, because such an edition has no 设置 to read.
    if (!profile.settingsTable) {
        state.currentSettings = profile.fixedSettings;
        state.companyName = profile.companyName;
        return;
    }
    platform::selectTable(alias::settings);
    platform::gotoRecord(1);
    for (const SettingField& field : settingTable()) {
        if (!field.target) {
            continue;
        }
        const QVariant value = platform::readField(QString::fromUtf8(field.name));
        // The member pointer held in the target picks the matching operator() of StoreValue, so a
        // new member type needs an overload there.
        std::visit(StoreValue{value, state.currentSettings, state}, *field.target);
    }
}

bool saveSettings(const SettingsEntry& entry) {
    platform::PositionalValues values;
    for (const SettingField& field : settingTable()) {
        values.push_back(storedValue(field, entry));
    }
    platform::selectTable(alias::settings);
    platform::gotoRecord(1);
    // On failure the function leaves before loadSettings, so the settings in memory stay as they
    // were.
    if (platform::writeRecordPositional(values) != 1) {
        qWarning().noquote() << "设置 not saved:" << platform::lastRecordError();
        return false;
    }
    // Reads back instead of copying the entry, which also applies the conversions: decimal places
    // typed as 2.7 are stored as 2.7 but become 2 in memory.
    loadSettings();
    return true;
}

} // namespace data
