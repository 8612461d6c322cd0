/*
 * Loads the text file and the message file into fixed tables and hands out pointers to the strings
 * in them. Both files must pass their size and offset checks before commit replaces either table,
 * so a failed load changes nothing. text_select and text_select_second walk a group to find an
 * item and keep the result in text_current and text_current_second. msgwin_string turns a message
 * entry's offset into a pointer. Bad groups and offsets give an empty string, not null.
 */
#include "shell/text.h"

#include <cstring>

#include "shell/bytes.h"
#include "shell/file.h"
#include "shell/log.h"

uint8_t text_file_header[TEXT_HEADER_BYTES];
TextGroupEntry text_group_index[TEXT_GROUP_COUNT];
// The extra byte stays zero, so the last string is terminated even when the area is full.
char text_strings[TEXT_STRINGS_MAX + 1];
int32_t text_strings_length;
uint8_t message_file_header[MESSAGE_HEADER_BYTES];
MessageTextEntry msgwin_entries[MESSAGE_COUNT];
char msgwin_strings[MESSAGE_STRINGS_MAX + 1];
int32_t msgwin_strings_length;

// Points at an empty string until the first load, so readers need no null check.
const char* text_current = text_strings;
const char* text_current_second = text_strings;

namespace {

// Both files are read and checked here first, so a broken file leaves the
// loaded tables as they were.
uint8_t staged_text[TEXT_FIXED_BYTES + TEXT_STRINGS_MAX + 1];
uint8_t staged_message[MESSAGE_FIXED_BYTES + MESSAGE_STRINGS_MAX + 1];

// The string-area length of a file of size bytes: at least fixed, at most
// fixed + strings_max; -1 otherwise (a short one logged).
int32_t strings_length(const char* name, int64_t size, int32_t fixed, int32_t strings_max) {
    if (size > fixed + strings_max) return -1;
    if (size < fixed) {
        log_line("ERR:Text file shorter than its index :", name, 0);
        return -1;
    }
    return int32_t(size - fixed);
}

// Reads a whole file of at least fixed and at most fixed + strings_max bytes;
// returns the string-area length, or -1.
int32_t stage_file(const char* name, uint8_t* buffer, int32_t fixed, int32_t strings_max) {
    char path[512];
    if (!file_resolve(name, path, sizeof path)) return -1;
    if (strings_length(name, file_size(name), fixed, strings_max) < 0) return -1;
    // Asks for one byte more than allowed, so that a file too large shows up as got above the
    // limit. The staging buffers have that extra byte.
    int32_t got = file_read_at(name, buffer, size_t(fixed + strings_max) + 1, 0);
    if (got > fixed + strings_max) return -1;
    if (got < fixed) {
        log_line("ERR:Text file could not be read :", name, 0);
        return -1;
    }
    return got - fixed;
}

// An offset equal to the length is allowed: it points at the zero byte after the strings and reads
// as empty.
int offset_inside(int32_t offset, int32_t length) { return offset >= 0 && offset <= length; }

// file: the text file's index and length bytes of strings after it.
int check_text(const char* name, const uint8_t* file, int32_t length) {
    for (int32_t g = 0; g < TEXT_GROUP_COUNT; g++) {
        // Index entries are 8 bytes each and only the offset at the start of one is checked.
        int32_t offset = bytes_i32(file + TEXT_HEADER_BYTES + g * 8);
        if (!offset_inside(offset, length)) {
            log_line("ERR:Text group outside the strings :", name, log_number(g));
            return 0;
        }
    }
    return 1;
}

// Checks the four string offsets of every 80-byte entry, so one bad message rejects both files.
int check_messages(const char* name, const uint8_t* file, int32_t length) {
    for (int32_t m = 0; m < MESSAGE_COUNT; m++) {
        MessageTextEntry e;
        bytes_get(&e, file, size_t(MESSAGE_FIXED_BYTES), size_t(MESSAGE_HEADER_BYTES + m * 80));
        if (!offset_inside(e.video_name, length) || !offset_inside(e.title, length) ||
            !offset_inside(e.subtitle, length) || !offset_inside(e.body, length)) {
            log_line("ERR:Message text outside the strings :", name, log_number(m));
            return 0;
        }
    }
    return 1;
}

// Both files checked: their tables replace the loaded ones.
void commit(const uint8_t* text, int32_t text_length, const uint8_t* message, int32_t message_length) {
    std::memcpy(text_file_header, text, TEXT_HEADER_BYTES);
    std::memcpy(text_group_index, text + TEXT_HEADER_BYTES, sizeof text_group_index);
    // Clearing first removes the tail of a longer earlier text and leaves a zero after the new
    // one.
    std::memset(text_strings, 0, sizeof text_strings);
    std::memcpy(text_strings, text + TEXT_FIXED_BYTES, size_t(text_length));
    text_strings_length = text_length;

    std::memcpy(message_file_header, message, MESSAGE_HEADER_BYTES);
    std::memcpy(msgwin_entries, message + MESSAGE_HEADER_BYTES, sizeof msgwin_entries);
    std::memset(msgwin_strings, 0, sizeof msgwin_strings);
    std::memcpy(msgwin_strings, message + MESSAGE_FIXED_BYTES, size_t(message_length));
    msgwin_strings_length = message_length;
    // The old pointers could now fall in the middle of a new string, so they go back to the start.
    text_current = text_current_second = text_strings;
}

// Counts string ends from the group's offset. In "One\0Two\0" with offset 0, item 1 passes the NUL
// at 3 and returns the text at 4, "Two". An item past the last one stops at the area's end and
// gives an empty string; an item of zero or less gives the group's first string.
const char* select_item(int32_t group, int32_t item) {
    if (group < 0 || group >= TEXT_GROUP_COUNT) {
        log_line("ERR:Text group out of range ", nullptr, log_number(group));
        return text_strings + text_strings_length;
    }
    const uint8_t* area = reinterpret_cast<const uint8_t*>(text_strings);
    int32_t end = text_strings_length;
    int32_t p = text_group_index[group].offset;
    if (p < 0 || p > end) p = end;
    // A NUL ends a string when it follows a printable byte or another NUL; the
    // area's start counts as a NUL before it.
    while (item > 0 && p < end) {
        // A NUL after a control byte from 1 to 31 is not counted as an end. The p == 0 test comes
        // first so that area[-1] is not read.
        if (area[p] == 0 && (p == 0 || area[p - 1] >= 32 || area[p - 1] == 0)) item--;
        p++;
    }
    while (p < end && area[p] < 32) p++;
    // Leading bytes below 32, NULs among them, have been skipped, so an empty item yields the next
    // text: in "A\0\0B" item 1 returns "B".
    return text_strings + p;
}

}  // namespace

