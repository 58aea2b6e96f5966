/*
 * Builds the shared toolbar and captioned fields of the entry windows. The button constants depend
 * on the order in which makeSlipToolbar adds buttons and separators.
 */
#include "documents/SlipControls.h"

#include "platform/Windows.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace documents {

platform::EventToolbar* makeSlipToolbar(QWidget& window, const std::array<QString, 4>& captions) {
    auto* toolbar = new platform::EventToolbar(&window);
    toolbar->setObjectName(QStringLiteral("工具条1"));
    for (const QString& caption : captions) {
        // Separators take numbers too: adding one after buttons 1, 3 and 5 puts the last button at
        // 7, where the row ends without a separator.
        if (toolbar->addButton(caption) != slipButtonExit) {
            toolbar->addSeparatorItem();
        }
    }
    return toolbar;
}

void addLabelled(QGridLayout& head, const char* text, QWidget* field, int row, int column) {
    head.addWidget(new QLabel(QString::fromUtf8(text), head.parentWidget()), row, column);
    head.addWidget(field, row, column + 1);
}

void allowSaveOnceNumbered(platform::EventToolbar& toolbar, const QLineEdit& numberBox) {
    if (!numberBox.text().isEmpty()) {
        toolbar.toolbarEnableButton(slipButtonSave);
    }
}

} // namespace documents
