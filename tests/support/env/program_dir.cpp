// Linked into every test program: the whole run happens in a temporary start
// directory of its own, removed at the end, so that a test writing a file
// where it stands (the log's status.txt, a saved map) leaves nothing in the
// build folder, and two test programs run side by side never share a file.
// Each test also starts with the random generators as a program that has just
// begun holds them, so that a test run in one binary after others draws the
// same numbers (and saves the same states into its maps) as it does alone.
#include <gtest/gtest.h>

#include "shell/random.h"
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

struct FreshGenerators : ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        rand_state_a = rand_state_b = 0;
        rand_a_bits15 = rand_a_bits7 = rand_a_bits3 = 0;
        rand_b_bits15 = rand_b_bits7 = rand_b_bits3 = 0;
        rand_history.fill(0);
        rand_history_index = 0;
    }
};

const bool fresh_generators = (::testing::UnitTest::GetInstance()->listeners().Append(new FreshGenerators), true);

}  // namespace
