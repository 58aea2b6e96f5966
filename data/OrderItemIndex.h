#pragma once
// An index of the item texts of 订单: for every run of three characters, the
// orders whose items 项目1 … hold it. A text of three characters or more can only
// be in the orders that hold all of its runs, so a search for it reads those
// orders alone instead of every order. The index may name an order that no
// longer holds a run (an item rewritten); the caller tests each order it is given.
//
// Built on a worker from the table file, behind the login, so that no keystroke
// waits for it; until it is handed over a search reads every order, as it does
// without an index. The order owner reports each order it adds or writes, which
// keeps the index current, also while a build runs; any other change of 订单 (a
// rolled-back posting, a purge, the table opened again) is seen by its
// generation, and the index is built again on a worker, the searches reading
// every order meanwhile.

#include <QString>
#include <QtGlobal>
#include <functional>

namespace data {

// Hands visit the record numbers of 订单, newest first, of the orders that may
// hold text in one of their item fields; every order that does hold it is among
// them. visit returns true to stop. False when the index cannot narrow the search
// (a text shorter than three characters, or the index not ready for 订单 as it is
// now, whose build is then started): nothing is visited and the caller reads every
// order. 订单 is current afterwards.
bool visitOrdersThatMayHold(const QString& text, const std::function<bool(int recordNo)>& visit);

// The order owner's report after it added or wrote record recordNo of 订单, with
// the table's generation from just before that change; 订单 is current.
void noteOrderWritten(int recordNo, quint64 generationBefore);

// Starts building the index on a worker from 订单 as it is now, once the tables are
// open; nothing when the index or a running build already reflects it, or when
// 订单 is not open. 订单 is current afterwards.
void buildOrderItemIndex();
// True when the index reflects 订单 as it is now (a finished build is handed over
// first). 订单 may be current afterwards.
bool isOrderItemIndexReady();
// Returns once the index reflects 订单 as it is now, building it again while a
// change past the order owner made a build out of date; at once when 订单 is not
// open or its file cannot be read (tests, benchmarks). 订单 may be current
// afterwards.
void waitForOrderItemIndex();
// Stops a running build and waits for its worker: the end of the program.
void stopOrderItemIndex();

// Test hook: while held, a finished build waits before it hands its index over.
void holdOrderItemIndexBuilds(bool held);

} // namespace data
