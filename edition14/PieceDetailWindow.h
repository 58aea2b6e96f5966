#pragma once
// 件数销售明细: the pieces of one item row of an order (number and weight of each,
// then the piece count and the total weight), as stored in the row's piece list.
// It only shows; nothing is written.

#include "platform/WindowSeam.h"

#include <QString>

namespace platform {
class ItemGridControl;
}

namespace edition14 {

class PieceDetailWindow : public platform::DocumentWindow {
    Q_OBJECT
public:
    // detailText: the row's stored piece list; empty for a row without one.
    explicit PieceDetailWindow(QString detailText, QWidget* parent = nullptr);

protected:
    void onWindowCreated() override;
    virtual void layoutPieceDetailGrid();
    virtual void showPieceDetail();

    platform::ItemGridControl* grid_;

private:
    QString detailText_;
};

} // namespace edition14
