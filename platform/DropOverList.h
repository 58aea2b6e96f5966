#pragma once
// A pick list that drops over its window under a box (a customer box, a colour
// box), as a combo box's own list does: it belongs to no layout, so showing or
// hiding it moves no other control. Tab from the box reaches it; Escape in the box
// or the list, or the focus going elsewhere, puts it away.

#include <QListWidget>
#include <QStringList>

namespace platform {

class DropOverList : public QListWidget {
    Q_OBJECT
public:
    // A hidden list named name under box, a child of box's window.
    DropOverList(QWidget& box, const QString& name);

    // Replaces the items and shows the list under the box, over whatever lies
    // there; an empty list shows as an empty strip.
    void dropDown(const QStringList& items);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Under the box, as wide as the box, tall enough for a few items; more scroll.
    void placeUnderBox();
    void hideWhenFocusLeaves(QWidget* focused);

    QWidget& box_;
};

} // namespace platform
