// The text file and the message file, made from data/text: every "*.txt" there
// holds lines "group item text", every "*.msg" lines "message field value".
// Blank lines and lines starting with '#' are skipped. Texts are UTF-8 in the
// sources and Latin-1 in the kit.
#include <dirent.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "datakit.h"
#include "shell/text.h"

namespace {

// The source files of one kind, in name order so the kit is the same on every machine.
std::vector<std::string> source_files(const KitPaths& paths, const char* suffix) {
    // A folder that cannot be opened gives an empty list, just like one without matching files.
    // The order readdir returns depends on the file system, hence the sort.
    std::vector<std::string> names;
    DIR* d = opendir(kit_path(paths.data, "text").c_str());
    if (!d) return names;
    while (struct dirent* e = readdir(d)) {
        std::string n = e->d_name;
        size_t len = std::strlen(suffix);
        // The name must be longer than the suffix, so a file called just ".txt" is passed over.
        if (n.size() > len && n.compare(n.size() - len, len, suffix) == 0) names.push_back(n);
    }
    closedir(d);
    std::sort(names.begin(), names.end());
    return names;
}

// Turns a UTF-8 source text into the kit's bytes: printable ASCII and
// U+00A0..U+00FF only, so that no control byte can break the string count.
int kit_text_bytes(const std::string& in, std::string* out) {
    // Returns 0 at the first character that does not fit, leaving in out what was converted up to
    // there, so callers must check the result before using it. A tab is refused too.
    out->clear();
    for (size_t i = 0; i < in.size(); i++) {
        unsigned char c = (unsigned char)in[i];
        if (c >= 32 && c < 127) {
            out->push_back(char(c));
        } else if ((c == 0xC2 || c == 0xC3) && i + 1 < in.size()) {
            // The lead bytes C2 and C3 cover U+0080 to U+00FF, whose code points equal their
            // Latin-1 bytes. For C3 A9, (3 << 6) | 0x29 gives 0xE9.
            unsigned char d = (unsigned char)in[++i];
            unsigned cp = ((c & 0x1Fu) << 6) | (d & 0x3Fu);
            // A second byte must have the form 10xxxxxx. Values below 0xA0 are control codes: C2
            // 85 would give 0x85 and is refused.
            if ((d & 0xC0) != 0x80 || cp < 0xA0) return 0;
            out->push_back(char(cp));
        } else {
            return 0;
        }
    }
    return 1;
}

// A source line split but not yet interpreted. The file name and line number travel with it so
// that later checks can still say where a bad entry stands.
struct SourceLine {
    std::string file;
    int line;
    long first;
    std::string second;  // the second word
    std::string rest;
};

// Splits every meaningful line into a number, a word and the rest of the line.
int read_lines(const KitPaths& paths, const char* suffix, std::vector<SourceLine>* lines) {
    // Appends to lines in file order, then line order. "12 3 Some words" gives first 12, second
    // "3" and rest "Some words"; the meaning of the word and the range of the number are left to
    // the callers.
    for (const std::string& name : source_files(paths, suffix)) {
        std::string body;
        if (!kit_read_text(paths, "text/" + name, &body)) return 0;
        size_t pos = 0;
        // The count also advances over skipped lines, so that reported numbers match what an
        // editor shows.
        for (int number = 1; pos < body.size(); number++) {
            size_t end = body.find('\n', pos);
            // A last line without a newline still counts; pos then passes the end and stops the
            // loop.
            if (end == std::string::npos) end = body.size();
            std::string line = body.substr(pos, end - pos);
            pos = end + 1;
            // Drops the carriage return of files with Windows line ends; kit_text_bytes() would
            // refuse it as a control byte.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.empty() || line[0] == '#') continue;
            SourceLine s{name, number, 0, "", ""};
            char* after = nullptr;
            s.first = std::strtol(line.c_str(), &after, 10);
            size_t i = size_t(after - line.c_str());
            // An i of 0 means strtol found no number. Exactly one blank ends the number: after a
            // second one, the second word comes out empty and the callers turn the line down.
            if (i == 0 || i >= line.size() || line[i] != ' ') {
                std::fprintf(stderr, "datakit: %s:%d: expected a number and a blank\n", name.c_str(), number);
                return 0;
            }
            size_t word_end = line.find(' ', i + 1);
            s.second = line.substr(i + 1, word_end == std::string::npos ? std::string::npos : word_end - i - 1);
            s.rest = word_end == std::string::npos ? "" : line.substr(word_end + 1);
            lines->push_back(s);
        }
    }
    return 1;
}

// Writes four bytes in the machine's own byte order. The string must already reach at + 4, since
// nothing grows here.
void put_i32(std::string* out, size_t at, int32_t v) { std::memcpy(&(*out)[at], &v, 4); }

// Collects all texts sorted by group and item before laying out any strings, so entries of one
// group may be spread over several files in any order.
int make_text_file(const KitPaths& paths) {
    std::vector<SourceLine> lines;
    if (!read_lines(paths, ".txt", &lines)) return 0;
    std::map<long, std::map<long, std::string>> groups;
    for (const SourceLine& s : lines) {
        char* after = nullptr;
        long item = std::strtol(s.second.c_str(), &after, 10);
        std::string bytes;
        // A character left after the number, as in "3a", makes *after non-zero. The limit of 9999
        // also bounds the blanks that the layout below fills in.
        if (*after || s.second.empty() || s.first < 0 || s.first >= TEXT_GROUP_COUNT || item < 0 ||
            item > 9999 || !kit_text_bytes(s.rest, &bytes) || bytes.empty()) {
            std::fprintf(stderr, "datakit: %s:%d: bad text entry\n", s.file.c_str(), s.line);
            return 0;
        }
        // emplace does not replace an existing item; its false result reveals the duplicate.
        if (!groups[s.first].emplace(item, bytes).second) {
            std::fprintf(stderr, "datakit: %s:%d: text %ld %ld given twice\n", s.file.c_str(), s.line,
                         s.first, item);
            return 0;
        }
    }
    std::string strings;
    int32_t offsets[TEXT_GROUP_COUNT];
    int32_t counts[TEXT_GROUP_COUNT] = {};
    // Strings follow one another in group and item order, each closed by a zero byte. A group with
    // items 0 and 3 stores four strings, the middle two being blanks, and gets a count of 4.
    for (int g = 0; g < TEXT_GROUP_COUNT; g++) {
        offsets[g] = -1;
        auto it = groups.find(g);
        if (it == groups.end()) continue;
        offsets[g] = int32_t(strings.size());
        long last = it->second.rbegin()->first;
        // Items without a text of their own read as a blank, keeping the numbering.
        for (long item = 0; item <= last; item++) {
            auto text = it->second.find(item);
            strings += text == it->second.end() ? std::string(" ") : text->second;
            strings.push_back('\0');
        }
        counts[g] = int32_t(last + 1);
    }
    if (strings.size() > size_t(TEXT_STRINGS_MAX)) {
        std::fprintf(stderr, "datakit: texts need %zu bytes, more than %d\n", strings.size(), TEXT_STRINGS_MAX);
        return 0;
    }
    // The fixed part starts out zeroed: a name at 0, the group count at 16, the size of the
    // strings at 20, then eight bytes per group, offset before count, from TEXT_HEADER_BYTES on.
    // The strings follow it, and the offsets count from their start.
    std::string file(TEXT_FIXED_BYTES, '\0');
    std::memcpy(&file[0], "zvmap texts", 11);
    put_i32(&file, 16, TEXT_GROUP_COUNT);
    put_i32(&file, 20, int32_t(strings.size()));
    for (int g = 0; g < TEXT_GROUP_COUNT; g++) {
        // Groups without texts point at the end: they select an empty string.
        put_i32(&file, size_t(TEXT_HEADER_BYTES + g * 8), offsets[g] < 0 ? int32_t(strings.size()) : offsets[g]);
        put_i32(&file, size_t(TEXT_HEADER_BYTES + g * 8 + 4), counts[g]);
    }
    file += strings;
    return kit_write(paths, "zv_map.eng", file.data(), file.size());
}

// Adds a string to the message strings and returns its offset; offset 0 is the
// empty string every record without that text points at.
int32_t add_message_string(std::string* strings, const std::string& s) {
    // Relies on the caller having put a zero byte at the front of strings, so a real text cannot
    // get offset 0. After that byte, "Fire" gets offset 1 and the next text offset 6.
    if (s.empty()) return 0;
    int32_t at = int32_t(strings->size());
    *strings += s;
    strings->push_back('\0');
    return at;
}

// Applies one source line to a record. Numbers go straight into it, while the four texts are
// gathered beside it, as their offsets are not known until all lines are read. Returns 0 for an
// unknown field or a text that does not convert.
int set_message_field(MessageTextEntry* e, std::string texts[4], const std::string& field,
                      const std::string& value) {
    // Pairs a field's name in the source with the 16-bit member it sets; a new field of that type
    // needs just a row in the table.
    struct Field { const char* name; int16_t MessageTextEntry::*member; };
    static const Field shorts[] = {
        {"layout", &MessageTextEntry::layout}, {"kind", &MessageTextEntry::kind},
        {"x", &MessageTextEntry::x}, {"y", &MessageTextEntry::y},
        {"width", &MessageTextEntry::width}, {"height", &MessageTextEntry::height},
        {"picture1", &MessageTextEntry::picture1}, {"picture1_x", &MessageTextEntry::picture1_x},
        {"picture1_y", &MessageTextEntry::picture1_y}, {"picture2", &MessageTextEntry::picture2},
        {"picture2_x", &MessageTextEntry::picture2_x}, {"picture2_y", &MessageTextEntry::picture2_y},
        {"title_x", &MessageTextEntry::title_x}, {"title_y", &MessageTextEntry::title_y},
        {"subtitle_x", &MessageTextEntry::subtitle_x}, {"subtitle_y", &MessageTextEntry::subtitle_y},
        {"video_x", &MessageTextEntry::video_x}, {"video_y", &MessageTextEntry::video_y},
    };
    for (const Field& f : shorts) {
        if (field == f.name) {
            // A value without digits reads as 0, and a repeated number field keeps its last value.
            e->*f.member = int16_t(std::strtol(value.c_str(), nullptr, 10));
            return 1;
        }
    }
    // Handled apart from the table because its member is not an int16_t.
    if (field == "urgent") {
        e->urgent = int32_t(std::strtol(value.c_str(), nullptr, 10));
        return 1;
    }
    // The position here is the index into texts, and make_message_file() reads 0 to 3 in this same
    // order; change both together.
    static const char* const text_fields[4] = {"video", "title", "subtitle", "body"};
    for (int i = 0; i < 4; i++) {
        if (field != text_fields[i]) continue;
        std::string bytes;
        if (!kit_text_bytes(value, &bytes)) return 0;
        // A long body is written over several lines, joined by single blanks.
        if (!texts[i].empty() && !bytes.empty()) texts[i] += ' ';
        texts[i] += bytes;
        return 1;
    }
    return 0;
}

int make_message_file(const KitPaths& paths) {
    std::vector<SourceLine> lines;
    if (!read_lines(paths, ".msg", &lines)) return 0;
    // Static storage keeps the table off the stack. It outlives the call, so it is cleared on each
    // run.
    static MessageTextEntry entries[MESSAGE_COUNT];
    std::memset(entries, 0, sizeof entries);
    std::vector<std::array<std::string, 4>> texts(MESSAGE_COUNT);
    for (const SourceLine& s : lines) {
        if (s.first < 0 || s.first >= MESSAGE_COUNT ||
            !set_message_field(&entries[s.first], texts[size_t(s.first)].data(), s.second, s.rest)) {
            std::fprintf(stderr, "datakit: %s:%d: bad message line\n", s.file.c_str(), s.line);
            return 0;
        }
    }
    // Offset 0 is this single zero byte, the empty string shared by records that lack a text.
    std::string strings(1, '\0');
    // Runs once all lines are in, since a body may be continued in a later line or file. A message
    // without any lines stays a record of zeros.
    for (int m = 0; m < MESSAGE_COUNT; m++) {
        entries[m].video_name = add_message_string(&strings, texts[size_t(m)][0]);
        entries[m].title = add_message_string(&strings, texts[size_t(m)][1]);
        entries[m].subtitle = add_message_string(&strings, texts[size_t(m)][2]);
        entries[m].body = add_message_string(&strings, texts[size_t(m)][3]);
    }
    if (strings.size() > size_t(MESSAGE_STRINGS_MAX)) {
        std::fprintf(stderr, "datakit: messages need %zu bytes, more than %d\n", strings.size(),
                     MESSAGE_STRINGS_MAX);
        return 0;
    }
    std::string file(MESSAGE_FIXED_BYTES, '\0');
    std::memcpy(&file[0], "zvmap messages", 14);
    put_i32(&file, 16, MESSAGE_COUNT);
    put_i32(&file, 20, int32_t(strings.size()));
    // The records are copied as they lie in memory, so the layout of MessageTextEntry is the file
    // format: reordering or resizing its members changes the file. Header and table together must
    // fit in MESSAGE_FIXED_BYTES.
    std::memcpy(&file[MESSAGE_HEADER_BYTES], entries, sizeof entries);
    file += strings;
    return kit_write(paths, "zv_map_mm.eng", file.data(), file.size());
}

}  // namespace

// The message file is not attempted when the text file fails; the step succeeds when both are
// written.
int kit_make_texts(const KitPaths& paths) { return make_text_file(paths) && make_message_file(paths); }
