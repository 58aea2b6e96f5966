#pragma once
// A test of one edition 1.4 window on a 1.4 installation: the edition's windows
// registered, the window opened by its toolbar action, the clock given back after.

#include "edition14/Edition14Windows.h"
#include "fixture/Fixture.h"
#include "fixture/RegisteredWindows.h"
#include "platform/TextServices.h"

#include <memory>
#include <stdexcept>

namespace edition14_tests {

template <class Window> class Edition14WindowTest : public testing_support::InstallationTest {
protected:
    QString edition() const override { return QStringLiteral("1.4"); }
    // The edition's windows, registered before one opens.
    virtual void registerWindows() { edition14::registerEdition14Windows(); }
    void TearDown() override {
        window.reset();
        platform::clearRegisteredWindows();
        platform::setCurrentDateTimeForTests(QDateTime());
        InstallationTest::TearDown();
    }

    // The window the action opens.
    void openByAction(const QString& action) {
        registerWindows();
        window = testing_support::openedByAction<Window>(action);
        ASSERT_NE(window, nullptr);
    }

    // The window's control of that object name; a missing one fails the test.
    template <class Control> Control& control(const char* name) {
        auto* found = window->template findChild<Control*>(QString::fromUtf8(name));
        if (found == nullptr) {
            ADD_FAILURE() << "missing control " << name;
            throw std::runtime_error("missing control");
        }
        return *found;
    }

    std::unique_ptr<Window> window;
};

} // namespace edition14_tests
