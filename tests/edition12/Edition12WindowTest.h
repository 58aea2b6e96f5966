#pragma once
// A test of one window of edition 1.2 on a 1.2 installation: 1.4's window test
// with 1.2's windows registered.

#include "edition12/Edition12Windows.h"
#include "tests/edition14/Edition14WindowTest.h"

namespace edition12_tests {

template <class Window>
class Edition12WindowTest : public edition14_tests::Edition14WindowTest<Window> {
protected:
    QString edition() const override { return QStringLiteral("1.2"); }
    void registerWindows() override { edition12::registerEdition12Windows(); }
};

} // namespace edition12_tests
