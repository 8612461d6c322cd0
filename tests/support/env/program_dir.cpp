// Linked into every test program: the whole run happens in a temporary start
// directory of its own, removed at the end, so that a test writing a file
// where it stands (the log's status.txt, a saved map) leaves nothing in the
// build folder, and two test programs run side by side never share a file.
#include <gtest/gtest.h>

#include "test_dir.h"

namespace {

struct ProgramDir : ::testing::Environment {
    TestDir* dir = nullptr;
    void SetUp() override { dir = new TestDir(); }
    void TearDown() override {
        delete dir;
        dir = nullptr;
    }
};

::testing::Environment* const program_dir = ::testing::AddGlobalTestEnvironment(new ProgramDir);

}  // namespace
