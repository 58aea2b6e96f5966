/*
 * Shows the document settings as check boxes and a two-column grid, and collects them again into
 * one entry for the settings record. Two tables drive the work: settingsRows ties grid rows to
 * settings, and flagBoxes ties check boxes to bool settings, so showing and saving walk the same
 * lists. The paper layout and the price mode are words in the record but pairs of boxes on screen,
 * and the click handlers keep each pair opposed. Boxes are found by object name rather than held
 * in fields. layoutSettingsGrid gives the grid its size and labels, and showSettings fills in the
 * values.
 */
#include "app/SettingsEditor.h"

#include "app/Roles.h"
#include "data/Program.h"
#include "data/SettingsRecord.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/ItemGridControl.h"
#include "platform/TextServices.h"
#include "platform/Windows.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>
#include <QTableWidgetItem>
#include <QVBoxLayout>
#include <type_traits>
#include <variant>

namespace app {

namespace {

using data::Settings;

// A grid row: its label and the program-wide member its value shows and saves.
struct SettingsRow {
    QString label;
    // A variant holding either a pointer to a Settings member or the CompanyName tag, which stands
    // for the one value kept outside Settings.
    data::SettingMember member;
};

// The order here is the order on screen: entry i sits in grid row i + 1, below the header.
// Labelling, showing and saving all count on that, so an entry moved here moves everywhere at
// once.
const std::vector<SettingsRow>& settingsRows() {
    static const std::vector<SettingsRow> rows{
        {QStringLiteral("品名名称"), &Settings::productNameCaption},
        {QStringLiteral("型号名称"), &Settings::modelCaption},
        {QStringLiteral("规格名称"), &Settings::specCaption},
        {QStringLiteral("计量单位名"), &Settings::unitCaption},
        {QStringLiteral("默认单位"), &Settings::defaultUnit},
        {QStringLiteral("入库单位名"), &Settings::stockUnitCaption},
        {QStringLiteral("销售价名称"), &Settings::salePriceCaption},
        {QStringLiteral("品名或编码"), &Settings::productCodeCaption},
        {QStringLiteral("销货单标题"), &Settings::slipTitle},
        {QStringLiteral("地址"), &Settings::address},
        {QStringLiteral("联系电话"), &Settings::phone},
        {QStringLiteral("联系手机"), &Settings::mobile},
        {QStringLiteral("传真"), &Settings::fax},
        {QStringLiteral("底联名称1"), &Settings::footer1},
        {QStringLiteral("底联名称2"), &Settings::footer2},
        {QStringLiteral("责任说明"), &Settings::liabilityNote},
        {QStringLiteral("公司名称"), data::CompanyName{}},
        {QStringLiteral("产品不足提醒"), &Settings::lowStockThreshold},
        {QStringLiteral("销货数量小数位"), &Settings::salesQuantityDecimals},
        {QStringLiteral("销货单价小数位"), &Settings::salesPriceDecimals},
        {QStringLiteral("销货金额小数位"), &Settings::salesAmountDecimals},
        {QStringLiteral("进货数量小数位"), &Settings::purchaseQuantityDecimals},
        {QStringLiteral("进货单价小数位"), &Settings::purchasePriceDecimals},
        {QStringLiteral("进货金额小数位"), &Settings::purchaseAmountDecimals},
        {QStringLiteral("采购品名"), &Settings::materialNameCaption},
        {QStringLiteral("采购规格"), &Settings::materialSpecCaption},
        {QStringLiteral("采购型号"), &Settings::materialModelCaption},
        {QStringLiteral("采购底联名1"), &Settings::purchaseFooter1},
        {QStringLiteral("采购底联名2"), &Settings::purchaseFooter2},
        {QStringLiteral("成品库存最高提醒"), &Settings::productStockHigh},
        {QStringLiteral("成品库存最低提醒"), &Settings::productStockLow},
        {QStringLiteral("原料库存最高提醒"), &Settings::materialStockHigh},
        {QStringLiteral("原料库存最低提醒"), &Settings::materialStockLow},
    };
    return rows;
}

// One bool setting with its check box; the name is the object name by which box() finds it again.
struct FlagBox {
    QString name;
    QString caption;
    bool Settings::*member;
};

// The order decides the place in the layout, three boxes to a row.
const std::vector<FlagBox>& flagBoxes() {
    static const std::vector<FlagBox> boxes{
        {QStringLiteral("客户选择框"), QStringLiteral("按客户分单价"), &Settings::pricePerCustomer},
        {QStringLiteral("结算情况选择框"), QStringLiteral("销货单显示结算情况"),
         &Settings::showSettlement},
        {QStringLiteral("低于成本选择框"), QStringLiteral("低于成本价提醒"),
         &Settings::warnBelowCost},
        {QStringLiteral("低于库存选择框"), QStringLiteral("低于库存价提醒"),
         &Settings::warnBelowStock},
        {QStringLiteral("负库存选择框"), QStringLiteral("可以负库存提醒"),
         &Settings::allowNegativeStock},
    };
    return boxes;
}

// Object names of the boxes that the code addresses singly. The constructor and the click handlers
// must use the same text, since a name without a box makes box() return null.
const QString twoPartsBox = QStringLiteral("发票份数二选择框");
const QString threePartsBox = QStringLiteral("发票份数三选择框");
const QString fixedPriceBox = QStringLiteral("固定价格选择框");
const QString salesPriceBox = QStringLiteral("销货单选择框");
// Repeats the name of the first entry in flagBoxes, which creates this box. The two texts must
// stay equal, or the price handlers would dereference null.
const QString perCustomerBox = QStringLiteral("客户选择框");

// The header plus the 33 entries of settingsRows; a further entry needs a further row here.
constexpr int gridRows = 34;
constexpr int valueColumn = 1;

// What a grid row shows: texts as they are, decimal places as the integer's text,
// stock levels as numbers.
QVariant shownValue(const data::SettingMember& member) {
    const data::Program& state = data::program();
    // The lambda is instantiated once for each alternative of the variant. The declared QVariant
    // result lets branches with different value types share one return type.
    return std::visit(
        [&state](auto pointer) -> QVariant {
            using Pointer = decltype(pointer);
            // The tag is no member pointer, so .* cannot be applied to it; if constexpr drops the
            // other branches for this type at compile time.
            if constexpr (std::is_same_v<Pointer, data::CompanyName>) {
                return state.companyName;
            } else if constexpr (std::is_same_v<Pointer, int Settings::*>) {
                return QString::number(state.currentSettings.*pointer);
            } else {
                return state.currentSettings.*pointer;
            }
        },
        member);
}

} // namespace

SettingsEditor::SettingsEditor(QWidget* parent)
    : QGroupBox(QStringLiteral("票据格式设置"), parent) {
    setObjectName(QStringLiteral("分组框4"));
    auto* layout = new QVBoxLayout(this);
    auto* boxes = new QGridLayout;
    layout->addLayout(boxes);
    QCheckBox* twoParts = addBox(twoPartsBox, QStringLiteral("二等分票据"));
    QCheckBox* threeParts = addBox(threePartsBox, QStringLiteral("三等分票据"));
    QCheckBox* fixedPrice = addBox(fixedPriceBox, QStringLiteral("固定价格"));
    QCheckBox* salesPrice = addBox(salesPriceBox, QStringLiteral("销货单价格"));
    const std::vector<QCheckBox*> pairs{twoParts, threeParts, fixedPrice, salesPrice};
    // The four boxes of the two pairs fill row 0, in columns 0 to 3.
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        boxes->addWidget(pairs[i], 0, int(i));
    }
    for (std::size_t i = 0; i < flagBoxes().size(); ++i) {
        // Starts below the pairs: i = 2 lands in row 1, column 2, and i = 4 in row 2, column 1.
        boxes->addWidget(addBox(flagBoxes()[i].name, flagBoxes()[i].caption), 1 + int(i) / 3,
                         int(i) % 3);
    }
    // Only the paired boxes get handlers. The flag boxes need none, because saveSettings reads
    // their state when it runs.
    platform::onUserClick(*threeParts, [this] { onThreePartsClicked(); });
    platform::onUserClick(*twoParts, [this] { onTwoPartsClicked(); });
    platform::onUserClick(*salesPrice, [this] { onSalesPriceClicked(); });
    platform::onUserClick(*fixedPrice, [this] { onFixedPriceClicked(); });

