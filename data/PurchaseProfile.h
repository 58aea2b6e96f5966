#pragma once
// What the purchase windows of an edition look like: the paper layouts with
// their item rows, window and grid heights and print templates, the item grid's
// columns and key columns, and the boxes that differ by edition.

#include "data/PaperLayout.h"
#include "data/PurchaseRecord.h"
#include "platform/Message.h"

#include <QString>
#include <QStringList>
#include <map>
#include <vector>

namespace data {

// What a refused purchase save or modification shows.
struct PurchaseMessages {
    platform::Message storeFailed;    // the supplier, the stock or the movement rows
    platform::Message payableFailed;  // an 应付 row
    platform::Message purchaseFailed; // the 采购 record, or the posting as a whole
    platform::Message productWriteFailed;
    platform::Message productAddFailed;
};

// A box of the entry or the detail window that differs by edition: its name, its
// label and, for a combo, its items.
struct PurchaseBox {
    QString objectName;
    QString caption;
    QStringList items;
};

// The detail's box that shows a stored text and gives the 应付 rows of a
// modification their third field (到货日期).
struct PurchasePayableDateBox {
    PurchaseBox box;
    QString PurchaseRecord::*field = nullptr;
};

struct PurchaseProfile {
    // paperWord is the 发票份数 word, detailTag the DetailLayoutTag of a stored
    // purchase; the entry and the detail window share their heights.
    std::vector<PaperLayout> layouts;
    int gridColumns = 8;
    std::vector<int> columnWidths; // from column 0; columns beyond keep the default
    QStringList fixedHeaders;      // columns 3 … : after the three key captions
    // Captions of columns 0-2 whatever the goods kind; empty: the settings' captions
    // of the kind.
    QStringList keyCaptions;
    // By goods kind: the grid columns of the item key, side by side in key order (a
    // product's 颜色, 名称, 规格型号; a raw material's 名称, 规格型号 and, where it
    // has one, 颜色).
    std::map<QString, std::vector<int>> keyColumns;
    PurchaseBox paymentBox; // 付款方式: what the purchase stores as its 结算情况
    PurchasePayableDateBox payableDateBox;
    QString totalCaption; // cell (total row, 0)
    QString printTitle;   // after the company name: cell (1, 1) of the printout
    PurchaseMessages messages;
};

PurchaseProfile edition22PurchaseProfile();
// One paper of six rows printed through 采购单.grd, fixed captions, raw materials
// keyed by columns 1 and 2.
PurchaseProfile edition14PurchaseProfile();

// The key columns of a goods kind; empty for a kind the edition does not know.
const std::vector<int>& purchaseKeyColumns(const QString& goodsKind);

// The layout of a 发票份数 word; nullptr for any other.
const PaperLayout* findPurchaseLayout(const QString& paperLayout);
// The layout of a DetailLayoutTag, else the edition's only purchase layout (an
// edition with one layout stores no word to take a tag from); nullptr for an
// unknown tag among several layouts.
const PaperLayout* findPurchaseLayoutByTag(const QString& detailTag);

} // namespace data
