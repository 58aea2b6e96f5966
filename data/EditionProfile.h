#pragma once
// What one edition of the program is, as data: its tables and their field order,
// the order-record layout, roles, main toolbar, backup, grid geometry, templates
// and the texts that differ between editions. Each program's main picks one;
// every routine reads the edition facts from here and nowhere else.

#include "data/AccountsProfile.h"
#include "data/ContractLayout.h"
#include "data/OrderRecord.h"
#include "data/PaperLayout.h"
#include "data/PrintCellMap.h"
#include "data/PurchaseProfile.h"
#include "data/ReturnProfile.h"
#include "data/SettingsRecord.h"
#include "data/StatisticsProfile.h"
#include "data/StockMovementRow.h"
#include "data/StockProfile.h"
#include "data/Tables.h"
#include "platform/Message.h"

#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <vector>

namespace data {

// A stored state word of an order and the order-detail actions it forbids.
struct OrderStateRule {
    OrderStateField field = OrderStateField::orderState;
    QString value;
    std::vector<OrderAction> disabled;
};

// Where the parts of a sales order sit in 订单 (and a return in 退单), and the
// rules an edition keeps for its orders.
struct OrderLayout {
    int itemFieldCount = 0;                 // 项目1 … 项目n hold item rows
    QString totalField;                     // the order total
    QString discountField;                  // the 项目 field that keeps the discount
    int statePosition = 0;                  // 订单状态, from 1
    int vatPosition = 0;                    // 增值票
    int settlementPosition = 0;             // 结算情况
    QStringList spareTextFields;            // written as empty texts by a new order
    QStringList pieceDetailFields;          // item row n's list of pieces: field n (from 1)
    int recallItemFields = 0;               // 项目1 … 项目n the earlier-price look-up reads
    bool storesCostPrice = false;           // a sold item's text ends with the product's cost price
    std::vector<OrderStateRule> stateRules; // each on its own: the union is forbidden
    StockMovementKind voidMovement;         // the 库记录 kind of the goods a void restocks
};

// One 权限 word, its code and the actions it may not use.
struct RoleRule {
    QString word;
    int code = 0;
    bool offered = false; // given to accounts by the users window
    QStringList deniedActions;
};

// One main-toolbar button: caption and the action it runs. Buttons sit at event
// indexes 1, 3, 5 … in order, separators between them.
struct ToolbarButton {
    QString caption;
    QString action;
};

// Main-toolbar actions with a fixed meaning to the main window itself.
namespace action {
inline const QString salesSlip = QStringLiteral("销售单");
inline const QString orderQuery = QStringLiteral("单据查询");
inline const QString returnSlip = QStringLiteral("退货单");
inline const QString userSettings = QStringLiteral("系统设置");
inline const QString exitProgram = QStringLiteral("退出系统");
} // namespace action

// Columns first … last of a grid, from 0.
struct ColumnRange {
    int first = 0;
    int last = -1;
};

// The nine-column item grid of a document (sales slip, order detail; purchases and
// returns alike): column widths, the fixed captions after the settings' captions,
// the caption of the total row and how its cells are aligned and listed.
struct ItemGridGeometry {
    int columns = 0;
    std::vector<int> columnWidths; // from column 0; columns beyond keep the default
    QStringList fixedHeaders;      // columns 5 … : after the five captions of the settings
    QString totalCaption;          // cell (total row, 0)
    // Item cells centred; those after them up to the amount right-aligned.
    ColumnRange centredItemColumns;
    // The key columns offer their product lists on the total row too.
    bool totalRowLists = false;
    int slipWindowWidth = 0;
    int detailWindowWidth = 0;
    // Where the order detail puts its grid; empty: under its boxes, as the layout does.
    QRect detailGridRect;
    std::vector<PaperLayout> paperLayouts;
};

// The piece detail of an order line (editions that keep one): the window, its grid
// and the grid's columns (caption, width); rows 1 … pieceSlots hold the pieces,
// the last two of them the count and the total weight.
struct PieceDetailGeometry {
    struct Column {
        QString caption;
        int width = 0;
    };
    QSize windowSize;
    QRect gridRect;
    std::vector<Column> columns;
    int pieceSlots = 0;
};

// Texts that differ by edition, by key.
struct EditionTexts {
    QString programName; // the program of the edition, as its installations name it
    QString loginTitle;
    QString loginGreeting;
    QString mainWindowTitle;
    QSize mainWindowSize;
    std::map<QString, platform::Message> messages;
};

struct EditionProfile {
    QString edition; // "2.2", "1.4", "1.2"
    // The settings live in 设置, opened first at login and loaded from it. An edition
    // without it runs on fixedSettings and companyName.
    bool settingsTable = false;
    Settings fixedSettings;
    QString companyName;
    std::vector<TableLayout> tables;         // opened at login, in opening order
    std::vector<TableLayout> unopenedTables; // made by a new installation, only backed up
    OrderLayout orderLayout;
    std::vector<RoleRule> roles;
    std::vector<ToolbarButton> mainToolbar;
    QString backupFolder;    // a drive path such as "d:\\sover"
    QStringList backupFiles; // without ".edb", in copying order
    bool backupOnExit = false;
    AccountsProfile accounts = edition22AccountsProfile();
    ReturnProfile returns;
    PurchaseProfile purchase;
    StockProfile stock;
    ItemGridGeometry itemGrid;
    PieceDetailGeometry pieceDetail; // no columns: the edition has no piece detail
    // No columns: the edition has no sales contract.
    ContractGridGeometry contractGrid;
    ContractPrintMap contractPrint;
    PrintCellMaps printMaps;
    EditionTexts texts;
    StatisticsProfile statistics;
};

// The profile of an edition word ("2.2" …; "1.2b" is 1.2's); nullptr for an edition
// not built.
const EditionProfile* findEditionProfile(const QString& edition);
// Every edition word the programs know, built or not.
QStringList knownEditions();
const EditionProfile& edition22Profile();
const EditionProfile& edition14Profile();
// Edition 1.2, which manager-1.2 and manager-1.2b both run.
const EditionProfile& edition12Profile();

// The profile of the running program (edition 2.2 until a main chooses).
const EditionProfile& currentProfile();
void useEditionProfile(const EditionProfile& profile);

// The paper layout of a 发票份数 / 单据份数 word; nullptr for any other word.
const PaperLayout* findPaperLayout(const QString& paperWord);
// The layout of a stored order or return by its 单据份数 word: the word's layout,
// else the edition's only layout (an edition with one layout may store no word);
// nullptr for an unknown word among several layouts.
const PaperLayout* storedDocumentLayout(const QString& paperWord);
// The layout of a 发票份数 / 单据份数 word among layouts; nullptr for none.
const PaperLayout* layoutOfWord(const std::vector<PaperLayout>& layouts, const QString& paperWord);
// The first of layouts that matches; else, when there is just one, that one.
const PaperLayout* layoutOrOnlyOne(const std::vector<PaperLayout>& layouts,
                                   const std::function<bool(const PaperLayout&)>& matches);
// A message of the current edition by key; an empty message for an unknown key.
platform::Message editionMessage(const QString& key);

} // namespace data
