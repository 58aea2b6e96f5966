#pragma once
// The supplier leg shared by purchases, purchase modifications and payments:
// the balance of the supplier found by name changes by an amount, and a
// purchase may create the supplier. Works inside the caller's platform::Posting.

#include "data/SupplierRecord.h"

#include <QString>

namespace postings {

enum class MissingSupplier {
    create, // a purchase: the supplier is added with balance 0 + change
    skip,   // a modification or a payment: nothing is posted
};

enum class SupplierLegStatus {
    changed,     // the first supplier with the name took the change
    created,     // no supplier had the name; it was added
    notFound,    // no supplier had the name and none was added
    writeFailed, // the balance write was refused
    addFailed,   // adding the new supplier was refused
};

struct SupplierLegResult {
    SupplierLegStatus status = SupplierLegStatus::notFound;
    double balance = 0; // 账款数量 after the change (changed / created only)
    bool posted() const {
        return status == SupplierLegStatus::changed || status == SupplierLegStatus::created;
    }
};

// Adds change to 账款数量 of the first 供应商 record whose 供方名称 equals
// supplier.name exactly (a purchase gives −total, a payment +amount paid). With
// no such record, creates one from supplier's texts when asked.
SupplierLegResult postSupplierEntry(const data::SupplierRecord& supplier, double change,
                                    MissingSupplier whenMissing);

} // namespace postings
