/*
 * Lets the user name a product, enter a quantity and take it into stock. The constructor builds
 * the controls and connects them; captions, operator, date and default unit follow when the window
 * is created. Choosing a colour, name or size, or pressing Enter on a product code, fills other
 * boxes from the stored products. The button and Enter in the quantity box both lead to the same
 * booking, which reads the boxes into one entry, posts it, and then either empties the boxes or
 * shows a message and leaves them as typed.
 */
#include "stock/ProductStockInWindow.h"

#include "data/EditionProfile.h"
#include "data/Program.h"
#include "documents/NumberEntry.h"
#include "documents/ProductLists.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/DoubleClick.h"
#include "platform/DropDownComboBox.h"
#include "platform/DropOverList.h"
#include "platform/TextServices.h"
#include "platform/Windows.h"
#include "postings/EntryChecks.h"
#include "stock/ProductStockIn.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace stock {

namespace {

const QString stockHint = QStringLiteral("当前库存为：");

data::Settings& settings() {
    return data::program().currentSettings;
}

// Shared by the three key parts. Text can be typed freely, since a new product's key is in no list
// yet, and NoInsert keeps such text from being added to the list on Enter.
platform::DropDownComboBox* makeKeyCombo(QWidget* parent, const char* name) {
    auto* combo = new platform::DropDownComboBox(parent);
    combo->setObjectName(QString::fromUtf8(name));
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr); // key parts compare exactly
    return combo;
}

QLineEdit* makeEdit(QWidget* parent, const char* name) {
    return platform::makeNamedEdit(parent, QString::fromUtf8(name));
}

QLabel* makeLabel(QWidget* parent, const char* name, const char* text = "") {
    return platform::makeNamedLabel(parent, QString::fromUtf8(name), QString::fromUtf8(text));
}

// The list of a combo box rebuilt from entries; what is typed stays typed.
void refillCombo(QComboBox& combo, const std::vector<documents::ListEntry>& entries) {
    // Clearing an editable combo box and adding items to it both change its edit text, so the text
    // is saved first and put back last. Each item carries its record number as data, which
    // onStockInSpecChosen reads back.
    const QString typed = platform::getComboText(combo);
    platform::comboClear(combo);
    for (const documents::ListEntry& entry : entries) {
        platform::comboAddItem(combo, entry.text, entry.recordNo);
    }
    platform::setComboText(combo, typed);
}

// The pop-up lists are absent in an edition without pickers: nothing to show.
void refillList(platform::DropOverList* list, const std::vector<documents::ListEntry>& entries) {
    if (list == nullptr) {
        return;
    }
    QStringList texts;
    for (const documents::ListEntry& entry : entries) {
        texts << entry.text;
    }
    list->dropDown(texts);
}

// Enter in a combo box closes its pop-up list. True when the key was used.
bool hideListOnEnter(QListWidget* list, int keyCode) {
    // Without a list the key counts as unused, just like any key other than Enter.
    if (keyCode != platform::keyEnter || list == nullptr) {
        return false;
    }
    list->hide();
    return true;
}

// The picked item becomes the combo box's text and the pop-up list closes.
void takeListPick(QListWidget* list, QComboBox& combo) {
    if (list == nullptr) {
        return;
    }
    platform::setComboText(combo, platform::listBoxSelectedText(*list));
    list->hide();
}

// The date-time text of the opening, to the minute.
QString openingTimeText() {
    const QString text = platform::toText(platform::currentDateTime());
    // Cuts just behind the first 分: in 8时30分15秒 the mark is at index 4, so the left 5 characters,
    // 8时30分, remain. A text without the mark gives an empty string.
    const int minuteMark = text.indexOf(QStringLiteral("分"));
    return minuteMark < 0 ? QString() : text.left(minuteMark + 1);
}

} // namespace

ProductStockInWindow::ProductStockInWindow(QWidget* parent) : platform::EntryWindow(parent) {
    setWindowTitle(QStringLiteral("入库管理"));
    // The controls must exist before connectHandlers, which dereferences them.
    buildControls();
    connectHandlers();
}

