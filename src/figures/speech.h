// Figure speech: what an inspected figure says, chosen first by its own
// situation and otherwise by the city's mood, with the recorded phrase of
// its voice group. The figure window asks for the phrase, draws its text and
// plays it.
#pragma once
#include <array>
#include <cstdint>

inline constexpr int PHRASE_GROUPS = 33;  // group 0 has no phrases
inline constexpr int PHRASES_PER_GROUP = 20;
inline constexpr int PHRASE_NAME_LENGTH = 24;

extern const char phrase_files[PHRASE_GROUPS][PHRASES_PER_GROUP][PHRASE_NAME_LENGTH];
extern const std::array<int8_t, 80> figure_voice_groups;

// The phrase shown and played for the window's selected figure.
extern int32_t info_figure_phrase;
extern int32_t info_figure_voice_group;

// The voice group of a type read from a record (0 for none or out of range).
int32_t figure_voice_group(int32_t type);
// Chooses the figure's phrase: phrase_id and info_figure_phrase; -1 silent.
void phrase_choose(int32_t id);
// Speaks the phrase of a figure (the window's selected one).
void phrase_play_figure(int32_t id);
// The stream's result, or 0 when group <= 0 or phrase < 0.
int phrase_play(int32_t group, int32_t phrase);
// Item of the speech text group for a group's phrase.
int32_t phrase_text_item(int32_t group, int32_t phrase);
