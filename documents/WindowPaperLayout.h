#pragma once
// The paper layout a document window works with, taken once when it is created
// from the setting 发票份数.

#include "data/PaperLayout.h"

#include <QString>
#include <vector>

namespace documents {

// The layout among layouts whose word is the setting 发票份数; nullptr, after a
// message that the window (named by its title) cannot open and which words would
// do, when none of them has it.
const data::PaperLayout* takePaperLayout(const std::vector<data::PaperLayout>& layouts,
                                         const QString& windowTitle);

} // namespace documents