void ProductStockInWindow::buildControls() {
    auto* group = new QGroupBox(QStringLiteral("产品入库"), this);
    group->setObjectName(QStringLiteral("分组框1"));
    colourCombo_ = makeKeyCombo(group, "颜色组合框");
    nameCombo_ = makeKeyCombo(group, "产品名称组合框");
    specCombo_ = makeKeyCombo(group, "规格型号组合框");
    unitsPerPieceBox_ = makeEdit(group, "单件数量编辑框");
    unitBox_ = makeEdit(group, "单位编辑框");
    quantityBox_ = makeEdit(group, "数量编辑框");
    codeBox_ = makeEdit(group, "品名编辑框");
    salePriceBox_ = makeEdit(group, "销售价编辑框");
    costPriceBox_ = makeEdit(group, "成本价编辑框");
    // The same four boxes are read by readStockInEntry and checked again as numbers by
    // postProductStockIn; a further number box has to be added in all three places.
    for (QLineEdit* box : {unitsPerPieceBox_, quantityBox_, salePriceBox_, costPriceBox_}) {
        documents::refuseBadNumbers(*box);
    }
    dateBox_ = makeEdit(group, "日期编辑框");
    // Date and operator are disabled for typing and filled by onStockInCreated, but their texts
    // still go into the entry.
    dateBox_->setEnabled(false);
    operatorBox_ = makeEdit(group, "经手人编辑框");
    operatorBox_->setEnabled(false);
    bookButton_ =
        platform::makeNamedButton(group, QStringLiteral("入库按钮"), QStringLiteral("确认入库"));
    colourLabel_ = makeLabel(group, "品名名称标签");
    nameLabel_ = makeLabel(group, "型号名称标签");
    specLabel_ = makeLabel(group, "规格名称标签");
    unitsPerPieceLabel_ = makeLabel(group, "计量单位名标签");
    quantityLabel_ = makeLabel(group, "入库单位名标签");
    codeLabel_ = makeLabel(group, "品名或编码标签");
    salePriceLabel_ = makeLabel(group, "销售价名称标签");
    unitLabel_ = makeLabel(group, "标签3", "默认单位：");
    costPriceLabel_ = makeLabel(group, "销售价名称标签1", "成本价格：");

    // One row per field, label in column 0 and input in column 1; the button takes row 11 below
    // the last field.
    auto* grid = new QGridLayout(group);
    const auto addRow = [&](int row, QLabel* label, QWidget* field) {
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1);
    };
    addRow(0, colourLabel_, colourCombo_);
    addRow(1, nameLabel_, nameCombo_);
    addRow(2, specLabel_, specCombo_);
    addRow(3, unitsPerPieceLabel_, unitsPerPieceBox_);
    addRow(4, unitLabel_, unitBox_);
    addRow(5, quantityLabel_, quantityBox_);
    addRow(6, codeLabel_, codeBox_);
    addRow(7, salePriceLabel_, salePriceBox_);
    addRow(8, costPriceLabel_, costPriceBox_);
    addRow(9, makeLabel(group, "标签18", "日    期："), dateBox_);
    addRow(10, makeLabel(group, "标签19", "经 手 人："), operatorBox_);
    grid->addWidget(bookButton_, 11, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    // The pick lists drop over the boxes below their combo boxes.
    if (data::currentProfile().stock.stockInPickLists) {
        // Both lists are made together or not at all. Without them the pointers stay null, which
        // connectHandlers and the list helpers test for.
        colourList_ = new platform::DropOverList(*colourCombo_, QStringLiteral("列表框1"));
        nameList_ = new platform::DropOverList(*nameCombo_, QStringLiteral("列表框2"));
    }
}

// The handlers go through lambdas that call the members on this, so an override of a virtual
// handler is the one that runs.
void ProductStockInWindow::connectHandlers() {
    colourCombo_->onAboutToDropDown([this] { fillStockInColourCombo(); });
    // activated is sent when the user picks an item, not when code sets the text, so filling the
    // boxes from a product does not start these handlers again.
    connect(colourCombo_, &QComboBox::activated, this, [this] { onStockInColourChosen(); });
    nameCombo_->onAboutToDropDown([this] { fillStockInNameCombo(); });
    connect(nameCombo_, &QComboBox::activated, this, [this] { onStockInNameChosen(); });
    // The size combo box has no drop-down handler: its list is filled when a name is chosen. The
    // index is passed on because it leads to the record number of the picked item.
    connect(specCombo_, &QComboBox::activated, this,
            [this](int index) { onStockInSpecChosen(index); });
    platform::onKeyPressed(*codeBox_, [this](int key) { return findProductByName(key); });
    platform::onKeyPressed(*quantityBox_, [this](int key) { return onStockInQuantityKey(key); });
    connect(bookButton_, &QPushButton::clicked, this, [this] { bookProductStockIn(); });
    if (colourList_ != nullptr && nameList_ != nullptr) {
        connectPickLists();
    }
}

// Called only when both lists exist, so they are dereferenced without a test. Double-click and key
// handlers sit on the line edit inside each combo box, where the typing takes place.
void ProductStockInWindow::connectPickLists() {
    platform::onDoubleClicked(*colourCombo_->lineEdit(), [this] { showStockInColourList(); });
    platform::onKeyPressed(*colourCombo_->lineEdit(),
                           [this](int key) { return onStockInColourKey(key); });
    platform::onListItemChosen(*colourList_, [this] { onStockInColourListPicked(); });
    platform::onDoubleClicked(*nameCombo_->lineEdit(), [this] { showStockInNameList(); });
    platform::onKeyPressed(*nameCombo_->lineEdit(),
                           [this](int key) { return onStockInNameKey(key); });
    platform::onListItemChosen(*nameList_, [this] { onStockInNameListPicked(); });
}

