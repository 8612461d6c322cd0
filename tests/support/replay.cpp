#include "replay.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/frame.h"
#include "app/floor_hooks.h"
#include "app/savegame.h"
#include "app/scenario_start.h"
#include "app/startup.h"
#include "ui/sidepanel.h"
#include "app/window_proc.h"
#include "graphics/gfx_load.h"
#include "graphics/image_draw.h"
#include "graphics/image_index.h"
#include "shell/display.h"
#include "graphics/screenshot.h"
#include "map/scenario_settings.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/window.h"
#include "platform/keys.h"
#include "shell/log.h"
#include "shell/mouse.h"
#include "shell/bytes.h"
#include "shell/game_mode.h"
#include "shell/settings.h"
#include "shell/window_id.h"
#include "ui/file_dialog.h"
#include "ui/menu_bar.h"
#include "ui/menu_items.h"
#include "ui/mission_screens.h"

int32_t replay_errors;
int32_t replay_use_display;
void (*replay_step_hook)(int32_t n);

namespace {

const char* script_text;
size_t script_pos;
// Lines a step hook put before the rest of the script.
std::string inserted;
size_t inserted_pos;
int32_t script_line;
int32_t frames_left;
int32_t mouse_at_x;
int32_t mouse_at_y;
bool script_done;
bool keys_held[KEY_COUNT];

// Events a command produces beyond the first wait here.
PlatEvent queued[2];
int queued_count;
// Characters of a text line still to be typed, one event each.
std::string typing;
size_t typing_pos;

void queue(const PlatEvent& e) {
    if (queued_count < 2) queued[queued_count++] = e;
}

PlatEvent make(uint8_t type) {
    PlatEvent e{};
    e.type = type;
    e.x = mouse_at_x;
    e.y = mouse_at_y;
    return e;
}

void bad_line() {
    replay_errors++;
    log_line("ERR:Replay line not understood:", nullptr, script_line + 1);
}

int parse_button(const char* word) {
    if (std::strcmp(word, "left") == 0) return 0;
    if (std::strcmp(word, "right") == 0) return 1;
    return -1;
}

void key_event(const char* name, uint8_t type) {
    bool alt = strncasecmp(name, "Alt+", 4) == 0;
    KeyCode key = key_from_name(alt ? name + 4 : name);
    if (key == KEY_NONE) {
        bad_line();
        return;
    }
    PlatEvent e = make(type);
    e.key = key;
    if (type == PLAT_EV_KEY_DOWN) {
        if (alt) e.type = PLAT_EV_SYSKEY_DOWN;
        e.repeat = keys_held[key] ? 1 : 0;
        keys_held[key] = true;
    } else {
        keys_held[key] = false;
    }
    queue(e);
}

// Writes the back buffer through the screenshot writer; it borrows the
// scratch buffer, which a run without graphics has not made yet.
void shot(const char* name) {
    if (!image_scratch) gfx_scratch_allocate();
    if (!screenshot_save(name)) bad_line();
}

// The game's screens that no input of the editor leads to, reached as the
// game's own buttons reach them.
void to_start_menu() {
    editor_mode = 0;
    menu_game_to_start_menu();
}

// As the saved-game dialog loads: a refused file leaves the screen as it was.
void load_game(const char* file) {
    if (savegame_load(file) != 0) return;
    editor_mode = 0;
    window_back_to_city();
}

// As the map list's start arrow plays the map it read; a map that is not
// there leaves the screen as it was.
void play_map(const char* name) {
    bytes_copy_string(mapfile_name_field, sizeof mapfile_name_field, name, std::strlen(name) + 1);
    if (!mapfile_exists(mapfile_name_field, sizeof mapfile_name_field)) {
        log_line("ERR:Replay finds no map ", name, 0);
        return;
    }
    editor_mode = 0;
    scenario_game_type = GAME_TYPE_SINGLE_MAP;
    scenario_start(mapfile_name_field, sizeof mapfile_name_field);
    window_back_to_city();
}

// As a career reaches the mission: at the step that holds it, chosen on the
// choice of missions, then its picture and briefing.
int start_mission(int32_t mission) {
    for (int32_t step = 0; step < CAMPAIGN_STEPS; step++) {
        const MissionPair& pair = mission_pairs[step];
        if (mission != pair.first && mission != pair.second) continue;
        editor_mode = 0;
        scenario_game_type = GAME_TYPE_CAMPAIGN;
        scenario_rank = step;
        scenario_mission_index = mission;
        mission_choice = mission == pair.first ? 1 : 2;
        ui_window_id = WINDOW_MISSION_CHOICE;
        mission_start_click();
        return 1;
    }
    return 0;
}

int whole_number(const char* text, int32_t* out) {
    char* end = nullptr;
    long v = std::strtol(text, &end, 10);
    if (end == text || *end || v < INT32_MIN || v > INT32_MAX) return 0;
    *out = int32_t(v);
    return 1;
}

// One command line (without its newline) into queued events or state.
void run_line(const std::string& line) {
    // The text after "text " is typed as it stands, spaces and all.
    if (line.compare(0, 5, "text ") == 0) {
        typing = line.substr(5);
        typing_pos = 0;
        return;
    }
    char word[32] = {0}, arg1[256] = {0}, arg2[32] = {0};
    int n = std::sscanf(line.c_str(), "%31s %255s %31s", word, arg1, arg2);
    if (n <= 0 || word[0] == '#') return;
    std::string cmd = word;
    if (cmd == "move" && n == 3) {
        mouse_at_x = std::atoi(arg1);
        mouse_at_y = std::atoi(arg2);
        queue(make(PLAT_EV_MOUSE_MOVE));
    } else if ((cmd == "press" || cmd == "release") && n == 2 && parse_button(arg1) >= 0) {
        PlatEvent e = make(cmd == "press" ? PLAT_EV_BUTTON_DOWN : PLAT_EV_BUTTON_UP);
        e.button = static_cast<uint8_t>(parse_button(arg1));
        queue(e);
    } else if (cmd == "key" && n == 2) {
        if (key_from_name(strncasecmp(arg1, "Alt+", 4) == 0 ? arg1 + 4 : arg1) == KEY_NONE) {
            bad_line();
            return;
        }
        key_event(arg1, PLAT_EV_KEY_DOWN);
        if (strncasecmp(arg1, "Alt+", 4) != 0) key_event(arg1, PLAT_EV_KEY_UP);
        else keys_held[key_from_name(arg1 + 4)] = false;
    } else if (cmd == "keydown" && n == 2) {
        key_event(arg1, PLAT_EV_KEY_DOWN);
    } else if (cmd == "keyup" && n == 2) {
        key_event(arg1, PLAT_EV_KEY_UP);
    } else if (cmd == "char" && n >= 2) {
        PlatEvent e = make(PLAT_EV_CHAR);
        e.ch = static_cast<uint8_t>(arg1[0]);
        queue(e);
    } else if (cmd == "frames" && n == 2 && std::atoi(arg1) >= 0) {
        frames_left = std::atoi(arg1);
    } else if (cmd == "answer" && n == 2 && (std::strcmp(arg1, "yes") == 0 || std::strcmp(arg1, "no") == 0)) {
        platform_answer_next(std::strcmp(arg1, "yes") == 0);
    } else if (cmd == "shot" && n == 2) {
        shot(arg1);
    } else if (cmd == "step" && n == 2) {
        if (replay_step_hook) replay_step_hook(std::atoi(arg1));
    } else if (cmd == "startmenu" && n == 1) {
        to_start_menu();
    } else if (cmd == "loadgame" && n == 2) {
        load_game(arg1);
    } else if (cmd == "playmap" && n == 2) {
        play_map(arg1);
    } else if (cmd == "mission" && n == 2) {
        int32_t m = 0;
        if (!whole_number(arg1, &m) || !start_mission(m)) bad_line();
    } else if (cmd == "exit" && n == 1) {
        script_done = true;
    } else {
        bad_line();
    }
}

int replay_source(PlatEvent* out) {
    for (;;) {
        if (queued_count > 0) {
            *out = queued[0];
            queued[0] = queued[1];
            queued_count--;
            return 1;
        }
        if (typing_pos < typing.size()) {
            *out = make(PLAT_EV_CHAR);
            out->ch = static_cast<uint8_t>(typing[typing_pos++]);
            return 1;
        }
        if (frames_left > 0) {
            frames_left--;
            clock_advance_fake(REPLAY_FRAME_MS);
            return 0;
        }
        bool from_inserted = !script_done && inserted_pos < inserted.size();
        if (!from_inserted && (script_done || script_text[script_pos] == 0)) {
            script_done = true;
            *out = PlatEvent{};
            out->type = PLAT_EV_CLOSE;
            return 1;
        }
        const char* start = from_inserted ? inserted.c_str() + inserted_pos : script_text + script_pos;
        const char* end = std::strchr(start, '\n');
        size_t len = end ? static_cast<size_t>(end - start) : std::strlen(start);
        (from_inserted ? inserted_pos : script_pos) += len + (end ? 1 : 0);
        script_line++;
        std::string line(start, len);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        run_line(line);
    }
}

}  // namespace

