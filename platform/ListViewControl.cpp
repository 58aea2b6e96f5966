#include "platform/ListViewControl.h"

namespace platform {

ListViewControl::ListViewControl(QWidget* parent) : QTreeWidget(parent) {
    // A flat list of whole rows that the user picks and nothing else.
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(this, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { emit rowActivated(indexOfTopLevelItem(item)); });
}

void ListViewControl::listViewSetColumns(const std::vector<Column>& columns) {
    clear();
    setColumnCount(static_cast<int>(columns.size()));
    QStringList headers;
    for (const Column& column : columns)
        headers << column.header;
    setHeaderLabels(headers);
    for (int index = 0; index < columnCount(); ++index)
        setColumnWidth(index, columns[static_cast<std::size_t>(index)].width);
}

void ListViewControl::listViewClear() {
    clear();
}

int ListViewControl::listViewAppendRow() {
    new QTreeWidgetItem(this); // the list owns the row it appends to itself
    return topLevelItemCount() - 1;
}

int ListViewControl::listViewRowCount() const {
    return topLevelItemCount();
}

void ListViewControl::listViewSetCell(int row, int column, const QString& text) {
    if (QTreeWidgetItem* item = rowItem(row); item != nullptr && isColumn(column))
        item->setText(column, text);
}

QString ListViewControl::listViewGetCell(int row, int column) const {
    const QTreeWidgetItem* item = rowItem(row);
    return item != nullptr && isColumn(column) ? item->text(column) : QString();
}

int ListViewControl::listViewCurrentRow() const {
    QTreeWidgetItem* item = currentItem();
    return item != nullptr ? indexOfTopLevelItem(item) : -1;
}

void ListViewControl::listViewActivateRow(int row) {
    QTreeWidgetItem* item = rowItem(row);
    if (item == nullptr || !isEnabled())
        return;
    setCurrentItem(item);
    emit itemActivated(item, 0);
}

QTreeWidgetItem* ListViewControl::rowItem(int row) const {
    return row >= 0 && row < topLevelItemCount() ? topLevelItem(row) : nullptr;
}

bool ListViewControl::isColumn(int column) const {
    return column >= 0 && column < columnCount();
}

} // namespace platform
