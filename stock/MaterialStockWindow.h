#pragma once
// 原料库管理: raw materials issued to production (group "正常出库", grid
// 原料高级表格, "确认出库") and moved out or in for other reasons (group
// "其他情况出库", grid 其它高级表格, the kind chosen in 其它出库组合框, "确认操作").
// Both grids offer the cascading raw-material lists and show the unit and stock
// of the row's material.

#include "platform/WindowSeam.h"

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

namespace stock {

class MaterialStockWindow : public platform::EntryWindow {
    Q_OBJECT
public:
    explicit MaterialStockWindow(QWidget* parent = nullptr);

protected:
    void onWindowCreated() override;
    virtual void onMaterialStockCreated();
    // Header row 0 of a grid: the purchase captions, then 单位 … 备注.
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

private:
    void buildControls();
    void connectHandlers();
    EntryGroup buildGroup(QWidget* box, const char* gridName, const char* hintName,
                          const char* dateName);
    void onCellEntered(const EntryGroup& group);
    void onCellEdited(const EntryGroup& group);
    void bookGrid(const EntryGroup& group, const postings::MaterialMoveKind& kind);
    // The chosen other-move kind; nullptr when none is chosen.
    const postings::MaterialMoveKind* chosenOtherKind() const;
};

} // namespace stock
