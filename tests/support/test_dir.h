// A temporary start directory for one test: created and entered on
// construction, left and removed on destruction, which also gives back the
// start directory the file code returns to and starts the log afresh.
#pragma once
#include <string>

struct TestDir {
    TestDir();
    ~TestDir();
    TestDir(const TestDir&) = delete;
    TestDir& operator=(const TestDir&) = delete;
    std::string path;
    std::string previous;
    std::string previous_start;
};

void test_write_file(const std::string& name, const std::string& bytes);
std::string test_read_file(const std::string& name);
// Copies the built data kit into the current directory, without the start-up
// videos: a start then reaches the title in its second frame, as the scripts
// of most screen tests expect. test_copy_kit_with(1) copies them too.
void test_copy_kit();
void test_copy_kit_with(int startup_videos);
// With ZV_SHOT_DIR set, a copy of the file goes there, so that the pictures
// behind golden hashes can be looked at.
void test_keep_shot(const std::string& name);