    // The grid has neither size nor labels yet; layoutSettingsGrid gives it both.
    grid_ = new platform::ItemGridControl(this);
    grid_->setObjectName(QStringLiteral("订单高级表格"));
    layout->addWidget(grid_);
    saveButton_ =
        platform::makeNamedButton(this, QStringLiteral("保存设置按钮"), QStringLiteral("保存设置"));
    layout->addWidget(saveButton_);
    connect(saveButton_, &QPushButton::clicked, this, [this] { saveSettings(); });
}

QCheckBox* SettingsEditor::addBox(const QString& name, const QString& caption) {
    // The editor must be the direct parent, because box() searches only direct children.
    // Parenthood also leaves the deletion to Qt.
    auto* checkBox = new QCheckBox(caption, this);
    checkBox->setObjectName(name);
    return checkBox;
}

// Returns null for an unknown name. The callers dereference the result untested, so they may pass
// only names given to addBox.
QCheckBox* SettingsEditor::box(const QString& name) const {
    return findChild<QCheckBox*>(name, Qt::FindDirectChildrenOnly);
}

void SettingsEditor::layoutSettingsGrid() {
    // The size is set before any cell is written, so that the rows and columns filled below exist.
    grid_->gridSetRowCount(gridRows);
    grid_->gridSetColumnCount(2);
    grid_->gridSetColumnWidth(0, 100);
    grid_->gridSetColumnWidth(valueColumn, 250);
    grid_->gridSetCell(0, 0, QStringLiteral("项目"));
    grid_->gridSetCell(0, valueColumn, QStringLiteral("修改内容"));
    for (std::size_t i = 0; i < settingsRows().size(); ++i) {
        grid_->gridSetCell(int(i) + 1, 0, settingsRows()[i].label);
        // Labels name the settings; only the value column takes typing.
        QTableWidgetItem* label = grid_->item(int(i) + 1, 0);
        // Clears the edit bit alone, so the label cell keeps its other flags, such as being
        // selectable.
        label->setFlags(label->flags() & ~Qt::ItemIsEditable);
    }
    grid_->gridSetAlignment(0, 0, 0, valueColumn, platform::alignCentre);
    grid_->gridSetAlignment(1, 0, 17, 0, platform::alignCentre);
}