void replay_insert(const char* more) {
    if (!more) return;
    inserted = std::string(more) + (*more && more[std::strlen(more) - 1] != '\n' ? "\n" : "") + inserted.substr(inserted_pos);
    inserted_pos = 0;
}

int replay_run_text(const char* script) {
    if (replay_use_display) unsetenv("SDL_VIDEODRIVER");
    else setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    script_text = script ? script : "";
    script_pos = 0;
    script_line = 0;
    inserted.clear();
    inserted_pos = 0;
    frames_left = 0;
    mouse_at_x = mouse_at_y = 0;
    script_done = false;
    queued_count = 0;
    typing.clear();
    typing_pos = 0;
    std::memset(keys_held, 0, sizeof keys_held);
    replay_errors = 0;

    // Each run starts as a fresh process would: no scenario of an earlier
    // run (a new map keeps the edited map's picture, requests and nation).
    scenario_map_settings = ScenarioSettings{};
    scenario_settings = ScenarioSettings{};
    // Nor the pause a test's city left on.
    settings_game_paused = 0;
    // Nor a drop-down an earlier script left open (its title stays lit in
    // the bar and the map view's input goes to the drop-down).
    menu_open_index = menu_open_entry = menu_hover_item = 0;
    menu_saved_window = menu_stay_open = 0;
    // Nor a side panel an earlier game left collapsed: the view would take
    // the panel's width, in the editor too.
    sidepanel_collapsed = 0;
    sidepanel_slide_counter = 0;
    log_reset();
    events_reset();
    frame_reset();
    mouse_reset();
    window_proc_reset();
    sidepanel_buttons_release();
    platform_answer_next(-1);
    clock_use_fake(1, 1000);
    events_set_source(replay_source);
    int code = app_main();
    // The tests after this one are headless again.
    floor_hooks_remove_screens();
    events_set_source(nullptr);
    clock_use_fake(0, 0);
    return code;
}

