#pragma once
// 原料库管理: raw materials issued to production (group "正常出库", grid
// 原料高级表格, "确认出库") and moved out or in for other reasons (group
// "其他情况出库", grid 其它高级表格, the kind chosen in 其它出库组合框, "确认操作").
// Both grids offer the cascading raw-material lists and show the unit and stock
// of the row's material.

#include "platform/WindowSeam.h"
#include "stock/MaterialMoves.h"

#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace postings {
struct MaterialMoveKind;
}

namespace platform {
class ItemGridControl;
}

namespace data {
struct OtherMoveKind;
}

namespace stock {

// Where both grids of the raw-material window keep their cells: the key columns
// of the edition first, then 单位, 数量, 仓库, 日期 and 备注.
struct MaterialGridColumns {
    int keys = 0;
    int unit = 0;
    int quantity = 0;
    int warehouse = 0;
    int date = 0;
    int remark = 0;
};
MaterialGridColumns materialGridColumns();

class MaterialStockWindow : public platform::EntryWindow {
    Q_OBJECT
public:
    explicit MaterialStockWindow(QWidget* parent = nullptr);

protected:
    void onWindowCreated() override;
    virtual void onMaterialStockCreated();
    // Header row 0 of a grid: the edition's captions of the key columns from the
    // settings, then its fixed headers.
    virtual void setMaterialGridHeaders(platform::ItemGridControl& grid);

    // Issue grid: key columns list the materials, column 3 takes the unit and
    // shows the stock; a typed quantity fills 仓库 and 日期.
    virtual void onMaterialCellEntered();
    virtual void onIssueCellEdited();
    // "确认出库": books every row as "出库" / "生产出库" and empties the grid; a row
    // of an unknown material is named in a message and nothing is booked.
    virtual void issueMaterial();

    // Other-moves grid: as the issue grid, only while a kind is chosen.
    virtual void onOtherCellEntered();
    virtual void onOtherCellEdited();
    // "确认操作": books every row by the chosen kind and empties the grid; with no
    // kind chosen nothing happens.
    virtual void bookOtherStockMove();

    // One entry group: its grid, stock hint and date box.
    struct EntryGroup {
        platform::ItemGridControl* grid = nullptr;
        QLabel* hint = nullptr;
        QLineEdit* dateBox = nullptr;
    };

    QLineEdit* operatorBox_ = nullptr;
    EntryGroup issue_;
    EntryGroup other_;
    QComboBox* otherKindCombo_ = nullptr;
    QPushButton* issueButton_ = nullptr;
    QPushButton* otherButton_ = nullptr;

    // The chosen other-move kind; nullptr when none is chosen.
    const data::OtherMoveKind* chosenOtherKind() const;
    // Item rows 1 … of the grid as the bookings read them.
    std::vector<MaterialMoveRow> gridRows(const EntryGroup& group) const;
    // The warning naming the grid rows whose key no record carries.
    static void showUnknownRows(const std::vector<int>& rows);
    // The message of a booking that stored nothing: a refused write, a quantity
    // that is no number or a date that names no day.
    static void showMoveRefusal(MaterialMoveResult result);

private:
    void buildControls();
    void connectHandlers();
    EntryGroup buildGroup(QWidget* box, const char* gridName, const char* hintName,
                          const char* dateName);
    void onCellEntered(const EntryGroup& group);
    void onCellEdited(const EntryGroup& group, const QString& warehouse);
    void bookGrid(const EntryGroup& group, const postings::MaterialMoveKind& kind);
};

} // namespace stock
