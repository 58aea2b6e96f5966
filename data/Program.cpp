/*
 * Keeps the run's shared state in one object, built on first use; a reset assigns over it, so
 * references already taken stay valid.
 */
#include "data/Program.h"

namespace data {

Program& program() {
    static Program state;
    return state;
}

void resetProgram() {
    program() = Program{};
}

} // namespace data