int replay_run_file(const char* path) {
    std::FILE* f = std::fopen(path, "rb");
    if (!f) return -1;
    std::string text;
    bool cut = false;
    char buf[4096];
    size_t got;
    while ((got = std::fread(buf, 1, sizeof buf, f)) > 0) {
        text.append(buf, got);
        if (text.size() > (1u << 20)) {
            cut = true;  // a script is small: the rest is left out
            break;
        }
    }
    std::fclose(f);
    int code = replay_run_text(text.c_str());
    if (cut) replay_errors++;
    return code;
}

uint64_t replay_hash_bytes(const void* data, size_t size) {
    uint64_t h = 0xcbf29ce484222325ull;
    const unsigned char* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; i++) {
        h ^= p[i];
        h *= 0x100000001b3ull;
    }
    return h;
}

uint64_t replay_hash_file(const char* path) {
    std::FILE* f = std::fopen(path, "rb");
    if (!f) return 0;
    uint64_t h = 0xcbf29ce484222325ull;
    int c;
    while ((c = std::fgetc(f)) != EOF) {
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001b3ull;
    }
    std::fclose(f);
    return h;
}

int replay_screen_shows_image(int32_t id, int32_t x, int32_t y) {
    if (id <= 0 || id >= IMAGE_RECORD_COUNT || !screen_pixels) return 0;
    const int32_t w = image_records[id].width, h = image_records[id].height, row = screen_pitch / 2;
    if (w <= 0 || h <= 0 || x < 0 || y < 0 || x + w > row || y + h > screen_height) return 0;
    std::vector<uint16_t> before;
    for (int32_t r = 0; r < h; r++) before.insert(before.end(), screen_pixels + (y + r) * row + x, screen_pixels + (y + r) * row + x + w);
    image_draw(id, x, y);
    int same = 1;
    for (int32_t r = 0, k = 0; r < h; r++)
        for (int32_t c = 0; c < w; c++, k++) {
            uint16_t& p = screen_pixels[(y + r) * row + x + c];
            if (p != before[size_t(k)]) same = 0;
            p = before[size_t(k)];
        }
    return same;
}
