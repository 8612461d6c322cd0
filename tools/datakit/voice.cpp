// The kit's spoken lines: the narration of every campaign mission's briefing
// ("wavs/01b.wav" ..) and result ("wavs/01w.wav" ..), and each figure's
// phrase in its voice group's file, spoken by espeak-ng from the texts the
// kit's own text files hold, so that the voice follows every change of the
// words. The lines are spoken side by side, one espeak-ng process a core, and
// written as the buildings' sounds are (8 bits at 11025 Hz, mono): they share
// the speech channel with them.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/savegame.h"
#include "datakit.h"
#include "figures/speech.h"
#include "shell/file.h"
#include "shell/text.h"
#include "shell/text_groups.h"
#include "sound_synth.h"
#include "ui/mission_screens.h"

namespace {

constexpr const char* NARRATOR = "en-gb";
constexpr const char* WORK_FOLDER = "voice_work";

struct Line {
    std::string file;   // the kit's file, "wavs/01b.wav"
    std::string text;   // UTF-8, markup removed
    std::string voice;  // espeak-ng voice and variant
    int pitch;          // 0..99
    int speed;          // words a minute
};

// The kit's bytes (Latin-1) as UTF-8, for espeak-ng.
std::string utf8(const char* latin1) {
    std::string out;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(latin1); *p; p++) {
        if (*p < 0x80) {
            out.push_back(char(*p));
        } else {
            out.push_back(char(0xC0 | (*p >> 6)));
            out.push_back(char(0x80 | (*p & 0x3F)));
        }
    }
    return out;
}

// A rich text as it is read aloud: paragraphs and line ends become pauses,
// pictures and the numbers of links disappear, the linked words stay.
std::string spoken(const char* rich) {
    std::string out;
    for (const char* p = rich; *p; p++) {
        if (*p != '@') {
            out.push_back(*p);
            continue;
        }
        if (p[1] == 'P' || p[1] == 'L') {
            out += p[1] == 'P' ? "\n\n" : " ";
            p++;
        } else {
            if (p[1] == 'G') p++;
            while (p[1] >= '0' && p[1] <= '9') p++;
            out.push_back(' ');
        }
    }
    return utf8(out.c_str());
}

int has_words(const std::string& s) {
    for (char c : s)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return 1;
    return 0;
}

// A sentence is ended so that the title and the subtitle are read apart.
void add_sentence(std::string* out, const std::string& s) {
    if (!has_words(s)) return;
    if (!out->empty()) *out += "\n\n";
    *out += s;
    const char last = s.back();
    if (last != '.' && last != '!' && last != '?') *out += '.';
}

// The item of a text group, or "" when the item lies past the group's last
// text (the selection would run on into the next group).
const char* group_text(int32_t group, int32_t item) {
    text_select(group, item);
    const int32_t at = int32_t(text_current - text_strings);
    const int32_t start = text_group_index[group].offset;
    int32_t end = text_strings_length;
    for (int32_t g = 0; g < TEXT_GROUP_COUNT; g++) {
        const int32_t o = text_group_index[g].offset;
        if (o > start && o < end) end = o;
    }
    return at >= start && at < end ? text_current : "";
}

// Each voice group sounds like someone else: the variants and pitches are
// spread over the groups so that neighbours in the list differ.
Line figure_line(int32_t group, const char* file, const char* text) {
    static const char* const variants[] = {"m1", "m3", "f2", "m7", "f1", "m2", "f4", "m4"};
    const char* variant = variants[group % 8];
    int pitch = 35 + (group * 7) % 30;
    if (group == 11) variant = "f5", pitch = 80;  // the pupils are children
    return {std::string("wavs/") + file, utf8(text), std::string(NARRATOR) + "+" + variant, pitch, 165};
}

// Every line the kit speaks, read from its text files in the kit folder.
int collect_lines(std::vector<Line>* lines) {
    if (!text_files_load("zv_map.eng", "zv_map_mm.eng")) {
        std::fprintf(stderr, "datakit: the kit's texts cannot be read for the narration\n");
        return 0;
    }
    char name[32];
    for (int32_t m = 0; m < MISSION_PACK_MISSIONS; m++) {
        const MessageTextEntry& e = msgwin_entries[BRIEFING_RECORD_BASE + m];
        std::string briefing;
        add_sentence(&briefing, spoken(msgwin_string(e.title)));
        add_sentence(&briefing, spoken(msgwin_string(e.subtitle)));
        add_sentence(&briefing, spoken(msgwin_string(e.body)));
        std::string won = spoken(group_text(TEXT_GROUP_MISSION_WON, m));
        std::snprintf(name, sizeof name, "wavs/%02db.wav", m + 1);
        if (has_words(briefing)) lines->push_back({name, briefing, NARRATOR, 45, 150});
        else std::fprintf(stderr, "datakit: mission %d has no briefing to narrate\n", m);
        std::snprintf(name, sizeof name, "wavs/%02dw.wav", m + 1);
        if (has_words(won)) lines->push_back({name, won, NARRATOR, 45, 150});
        else std::fprintf(stderr, "datakit: mission %d has no result text to narrate\n", m);
    }
    for (int32_t g = 1; g < PHRASE_GROUPS; g++)
        for (int32_t p = 0; p < PHRASES_PER_GROUP; p++) {
            const char* text = group_text(TEXT_GROUP_FIGURE_SPEECH, phrase_text_item(g, p));
            if (has_words(text)) lines->push_back(figure_line(g, phrase_files[g][p], text));
        }
    return 1;
}

