#pragma once
// The sales contract of the older editions as the edition lays it out: its goods
// grid and where its form (纸张购销合同.grd) prints what. The form's clause and
// contact cells are no item-document cells, so it has a map of its own.

#include "data/GridFigures.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace data {

// The contract's goods grid: header row 0, goods rows 1 … itemRows, the total row
// after them (caption merged over the columns before amountColumn, the amount over
// the rest); its figures compute amountColumn = quantityColumn × priceColumn.
struct ContractGridGeometry : OwnGridGeometry {
    int itemRows = 0;
    int quantityColumn = 0;
    int priceColumn = 0;
    int storedColumns = 0; // a goods line keeps columns 0 … storedColumns − 1

    int totalRow() const { return itemRows + 1; }
};

// One printed cell of the form, rows and columns from 1: its fixed text, then the
// value.
struct ContractPrintCell {
    int row = 0;
    int column = 0;
    QString prefix;
};

struct ContractPrintMap {
    QString templateFile; // in <run dir>/sover
    ContractPrintCell buyer;
    ContractPrintCell number;
    ContractPrintCell supplier; // the selected party A
    ContractPrintCell signingDate;
    ContractPrintCell totalInWords;
    // Grid row r, column c prints at (firstGridRow + r − 1, firstGridColumn + c),
    // the total row included.
    int firstGridRow = 0;
    int firstGridColumn = 0;
    // Clause i (from 0) prints at (firstClauseRow + i, clauseColumn) behind prefix i.
    int firstClauseRow = 0;
    int clauseColumn = 0;
    QStringList clausePrefixes;
    ContractPrintCell unitName;
    ContractPrintCell unitAddress;
    ContractPrintCell phone;
    ContractPrintCell fax;
};

// The older editions' contract grid (8 × 7, price at 4 decimals) and form.
ContractGridGeometry olderContractGrid();
ContractPrintMap olderContractPrintMap();

} // namespace data