// The set-up is kept out of the constructor, where a virtual call would not reach an override of
// onStockInCreated in a derived class.
void ProductStockInWindow::onWindowCreated() {
    onStockInCreated();
}

void ProductStockInWindow::onStockInCreated() {
    const data::Settings& s = settings();
    operatorBox_->setText(data::program().currentUser);
    // Set once at opening and not cleared after a booking, so entries booked one after another in
    // the same window carry the same date text.
    dateBox_->setText(openingTimeText());
    platform::setText(*colourLabel_, s.productNameCaption);
    platform::setText(*nameLabel_, s.modelCaption);
    platform::setText(*specLabel_, s.specCaption);
    // An empty caption in the settings switches the field off: the label shows no text and the
    // input is hidden. The sale price below follows the same rule.
    specCombo_->setVisible(!s.specCaption.isEmpty());
    platform::setText(*unitsPerPieceLabel_, s.unitCaption);
    platform::setText(*quantityLabel_, s.stockUnitCaption);
    platform::setText(*codeLabel_, s.productCodeCaption);
    platform::setText(*salePriceLabel_, s.salePriceCaption);
    salePriceBox_->setVisible(!s.salePriceCaption.isEmpty());
    unitBox_->setText(s.defaultUnit);
    // QSize counts as empty when its width or height is zero or less; the window then keeps the
    // size its layout gives it.
    if (const QSize size = data::currentProfile().stock.stockInSize; !size.isEmpty()) {
        resize(size);
    }
}

void ProductStockInWindow::fillStockInColourCombo() {
    refillCombo(*colourCombo_,
                documents::collectProductColours(documents::ListRule::markedContainment));
}

// Name, size, quantity, units per piece and product code belong to the product chosen before. The
// name list needs no clearing here, as it is rebuilt for the new colour when it next drops down.
void ProductStockInWindow::onStockInColourChosen() {
    platform::setComboText(*nameCombo_, QString());
    platform::setComboText(*specCombo_, QString());
    quantityBox_->clear();
    unitsPerPieceBox_->clear();
    codeBox_->clear();
}

void ProductStockInWindow::showStockInColourList() {
    refillList(colourList_,
               documents::collectProductColours(documents::ListRule::markedContainment));
}

bool ProductStockInWindow::onStockInColourKey(int keyCode) {
    return hideListOnEnter(colourList_, keyCode);
}

void ProductStockInWindow::onStockInColourListPicked() {
    takeListPick(colourList_, *colourCombo_);
}

void ProductStockInWindow::fillStockInNameCombo() {
    refillCombo(*nameCombo_, documents::collectProductNames(platform::getComboText(*colourCombo_)));
}

std::vector<StockInProduct> ProductStockInWindow::listSpecsOfChosenName() {
    // Matches on the texts now in the two combo boxes, so typed and picked values work alike.
    // Products that share a size appear once each, told apart by their record numbers.
    std::vector<StockInProduct> products = productsOfColourAndName(
        platform::getComboText(*colourCombo_), platform::getComboText(*nameCombo_));
    std::vector<documents::ListEntry> specs;
    specs.reserve(products.size());
    for (const StockInProduct& product : products) {
        specs.push_back({product.sizeSpec, product.recordNo});
    }
    refillCombo(*specCombo_, specs);
    return products;
}

void ProductStockInWindow::onStockInNameChosen() {
    const std::vector<StockInProduct> products = listSpecsOfChosenName();
    if (products.empty()) {
        // refillCombo kept the typed size, which belongs to no product of this name, so it is
        // cleared here; the other boxes stay as they are.
        platform::setComboText(*specCombo_, QString());
        return;
    }
    // The products come in record order, so of records 3, 7 and 9 the one numbered 9 fills the
    // boxes.
    const StockInProduct& last = products.back();
    platform::setComboText(*specCombo_, last.sizeSpec);
    unitsPerPieceBox_->setText(platform::toText(last.unitsPerPiece));
    unitBox_->setText(last.unit);
    // The quantity is the next thing to enter, and Enter there books at once.
    quantityBox_->setFocus();
}

void ProductStockInWindow::showStockInNameList() {
    refillList(nameList_, documents::collectProductNames(platform::getComboText(*colourCombo_)));
}

bool ProductStockInWindow::onStockInNameKey(int keyCode) {
    return hideListOnEnter(nameList_, keyCode);
}