std::string work_path(const KitPaths& paths, size_t i, const char* ext) {
    return kit_path(paths.kit, std::string(WORK_FOLDER) + "/" + std::to_string(i) + ext);
}

pid_t speak(const KitPaths& paths, const Line& line, size_t i) {
    const std::string text = work_path(paths, i, ".txt"), wav = work_path(paths, i, ".wav");
    FILE* f = std::fopen(text.c_str(), "wb");
    if (!f) return -1;
    const int ok = std::fwrite(line.text.data(), 1, line.text.size(), f) == line.text.size();
    if (std::fclose(f) != 0 || !ok) return -1;
    const std::string pitch = std::to_string(line.pitch), speed = std::to_string(line.speed);
    pid_t child = fork();
    if (child == 0) {
        execlp("espeak-ng", "espeak-ng", "-v", line.voice.c_str(), "-p", pitch.c_str(), "-s", speed.c_str(),
               "-w", wav.c_str(), "-f", text.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return child;
}

// Runs espeak-ng for every line, as many at a time as there are cores.
int speak_all(const KitPaths& paths, const std::vector<Line>& lines) {
    long cores = sysconf(_SC_NPROCESSORS_ONLN);
    const size_t at_once = cores > 0 ? size_t(cores) : 1;
    size_t next = 0, running = 0;
    int ok = 1;
    while (next < lines.size() || running > 0) {
        while (ok && running < at_once && next < lines.size()) {
            if (speak(paths, lines[next], next) < 0) ok = 0;
            else running++;
            next++;
        }
        if (!running) break;
        int status = 0;
        if (wait(&status) < 0) return 0;
        running--;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            if (ok) std::fprintf(stderr, "datakit: espeak-ng failed (is the package installed?)\n");
            ok = 0;
        }
    }
    return ok;
}

uint32_t le(const std::string& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; i--) v = (v << 8) | uint8_t(b[at + size_t(i)]);
    return v;
}

// The samples of espeak-ng's 16-bit mono file at the kit's rate, without the
// silence before and after the words; empty when the file is not that.
std::vector<double> read_spoken(const std::string& path) {
    std::string b;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return {};
    char chunk[65536];
    for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, f)) > 0;) b.append(chunk, n);
    std::fclose(f);
    if (b.size() < 12 || b.compare(0, 4, "RIFF") || b.compare(8, 4, "WAVE")) return {};
    uint32_t rate = 0, channels = 0, bits = 0;
    size_t data = 0, data_bytes = 0;
    for (size_t at = 12; at + 8 <= b.size();) {
        const size_t size = le(b, at + 4, 4);
        if (!b.compare(at, 4, "fmt ") && size >= 16 && at + 24 <= b.size()) {
            channels = le(b, at + 10, 2);
            rate = le(b, at + 12, 4);
            bits = le(b, at + 22, 2);
        } else if (!b.compare(at, 4, "data")) {
            data = at + 8;
            // espeak-ng may leave a streaming size in the header: the file's end holds.
            data_bytes = std::min(size, b.size() - data);
            break;
        }
        at += 8 + size + (size & 1);
    }
    if (!data || channels != 1 || bits != 16 || rate < 8000) return {};
    std::vector<double> in(data_bytes / 2);
    for (size_t i = 0; i < in.size(); i++) in[i] = int16_t(le(b, data + 2 * i, 2)) / 32768.0;
    size_t first = 0, last = in.size();
    while (first < last && std::fabs(in[first]) < 0.01) first++;
    while (last > first && std::fabs(in[last - 1]) < 0.01) last--;
    // A little air around the words, and the rate the kit writes from.
    const double step = double(rate) / KIT_SOUND_RATE;
    const size_t pad = KIT_SOUND_RATE / 20;
    std::vector<double> out(pad, 0.0);
    for (double t = double(first); t + 1 < double(last); t += step) {
        const size_t i = size_t(t);
        const double k = t - double(i);
        out.push_back(in[i] * (1 - k) + in[i + 1] * k);
    }
    out.resize(out.size() + pad, 0.0);
    return out;
}

}  // namespace

int kit_make_voice(const KitPaths& paths) {
    char previous_dir[4096];
    if (!getcwd(previous_dir, sizeof previous_dir) || chdir(paths.kit) != 0) return 0;
    file_remember_start_dir();
    const int had_status = access("status.txt", F_OK) == 0;
    std::vector<Line> lines;
    int ok = collect_lines(&lines);
    if (!had_status) std::remove("status.txt");
    if (chdir(previous_dir) != 0) ok = 0;
    file_remember_start_dir();
    if (!ok) return 0;

    mkdir(kit_path(paths.kit, WORK_FOLDER).c_str(), 0777);
    ok = speak_all(paths, lines);
    for (size_t i = 0; i < lines.size(); i++) {
        if (ok) {
            std::vector<double> s = read_spoken(work_path(paths, i, ".wav"));
            if (s.size() < KIT_SOUND_RATE / 4) {
                std::fprintf(stderr, "datakit: espeak-ng gave no speech for %s\n", lines[i].file.c_str());
                ok = 0;
            } else if (!kit_write_wav(paths, lines[i].file, s, 0.9, 8)) {
                ok = 0;
            }
        }
        std::remove(work_path(paths, i, ".txt").c_str());
        std::remove(work_path(paths, i, ".wav").c_str());
    }
    rmdir(kit_path(paths.kit, WORK_FOLDER).c_str());
    return ok;
}
