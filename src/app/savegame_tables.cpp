// The saved-game table: every saved block in file order, with chunk rows marked.
#include "app/savegame.h"
#include "app/savegame_holder.h"
#include "city/risk.h"
#include "city/water_supply.h"
#include "map/building.h"
#include "city/building_count.h"
#include "city/coverage.h"
#include "city/figure_spawn.h"
#include "map/city_record.h"
#include "city/citysound.h"
#include "city/sim_tick.h"
#include "city/storage.h"
#include "city/tutorial.h"
#include "city/victory.h"
#include "cityview/camera.h"
#include "cityview/view_geometry.h"
#include "figures/figure.h"
#include "figures/formation.h"
#include "figures/formation_army.h"
#include "figures/route.h"
#include "map/grid.h"
#include "scenario/empire.h"
#include "map/scenario_settings.h"
#include "scenario/invasion.h"
#include "scenario/trade.h"
#include "shell/random.h"
#include "shell/settings.h"
#include "city/city_message.h"
#include "city/map_events.h"

namespace {
// The parameter is a reference for two reasons. A row must lead to the live variable, not to a
// parameter's copy of it, and an array must arrive with its full extent instead of decaying to a
// pointer. Row 224, for example, hands over savegame_held.file_current_name as a char[65], so its
// 65 bytes are known from the type alone. A non-const auto& does not bind to a temporary, so a
// computed value such as savegame_version + 1 is refused at compile time. The same lambda
// therefore serves single words, structs and arrays.
constexpr auto raw = [](auto& v) { return save_row_raw(v); };
// Marks a row that the file stores as a chunk with a size word of its own, where a raw row has
// none. The table holds 27 of these, and SAVEGAME_CHUNK_ROWS must agree with that number, because
// the largest file size is built from it: 1255013 + 4 * 27 = 1255121 bytes. Turning a raw row into
// a chunk or back changes the file layout as well as that count, so games saved before the change
// would no longer match the table.
constexpr auto chunk = [](auto& v) { return save_row_chunk(v); };
}  // namespace

