#pragma once
// What every posting routine checks at its entrance, before it looks anything up
// or writes: each figure is a finite number within the amount bound, and each
// date names a real day. A window's own checks come first; these stop what got
// past them (a text set without the box's check, a routine called directly).

#include "platform/Message.h"

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <span>
#include <vector>

namespace postings {

enum class EntryFault { none, badNumber, badDate };

// The figures and dates of one entry, checked in the order given; the first
// fault found stays.
class EntryCheck {
public:
    // Figures already taken as numbers: finite and within the bound.
    EntryCheck& numbers(std::initializer_list<double> values);
    // Figures as typed: a plain decimal within the bound; empty counts as 0.
    EntryCheck& numberTexts(const QStringList& texts);
    // The cells of the given columns in every row, as typed.
    EntryCheck& numberCells(const std::vector<QStringList>& rows, std::span<const int> columns);
    // A DocumentDate ("2024年3月05日", with or without a time of day after 日)
    // of a day that exists; an empty text is no date.
    EntryCheck& date(const QString& text);
    // The same, where an empty text means no date was given.
    EntryCheck& optionalDate(const QString& text);

    EntryFault fault() const { return fault_; }
    bool passed() const { return fault_ == EntryFault::none; }

private:
    EntryCheck& require(bool holds, EntryFault otherwise);

    EntryFault fault_ = EntryFault::none;
};

// The edition's number message for badNumber; for badDate a message that asks
// for a real date; an empty message for none.
platform::Message entryFaultMessage(EntryFault fault);

// The routine's own failure for a fault, for the failure enums that name both.
template <class Failure> Failure failureOf(EntryFault fault) {
    return fault == EntryFault::badNumber ? Failure::badNumber : Failure::badDate;
}

} // namespace postings
