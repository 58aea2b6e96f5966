/*
 * Keeps a floating list in step with the box it serves. An event filter on the box moves the list
 * along with it and takes Escape while the list is visible, and the application's focus signal
 * hides the list once focus settles elsewhere.
 */
#include "platform/DropOverList.h"

#include <QApplication>
#include <QKeyEvent>
#include <algorithm>

namespace platform {

namespace {

constexpr int rowsShownAtOnce = 8;

bool isEscape(const QEvent* event) {
    return event->type() == QEvent::KeyPress &&
           static_cast<const QKeyEvent*>(event)->key() == Qt::Key_Escape;
}

} // namespace

DropOverList::DropOverList(QWidget& box, const QString& name)
    : QListWidget(box.window()), box_(box) {
    setObjectName(name);
    hide();
    QWidget::setTabOrder(&box_, this);
    box_.installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* focused) { hideWhenFocusLeaves(focused); });
}

void DropOverList::dropDown(const QStringList& items) {
    clear();
    addItems(items);
    placeUnderBox();
    show();
    raise();
}

void DropOverList::placeUnderBox() {
    // mapTo needs an ancestor of the box, which the parent is: the constructor took the box's own
    // window.
    const QPoint below = box_.mapTo(parentWidget(), QPoint(0, box_.height()));
    // No items still take one row, 3 take 3, and 20 take 8 and scroll.
    const int rows = std::clamp(count(), 1, rowsShownAtOnce);
    const int rowHeight = count() > 0 ? sizeHintForRow(0) : fontMetrics().height();
    setGeometry(below.x(), below.y(), box_.width(), rows * rowHeight + 2 * frameWidth());
}

bool DropOverList::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &box_ && isVisible()) {
        if (isEscape(event)) {
            hide();
            // Swallowed, so this Escape does not also close a surrounding dialog.
            return true;
        }
        // The layout moved or resized the box: the list follows it.
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
            placeUnderBox();
        }
    }
    return QListWidget::eventFilter(watched, event);
}

void DropOverList::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        hide();
        box_.setFocus();
        return;
    }
    QListWidget::keyPressEvent(event);
}

void DropOverList::hideWhenFocusLeaves(QWidget* focused) {
    // Focus is null when the whole application loses it; the list then stays open.
    if (focused == nullptr || !isVisible()) {
        return;
    }
    if (focused != this && focused != &box_ && !box_.isAncestorOf(focused)) {
        hide();
    }
}

} // namespace platform
