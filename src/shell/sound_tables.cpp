// The effect-name lists: slot id = position + 1; every slot not named here
// holds "null.wav", which leaves it empty.
#include "shell/sound.h"

namespace {

// One used slot and its file. Slots without a row keep "null.wav".
struct SoundEffectFile {
    // Counts from 1, and make_list writes to names[id - 1]. An id of 0 would index before the
    // array, which a constexpr evaluation rejects at compile time; an id above SOUND_EFFECT_LIST
    // is left out without an error.
    int32_t id;
    // Only the first 31 bytes are kept by copy_name; "wavs\\ballista_hit_ground.wav" takes 28.
    const char* name;
};

// The id picks the slot, so the rows need no order, though of two rows with one id the later would
// win. A file may fill several slots: each slot plays on its own, while a second play of the same
// slot is refused until it ends. Ids up to SOUND_INTERFACE_LAST follow the effects volume, later
// ones the city volume.
constexpr SoundEffectFile sound_effect_files[] = {
    {1, "wavs\\panel1.wav"},
    {2, "wavs\\panel3.wav"},
    {3, "wavs\\icon1.wav"},
    {4, "wavs\\build1.wav"},
    {5, "wavs\\explod1.wav"},
    {6, "wavs\\fanfare.wav"},
    {7, "wavs\\fanfare2.wav"},
    {10, "wavs\\arrow.wav"},
    {12, "wavs\\axe.wav"},
    {13, "wavs\\Ballista.wav"},
    {14, "wavs\\ballista_hit_ground.wav"},
    {15, "wavs\\ballista_hit_person.wav"},
    {16, "wavs\\club.wav"},
    {17, "wavs\\camel1.wav"},
    {18, "wavs\\Elephant.wav"},
    {20, "wavs\\elephant_die.wav"},
    {24, "wavs\\Javelin.wav"},
    // The city's ambient loops, by the channels of what is in view.
    {30, "wavs\\ambient_houses.wav"},
    {34, "wavs\\ambient_houses.wav"},
    {38, "wavs\\ambient_houses.wav"},
    {42, "wavs\\ambient_houses.wav"},
    {46, "wavs\\ambient_houses.wav"},
    {50, "wavs\\ambient_crowd.wav"},
    {51, "wavs\\ambient_crowd.wav"},
    {52, "wavs\\ambient_crowd.wav"},
    {53, "wavs\\ambient_crowd.wav"},
    {54, "wavs\\ambient_crowd.wav"},
    {55, "wavs\\ambient_crowd.wav"},
    {56, "wavs\\ambient_crowd.wav"},
    {57, "wavs\\ambient_crowd.wav"},
    {58, "wavs\\ambient_garden.wav"},
    {62, "wavs\\ambient_study.wav"},
    {63, "wavs\\ambient_study.wav"},
    {64, "wavs\\ambient_study.wav"},
    {65, "wavs\\ambient_study.wav"},
    {66, "wavs\\ambient_study.wav"},
    {67, "wavs\\ambient_study.wav"},
    {68, "wavs\\ambient_study.wav"},
    {69, "wavs\\ambient_guard.wav"},
    {70, "wavs\\ambient_guard.wav"},
    {74, "wavs\\ambient_guard.wav"},
    {78, "wavs\\ambient_temple.wav"},
    {79, "wavs\\ambient_temple.wav"},
    {80, "wavs\\ambient_temple.wav"},
    {81, "wavs\\ambient_temple.wav"},
    {82, "wavs\\ambient_temple.wav"},
    {83, "wavs\\ambient_market.wav"},
    {87, "wavs\\ambient_market.wav"},
    {89, "wavs\\ambient_market.wav"},
    {91, "wavs\\ambient_water.wav"},
    {93, "wavs\\ambient_water.wav"},
    {95, "wavs\\ambient_water.wav"},
    {97, "wavs\\ambient_civic.wav"},
    {98, "wavs\\ambient_guard.wav"},
    {99, "wavs\\ambient_civic.wav"},
    {100, "wavs\\ambient_civic.wav"},
    {101, "wavs\\ambient_water.wav"},
    {110, "wavs\\ambient_guard.wav"},
    {111, "wavs\\ambient_shrine.wav"},
    {112, "wavs\\ambient_ruin.wav"},
    {113, "wavs\\ambient_work.wav"},
    {114, "wavs\\ambient_work.wav"},
    {115, "wavs\\ambient_work.wav"},
    {116, "wavs\\ambient_work.wav"},
    {117, "wavs\\ambient_work.wav"},
    {118, "wavs\\ambient_work.wav"},
    {119, "wavs\\ambient_work.wav"},
    {120, "wavs\\ambient_work.wav"},
    {121, "wavs\\ambient_work.wav"},
    {122, "wavs\\ambient_work.wav"},
    {123, "wavs\\ambient_work.wav"},
    {124, "wavs\\ambient_work.wav"},
    {125, "wavs\\ambient_work.wav"},
    {126, "wavs\\ambient_work.wav"},
    {127, "wavs\\ambient_work.wav"},
    {133, "wavs\\ambient_shrine.wav"},
    {140, "wavs\\Sword.wav"},
    {141, "wavs\\sword_swing.wav"},
    {142, "wavs\\sword_light.wav"},
    {143, "wavs\\spear_attack.wav"},
    {144, "wavs\\wolf_attack.wav"},
    {145, "wavs\\wolf_die.wav"},
    {146, "wavs\\Die1.wav"},
    {147, "wavs\\Die2.wav"},
    {148, "wavs\\Die4.wav"},
    {149, "wavs\\die10.wav"},
    {150, "wavs\\Die3.wav"},
    {151, "wavs\\die5.wav"},
    {152, "wavs\\die8.wav"},
    {153, "wavs\\die9.wav"},
    {154, "wavs\\sheep_die.wav"},
    {155, "wavs\\zebra_die.wav"},
    {156, "wavs\\wolf_howl.wav"},
    {157, "wavs\\fire_splash.wav"},
    {158, "wavs\\formation_shield.wav"},
};

// The struct lets make_list return the table by value, which a plain array does not allow.
struct SoundNameList {
    char names[SOUND_EFFECT_LIST][32];
};

constexpr void copy_name(char* dest, const char* name) {
    int32_t n = 0;
    for (; name[n] && n < 31; n++) dest[n] = name[n];
    // Zeros fill the rest of the 32 bytes, so a name is terminated even when it was cut at 31, and
    // nothing of the earlier "null.wav" remains.
    for (; n < 32; n++) dest[n] = 0;
}

// The list with the files of slots 1..last_id.
constexpr SoundNameList make_list(int32_t last_id) {
    SoundNameList list{};
    // Every slot gets "null.wav" first and the rows then overwrite theirs; the other way round
    // would wipe the files out.
    for (auto& name : list.names) copy_name(name, "null.wav");
    // With last_id 7 the rows 1 to 7 are copied, while row 10 is passed over and names[9] stays
    // "null.wav".
    for (const SoundEffectFile& file : sound_effect_files)
        if (file.id <= last_id) copy_name(list.names[file.id - 1], file.name);
    return list;
}

constexpr SoundNameList sound_list_full = make_list(SOUND_EFFECT_LIST);
// Same length as the full list, so both can be loaded with the same count; loading this one
// empties the slots after 7.
constexpr SoundNameList sound_list_interface = make_list(7);
// names[157] is slot 158, and index 5 is the first letter after "wavs\\". A slip in the id - 1
// shift or a lost last row stops the build.
static_assert(sound_list_full.names[157][5] == 'f');  // "wavs\\formation_shield.wav"
// Slot 10 must hold the 'n' of "null.wav" here, not the 'w' that starts its path in the full list.
static_assert(sound_list_interface.names[9][0] == 'n');

}  // namespace

// The references give other files access to the tables inside the unnamed namespace without a
// copy.
const char (&sound_effect_names_full)[SOUND_EFFECT_LIST][32] = sound_list_full.names;
const char (&sound_effect_names_interface)[SOUND_EFFECT_LIST][32] = sound_list_interface.names;
