/*
 * Runs a handler on a widget's double-click through an event filter that is the widget's child and
 * so is deleted with it.
 */
#include "platform/DoubleClick.h"

#include <QEvent>

namespace platform {

namespace {

class DoubleClickFilter : public QObject {
public:
    DoubleClickFilter(QWidget& widget, std::function<void()> handler)
        : QObject(&widget), handler_(std::move(handler)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonDblClick) {
            handler_();
        }
        // The event is passed on after the handler, so the widget still does its own double-click
        // work.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> handler_;
};

} // namespace

void onDoubleClicked(QWidget& widget, std::function<void()> handler) {
    widget.installEventFilter(new DoubleClickFilter(widget, std::move(handler)));
}

} // namespace platform
