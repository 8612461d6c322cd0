// Text resources: the text file (numbered groups of strings) and the message
// file (400 message records with their own strings), loaded once at start-up,
// and the selection of a string by (group, item). Every window that shows text
// reads them.
#pragma once
#include <cstddef>
#include <cstdint>

inline constexpr int32_t TEXT_HEADER_BYTES = 28;
inline constexpr int32_t TEXT_GROUP_COUNT = 1000;
inline constexpr int32_t TEXT_FIXED_BYTES = TEXT_HEADER_BYTES + TEXT_GROUP_COUNT * 8;  // 8028
inline constexpr int32_t TEXT_STRINGS_MAX = 200000;
inline constexpr int32_t MESSAGE_HEADER_BYTES = 24;
inline constexpr int32_t MESSAGE_COUNT = 400;
inline constexpr int32_t MESSAGE_FIXED_BYTES = MESSAGE_HEADER_BYTES + MESSAGE_COUNT * 80;  // 32024
inline constexpr int32_t MESSAGE_STRINGS_MAX = 500000;

struct TextGroupEntry {
    int32_t offset;  // of the group's first string, from the start of text_strings
    int32_t second;  // kept, not read
};
static_assert(sizeof(TextGroupEntry) == 8);

// One record of the message file; the string fields are offsets into msgwin_strings.
struct MessageTextEntry {
    int16_t layout;
    int16_t kind;
    int16_t unused_4;
    int16_t x, y, width, height;
    int16_t picture1, picture1_x, picture1_y;
    int16_t picture2, picture2_x, picture2_y;
    int16_t title_x, title_y;
    int16_t subtitle_x, subtitle_y;
    uint8_t unused_34[4];
    int16_t video_x, video_y;
    uint8_t unused_42[14];
    int32_t urgent;
    int32_t video_name;
    int32_t unused_64;
    int32_t title;
    int32_t subtitle;
    int32_t body;
};
static_assert(sizeof(MessageTextEntry) == 80);
static_assert(offsetof(MessageTextEntry, x) == 6);
static_assert(offsetof(MessageTextEntry, picture1) == 14);
static_assert(offsetof(MessageTextEntry, title_x) == 26);
static_assert(offsetof(MessageTextEntry, subtitle_y) == 32);
static_assert(offsetof(MessageTextEntry, video_x) == 38);
static_assert(offsetof(MessageTextEntry, urgent) == 56);
static_assert(offsetof(MessageTextEntry, video_name) == 60);
static_assert(offsetof(MessageTextEntry, title) == 68);
static_assert(offsetof(MessageTextEntry, body) == 76);

extern uint8_t text_file_header[TEXT_HEADER_BYTES];
extern TextGroupEntry text_group_index[TEXT_GROUP_COUNT];
// The string areas keep a NUL past their last byte, so every string ends inside them.
extern char text_strings[TEXT_STRINGS_MAX + 1];
extern int32_t text_strings_length;
extern uint8_t message_file_header[MESSAGE_HEADER_BYTES];
extern MessageTextEntry msgwin_entries[MESSAGE_COUNT];
extern char msgwin_strings[MESSAGE_STRINGS_MAX + 1];
extern int32_t msgwin_strings_length;

extern const char* text_current;
extern const char* text_current_second;

// 1 when both files were read and every offset lies inside its string area;
// 0 (tables unchanged) when a file is missing, too large, too short or broken.
int text_files_load(const char* text_name, const char* message_name);
// The same from files already in memory, with the same checks and log lines
// (the names label them).
int text_files_load_bytes(const uint8_t* text, size_t text_size, const uint8_t* message, size_t message_size,
                          const char* text_name, const char* message_name);
void text_select(int32_t group, int32_t item);
void text_select_second(int32_t group, int32_t item);
// The string at a record's offset field; "" for an offset outside the area.
const char* msgwin_string(int32_t offset);
