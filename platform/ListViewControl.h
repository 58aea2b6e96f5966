#pragma once
// A list view with fixed columns over QTreeWidget: rows and columns count from 0,
// every cell holds a plain text. Reads and writes outside the rows or columns are
// ignored. Activating a row (double-click or Enter) reports its index.

#include <QString>
#include <QTreeWidget>
#include <vector>

namespace platform {

class ListViewControl : public QTreeWidget {
    Q_OBJECT
public:
    struct Column {
        QString header;
        int width = 0; // pixels
    };

    explicit ListViewControl(QWidget* parent = nullptr);

    // Sets the columns with their header texts and widths; existing rows go.
    void listViewSetColumns(const std::vector<Column>& columns);
    void listViewClear(); // removes every row, the columns stay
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
    QTreeWidgetItem* rowItem(int row) const; // null outside the list
    bool isColumn(int column) const;
};

} // namespace platform
