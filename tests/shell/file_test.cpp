/*
 * Checks the file layer against real files: how names are matched, when a lookup falls back to the
 * disc folder, and what reads, writes, replacement, listing and extension edits do at their
 * limits. Tests that touch files work in a TestDir, which is also the current directory, so
 * relative names resolve there and a fallback must leave that directory unchanged. Listings come
 * back through the shared file_list_names and file_list_count, which a later file_list call
 * overwrites.
 */
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "shell/file.h"
#include "test_dir.h"

namespace {

// A failed getcwd gives an empty string, since a std::string cannot be built from null.
std::string cwd() {
    char here[4096];
    return getcwd(here, sizeof here) ? here : "";
}

// Reads at most 63 bytes from offset 0. A missing, unreadable or empty file gives "", so a test
// that expects "" cannot tell these apart.
std::string read_at(const char* name) {
    char buffer[64] = {};
    int32_t got = file_read_at(name, buffer, sizeof buffer - 1, 0);
    return got > 0 ? std::string(buffer, size_t(got)) : std::string();
}

TEST(Files, MediaMissingHereIsReadFromTheDiscFolder) {
    TestDir dir;
    test_write_file("CD/Wavs/Panel1.WAV", "disc");
    EXPECT_EQ(read_at("wavs\\panel1.wav"), "disc");
    // If the fallback left the process in the disc folder, later relative names would resolve
    // there.
    EXPECT_EQ(cwd(), dir.path);
    EXPECT_TRUE(file_exists_or_cd("WAVS\\PANEL1.wav"));
    EXPECT_EQ(cwd(), dir.path);
    // A file here wins, also when only its case differs; an empty one counts as missing.
    test_write_file("wavs/PANEL1.wav", "");
    EXPECT_EQ(read_at("wavs\\panel1.wav"), "disc");
    test_write_file("wavs/PANEL1.wav", "here");
    EXPECT_EQ(read_at("wavs\\panel1.wav"), "here");
}

TEST(Files, PixelFilesTryTheFolder555HereThenOnTheDisc) {
    struct Case { std::vector<std::string> present; const char* read; };
    const Case cases[] = {
        {{"cd/555/foo.555"}, "cd/555/foo.555"},
        {{"cd/555/foo.555", "cd/foo.555"}, "cd/555/foo.555"},  // never the disc root itself
        {{"cd/555/foo.555", "555/foo.555"}, "555/foo.555"},
        {{"cd/555/foo.555", "555/foo.555", "foo.555"}, "foo.555"},
        {{"cd/foo.555"}, ""},
    };
    for (const Case& c : cases) {
        TestDir dir;
        // Each file holds its own path, so the text read back tells which candidate won; "" means
        // none was accepted.
        for (const std::string& f : c.present) test_write_file(f, f);
        EXPECT_EQ(read_at("foo.555"), c.read);
        EXPECT_EQ(cwd(), dir.path);
    }
}

TEST(Files, OtherNamesAreNeverLookedForOnTheDisc) {
    TestDir dir;
    // Both files do exist on the disc, so the empty reads below come from the refused fallback and
    // not from absent files.
    test_write_file("cd/notes.txt", "disc");
    test_write_file("cd/Praxil3.ini", "disc");
    EXPECT_EQ(read_at("notes.txt"), "");
    EXPECT_EQ(read_at("Praxil3.ini"), "");
    EXPECT_FALSE(file_exists_or_cd("notes.txt"));
    EXPECT_EQ(cwd(), dir.path);
}

TEST(Files, NamesTooLongForTheFallbackAreOnlyTriedAsGiven) {
    TestDir dir;
    // With its extension the name has 60 + 4 = 64 characters. The file lies where a shorter .555
    // name would be found.
    std::string name(60, 'a');
    test_write_file("cd/555/" + name + ".555", "disc");
    EXPECT_EQ(read_at((name + ".555").c_str()), "");
    EXPECT_EQ(cwd(), dir.path);
}

TEST(Files, WholeReadsStopAtTheBuffer) {
    TestDir dir;
    test_write_file("big.bin", std::string(600, 'z'));
    // The 8 extra bytes are a guard: index 551 is the last one the read may fill, and 552 must
    // keep its zero. The 600-byte file is cut, yet the call still returns 1.
    char buffer[552 + 8];
    std::memset(buffer, 0, sizeof buffer);
    EXPECT_EQ(file_read_whole("big.bin", buffer, 552), 1);
    EXPECT_EQ(buffer[551], 'z');
    EXPECT_EQ(buffer[552], 0);
    EXPECT_EQ(file_read_whole("missing.bin", buffer, 552), 0);
    EXPECT_EQ(file_size("big.bin"), 600);
    EXPECT_EQ(file_size("missing.bin"), 0);
}

TEST(Files, WritesAtOffsetsAppendAndReplace) {
    TestDir dir;
    EXPECT_EQ(file_write_whole("a.bin", "hello", 5), 1);
    // Writing at an offset keeps the rest of the file: "hello" becomes "Jello", and the append
    // makes it "Jello!".
    EXPECT_EQ(file_write_at("a.bin", "J", 1, 0), 1);
    EXPECT_EQ(file_append("a.bin", "!", 1), 1);
    EXPECT_EQ(test_read_file("a.bin"), "Jello!");
    EXPECT_EQ(file_write_at("a.bin", "x", 1, -1), 0);
    EXPECT_EQ(file_write_replace("a.bin", "new", 3), 1);
    EXPECT_EQ(test_read_file("a.bin"), "new");
    EXPECT_EQ(file_write_replace("no/such/dir/a.bin", "x", 1), 0);
    EXPECT_EQ(test_read_file("a.bin"), "new");
}

TEST(Files, ReplaceKeepsReadOnlyFilesAndModesAndLeavesNoTemporary) {
    TestDir dir;
    ASSERT_EQ(file_write_whole("locked.map", "old", 3), 1);
    chmod("locked.map", 0444);
    // POSIX asks for no write permission on a file that a rename replaces, so saving through a
    // temporary must check the target's mode itself.
    EXPECT_EQ(file_write_replace("locked.map", "new", 3), 0);
    EXPECT_EQ(test_read_file("locked.map"), "old");
    EXPECT_NE(test_read_file("status.txt").find("Cannot replace"), std::string::npos);

    ASSERT_EQ(file_write_whole("shared.map", "old", 3), 1);
    chmod("shared.map", 0640);
    EXPECT_EQ(file_write_replace("shared.map", "new", 3), 1);
    struct stat st {};
    ASSERT_EQ(stat("shared.map", &st), 0);
    // The mask drops the file type bits and leaves the permissions to compare.
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    // A save killed half-way left its temporary behind: the next save takes it over.
    ASSERT_EQ(file_write_whole(".city.map.tmp", "half a sa", 9), 1);
    // The leftover is longer than the new data, so it must be emptied first; otherwise the result
    // would be "wholea sa".
    EXPECT_EQ(file_write_replace("city.map", "whole", 5), 1);
    EXPECT_EQ(test_read_file("city.map"), "whole");
    std::vector<std::string> left;
    DIR* d = opendir(".");
    // status.txt holds the message from the refused replacement above, so it is not counted as a
    // leftover.
    while (struct dirent* e = readdir(d))
        if (std::strcmp(e->d_name, "status.txt") != 0) left.push_back(e->d_name);
    closedir(d);
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{".", "..", "city.map", "locked.map", "shared.map"}));
}