// Returns 1 only when both files were accepted. The message file is not read if the text file
// fails.
int text_files_load(const char* text_name, const char* message_name) {
    int32_t text_length = stage_file(text_name, staged_text, TEXT_FIXED_BYTES, TEXT_STRINGS_MAX);
    if (text_length < 0 || !check_text(text_name, staged_text, text_length)) return 0;
    int32_t message_length =
        stage_file(message_name, staged_message, MESSAGE_FIXED_BYTES, MESSAGE_STRINGS_MAX);
    if (message_length < 0 || !check_messages(message_name, staged_message, message_length)) return 0;
    commit(staged_text, text_length, staged_message, message_length);
    return 1;
}

// Checks the caller's bytes in place, without the staging buffers. commit copies them, so the
// caller may free both blocks afterwards.
int text_files_load_bytes(const uint8_t* text, size_t text_size, const uint8_t* message, size_t message_size,
                          const char* text_name, const char* message_name) {
    int32_t text_length = strings_length(text_name, int64_t(text_size), TEXT_FIXED_BYTES, TEXT_STRINGS_MAX);
    if (text_length < 0 || !check_text(text_name, text, text_length)) return 0;
    int32_t message_length =
        strings_length(message_name, int64_t(message_size), MESSAGE_FIXED_BYTES, MESSAGE_STRINGS_MAX);
    if (message_length < 0 || !check_messages(message_name, message, message_length)) return 0;
    commit(text, text_length, message, message_length);
    return 1;
}

// The pointer leads into text_strings, so it holds until the next successful load resets it.
void text_select(int32_t group, int32_t item) { text_current = select_item(group, item); }
void text_select_second(int32_t group, int32_t item) { text_current_second = select_item(group, item); }

const char* msgwin_string(int32_t offset) {
    if (offset < 0 || offset > msgwin_strings_length) return msgwin_strings + msgwin_strings_length;
    return msgwin_strings + offset;
}
