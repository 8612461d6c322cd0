// The groups of the text file by name: code selects item n of TEXT_GROUP_X,
// never a bare group number. The kit's texts (data/text/*.txt) fill them.
#pragma once
#include <cstdint>

// Menu bars: item 0 is an entry's title, items 1.. its drop-down rows.
inline constexpr int32_t TEXT_GROUP_GAME_FILE_MENU = 1;
inline constexpr int32_t TEXT_GROUP_OPTIONS_MENU = 2;
inline constexpr int32_t TEXT_GROUP_HELP_MENU = 3;
inline constexpr int32_t TEXT_GROUP_ADVISORS_MENU = 4;
inline constexpr int32_t TEXT_GROUP_EDITOR_FILE_MENU = 7;
inline constexpr int32_t TEXT_GROUP_POINTS_MENU = 10;
inline constexpr int32_t TEXT_GROUP_EMPIRE_MENU = 149;

inline constexpr int32_t TEXT_GROUP_CONFIRM = 5;         // confirmation questions: caption n, text n + 1
inline constexpr int32_t TEXT_GROUP_TOP_BAR = 6;         // top-bar labels and the panel's overlay field
inline constexpr int32_t TEXT_GROUP_DEFAULT_NAMES = 9;   // player, saved game, map file, window title
inline constexpr int32_t TEXT_GROUP_TITLE = 13;          // the title's line and the popup's note
inline constexpr int32_t TEXT_GROUP_OVERLAYS = 14;       // by overlay number
inline constexpr int32_t TEXT_GROUP_ORIENTATIONS = 17;   // by view rotation
inline constexpr int32_t TEXT_GROUP_ANSWERS = 18;        // no and yes (items 0, 1) and OK (item 3)
inline constexpr int32_t TEXT_GROUP_WARNINGS = 19;       // item = warning type - 2
inline constexpr int32_t TEXT_GROUP_ERAS = 20;           // the labels before and after year 0
inline constexpr int32_t TEXT_GROUP_MONTHS = 25;
inline constexpr int32_t TEXT_GROUP_MESSAGE_WINDOW = 12;  // 0 back, 1 go to the site
inline constexpr int32_t TEXT_GROUP_PLACE_LABELS = 41;    // what a place message names
inline constexpr int32_t TEXT_GROUP_MESSAGE_LIST = 63;
inline constexpr int32_t TEXT_GROUP_START_MENU = 30;       // the start menu's rows 1, 2, 3 and 5
inline constexpr int32_t TEXT_GROUP_PLAYER_NAME = 31;      // the name entry's title
inline constexpr int32_t TEXT_GROUP_MISSIONS = 62;         // briefing, goals, result screens
inline constexpr int32_t TEXT_GROUP_MISSION_CHOICE = 144;  // 0 the hint; step s: 3s + 1 title, 3s + 2 and 3s + 3 missions
inline constexpr int32_t TEXT_GROUP_OPEN_PLAY = 145;       // what an open-play map offers
inline constexpr int32_t TEXT_GROUP_MISSION_WON = 147;     // by mission; 20 a single map
inline constexpr int32_t TEXT_GROUP_MISSION_VALUES = 148;  // the city's values on the result screen    // the message list; 5 the addressee
inline constexpr int32_t TEXT_GROUP_BUILDING_NAMES = 28;  // item = building type
inline constexpr int32_t TEXT_GROUP_MAP_SIZES = 33;
inline constexpr int32_t TEXT_GROUP_DISPLAY_OPTIONS = 42;
inline constexpr int32_t TEXT_GROUP_FILES = 43;           // the saved-game and map-file dialogs
inline constexpr int32_t TEXT_GROUP_SCENARIO = 44;        // scenario texts and the number popup's keys
inline constexpr int32_t TEXT_GROUP_SPEED_OPTIONS = 45;
inline constexpr int32_t TEXT_GROUP_SOUND_OPTIONS = 46;
inline constexpr int32_t TEXT_GROUP_EDITOR_TOOLS = 48;    // rows of the editor's tool lists
inline constexpr int32_t TEXT_GROUP_FIGURE_NAMES = 65;
inline constexpr int32_t TEXT_GROUP_FIGURE_SPEECH = 130;  // item (voice group - 1) x 21 + phrase + 1
inline constexpr int32_t TEXT_GROUP_TILE_PHRASES = 66;   // what an overlay says of a tile
inline constexpr int32_t TEXT_GROUP_HELP = 68;           // help of the controls; the statistics labels
inline constexpr int32_t TEXT_GROUP_CURRENCY = 8;         // counted words, item n for one, n + 1 for more; item 0: denarii
inline constexpr int32_t TEXT_GROUP_CITY_NAMES = 21;      // cities of the empire map
inline constexpr int32_t TEXT_GROUP_EMPIRE = 47;          // the empire window's panel
inline constexpr int32_t TEXT_GROUP_ROUTE_OPENED = 142;   // the notice of a newly opened trade route
inline constexpr int32_t TEXT_GROUP_EMPIRE_TITLES = 150;  // by empire number
inline constexpr int32_t TEXT_GROUP_EMPIRE_DESCRIPTIONS = 151;
inline constexpr int32_t TEXT_GROUP_EDITOR_TOOL_NAMES = 49;  // by editor tool, in the status box
inline constexpr int32_t TEXT_GROUP_QUESTIONS = 146;      // new resolution, map without an empire, unsaved edits

