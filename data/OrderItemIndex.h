#pragma once
// An index of the item texts of 订单: for every run of three characters, the
// orders whose items 项目1 … hold it. A text of three characters or more can only
// be in the orders that hold all of its runs, so a search for it reads those
// orders alone instead of every order. The index may name an order that no
// longer holds a run (an item rewritten); the caller tests each order it is given.
//
// Built from the table on first use. The order owner reports each order it adds or
// writes, which keeps the index current; any other change of 订单 (a rolled-back
// posting, a purge, the table opened again) is seen by its generation, and the
// index is built again on its next use.

#include <QString>
#include <QtGlobal>
#include <functional>

namespace data {

// Hands visit the record numbers of 订单, newest first, of the orders that may
// hold text in one of their item fields; every order that does hold it is among
// them. visit returns true to stop. False when the index cannot narrow the search
// (a text shorter than three characters): then nothing is visited and the caller
// reads every order.
bool visitOrdersThatMayHold(const QString& text, const std::function<bool(int recordNo)>& visit);

// The order owner's report after it added or wrote record recordNo of 订单, with
// the table's generation from just before that change; 订单 is current.
void noteOrderWritten(int recordNo, quint64 generationBefore);

} // namespace data
