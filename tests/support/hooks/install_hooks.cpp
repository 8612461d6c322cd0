// Linked into every test program and benchmark: the floors' upward calls
// reach the same targets as in the program before the first test runs.
#include "app/floor_hooks.h"

namespace {
const int hooks_installed = (floor_hooks_install(), 1);
}  // namespace
