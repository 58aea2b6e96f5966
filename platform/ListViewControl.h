#pragma once
// A list view with fixed columns: rows and columns count from 0, every cell shows a
// plain text. Rows come either from a row source, whose cells are asked for only
// when drawn or read (a long list shows at once), or are appended and written one
// by one. Reads and writes outside the rows or columns are ignored. Activating a
// row (double-click or Enter) reports its index.

#include "platform/GridRowSource.h"

#include <QString>
#include <QTreeView>
#include <memory>
#include <vector>

namespace platform {

class ListViewModel;

class ListViewControl : public QTreeView {
    Q_OBJECT
public:
    struct Column {
        QString header;
        int width = 0; // pixels
    };

    explicit ListViewControl(QWidget* parent = nullptr);
    ~ListViewControl() override;

    // Sets the columns with their header texts and widths; existing rows go.
    void listViewSetColumns(const std::vector<Column>& columns);
    QString listViewHeaderText(int column) const; // empty outside the columns
    void listViewClear();                         // removes every row, the columns stay
    // Shows the source's rows in place of the list's rows; a number shows through
    // the number-to-text. The source is kept until the rows are replaced.
    void listViewShowRows(std::shared_ptr<const GridRowSource> rows);
    // Appends an empty row; returns its index.
    int listViewAppendRow();
    int listViewRowCount() const;
    void listViewSetCell(int row, int column, const QString& text);
    QString listViewGetCell(int row, int column) const; // empty outside the list
    int listViewCurrentRow() const;                     // -1 when none
    // Activates the row as a user would: it becomes current, then the event.
    void listViewActivateRow(int row);

signals:
    void rowActivated(int row);

private:
    ListViewModel* model_ = nullptr;
};

} // namespace platform