void ProductStockInWindow::onStockInNameListPicked() {
    takeListPick(nameList_, *nameCombo_);
    // Setting the text from code sends no activated signal, so the step that follows a choice in
    // the combo box is called directly. It reads the name box and therefore has to come after the
    // pick is taken over.
    onStockInNameChosen();
}

void ProductStockInWindow::onStockInSpecChosen(int index) {
    // Looks the product up by the record number stored with the item rather than by its text, so
    // the right one is found even when two items show the same size. If it cannot be read, the
    // boxes stay unchanged.
    const std::optional<StockInProduct> product =
        productAt(platform::comboItemData(*specCombo_, index).toInt());
    if (!product) {
        return;
    }
    unitBox_->setText(product->unit);
    unitsPerPieceBox_->setText(platform::toText(product->unitsPerPiece));
    codeBox_->setText(product->itemName);
}

bool ProductStockInWindow::findProductByName(int keyCode) {
    if (keyCode != platform::keyEnter) {
        return false;
    }
    // An unknown code leaves the boxes as they are and shows no message; Enter still counts as
    // used.
    if (const std::optional<StockInProduct> product = productWithCode(codeBox_->text())) {
        showProductBoxes(*product);
    }
    return true;
}

// Leaves the product code box alone, since it already holds the exact text the product was found
// by.
void ProductStockInWindow::showProductBoxes(const StockInProduct& product) {
    platform::setComboText(*colourCombo_, product.colour);
    platform::setComboText(*nameCombo_, product.name);
    platform::setComboText(*specCombo_, product.sizeSpec);
    unitBox_->setText(product.unit);
    // The quantity is what comes in: the stock only as a hint, so confirming the
    // box does not take the stock in a second time.
    quantityBox_->clear();
    quantityBox_->setPlaceholderText(stockHint + platform::toText(product.stock));
    unitsPerPieceBox_->setText(platform::toText(product.unitsPerPiece));
    costPriceBox_->setText(product.costPrice);
    salePriceBox_->setText(product.salePrice);
}

// Enter counts as used even when the booking is refused; bookProductStockIn shows the message
// itself.
bool ProductStockInWindow::onStockInQuantityKey(int keyCode) {
    if (keyCode != platform::keyEnter) {
        return false;
    }
    bookProductStockIn();
    return true;
}

std::optional<StockInEntry> ProductStockInWindow::readStockInEntry() {
    const auto numberBoxes = {unitsPerPieceBox_, quantityBox_, salePriceBox_, costPriceBox_};
    // all_of stops at the first box without a valid number, so one message appears at a time, in
    // the order of the list above.
    if (!std::all_of(numberBoxes.begin(), numberBoxes.end(),
                     [](QLineEdit* box) { return documents::readAmountBox(*box).has_value(); })) {
        return std::nullopt;
    }
    // The values are matched to the fields of StockInEntry by position, and all of them are
    // QString: two lines swapped would still compile and book the wrong texts. Keep this order in
    // step with the struct.
    return StockInEntry{platform::getComboText(*colourCombo_),
                        platform::getComboText(*nameCombo_),
                        platform::getComboText(*specCombo_),
                        unitsPerPieceBox_->text(),
                        unitBox_->text(),
                        quantityBox_->text(),
                        codeBox_->text(),
                        salePriceBox_->text(),
                        costPriceBox_->text(),
                        dateBox_->text(),
                        operatorBox_->text()};
}

void ProductStockInWindow::bookProductStockIn() {
    const std::optional<StockInEntry> entry = readStockInEntry();
    // readStockInEntry has already shown the message for the faulty box, so nothing more is
    // reported here.
    if (!entry) {
        return;
    }
    const StockInResult result = postProductStockIn(*entry);
    if (result == StockInResult::booked) {
        // Emptied only after a commit; a failed booking keeps the texts so they can be corrected
        // and sent again. Focus then returns to the first field for the next product.
        emptyStockInBoxes();
        colourCombo_->setFocus();
        return;
    }
    platform::showMessage(stockInFailureMessage(result));
}

void ProductStockInWindow::emptyStockInBoxes() {
    // The casts give the braced list one element type; with mixed pointer types the loop would not
    // compile.
    for (QComboBox* combo :
         {static_cast<QComboBox*>(nameCombo_), specCombo_, static_cast<QComboBox*>(colourCombo_)}) {
        platform::setComboText(*combo, QString());
    }
    for (QLineEdit* box :
         {unitBox_, quantityBox_, unitsPerPieceBox_, codeBox_, costPriceBox_, salePriceBox_}) {
        box->clear();
    }
    // clear() removes the text but not the placeholder, so the stock hint of the booked product
    // has to be removed separately.
    quantityBox_->setPlaceholderText(QString());
}

} // namespace stock