// The position of a row is its place in the file, so rows must not be sorted, merged or dropped,
// even where one variable fills many of them: figure_name_counters takes 21 rows, 84 to 104, one
// for each element. A variable whose type changes size shifts every byte behind it and breaks the
// sum in SAVEGAME_BLOCK_BYTES. Rows 0 to 298 hold data and entry 299 is the zero row that closes
// the table. The declared length of 300 rejects a surplus row at compile time, but a missing one
// passes silently, as the tail is then filled with zeros.
const SaveBlockEntry savegame_blocks[SAVEGAME_ROWS + 1] = {
    raw(settings_block.mission_index),  // 0
    raw(savegame_version),  // 1
    chunk(map_images),  // 2
    chunk(map_footprint_pos),  // 3
    chunk(map_building_ids),  // 4
    chunk(map_terrain),  // 5
    chunk(map_aqueduct_shape),  // 6
    chunk(map_figure_ids),  // 7
    chunk(map_tile_bits),  // 8
    chunk(map_bridge),  // 9
    raw(map_random),  // 10
    chunk(map_desirability),  // 11
    chunk(map_elevation),  // 12
    chunk(map_tile_damage),  // 13
    chunk(savegame_held.undo_copy_aqueduct_shape),  // 14
    chunk(savegame_held.undo_copy_bridge),  // 15
    chunk(figure_records),  // 16
    chunk(figure_route_owner),  // 17
    chunk(figure_route_dirs),  // 18
    chunk(formations),  // 19
    raw(formation_highest_id),  // 20
    raw(formation_legion_last_id),  // 21
    raw(formation_legion_count),  // 22
    chunk(city_records),  // 23
    raw(savegame_held.city_record_tail),  // 24
    raw(savegame_held.governor_name_block),  // 25
    raw(city_current),  // 26
    chunk(building_records),  // 27
    raw(cityview_orientation),  // 28
    raw(tick),  // 29
    raw(week),  // 30
    raw(month),  // 31
    raw(year),  // 32
    raw(weeks_elapsed),  // 33
    raw(ever),  // 34
    raw(evolve_error),  // 35
    raw(rand_state_a),  // 36
    raw(rand_state_b),  // 37
    raw(map_geometry.camera_x),  // 38
    raw(map_geometry.camera_y),  // 39
    raw(building_count_theatre),  // 40
    raw(building_count_theatre_working),  // 41
    raw(building_count_amphitheatre),  // 42
    raw(building_count_amphitheatre_working),  // 43
    raw(building_count_colosseum),  // 44
    raw(building_count_colosseum_working),  // 45
    raw(building_count_hippodrome),  // 46
    raw(building_count_hippodrome_working),  // 47
    raw(building_count_school),  // 48
    raw(building_count_school_working),  // 49
    raw(building_count_library),  // 50
    raw(building_count_library_working),  // 51
    raw(building_count_academy),  // 52
    raw(building_count_academy_working),  // 53
    raw(building_count_barber),  // 54
    raw(building_count_barber_working),  // 55
    raw(building_count_baths),  // 56
    raw(building_count_baths_working),  // 57
    raw(building_count_clinic),  // 58
    raw(building_count_clinic_working),  // 59
    raw(building_count_hospital),  // 60
    raw(building_count_hospital_working),  // 61
    raw(building_count_small_temple_farm),  // 62
    raw(building_count_small_temple_ship),  // 63
    raw(building_count_small_temple_commerce),  // 64
    raw(building_count_small_temple_war),  // 65
    raw(building_count_small_temple_love),  // 66
    raw(building_count_large_temple_farm),  // 67
    raw(building_count_large_temple_ship),  // 68
    raw(building_count_large_temple_commerce),  // 69
    raw(building_count_large_temple_war),  // 70
    raw(building_count_large_temple_love),  // 71
    raw(building_count_oracle),  // 72
    raw(savegame_held.population_graph_layout),  // 73
    raw(savegame_held.word_after_governor_name),  // 74
    raw(dated_message_year),  // 75
    raw(dated_message_month),  // 76
    raw(empire_scroll_x),  // 77
    raw(empire_scroll_y),  // 78
    raw(empire_selected_object),  // 79
    chunk(trade_cities),  // 80
    raw(building_count_industry),  // 81
    raw(building_count_industry_working),  // 82
    raw(trade_prices),  // 83
    raw(figure_name_counters[0]),  // 84
    raw(figure_name_counters[1]),  // 85
    raw(figure_name_counters[2]),  // 86
    raw(figure_name_counters[3]),  // 87
    raw(figure_name_counters[4]),  // 88
    raw(figure_name_counters[5]),  // 89
    raw(figure_name_counters[6]),  // 90
    raw(figure_name_counters[7]),  // 91
    raw(figure_name_counters[8]),  // 92
    raw(figure_name_counters[9]),  // 93
    raw(figure_name_counters[10]),  // 94
    raw(figure_name_counters[11]),  // 95
    raw(figure_name_counters[12]),  // 96
    raw(figure_name_counters[13]),  // 97
    raw(figure_name_counters[14]),  // 98
    raw(figure_name_counters[15]),  // 99
    raw(figure_name_counters[16]),  // 100
    raw(figure_name_counters[17]),  // 101
    raw(figure_name_counters[18]),  // 102
    raw(figure_name_counters[19]),  // 103
    raw(figure_name_counters[20]),  // 104
    raw(coverage_theatre),  // 105
    raw(coverage_amphitheatre),  // 106
    raw(coverage_colosseum),  // 107
    raw(coverage_hospital),  // 108
    raw(coverage_hippodrome),  // 109
    raw(coverage_religion[0]),  // 110
    raw(coverage_religion[1]),  // 111
    raw(coverage_religion[2]),  // 112
    raw(coverage_religion[3]),  // 113
    raw(coverage_religion[4]),  // 114
    raw(coverage_oracle),  // 115
    raw(coverage_school),  // 116
    raw(coverage_library),  // 117
    raw(coverage_academy),  // 118
    raw(coverage_hospital),  // 119
    raw(scenario_settings),  // 120
    raw(scenario_end_year),  // 121
    raw(earthquake_year),  // 122
    raw(earthquake_month),  // 123
    raw(earthquake_state),  // 124
    raw(earthquake_steps),  // 125
    raw(earthquake_max_steps),  // 126
    raw(earthquake_interval),  // 127
    raw(earthquake_ticks),  // 128
    raw(earthquake_heads),  // 129
    raw(dated_message_done),  // 130
    chunk(city_messages),  // 131
    raw(city_message_sequence),  // 132
    raw(city_message_count),  // 133
    raw(city_message_last),  // 134
    raw(city_message_milestones),  // 135
    raw(city_message_counts),  // 136
    raw(city_message_cooldowns),  // 137
    raw(burning_ruins),  // 138
    raw(savegame_held.burning_ruin_word),  // 139
    raw(figure_serial_counter),  // 140
    raw(settings_block.start_favour),  // 141
    raw(settings_block.start_savings),  // 142
    raw(settings_block.rank),  // 143
    chunk(invasion_warnings),  // 144
    raw(settings_block.game_type),  // 145
    raw(city_sound_channels),  // 146
    raw(last_building),  // 147
    raw(trade_traders),  // 148
    raw(trade_trader_cursor),  // 149
    chunk(risk_burning_ruin_list),  // 150
    chunk(water_well_list),  // 151
    chunk(savegame_held.scratch_building_list),  // 152
    raw(tutorial_fire_done),  // 153
    raw(tutorial_riot_done),  // 154
    raw(tutorial_collapse_done),  // 155
    raw(tutorial_granary_done),  // 156
    raw(tutorial_population_250_done),  // 157
    raw(tutorial_population_goal_done),  // 158
    raw(tutorial_population_450_done),  // 159
    raw(tutorial_pottery_done),  // 160
    raw(building_count_military_academy),  // 161
    raw(building_count_military_academy_working),  // 162
    raw(building_count_barracks),  // 163
    raw(building_count_barracks_working),  // 164
    raw(figure_enemy_count),  // 165
    raw(formation_enemy_soldier_count),  // 166
    raw(formation_legions_with_soldiers),  // 167
    raw(formation_legion_strength),  // 168
    raw(army_pass_counter),  // 169
    raw(storage_settings),  // 170
    raw(building_count_actor_pit),  // 171
    raw(building_count_actor_pit_working),  // 172
    raw(building_count_gladiator_pit),  // 173
    raw(building_count_gladiator_pit_working),  // 174
    raw(building_count_lion_pit),  // 175
    raw(building_count_lion_pit_working),  // 176
    raw(building_count_chariot_pit),  // 177
    raw(building_count_chariot_pit_working),  // 178
    raw(building_count_market),  // 179
    raw(building_count_market_working),  // 180
    raw(building_count_reservoir),  // 181
    raw(building_count_reservoir_with_water),  // 182
    raw(building_count_fountain),  // 183
    raw(building_count_fountain_with_water),  // 184
    raw(tutorial_pottery_year),  // 185
    raw(revolt_year),  // 186
    raw(revolt_month),  // 187
    raw(revolt_end_month),  // 188
    raw(revolt_state),  // 189
    chunk(trade_route_limits),  // 190
    chunk(trade_route_traded),  // 191
    raw(sentry_request_weeks),  // 192
    raw(building_created_count),  // 193
    raw(savegame_held.unused_word_194),  // 194
    raw(savegame_held.barb),  // 195
    raw(savegame_held.routings),  // 196
    raw(savegame_held.unused_word_197),  // 197
    raw(building_count_small_temple_farm_working),  // 198
    raw(building_count_small_temple_ship_working),  // 199
    raw(building_count_small_temple_commerce_working),  // 200
    raw(building_count_small_temple_war_working),  // 201
    raw(building_count_small_temple_love_working),  // 202
    raw(building_count_large_temple_farm_working),  // 203
    raw(building_count_large_temple_ship_working),  // 204
    raw(building_count_large_temple_commerce_working),  // 205
    raw(building_count_large_temple_war_working),  // 206
    raw(building_count_large_temple_love_working),  // 207
    raw(army_lead_formation),  // 208
    raw(army_lead_x),  // 209
    raw(army_lead_y),  // 210
    raw(army_lead_layout),  // 211
    raw(army_destination_x),  // 212
    raw(army_destination_y),  // 213
    raw(army_target_building),  // 214
    raw(army_formation_counter),  // 215
    raw(army_ignore_legions),  // 216
    raw(savegame_held.entry_sign_x),  // 217
    raw(savegame_held.entry_sign_y),  // 218
    raw(savegame_held.exit_sign_x),  // 219
    raw(savegame_held.exit_sign_y),  // 220
    raw(invasion_last_id),  // 221
    raw(savegame_held.house_position_mismatches),  // 222
    raw(savegame_held.house_position_missing),  // 223
    raw(savegame_held.file_current_name),  // 224
    raw(camera_bookmarks),  // 225
    raw(tutorial_outbreak_done),  // 226
    raw(savegame_held.entry_sign_offset),  // 227
    raw(savegame_held.exit_sign_offset),  // 228
    raw(savegame_held.spare_word),  // 229
    raw(savegame_held.spare_word),  // 230
    raw(savegame_held.spare_word),  // 231
    raw(savegame_held.spare_word),  // 232
    raw(savegame_held.spare_word),  // 233
    raw(savegame_held.spare_word),  // 234
    raw(savegame_held.spare_word),  // 235
    raw(savegame_held.spare_word),  // 236
    raw(savegame_held.spare_word),  // 237
    raw(savegame_held.spare_word),  // 238
    raw(savegame_held.spare_word),  // 239
    raw(savegame_held.spare_word),  // 240
    raw(savegame_held.spare_word),  // 241
    raw(savegame_held.spare_word),  // 242
    raw(savegame_held.spare_word),  // 243
    raw(savegame_held.spare_word),  // 244
    raw(savegame_held.spare_word),  // 245
    raw(savegame_held.spare_word),  // 246
    raw(savegame_held.spare_word),  // 247
    raw(savegame_held.spare_word),  // 248
    raw(savegame_held.spare_word),  // 249
    raw(savegame_held.spare_word),  // 250
    raw(savegame_held.spare_word),  // 251
    raw(savegame_held.spare_word),  // 252
    raw(savegame_held.spare_word),  // 253
    raw(savegame_held.spare_word),  // 254
    raw(savegame_held.spare_word),  // 255
    raw(savegame_held.spare_word),  // 256
    raw(savegame_held.spare_word),  // 257
    raw(savegame_held.spare_word),  // 258
    raw(savegame_held.spare_word),  // 259
    raw(savegame_held.spare_word),  // 260
    raw(savegame_held.spare_word),  // 261
    raw(savegame_held.spare_word),  // 262
    raw(savegame_held.spare_word),  // 263
    raw(savegame_held.spare_word),  // 264
    raw(savegame_held.spare_word),  // 265
    raw(savegame_held.spare_word),  // 266
    raw(savegame_held.spare_word),  // 267
    raw(savegame_held.spare_word),  // 268
    raw(savegame_held.spare_word),  // 269
    raw(savegame_held.spare_word),  // 270
    raw(savegame_held.spare_word),  // 271
    raw(savegame_held.spare_word),  // 272
    raw(savegame_held.spare_word),  // 273
    raw(savegame_held.spare_word),  // 274
    raw(savegame_held.spare_word),  // 275
    raw(savegame_held.spare_word),  // 276
    raw(savegame_held.spare_word),  // 277
    raw(savegame_held.spare_word),  // 278
    raw(savegame_held.spare_word),  // 279
    raw(savegame_held.spare_word),  // 280
    raw(savegame_held.spare_word),  // 281
    raw(savegame_held.spare_word),  // 282
    raw(savegame_held.spare_word),  // 283
    raw(savegame_held.spare_word),  // 284
    raw(savegame_held.spare_word),  // 285
    raw(savegame_held.spare_word),  // 286
    raw(savegame_held.spare_word),  // 287
    raw(savegame_held.spare_word),  // 288
    raw(savegame_held.spare_word),  // 289
    raw(savegame_held.spare_word),  // 290
    raw(savegame_held.spare_word),  // 291
    raw(savegame_held.spare_word),  // 292
    raw(savegame_held.spare_word),  // 293
    raw(savegame_held.spare_word),  // 294
    raw(savegame_held.spare_word),  // 295
    raw(savegame_held.spare_word),  // 296
    raw(savegame_held.spare_word),  // 297
    raw(savegame_held.spare_word),  // 298
    {0, nullptr, 0},
};
