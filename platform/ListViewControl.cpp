/*
 * Shows a list through a model with two row stores: a shared row source read on demand, or texts
 * the list owns. While source_ is set it answers the reads of rows; the first append or cell write
 * copies its texts into written_ and lets it go, and from then on the list reads its own. The
 * control's methods forward to the model, which checks rows and columns and tells the view what
 * changed. Setting the columns empties the list, so columns must come before rows.
 */
#include "platform/ListViewControl.h"

#include "platform/TextServices.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QStringList>

namespace platform {

namespace {

// Doubles, ints and 64-bit ints all reach toText as a double, so an int 5 and a double 5.0 show
// alike; other types use QVariant's own conversion.
QString textOf(const QVariant& value) {
    const int type = value.metaType().id();
    return type == QMetaType::Double || type == QMetaType::Int || type == QMetaType::LongLong
               ? toText(value.toDouble())
               : value.toString();
}

} // namespace

// The rows of a list view: the source's, or rows written cell by cell. A list
// shown from a source that is then written to takes the source's texts as its own
// first, so a written cell never changes what the source gives.
class ListViewModel final : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setHeaders(QStringList headers) {
        beginResetModel();
        headers_ = std::move(headers);
        // Old rows may not fit the new column count, so both stores are emptied within the same
        // reset.
        source_.reset();
        written_.clear();
        endResetModel();
    }
    void showRows(std::shared_ptr<const GridRowSource> rows) {
        beginResetModel();
        source_ = std::move(rows);
        written_.clear();
        endResetModel();
    }
    int appendRow() {
        // Must run first, as the new row goes into written_ and its index is counted there. After
        // a source of 3 rows, the appended row gets index 3 and one empty text per header.
        takeSourceTexts();
        const int row = rowCount();
        beginInsertRows(QModelIndex(), row, row);
        written_.emplace_back(headers_.size());
        endInsertRows();
        return row;
    }
    void setText(int row, int column, const QString& text) {
        if (!isCell(row, column)) {
            return;
        }
        takeSourceTexts();
        written_[std::size_t(row)][column] = text;
        const QModelIndex changed = index(row, column);
        emit dataChanged(changed, changed, {Qt::DisplayRole});
    }
    QString text(int row, int column) const {
        if (!isCell(row, column)) {
            return {};
        }
        return source_ ? textOf(source_->value(row, column)) : written_[std::size_t(row)][column];
    }
    // Rows in written_ hold one text per header, so a pair that passes here can index it without a
    // further check.
    bool isCell(int row, int column) const {
        return row >= 0 && row < rowCount() && column >= 0 && column < columnCount();
    }
    QString header(int column) const {
        return column >= 0 && column < headers_.size() ? headers_[column] : QString();
    }

    int rowCount(const QModelIndex& parent = {}) const override {
        // A valid parent is a cell, and cells have no children; this keeps the tree view flat.
        if (parent.isValid()) {
            return 0;
        }
        return source_ ? source_->rowCount() : int(written_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(headers_.size());
    }
    QVariant data(const QModelIndex& at, int role) const override {
        return role == Qt::DisplayRole ? QVariant(text(at.row(), at.column())) : QVariant();
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        return orientation == Qt::Horizontal && role == Qt::DisplayRole ? QVariant(header(section))
                                                                        : QVariant();
    }

private:
    // Row count and texts stay the same, so the view needs no signal. The source is dropped only
    // after the loop, which still reads it; only columns with a header are copied.
    void takeSourceTexts() {
        if (!source_) {
            return;
        }
        std::vector<QStringList> texts(std::size_t(source_->rowCount()));
        for (int row = 0; row < int(texts.size()); ++row) {
            for (int column = 0; column < columnCount(); ++column) {
                texts[std::size_t(row)] << textOf(source_->value(row, column));
            }
        }
        source_.reset();
        written_ = std::move(texts);
    }

    QStringList headers_;
    std::shared_ptr<const GridRowSource> source_;
    std::vector<QStringList> written_;
};

ListViewControl::ListViewControl(QWidget* parent)
    : QTreeView(parent), model_(new ListViewModel(this)) {
    setModel(model_);
    // A flat list of whole rows that the user picks and nothing else.
    setRootIsDecorated(false);
    setItemsExpandable(false);
    // Lets the view measure one row for all, so a long source is not read through just for
    // heights.
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    header()->setStretchLastSection(false);
    // User activation and listViewActivateRow both arrive by this signal, so rowActivated has one
    // origin.
    connect(this, &QAbstractItemView::activated, this,
            [this](const QModelIndex& at) { emit rowActivated(at.row()); });
}

ListViewControl::~ListViewControl() = default;

void ListViewControl::listViewSetColumns(const std::vector<Column>& columns) {
    QStringList headers;
    for (const Column& column : columns) {
        headers << column.header;
    }
    model_->setHeaders(headers);
    // Widths come after the headers because the header view has no sections to resize before the
    // model's reset.
    for (int index = 0; index < int(columns.size()); ++index) {
        setColumnWidth(index, columns[std::size_t(index)].width);
    }
}

QString ListViewControl::listViewHeaderText(int column) const {
    return model_->header(column);
}

void ListViewControl::listViewClear() {
    model_->showRows(nullptr);
}

void ListViewControl::listViewShowRows(std::shared_ptr<const GridRowSource> rows) {
    model_->showRows(std::move(rows));
}

int ListViewControl::listViewAppendRow() {
    return model_->appendRow();
}

int ListViewControl::listViewRowCount() const {
    return model_->rowCount();
}

void ListViewControl::listViewSetCell(int row, int column, const QString& text) {
    model_->setText(row, column, text);
}

QString ListViewControl::listViewGetCell(int row, int column) const {
    return model_->text(row, column);
}

int ListViewControl::listViewCurrentRow() const {
    return currentIndex().isValid() ? currentIndex().row() : -1;
}

void ListViewControl::listViewActivateRow(int row) {
    // Column 0 stands for the whole row, so a list without columns activates nothing, even if it
    // has rows.
    if (!model_->isCell(row, 0) || !isEnabled()) {
        return;
    }
    const QModelIndex at = model_->index(row, 0);
    // Set before the signal, so a rowActivated handler that asks for the current row gets this
    // one.
    setCurrentIndex(at);
    emit activated(at);
}

} // namespace platform
