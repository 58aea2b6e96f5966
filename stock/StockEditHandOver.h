#pragma once
// The way from a stock view into the stock edit: the logged-in user's password
// first, then the record handed over only while it still carries the key it was
// listed with.

#include "data/StockProfile.h"

#include <QString>

class QWidget;

namespace stock {

// Asks the logged-in user's password ("请输入密码", caption "Quarn系统"); a wrong
// one or Cancel opens nothing and says nothing. Then, when record recordNo of the
// layout's table still carries listedKey, hands it over (stockEditTable,
// stockEditRecordNo) and opens the stock edit modally. True once the edit has
// opened and closed; false when nothing opened.
bool openStockEditBehindPassword(const data::StockViewLayout& layout, int recordNo,
                                 const QString& listedKey, QWidget* parent);

} // namespace stock