void SettingsEditor::showSettings() {
    const Settings& settings = data::program().currentSettings;
    // Any other word, an empty one included, leaves both boxes as they stand.
    if (settings.paperLayout == data::paperHalves || settings.paperLayout == data::paperThirds) {
        platform::setChecked(*box(twoPartsBox), settings.paperLayout == data::paperHalves);
        platform::setChecked(*box(threePartsBox), settings.paperLayout == data::paperThirds);
    }
    if (settings.priceMode == data::priceFixed) {
        platform::setChecked(*box(fixedPriceBox), true);
        platform::setChecked(*box(salesPriceBox), false);
        platform::setChecked(*box(perCustomerBox), false);
        // With a fixed price the per-customer box is out of reach until the sales price box is
        // ticked, whose handler enables it again.
        box(perCustomerBox)->setEnabled(false);
    } else if (settings.priceMode == data::priceFromSales) {
        platform::setChecked(*box(salesPriceBox), true);
        platform::setChecked(*box(fixedPriceBox), false);
    }
    // The per-customer box is among these, so its tick finally comes from pricePerCustomer,
    // whatever the branches above gave it. Its enabled state is not touched here.
    for (const FlagBox& flag : flagBoxes()) {
        platform::setChecked(*box(flag.name), settings.*flag.member);
    }
    for (std::size_t i = 0; i < settingsRows().size(); ++i) {
        grid_->gridSetCell(int(i) + 1, valueColumn, shownValue(settingsRows()[i].member));
    }
}

