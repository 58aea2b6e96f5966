#pragma once
// 客户维护 of the older editions: adds a customer with its fax, or changes the
// address, phone and fax of a customer found by its exact name. It neither renames
// nor deletes customers.

#include <QDialog>

class QLineEdit;

namespace data {
struct CustomerRecord;
}

namespace platform {
class DropOverList;
}

namespace edition14 {

class CustomerMaintenanceWindow : public QDialog {
    Q_OBJECT
public:
    explicit CustomerMaintenanceWindow(QWidget* parent = nullptr);

    // Empties the address, phone and fax boxes and offers the names beginning with
    // the typed text.
    void suggestCustomers();
    // The picked name goes into the name box and its customer is shown.
    void onMaintenanceSuggestionChosen();
    // Appends the customer unless one of that exact name exists.
    void addCustomer();
    // Rewrites name, phone, address and fax of the customer of that exact name.
    void updateCustomer();

private:
    void clearBoxes();
    // The customer as the boxes show it.
    data::CustomerRecord typedCustomer() const;

    QLineEdit* nameBox_ = nullptr;
    QLineEdit* addressBox_ = nullptr;
    QLineEdit* phoneBox_ = nullptr;
    QLineEdit* faxBox_ = nullptr;
    platform::DropOverList* suggestionList_ = nullptr;
};

} // namespace edition14
