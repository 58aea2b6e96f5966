#pragma once
// The debtor list printed through its template: the company name on top, one
// print row per grid row from print row 3, the template's own data row dropped.

namespace platform {
class ItemGridControl;
}

namespace accounts {

// printDebtorList: rows 1 … rowCount of the grid (the debtors and the 合计 row),
// columns 0 to 3. A template that will not load is reported and the rows are
// printed all the same.
void printDebtorList(const platform::ItemGridControl& grid, int rowCount);

} // namespace accounts