void SettingsEditor::onThreePartsClicked() {
    // The partner takes the opposite state: ticking thirds clears halves, and clearing thirds
    // ticks halves, so a click never leaves the pair empty.
    platform::setChecked(*box(twoPartsBox), !platform::isChecked(*box(threePartsBox)));
}

void SettingsEditor::onTwoPartsClicked() {
    platform::setChecked(*box(threePartsBox), !platform::isChecked(*box(twoPartsBox)));
}

void SettingsEditor::onSalesPriceClicked() {
    const bool ticked = platform::isChecked(*box(salesPriceBox));
    platform::setChecked(*box(fixedPriceBox), !ticked);
    // Ticking the sales price also ticks the per-customer box and frees it, which undoes what
    // onFixedPriceClicked did to it.
    if (ticked) {
        platform::setChecked(*box(perCustomerBox), true);
        box(perCustomerBox)->setEnabled(true);
    }
}

void SettingsEditor::onFixedPriceClicked() {
    const bool ticked = platform::isChecked(*box(fixedPriceBox));
    platform::setChecked(*box(salesPriceBox), !ticked);
    // The per-customer box is cleared as well as disabled, because saveSettings reads its tick
    // even while it is disabled.
    if (ticked) {
        platform::setChecked(*box(perCustomerBox), false);
        box(perCustomerBox)->setEnabled(false);
    }
}

void SettingsEditor::saveSettings() {
    // The role is tested at the moment of saving, before anything is read from the boxes, and a
    // refusal shows no message.
    if (!mayAdministrate(data::program().currentRole)) {
        return;
    }
    // Of two ticked boxes the second word wins, as the record holds only one.
    QString paperLayout;
    // Each line keeps the earlier word unless its own box is ticked. With neither box ticked the
    // word stays empty and goes into the entry like that.
    paperLayout = platform::isChecked(*box(twoPartsBox)) ? data::paperHalves : paperLayout;
    paperLayout = platform::isChecked(*box(threePartsBox)) ? data::paperThirds : paperLayout;
    QString priceMode;
    priceMode = platform::isChecked(*box(fixedPriceBox)) ? data::priceFixed : priceMode;
    priceMode = platform::isChecked(*box(salesPriceBox)) ? data::priceFromSales : priceMode;
    // The entry pairs each setting's member with its new value; the flags and the grid rows are
    // appended below, so one call writes them all together.
    data::SettingsEntry entry{{&Settings::paperLayout, paperLayout},
                              {&Settings::priceMode, priceMode}};
    for (const FlagBox& flag : flagBoxes()) {
        entry.emplace_back(flag.member, platform::isChecked(*box(flag.name)));
    }
    // A cell still being typed in holds its old value until the edit is committed, so this must
    // come before the cells are read.
    grid_->gridCommitEdit();
    for (std::size_t i = 0; i < settingsRows().size(); ++i) {
        // Reads row i + 1, the row showSettings filled for the same entry. The cell value is
        // passed on as it is, with no check or conversion here.
        entry.emplace_back(settingsRows()[i].member, grid_->gridGetCell(int(i) + 1, valueColumn));
    }
    // Everything hangs on this single result: on failure the typed values stay in the boxes and
    // the grid, ready for another try.
    if (!data::saveSettings(entry)) {
        platform::messageBox(QStringLiteral("票据格式保存失败，请重试"), platform::boxStop,
                             QStringLiteral("Quarn系统"));
        return;
    }
    platform::messageBox(QStringLiteral("票据格式保存成功！"), platform::boxQuestion,
                         QStringLiteral("Quarn系统"));
}

} // namespace app
