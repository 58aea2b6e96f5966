#pragma once
// What the purchase windows of an edition look like: the paper layouts with
// their item rows, window and grid heights and print templates, and the item
// grid's columns.

#include "data/PaperLayout.h"
#include "platform/Message.h"

#include <QString>
#include <QStringList>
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

struct PurchaseProfile {
    // paperWord is the 发票份数 word, detailTag the DetailLayoutTag of a stored
    // purchase; the entry and the detail window share their heights.
    std::vector<PaperLayout> layouts;
    int gridColumns = 8;
    std::vector<int> columnWidths; // from column 0; columns beyond keep the default
    QStringList fixedHeaders;      // columns 3 … : after the three key captions
    QString totalCaption;          // cell (total row, 0)
    QString printTitle;            // after the company name: cell (1, 1) of the printout
    PurchaseMessages messages;
};

PurchaseProfile edition22PurchaseProfile();

// The layout of a 发票份数 word; nullptr for any other.
const PaperLayout* findPurchaseLayout(const QString& paperLayout);
// The layout of a DetailLayoutTag, else the edition's only purchase layout (an
// edition with one layout stores no word to take a tag from); nullptr for an
// unknown tag among several layouts.
const PaperLayout* findPurchaseLayoutByTag(const QString& detailTag);

} // namespace data
