#pragma once
// The group 票据格式设置: check boxes for the choice and bool settings, a two-column
// grid for the text and number settings, and 保存设置 writing the settings record.

#include <QGroupBox>

class QCheckBox;
class QPushButton;

namespace platform {
class ItemGridControl;
}

namespace app {

class SettingsEditor : public QGroupBox {
    Q_OBJECT
public:
    explicit SettingsEditor(QWidget* parent = nullptr);

    // Grid widths, header and labels.
    void layoutSettingsGrid();
    // Check boxes and value column from currentSettings and companyName.
    void showSettings();
    // Click handlers keeping each pair of boxes to exactly one tick.
    void onThreePartsClicked();
    void onTwoPartsClicked();
    void onSalesPriceClicked();
    void onFixedPriceClicked();
    // Stores the boxes and the value column as the settings record (which reloads
    // the settings); a failed write says so and changes nothing. Only 管理员 may save.
    void saveSettings();

    platform::ItemGridControl& grid() { return *grid_; }

private:
    QCheckBox* addBox(const QString& name, const QString& caption);
    QCheckBox* box(const QString& name) const;

    platform::ItemGridControl* grid_ = nullptr;
    QPushButton* saveButton_ = nullptr;
};

} // namespace app
