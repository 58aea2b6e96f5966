#pragma once
// 修改库存: one product or raw material, handed over by the stock view through
// stockEditTable and stockEditRecordNo, corrected ("确认修改") or deleted ("删除").
// No movement row is written: it is a plain correction of the record. Which boxes
// it shows, under which captions, and which field each box shows and writes are
// the edition's (StockProfile); the record's other fields keep their values.

#include "data/StockRecords.h"
#include "platform/WindowSeam.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace stock {

class StockEditWindow : public platform::EntryWindow {
    Q_OBJECT
public:
    explicit StockEditWindow(QWidget* parent = nullptr);

    // "删除": after the OK of the confirmation, deletes the record, purges the
    // table and closes; Cancel changes nothing.
    void deleteStockRecord();

protected:
    void onWindowCreated() override;
    // Fills the boxes from the handed-over record and sets the captions.
    virtual void loadStockEdit();
    // "确认修改": rewrites the record from the boxes and closes; a refused write
    // leaves the window open.
    virtual void saveStockEdit();
    data::StockEditBoxes readBoxes() const;

    QLineEdit* kindBox_ = nullptr;
    std::array<QLineEdit*, data::stockEditBoxCount> boxes_{};
    std::array<QLabel*, data::stockEditBoxCount> labels_{};
    QPushButton* deleteButton_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    const data::StockViewLayout* layout_ = nullptr; // the table the window was opened on
    int recordNo_ = 0;
    QString loadedKey_; // the record's key at opening: writes go to it only

private:
    void buildControls();
    void connectHandlers();
};

} // namespace stock