// The scenario and what it schedules.
inline constexpr int32_t TEXT_GROUP_RESOURCES = 23;         // item = resource
inline constexpr int32_t TEXT_GROUP_RANKS = 32;             // rank titles 0..9
inline constexpr int32_t TEXT_GROUP_INVASION_KINDS = 34;
inline constexpr int32_t TEXT_GROUP_INVASION_POINTS = 35;   // points 1..8, then any
inline constexpr int32_t TEXT_GROUP_INVASION_TARGETS = 36;  // by attack type
inline constexpr int32_t TEXT_GROUP_ENEMIES = 37;           // by enemy id
inline constexpr int32_t TEXT_GROUP_SPECIAL_EVENTS = 38;    // the special events dialog
inline constexpr int32_t TEXT_GROUP_CITY_TYPES = 39;       // by EmpireCityType
inline constexpr int32_t TEXT_GROUP_EARTHQUAKES = 40;       // by earthquake severity
inline constexpr int32_t TEXT_GROUP_ALLOWED_BUILDINGS = 67;  // by entry of the allowed-buildings list
inline constexpr int32_t TEXT_GROUP_SCHEDULE_NOTES = 152;   // the notes under the schedule lists

// The information windows: shared lines, terrain, figures and the window of
// each building family (item 0 the title, the others its sentences).
inline constexpr int32_t TEXT_GROUP_FIGURE_TYPES = 64;   // item = figure type
inline constexpr int32_t TEXT_GROUP_INFO_COMMON = 69;    // employment line, no road (25)
inline constexpr int32_t TEXT_GROUP_INFO_TERRAIN = 70;   // titles kind + 10, texts kind + 25
inline constexpr int32_t TEXT_GROUP_INFO_AMPHITHEATRE = 71;
inline constexpr int32_t TEXT_GROUP_INFO_THEATRE = 72;  // plays at 7..11
inline constexpr int32_t TEXT_GROUP_INFO_HIPPODROME = 73;
inline constexpr int32_t TEXT_GROUP_INFO_COLOSSEUM = 74;
inline constexpr int32_t TEXT_GROUP_INFO_GLADIATOR_PIT = 75;
inline constexpr int32_t TEXT_GROUP_INFO_LION_PIT = 76;
inline constexpr int32_t TEXT_GROUP_INFO_ACTOR_PIT = 77;
inline constexpr int32_t TEXT_GROUP_INFO_CHARIOT_PIT = 78;
inline constexpr int32_t TEXT_GROUP_INFO_GARDEN = 79;
inline constexpr int32_t TEXT_GROUP_INFO_STATUE = 80;  // statue 0, 1; arch 2, 3
inline constexpr int32_t TEXT_GROUP_INFO_CLINIC = 81;
inline constexpr int32_t TEXT_GROUP_INFO_HOSPITAL = 82;
inline constexpr int32_t TEXT_GROUP_INFO_BATHS = 83;
inline constexpr int32_t TEXT_GROUP_INFO_BARBER = 84;
inline constexpr int32_t TEXT_GROUP_INFO_SCHOOL = 85;
inline constexpr int32_t TEXT_GROUP_INFO_ACADEMY = 86;
inline constexpr int32_t TEXT_GROUP_INFO_LIBRARY = 87;
inline constexpr int32_t TEXT_GROUP_INFO_PREFECTURE = 88;
inline constexpr int32_t TEXT_GROUP_INFO_FORT = 89;
inline constexpr int32_t TEXT_GROUP_INFO_GATEHOUSE = 90;
inline constexpr int32_t TEXT_GROUP_INFO_TOWER = 91;
inline constexpr int32_t TEXT_GROUP_INFO_TEMPLE_FARM = 92;  // 92..96 by god
inline constexpr int32_t TEXT_GROUP_INFO_MARKET = 97;
inline constexpr int32_t TEXT_GROUP_INFO_GRANARY = 98;
inline constexpr int32_t TEXT_GROUP_INFO_WAREHOUSE = 99;
inline constexpr int32_t TEXT_GROUP_INFO_SHIPYARD = 100;
inline constexpr int32_t TEXT_GROUP_INFO_DOCK = 101;
inline constexpr int32_t TEXT_GROUP_INFO_WHARF = 102;
inline constexpr int32_t TEXT_GROUP_INFO_GOVERNOR = 103;
inline constexpr int32_t TEXT_GROUP_INFO_ENGINEER = 104;
inline constexpr int32_t TEXT_GROUP_INFO_SENATE = 105;
inline constexpr int32_t TEXT_GROUP_INFO_FORUM = 106;
inline constexpr int32_t TEXT_GROUP_INFO_RESERVOIR = 107;
inline constexpr int32_t TEXT_GROUP_INFO_FOUNTAIN = 108;
inline constexpr int32_t TEXT_GROUP_INFO_WELL = 109;
inline constexpr int32_t TEXT_GROUP_INFO_ORACLE = 110;
inline constexpr int32_t TEXT_GROUP_INFO_RUINS = 111;
inline constexpr int32_t TEXT_GROUP_INFO_WHEAT_FARM = 112;  // 112..126 the producers by type - 100
inline constexpr int32_t TEXT_GROUP_INFO_HOUSE = 127;
inline constexpr int32_t TEXT_GROUP_INFO_EMPTY_HOUSE = 128;
inline constexpr int32_t TEXT_GROUP_INFO_TRADER = 129;
inline constexpr int32_t TEXT_GROUP_INFO_NATIVE_HUT = 131;
inline constexpr int32_t TEXT_GROUP_INFO_NATIVE_CENTRE = 132;
inline constexpr int32_t TEXT_GROUP_INFO_NATIVE_CROPS = 133;
inline constexpr int32_t TEXT_GROUP_INFO_MISSION = 134;
inline constexpr int32_t TEXT_GROUP_INFO_MILITARY_ACADEMY = 135;
inline constexpr int32_t TEXT_GROUP_INFO_BARRACKS = 136;
inline constexpr int32_t TEXT_GROUP_INFO_PLAZA = 137;
inline constexpr int32_t TEXT_GROUP_INFO_LEGION = 138;
inline constexpr int32_t TEXT_GROUP_INFO_WALL = 139;
inline constexpr int32_t TEXT_GROUP_INFO_RUBBLE = 140;
inline constexpr int32_t TEXT_GROUP_INFO_AQUEDUCT = 141;
inline constexpr int32_t TEXT_GROUP_INFO_HOUSE_LEVELS = 29;  // item = house level
// The advisors: page n draws from group 49 + n.
inline constexpr int32_t TEXT_GROUP_ADVISOR_PAGES = 49;
inline constexpr int32_t TEXT_GROUP_LABOUR_ADVISOR = 50;
inline constexpr int32_t TEXT_GROUP_MILITARY_ADVISOR = 51;
inline constexpr int32_t TEXT_GROUP_IMPERIAL_ADVISOR = 52;
inline constexpr int32_t TEXT_GROUP_RATINGS_ADVISOR = 53;
inline constexpr int32_t TEXT_GROUP_TRADE_ADVISOR = 54;
inline constexpr int32_t TEXT_GROUP_POPULATION_ADVISOR = 55;
inline constexpr int32_t TEXT_GROUP_HEALTH_ADVISOR = 56;
inline constexpr int32_t TEXT_GROUP_EDUCATION_ADVISOR = 57;
inline constexpr int32_t TEXT_GROUP_ENTERTAINMENT_ADVISOR = 58;
inline constexpr int32_t TEXT_GROUP_RELIGION_ADVISOR = 59;
inline constexpr int32_t TEXT_GROUP_FINANCE_ADVISOR = 60;
inline constexpr int32_t TEXT_GROUP_CHIEF_ADVISOR = 61;
inline constexpr int32_t TEXT_GROUP_DEBUG_VIEWS = 16;   // the developer tile views by number
