/*
 * Builds small text and message files byte by byte, loads them from disk or from memory, and
 * checks what is accepted, what is logged and which strings can then be selected. Each built file
 * is a zero-filled fixed part with one offset patched in, followed by the string area that the
 * offset points into. The loaded texts are shared by text_select, text_current and msgwin_entries,
 * so a test loads its own pair before it selects anything. The last test does the same with the
 * kit's files.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "shell/log.h"
#include "shell/text.h"
#include "test_dir.h"

namespace {

// Writes in the machine's own byte order over four bytes that must already exist; the string is
// not grown.
void put32(std::string* s, size_t at, int32_t v) { std::memcpy(&(*s)[at], &v, 4); }

// A text file whose group g starts at offsets[g] (0 for the rest).
std::string text_file(const std::string& strings, int group = 0, int32_t offset = 0) {
    // Index entries are 8 bytes apart and the offset fills the first four, so group 7 is patched
    // at TEXT_HEADER_BYTES + 56. Offsets count from the start of the string area, not of the file.
    std::string f(TEXT_FIXED_BYTES, '\0');
    put32(&f, size_t(TEXT_HEADER_BYTES + group * 8), offset);
    return f + strings;
}

// The field is a byte position inside an 80-byte record: the cases below use 60 for the video, 68
// for the title and 76 for the body.
std::string message_file(const std::string& strings, int record = 0, int field = 76, int32_t offset = 0) {
    std::string f(MESSAGE_FIXED_BYTES, '\0');
    put32(&f, size_t(MESSAGE_HEADER_BYTES + record * 80 + field), offset);
    return f + strings;
}

int load(const std::string& text, const std::string& messages) {
    test_write_file("t.eng", text);
    test_write_file("m.eng", messages);
    return text_files_load("t.eng", "m.eng");
}

// The same pair handed over in memory, under the same names.
int load_bytes(const std::string& text, const std::string& messages) {
    // The sizes go along because the data holds NUL bytes. The names are still needed, since the
    // log lines expected below quote them.
    return text_files_load_bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size(),
                                 reinterpret_cast<const uint8_t*>(messages.data()), messages.size(), "t.eng", "m.eng");
}

// Both ways of loading, each of which must take and refuse the same files alike.
struct Loader {
    const char* what;
    int (*load)(const std::string&, const std::string&);
};
const Loader loaders[] = {{"from files", load}, {"from memory", load_bytes}};

TEST(TextFiles, HostileFilesFailCleanlyOrLoad) {
    struct Case {
        const char* what;
        std::string text;
        std::string messages;
        int loads;
        const char* log;  // expected in status.txt, or nullptr
    };
    const std::string ok_text = text_file(std::string("A\0", 2));
    // The string area opens with a NUL so that offset 0, which every unpatched field holds, reads
    // as an empty string.
    const std::string ok_msg = message_file(std::string("\0T\0", 3), 5, 68, 1);
    // An offset may equal the size of the string area but not exceed it: with "abc", 3 loads and 4
    // is refused.
    const Case cases[] = {
        {"both good", ok_text, ok_msg, 1, nullptr},
        {"empty text file", "", ok_msg, 0, "shorter than its index"},
        {"text file one byte short", std::string(TEXT_FIXED_BYTES - 1, '\0'), ok_msg, 0, "shorter"},
        {"no string area", text_file(""), ok_msg, 1, nullptr},
        {"strings exactly at the limit", text_file(std::string(TEXT_STRINGS_MAX, 'x')), ok_msg, 1, nullptr},
        {"strings one byte too many", text_file(std::string(TEXT_STRINGS_MAX + 1, 'x')), ok_msg, 0, nullptr},
        {"group past the end", text_file("abc", 7, 4), ok_msg, 0, "Text group outside the strings :t.eng  7"},
        {"negative group offset", text_file("abc", 999, -1), ok_msg, 0, "outside"},
        {"group at the very end", text_file("abc", 3, 3), ok_msg, 1, nullptr},
        {"no terminator", text_file("abc"), ok_msg, 1, nullptr},
        {"message file short", ok_text, std::string(MESSAGE_FIXED_BYTES - 1, '\0'), 0, "shorter"},
        {"message strings at the limit", ok_text, message_file(std::string(MESSAGE_STRINGS_MAX, 'y')), 1, nullptr},
        {"message strings too long", ok_text, message_file(std::string(MESSAGE_STRINGS_MAX + 1, 'y')), 0, nullptr},
        {"body past the end", ok_text, message_file("ab", 399, 76, 3), 0, "Message text outside the strings :m.eng  399"},
        {"title negative", ok_text, message_file("ab", 0, 68, -5), 0, "outside"},
        {"video past the end", ok_text, message_file("ab", 1, 60, 100), 0, "outside"},
        {"unread field ignored", ok_text, message_file("ab", 1, 64, 100000), 1, nullptr},
    };
    for (const Loader& loader : loaders) {
        for (const Case& c : cases) {
            TestDir dir;
            // Written before loading so that cutting off the length of this first part leaves just
            // what the loader logged.
            log_line("OK :Started.", nullptr, 0);  // the first line of a run carries no text
            std::string first = test_read_file("status.txt");
            ASSERT_EQ(loader.load(c.text, c.messages), c.loads) << c.what << " " << loader.what;
            std::string log = test_read_file("status.txt").substr(first.size());
            // Without an expected text the log must stay empty, even where the load is refused, as
            // for strings one byte too long.
            if (c.log) EXPECT_NE(log.find(c.log), std::string::npos) << c.what << " " << loader.what << ": " << log;
            else EXPECT_EQ(log, "") << c.what << " " << loader.what;
        }
    }
}

TEST(TextFiles, MissingFilesFailWithoutLogging) {
    TestDir dir;
    test_write_file("m.eng", message_file(""));
    EXPECT_EQ(text_files_load("t.eng", "m.eng"), 0);
    test_write_file("t.eng", text_file(""));
    EXPECT_EQ(text_files_load("t.eng", "gone.eng"), 0);
    EXPECT_EQ(test_read_file("status.txt"), "");
}

TEST(TextFiles, BrokenFileKeepsTheLoadedTexts) {
    // A refused text file, then a sound text file with a refused message file:
    // neither half of the pair may replace what is loaded.
    for (const Loader& loader : loaders) {
        TestDir dir;
        ASSERT_EQ(loader.load(text_file(std::string("Hello\0", 6)), message_file(std::string("\0Old", 4), 2, 68, 1)), 1);
        ASSERT_EQ(loader.load(text_file("x", 0, 9), message_file("")), 0) << loader.what;
        // The text half is good here, but title offset 9 lies outside an empty string area.
        // "Hello" must survive, so the text may not be replaced before the message file has passed
        // too.
        ASSERT_EQ(loader.load(text_file(std::string("New\0", 4)), message_file("", 2, 68, 9)), 0) << loader.what;
        text_select(0, 0);
        EXPECT_STREQ(text_current, "Hello") << loader.what;
        EXPECT_STREQ(msgwin_string(msgwin_entries[2].title), "Old") << loader.what;
    }
}

TEST(TextFiles, SelectionCountsStringsByTheirEndingNul) {
    TestDir dir;
    // Group 0: A, "", B; group 1: control bytes before C, then a string whose
    // NUL follows a control byte and so does not end it.
    std::string strings("A\0\0B\0\x03\x04" "C\0E\x05\0D\0", 14);
    std::string f = text_file(strings, 1, 5);
    ASSERT_EQ(load(f, message_file("")), 1);
    struct Case { int group, item; const char* want; };
    // Items are counted by ending NULs, then leading control bytes are skipped. Item 1 of group 0
    // lands on the empty string's NUL and moves on to B, where item 2 starts as well; item 3
    // passes the bytes 3 and 4 to reach C. In group 1 the NUL after byte 5 does not count, so item
    // 2 runs past D to the end and is empty.
    const Case cases[] = {
        {0, 0, "A"}, {0, 1, "B"}, {0, 2, "B"}, {0, 3, "C"},
        {1, 0, "C"}, {1, 1, "E\x05"}, {1, 2, ""}, {1, 9, ""}, {2, 0, "A"},
        {-1, 0, ""}, {1000, 0, ""},
    };
    for (const Case& c : cases) {
        text_select(c.group, c.item);
        EXPECT_STREQ(text_current, c.want) << c.group << "," << c.item;
    }
    text_select(0, 0);
    // The second selection has its own pointer and must leave the first one on "A".
    text_select_second(0, 3);
    EXPECT_STREQ(text_current, "A");
    EXPECT_STREQ(text_current_second, "C");
}

TEST(TextFiles, MessageStringsByOffset) {
    TestDir dir;
    // Title starts at offset 1 and Body at 7. The 11 bytes stop without a final NUL, yet Body must
    // still read as a finished string.
    ASSERT_EQ(load(text_file(""), message_file(std::string("\0Title\0Body", 11), 3, 76, 7)), 1);
    EXPECT_STREQ(msgwin_string(msgwin_entries[3].body), "Body");
    EXPECT_STREQ(msgwin_string(1), "Title");
    EXPECT_STREQ(msgwin_string(-1), "");
    // Offset 12 is past the 11 bytes and gives an empty string, as a negative one does.
    EXPECT_STREQ(msgwin_string(12), "");
}

TEST(TextFiles, KitTextsSelectTheShellStrings) {
    TestDir dir;
    test_copy_kit();
    ASSERT_EQ(text_files_load("zv_map.eng", "zv_map_mm.eng"), 1);
    struct Case { int group, item; const char* want; };
    const Case cases[] = {
        {5, 0, "Quit the editor"}, {5, 1, "Do you really want to leave the map editor?"},
        {5, 20, "Quit without saving?"}, {9, 5, "Governor"}, {9, 6, "city"}, {9, 7, "newmap"},
        {5, 14, " "}, {998, 0, ""},
    };
    for (const Case& c : cases) {
        text_select(c.group, c.item);
        EXPECT_STREQ(text_current, c.want) << c.group << "," << c.item;
    }
    EXPECT_STREQ(msgwin_string(msgwin_entries[0].title), "About the map editor");
    EXPECT_EQ(msgwin_entries[0].width, 32);
}

}  // namespace