// The order in which the directory lists the names, as file_list sees them.
std::vector<std::string> listing_order() {
    // Left unsorted, because the limit of a hundred applies in directory order, before sorting.
    std::vector<std::string> names;
    DIR* d = opendir(".");
    while (struct dirent* e = readdir(d))
        if (e->d_name[0] != '.') names.push_back(e->d_name);
    closedir(d);
    return names;
}

TEST(Files, ListIsAlphabeticalWithoutRegardToCase) {
    TestDir dir;
    for (const char* n : {"map10.map", "map04.map", "Map09.map", "map07.map", "b.sav", "a2.sav", "a1.sav", "B0.sav",
                          "c.map", "A.map", "a.map"})
        test_write_file(n, "x");
    file_list("*.sav");
    ASSERT_EQ(file_list_count, 4);
    const char* saves[] = {"a1", "a2", "b", "B0"};
    for (int i = 0; i < 4; i++) EXPECT_STREQ(file_list_names[i], saves[i]) << i;
    // The entry after the last name is empty, even though the count is also given.
    EXPECT_EQ(file_list_names[4][0], 0);
    file_list("*.map");
    ASSERT_EQ(file_list_count, 7);
    // Names that differ only in case: capitals first, by their bytes.
    const char* maps[] = {"A", "a", "c", "map04", "map07", "Map09", "map10"};
    for (int i = 0; i < 7; i++) EXPECT_STREQ(file_list_names[i], maps[i]) << i;
}

TEST(Files, ListKeepsTheFirstHundredAndCutsLongNames) {
    TestDir dir;
    // With the long name below this makes 106 matching files, so six are dropped; which six
    // depends on the directory order.
    for (int i = 0; i < 105; i++) test_write_file(std::string("m").append(std::to_string(i)).append(".map"), "x");
    std::string long_name = "z" + std::string(40, 'q') + ".map";
    test_write_file(long_name, "x");
    file_list("*.MAP");
    EXPECT_EQ(file_list_count, 100);
    std::vector<std::string> listed;
    for (int i = 0; i < 100; i++) listed.push_back(file_list_names[i]);
    std::vector<std::string> first;
    for (const std::string& n : listing_order()) {
        if (first.size() == 100) break;
        // The long name has 45 characters and is cut to 34, which removes its extension too; a
        // short one such as "m104.map" is listed as "m104".
        first.push_back(n.size() > 34 ? n.substr(0, 34) : n.substr(0, n.find('.')));
    }
    std::sort(listed.begin(), listed.end());
    std::sort(first.begin(), first.end());
    EXPECT_EQ(listed, first);
    for (const std::string& n : listed) EXPECT_LE(n.size(), 34u);
}

TEST(Files, ExtensionOperations) {
    char name[65] = "city.sav";
    EXPECT_EQ(file_is_media("a.wav"), 1);
    EXPECT_STREQ(file_saved_ext, "WAV");
    EXPECT_EQ(file_is_media("noext"), 0);
    EXPECT_STREQ(file_saved_ext, "WAV");  // a name without '.' keeps the last extension seen
    EXPECT_EQ(file_is_media("a.txt"), 0);
    file_name_set_ext(name, "map");
    EXPECT_STREQ(name, "city.map");
    file_name_cut_ext(name);
    EXPECT_STREQ(name, "city");
    // No extension is passed, so "map" comes from what earlier calls remembered; the order of the
    // calls in this test matters.
    file_name_add_ext(name, sizeof name);
    EXPECT_STREQ(name, "city.map");
    char plain[65] = "plain";
    file_name_set_ext(plain, "sav");
    EXPECT_STREQ(plain, "plain");
}

}  // namespace
