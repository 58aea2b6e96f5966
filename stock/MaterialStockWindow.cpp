/*
 * Runs two entry grids, normal issue and other moves, through one set of handlers that take the
 * grid's group (hint, date box, grid) as a parameter. Entering a key cell fills its list, entering
 * the unit cell looks the material up, and ending a quantity edit stamps warehouse and date. The
 * group's button then hands every row below the header to postMaterialMoves, and the grid is
 * cleared only when the booking succeeded. The second group does none of this until a kind is
 * chosen in its combo. Column positions all come from materialGridColumns, since the number of key
 * columns depends on the edition.
 */
#include "stock/MaterialStockWindow.h"

#include "data/EditionProfile.h"
#include "data/Program.h"
#include "documents/ItemGridHelpers.h"
#include "documents/MaterialLists.h"
#include "documents/NumberEntry.h"
#include "platform/Controls.h"
#include "platform/DateBox.h"
#include "platform/Dialogs.h"
#include "platform/ItemGridControl.h"
#include "platform/TextServices.h"
#include "platform/Windows.h"
#include "postings/EntryChecks.h"
#include "postings/MaterialStockLeg.h"
#include "stock/MaterialMoves.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

namespace stock {

namespace {

const QString initialHint = QStringLiteral("库存提示：");
const QString caption = QStringLiteral("Quarn自动化系统");

const data::StockProfile& stockProfile() {
    return data::currentProfile().stock;
}

using ListFiller = void (*)(platform::ItemGridControl&, int);

void fillNames(platform::ItemGridControl& grid, int row) {
    documents::fillMaterialNameList(grid, row);
}
void fillSpecs(platform::ItemGridControl& grid, int row) {
    documents::fillMaterialSpecList(grid, row);
}

// The list filler of key column 0, 1 and 2 (where the key has a colour).
constexpr std::array<ListFiller, 3> keyListFillers{fillNames, fillSpecs,
                                                   documents::fillMaterialColourList};

// The key cells of a grid row: name, 规格型号 and, where the key has one, colour.
std::array<QString, 3> rowKey(const platform::ItemGridControl& grid, int row) {
    // With two key columns, column 2 already belongs to another field. Reading it as the colour
    // would put foreign text into the key, and no material would be found under it.
    const int keys = materialGridColumns().keys;
    return {grid.gridGetCell(row, 0), grid.gridGetCell(row, 1),
            keys > 2 ? grid.gridGetCell(row, 2) : QString()};
}

// No width is laid down for these grids; the date column at least holds a whole
// date, so two rows' dates never look alike.
void fitDateColumn(platform::ItemGridControl& grid) {
    const QFontMetrics metrics(grid.font());
    constexpr int cellMargin = 12;
    const int needed = metrics.horizontalAdvance(QStringLiteral("2024年12月31日")) + cellMargin;
    const int dateColumn = materialGridColumns().date;
    // The column is only ever widened. If the sample date measures 150 pixels, needed is 162: a
    // column of 100 grows to 162, and one of 200 stays.
    grid.gridSetColumnWidth(dateColumn, std::max(grid.columnWidth(dateColumn), needed));
}

} // namespace

// The key count is also the index of the first column after the keys, hence keys twice. With 3 key
// columns (0 to 2) the other five fields sit at 3 to 7; with 2 they sit at 2 to 6.
MaterialGridColumns materialGridColumns() {
    const int keys = stockProfile().materialKeyColumns;
    return {keys, keys, keys + 1, keys + 2, keys + 3, keys + 4};
}

MaterialStockWindow::MaterialStockWindow(QWidget* parent) : platform::EntryWindow(parent) {
    setWindowTitle(QStringLiteral("原料库管理"));
    buildControls();
    connectHandlers();
}

// Makes one group's controls as children of box but does not place them; layOut in buildControls
// does that. The names arrive as UTF-8 literals, so they are converted with fromUtf8.
MaterialStockWindow::EntryGroup MaterialStockWindow::buildGroup(QWidget* box, const char* gridName,
                                                                const char* hintName,
                                                                const char* dateName) {
    EntryGroup group;
    group.hint = platform::makeNamedLabel(box, QString::fromUtf8(hintName), initialHint);
    // The hint later shows a unit taken from a record; as plain text, characters that look like
    // markup appear as they were stored.
    group.hint->setTextFormat(Qt::PlainText);
    group.dateBox =
        platform::makeNamedDateEntry(box, QString::fromUtf8(dateName), platform::paddedDateForm);
    group.grid = new platform::ItemGridControl(box);
    group.grid->setObjectName(QString::fromUtf8(gridName));
    documents::refuseBadNumbers(*group.grid);
    group.grid->gridSetRowCount(stockProfile().materialGridRows);
    group.grid->gridSetColumnCount(stockProfile().materialGridColumns);
    // Comes after the column count is set, because the date column must exist before it can be
    // measured and widened.
    fitDateColumn(*group.grid);
    return group;
}

void MaterialStockWindow::buildControls() {
    operatorBox_ = platform::makeNamedEdit(this, QStringLiteral("经手人编辑框"));
    // For display only: bookGrid takes the user from data::program(), not from this box.
    operatorBox_->setReadOnly(true);

    auto* issueBox = new QGroupBox(QStringLiteral("正常出库"), this);
    issueBox->setObjectName(QStringLiteral("分组框2"));
    issue_ = buildGroup(issueBox, "原料高级表格", "提示标签", "出库日期编辑框");
    issueButton_ = platform::makeNamedButton(issueBox, QStringLiteral("正常出库按钮"),
                                             QStringLiteral("确认出库"));

    auto* otherBox = new QGroupBox(QStringLiteral("其他情况出库"), this);
    otherBox->setObjectName(QStringLiteral("分组框1"));
    other_ = buildGroup(otherBox, "其它高级表格", "其他提示标签", "其他出库日期编辑框");
    otherKindCombo_ = new QComboBox(otherBox);
    otherKindCombo_->setObjectName(QStringLiteral("其它出库组合框"));
    // The items keep the order of otherMoveKinds, because chosenOtherKind uses the combo's index
    // directly as an index into that list.
    for (const data::OtherMoveKind& kind : stockProfile().otherMoveKinds) {
        otherKindCombo_->addItem(kind.word);
    }
    // Undoes the automatic selection of the first item, so the user must name a kind before the
    // second grid reacts.
    otherKindCombo_->setCurrentIndex(-1);
    otherButton_ = platform::makeNamedButton(otherBox, QStringLiteral("其它出库按钮"),
                                             QStringLiteral("确认操作"));

    // Puts one group in its box: hint, date, the optional extra control and the button in a row,
    // with the grid below. The hint takes the spare width and the grid the spare height.
    const auto layOut = [](QGroupBox* box, const EntryGroup& group, const char* dateLabel,
                           QWidget* extra, QPushButton* button) {
        auto* head = new QHBoxLayout;
        head->addWidget(group.hint, 1);
        head->addWidget(platform::makeNamedLabel(box, QString::fromUtf8(dateLabel),
                                                 QStringLiteral("出库日期：")));
        head->addWidget(group.dateBox);
        if (extra) {
            head->addWidget(extra);
        }
        head->addWidget(button);
        auto* column = new QVBoxLayout(box);
        column->addLayout(head);
        column->addWidget(group.grid, 1);
    };
    layOut(issueBox, issue_, "标签2", nullptr, issueButton_);
    layOut(otherBox, other_, "标签3", otherKindCombo_, otherButton_);

    auto* top = new QHBoxLayout;
    top->addWidget(
        platform::makeNamedLabel(this, QStringLiteral("标签1"), QStringLiteral("材料出库单：")));
    top->addStretch(1);
    top->addWidget(
        platform::makeNamedLabel(this, QStringLiteral("标签4"), QStringLiteral("经受人：")));
    top->addWidget(operatorBox_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    // Equal stretch factors share the spare height evenly between the two groups.
    layout->addWidget(issueBox, 1);
    layout->addWidget(otherBox, 1);
    resize(860, 640);
}

void MaterialStockWindow::connectHandlers() {
    // The signals' arguments are dropped; the handlers ask the grid for its cursor cell instead.
    connect(issue_.grid, &platform::ItemGridControl::cellEntered, this,
            [this] { onMaterialCellEntered(); });
    connect(issue_.grid, &platform::ItemGridControl::editEnded, this,
            [this] { onIssueCellEdited(); });
    connect(issueButton_, &QPushButton::clicked, this, [this] { issueMaterial(); });
    connect(other_.grid, &platform::ItemGridControl::cellEntered, this,
            [this] { onOtherCellEntered(); });
    connect(other_.grid, &platform::ItemGridControl::editEnded, this,
            [this] { onOtherCellEdited(); });
    connect(otherButton_, &QPushButton::clicked, this, [this] { bookOtherStockMove(); });
}

void MaterialStockWindow::onWindowCreated() {
    onMaterialStockCreated();
}

// Sets the starting state of both groups. The date boxes get text in the padded form, and that
// text is later stamped into rows and passed to the booking unchanged.
void MaterialStockWindow::onMaterialStockCreated() {
    const QString today = paddedDateText(platform::currentDateTime().date());
    issue_.dateBox->setText(today);
    other_.dateBox->setText(today);
    operatorBox_->setText(data::program().currentUser);
    setMaterialGridHeaders(*issue_.grid);
    setMaterialGridHeaders(*other_.grid);
}

// Writes the header row: the key captions, read from the current settings through member pointers,
// then the profile's fixed headers. With three key captions the first fixed header lands in column
// 3, so the number of captions must equal materialKeyColumns. It runs again after each gridClear,
// which empties row 0 too.
void MaterialStockWindow::setMaterialGridHeaders(platform::ItemGridControl& grid) {
    const data::Settings& settings = data::program().currentSettings;
    QStringList headers;
    for (QString data::Settings::*caption : stockProfile().materialKeyCaptions) {
        headers << settings.*caption;
    }
    headers << stockProfile().materialGridHeaders;
    for (int column = 0; column < headers.size(); ++column) {
        grid.gridSetCell(0, column, headers.at(column));
    }
    grid.gridSetColumnKind(materialGridColumns().quantity, platform::columnKindNumber);
}

void MaterialStockWindow::onCellEntered(const EntryGroup& group) {
    platform::ItemGridControl& grid = *group.grid;
    const int column = grid.gridCursorColumn();
    const int row = grid.gridCursorRow();
    // An edit still open is committed first, so the list fillers and rowKey read the cells as the
    // user left them.
    grid.gridCommitEdit();
    const MaterialGridColumns columns = materialGridColumns();
    if (column >= 0 && column < columns.keys) {
        grid.gridSetColumnKind(column, platform::columnKindList);
        // The list is filled anew for the row just entered. The array has three fillers, so the
        // profile may name at most three key columns.
        keyListFillers[size_t(column)](grid, row);
        return;
    }
    if (column != columns.unit) {
        return;
    }
    const auto [name, sizeSpec, colour] = rowKey(grid, row);
    // When no record matches, the unit cell and the hint keep what they showed. When several
    // records share the key, the first supplies unit and hint, though a booking changes all of
    // them.
    if (const std::optional<data::RawMaterialRecord> material =
            firstMaterialWithKey(name, sizeSpec, colour)) {
        grid.gridSetCell(row, columns.unit, material->unit);
        platform::setText(*group.hint,
                          documents::stockHintText(material->quantity, material->unit));
    }
}

// Stamps a row once its quantity has been edited; edits in other columns change nothing here. The
// two stamped cells are for the user to see: gridRows reads neither, and the booking takes its
// date from the date box.
void MaterialStockWindow::onCellEdited(const EntryGroup& group, const QString& warehouse) {
    platform::ItemGridControl& grid = *group.grid;
    const MaterialGridColumns columns = materialGridColumns();
    if (grid.gridCursorColumn() != columns.quantity) {
        return;
    }
    const int row = grid.gridCursorRow();
    grid.gridSetCell(row, columns.warehouse, warehouse);
    grid.gridSetCell(row, columns.date, group.dateBox->text());
}

std::vector<MaterialMoveRow> MaterialStockWindow::gridRows(const EntryGroup& group) const {
    const platform::ItemGridControl& grid = *group.grid;
    const MaterialGridColumns columns = materialGridColumns();
    std::vector<MaterialMoveRow> rows;
    // Row 0 holds the headers. A grid of 20 rows gives 19 entries, rows 1 to 19, each with its own
    // row number so that a refusal can name it. Rows without a key go along too, and
    // postMaterialMoves passes over them.
    for (int row = 1; row < grid.gridRowCount(); ++row) {
        const auto [name, sizeSpec, colour] = rowKey(grid, row);
        rows.push_back({row, name, sizeSpec, colour, grid.gridGetCell(row, columns.unit),
                        grid.gridGetCell(row, columns.quantity),
                        grid.gridGetCell(row, columns.remark)});
    }
    return rows;
}

// Books the whole grid under one kind. Any refusal leaves the grid as it is, so the user can
// correct the entries and press again.
void MaterialStockWindow::bookGrid(const EntryGroup& group,
                                   const postings::MaterialMoveKind& kind) {
    platform::ItemGridControl& grid = *group.grid;
    const MaterialMoveOutcome outcome = postMaterialMoves(
        gridRows(group), kind, group.dateBox->text(), data::program().currentUser);
    switch (outcome.result) {
    case MaterialMoveResult::booked:
        grid.gridClear();
        // Clearing removed the headers as well, so they are written again for the next entries.
        setMaterialGridHeaders(grid);
        return;
    case MaterialMoveResult::unknownMaterial:
        showUnknownRows({outcome.gridRow});
        return;
    case MaterialMoveResult::writeFailed:
    case MaterialMoveResult::badNumber:
    case MaterialMoveResult::badDate:
        showMoveRefusal(outcome.result);
        return;
    }
}

// Shows the row numbers in one message, joined by the list comma: rows 2 and 5 become "2、5" at the
// placeholder of the profile's text.
void MaterialStockWindow::showUnknownRows(const std::vector<int>& rows) {
    QStringList numbers;
    for (const int row : rows) {
        numbers << QString::number(row);
    }
    platform::messageBox(stockProfile().unknownRowsText.arg(numbers.join(QStringLiteral("、"))),
                         platform::boxWarning, caption);
}

void MaterialStockWindow::showMoveRefusal(MaterialMoveResult result) {
    switch (result) {
    // Nothing to show here: bookGrid answers these two results itself.
    case MaterialMoveResult::booked:
    case MaterialMoveResult::unknownMaterial:
        return;
    case MaterialMoveResult::writeFailed:
        platform::messageBox(stockProfile().moveFailedText, platform::boxStop, caption);
        return;
    // The result is turned back into its entry fault to get the message text that belongs to that
    // fault.
    case MaterialMoveResult::badNumber:
        platform::showMessage(postings::entryFaultMessage(postings::EntryFault::badNumber));
        return;
    case MaterialMoveResult::badDate:
        platform::showMessage(postings::entryFaultMessage(postings::EntryFault::badDate));
        return;
    }
}

void MaterialStockWindow::onMaterialCellEntered() {
    onCellEntered(issue_);
}

void MaterialStockWindow::onIssueCellEdited() {
    // Normal issue has one warehouse, fixed by the profile; in the second grid the chosen kind
    // names it.
    onCellEdited(issue_, stockProfile().materialWarehouse);
}

void MaterialStockWindow::issueMaterial() {
    bookGrid(issue_, postings::issueMaterialOut);
}

// Gives null while no kind is chosen, which the three handlers below take as a reason to do
// nothing. Otherwise the pointer leads into the current profile's list: index 1 gives its second
// kind.
const data::OtherMoveKind* MaterialStockWindow::chosenOtherKind() const {
    const std::vector<data::OtherMoveKind>& kinds = stockProfile().otherMoveKinds;
    const int index = otherKindCombo_->currentIndex();
    return index < 0 || index >= int(kinds.size()) ? nullptr : &kinds[size_t(index)];
}

void MaterialStockWindow::onOtherCellEntered() {
    if (chosenOtherKind()) {
        onCellEntered(other_);
    }
}

void MaterialStockWindow::onOtherCellEdited() {
    if (const data::OtherMoveKind* kind = chosenOtherKind()) {
        onCellEdited(other_, kind->warehouse);
    }
}

void MaterialStockWindow::bookOtherStockMove() {
    if (const data::OtherMoveKind* kind = chosenOtherKind()) {
        // The kind is read when the button is pressed, so all rows of one press are booked with
        // the same direction and reason.
        bookGrid(other_, {kind->movement.direction, kind->movement.reason});
    }
}

} // namespace stock
