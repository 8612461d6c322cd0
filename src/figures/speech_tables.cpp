// The voice groups' recorded phrases and the voice of each figure type.
#include "figures/speech.h"

#include <array>

#include "figures/figure.h"

// Indexed as [voice group][phrase]. A row's position is its voice group, so inserting or moving a
// row means renumbering make_voices below. Within a row the position is the phrase number: 0 is
// starv1, 4 is relig1, 7 to 16 are the exact recordings and 17 to 19 are free1 to free3. Row 0 is
// filled with empty names. A name may have 23 characters plus its terminator:
// missionary_needjob1.wav takes up all 24 bytes, so a longer one does not compile until
// PHRASE_NAME_LENGTH grows.
const char phrase_files[PHRASE_GROUPS][PHRASES_PER_GROUP][PHRASE_NAME_LENGTH] = {
    {},
    {"Vigils_starv1.wav", "Vigils_nojob1.wav", "Vigils_needjob1.wav", "Vigils_nofun1.wav", "Vigils_relig1.wav", "Vigils_great1.wav", "Vigils_great2.wav", "Vigils_exact1.wav", "Vigils_exact2.wav", "Vigils_exact3.wav", "Vigils_exact4.wav", "Vigils_exact5.wav", "Vigils_exact6.wav", "Vigils_exact7.wav", "Vigils_exact8.wav", "Vigils_exact9.wav", "Vigils_exact0.wav", "Vigils_free1.wav", "Vigils_free2.wav", "Vigils_free3.wav"},
    {"Wallguard_starv1.wav", "Wallguard_nojob1.wav", "Wallguard_needjob1.wav", "Wallguard_nofun1.wav", "Wallguard_relig1.wav", "Wallguard_great1.wav", "Wallguard_great2.wav", "Wallguard_exact1.wav", "Wallguard_exact2.wav", "Wallguard_exact3.wav", "Wallguard_exact4.wav", "Wallguard_exact5.wav", "Wallguard_exact6.wav", "Wallguard_exact7.wav", "Wallguard_exact8.wav", "Wallguard_exact9.wav", "Wallguard_exact0.wav", "Wallguard_free1.wav", "Wallguard_free2.wav", "Wallguard_free3.wav"},
    {"Engine_starv1.wav", "Engine_nojob1.wav", "Engine_needjob1.wav", "Engine_nofun1.wav", "Engine_relig1.wav", "Engine_great1.wav", "Engine_great2.wav", "Engine_exact1.wav", "Engine_exact2.wav", "Engine_exact3.wav", "Engine_exact4.wav", "Engine_exact5.wav", "Engine_exact6.wav", "Engine_exact7.wav", "Engine_exact8.wav", "Engine_exact9.wav", "Engine_exact0.wav", "Engine_free1.wav", "Engine_free2.wav", "Engine_free3.wav"},
    {"Taxman_starv1.wav", "Taxman_nojob1.wav", "Taxman_needjob1.wav", "Taxman_nofun1.wav", "Taxman_relig1.wav", "Taxman_great1.wav", "Taxman_great2.wav", "Taxman_exact1.wav", "Taxman_exact2.wav", "Taxman_exact3.wav", "Taxman_exact4.wav", "Taxman_exact5.wav", "Taxman_exact6.wav", "Taxman_exact7.wav", "Taxman_exact8.wav", "Taxman_exact9.wav", "Taxman_exact0.wav", "Taxman_free1.wav", "Taxman_free2.wav", "Taxman_free3.wav"},
    {"Market_starv1.wav", "Market_nojob1.wav", "Market_needjob1.wav", "Market_nofun1.wav", "Market_relig1.wav", "Market_great1.wav", "Market_great2.wav", "Market_exact2.wav", "Market_exact1.wav", "Market_exact3.wav", "Market_exact4.wav", "Market_exact5.wav", "Market_exact6.wav", "Market_exact7.wav", "Market_exact8.wav", "Market_exact9.wav", "Market_exact0.wav", "Market_free1.wav", "Market_free2.wav", "Market_free3.wav"},
    {"CrtPsh_starv1.wav", "CrtPsh_nojob1.wav", "CrtPsh_needjob1.wav", "CrtPsh_nofun1.wav", "CrtPsh_relig1.wav", "CrtPsh_great1.wav", "CrtPsh_great2.wav", "CrtPsh_exact1.wav", "CrtPsh_exact2.wav", "CrtPsh_exact3.wav", "CrtPsh_exact4.wav", "CrtPsh_exact5.wav", "CrtPsh_exact6.wav", "CrtPsh_exact7.wav", "CrtPsh_exact8.wav", "CrtPsh_exact9.wav", "CrtPsh_exact0.wav", "CrtPsh_free1.wav", "CrtPsh_free2.wav", "CrtPsh_free3.wav"},
    {"donkey_starv1.wav", "donkey_nojob1.wav", "donkey_needjob1.wav", "donkey_nofun1.wav", "donkey_relig1.wav", "donkey_great1.wav", "donkey_great2.wav", "donkey_exact1.wav", "donkey_exact2.wav", "donkey_exact3.wav", "donkey_exact4.wav", "donkey_exact5.wav", "donkey_exact6.wav", "donkey_exact7.wav", "donkey_exact8.wav", "donkey_exact9.wav", "donkey_exact0.wav", "donkey_free1.wav", "donkey_free2.wav", "donkey_free3.wav"},
    {"boats_starv1.wav", "boats_nojob1.wav", "boats_needjob1.wav", "boats_nofun1.wav", "boats_relig1.wav", "boats_great1.wav", "boats_great2.wav", "boats_exact2.wav", "boats_exact1.wav", "boats_exact3.wav", "boats_exact4.wav", "boats_exact5.wav", "boats_exact6.wav", "boats_exact7.wav", "boats_exact8.wav", "boats_exact9.wav", "boats_exact0.wav", "boats_free1.wav", "boats_free2.wav", "boats_free3.wav"},
    {"Priest_starv1.wav", "Priest_nojob1.wav", "Priest_needjob1.wav", "Priest_nofun1.wav", "Priest_relig1.wav", "Priest_great1.wav", "Priest_great2.wav", "Priest_exact1.wav", "Priest_exact2.wav", "Priest_exact3.wav", "Priest_exact4.wav", "Priest_exact5.wav", "Priest_exact6.wav", "Priest_exact7.wav", "Priest_exact8.wav", "Priest_exact9.wav", "Priest_exact0.wav", "Priest_free1.wav", "Priest_free2.wav", "Priest_free3.wav"},
    {"Teach_starv1.wav", "Teach_nojob1.wav", "Teach_needjob1.wav", "Teach_nofun1.wav", "Teach_relig1.wav", "Teach_great1.wav", "Teach_great2.wav", "Teach_exact1.wav", "Teach_exact2.wav", "Teach_exact3.wav", "Teach_exact4.wav", "Teach_exact5.wav", "Teach_exact6.wav", "Teach_exact7.wav", "Teach_exact8.wav", "Teach_exact9.wav", "Teach_exact0.wav", "Teach_free1.wav", "Teach_free2.wav", "Teach_free3.wav"},
    {"Pupils_starv1.wav", "Pupils_nojob1.wav", "Pupils_needjob1.wav", "Pupils_nofun1.wav", "Pupils_relig1.wav", "Pupils_great1.wav", "Pupils_great2.wav", "Pupils_exact1.wav", "Pupils_exact2.wav", "Pupils_exact3.wav", "Pupils_exact4.wav", "Pupils_exact5.wav", "Pupils_exact6.wav", "Pupils_exact7.wav", "Pupils_exact8.wav", "Pupils_exact9.wav", "Pupils_exact0.wav", "Pupils_free1.wav", "Pupils_free2.wav", "Pupils_free3.wav"},
    {"Bather_starv1.wav", "Bather_nojob1.wav", "Bather_needjob1.wav", "Bather_nofun1.wav", "Bather_relig1.wav", "Bather_great1.wav", "Bather_great2.wav", "Bather_exact1.wav", "Bather_exact2.wav", "Bather_exact3.wav", "Bather_exact4.wav", "Bather_exact5.wav", "Bather_exact6.wav", "Bather_exact7.wav", "Bather_exact8.wav", "Bather_exact9.wav", "Bather_exact0.wav", "Bather_free1.wav", "Bather_free2.wav", "Bather_free3.wav"},
    {"Doctor_starv1.wav", "Doctor_nojob1.wav", "Doctor_needjob1.wav", "Doctor_nofun1.wav", "Doctor_relig1.wav", "Doctor_great1.wav", "Doctor_great2.wav", "Doctor_exact1.wav", "Doctor_exact2.wav", "Doctor_exact3.wav", "Doctor_exact4.wav", "Doctor_exact5.wav", "Doctor_exact6.wav", "Doctor_exact7.wav", "Doctor_exact8.wav", "Doctor_exact9.wav", "Doctor_exact0.wav", "Doctor_free1.wav", "Doctor_free2.wav", "Doctor_free3.wav"},
    {"barber_starv1.wav", "barber_nojob1.wav", "barber_needjob1.wav", "barber_nofun1.wav", "barber_relig1.wav", "barber_great1.wav", "barber_great2.wav", "barber_exact1.wav", "barber_exact2.wav", "barber_exact3.wav", "barber_exact4.wav", "barber_exact5.wav", "barber_exact6.wav", "barber_exact7.wav", "barber_exact8.wav", "barber_exact9.wav", "barber_exact0.wav", "barber_free1.wav", "barber_free2.wav", "barber_free3.wav"},
    {"Actors_starv1.wav", "Actors_nojob1.wav", "Actors_needjob1.wav", "Actors_nofun1.wav", "Actors_relig1.wav", "Actors_great1.wav", "Actors_great2.wav", "Actors_exact1.wav", "Actors_exact2.wav", "Actors_exact3.wav", "Actors_exact4.wav", "Actors_exact5.wav", "Actors_exact6.wav", "Actors_exact7.wav", "Actors_exact8.wav", "Actors_exact9.wav", "Actors_exact0.wav", "Actors_free1.wav", "Actors_free2.wav", "Actors_free3.wav"},
    {"Gladtr_starv1.wav", "Gladtr_nojob1.wav", "Gladtr_needjob1.wav", "Gladtr_nofun1.wav", "Gladtr_relig1.wav", "Gladtr_great1.wav", "Gladtr_great2.wav", "Gladtr_exact1.wav", "Gladtr_exact2.wav", "Gladtr_exact3.wav", "Gladtr_exact4.wav", "Gladtr_exact5.wav", "Gladtr_exact6.wav", "Gladtr_exact7.wav", "Gladtr_exact8.wav", "Gladtr_exact9.wav", "Gladtr_exact0.wav", "Gladtr_free1.wav", "Gladtr_free2.wav", "Gladtr_free3.wav"},
    {"LionTr_starv1.wav", "LionTr_nojob1.wav", "LionTr_needjob1.wav", "LionTr_nofun1.wav", "LionTr_relig1.wav", "LionTr_great1.wav", "LionTr_great2.wav", "LionTr_exact1.wav", "LionTr_exact2.wav", "LionTr_exact3.wav", "LionTr_exact4.wav", "LionTr_exact5.wav", "LionTr_exact6.wav", "LionTr_exact7.wav", "LionTr_exact8.wav", "LionTr_exact9.wav", "LionTr_exact0.wav", "LionTr_free1.wav", "LionTr_free2.wav", "LionTr_free3.wav"},
    {"Charot_starv1.wav", "Charot_nojob1.wav", "Charot_needjob1.wav", "Charot_nofun1.wav", "Charot_relig1.wav", "Charot_great1.wav", "Charot_great2.wav", "Charot_exact1.wav", "Charot_exact2.wav", "Charot_exact3.wav", "Charot_exact4.wav", "Charot_exact5.wav", "Charot_exact6.wav", "Charot_exact7.wav", "Charot_exact8.wav", "Charot_exact9.wav", "Charot_exact0.wav", "Charot_free1.wav", "Charot_free2.wav", "Charot_free3.wav"},
    {"Patric_starv1.wav", "Patric_nojob1.wav", "Patric_needjob1.wav", "Patric_nofun1.wav", "Patric_relig1.wav", "Patric_great1.wav", "Patric_great2.wav", "Patric_exact1.wav", "Patric_exact2.wav", "Patric_exact3.wav", "Patric_exact4.wav", "Patric_exact5.wav", "Patric_exact6.wav", "Patric_exact7.wav", "Patric_exact8.wav", "Patric_exact9.wav", "Patric_exact0.wav", "Patric_free1.wav", "Patric_free2.wav", "Patric_free3.wav"},
    {"Pleb_starv1.wav", "Pleb_nojob1.wav", "Pleb_needjob1.wav", "Pleb_nofun1.wav", "Pleb_relig1.wav", "Pleb_great1.wav", "Pleb_great2.wav", "Pleb_exact1.wav", "Pleb_exact2.wav", "Pleb_exact3.wav", "Pleb_exact4.wav", "Pleb_exact5.wav", "Pleb_exact6.wav", "Pleb_exact7.wav", "Pleb_exact8.wav", "Pleb_exact9.wav", "Pleb_exact0.wav", "Pleb_free1.wav", "Pleb_free2.wav", "Pleb_free3.wav"},
    {"Rioter_starv1.wav", "Rioter_nojob1.wav", "Rioter_needjob1.wav", "Rioter_nofun1.wav", "Rioter_relig1.wav", "Rioter_great1.wav", "Rioter_great2.wav", "Rioter_exact1.wav", "Rioter_exact2.wav", "Rioter_exact3.wav", "Rioter_exact4.wav", "Rioter_exact5.wav", "Rioter_exact6.wav", "Rioter_exact7.wav", "Rioter_exact8.wav", "Rioter_exact9.wav", "Rioter_exact0.wav", "Rioter_free1.wav", "Rioter_free2.wav", "Rioter_free3.wav"},
    {"homeless_starv1.wav", "homeless_nojob1.wav", "homeless_needjob1.wav", "homeless_nofun1.wav", "homeless_relig1.wav", "homeless_great1.wav", "homeless_great2.wav", "homeless_exact1.wav", "homeless_exact2.wav", "homeless_exact3.wav", "homeless_exact4.wav", "homeless_exact5.wav", "homeless_exact6.wav", "homeless_exact7.wav", "homeless_exact8.wav", "homeless_exact9.wav", "homeless_exact0.wav", "homeless_free1.wav", "homeless_free2.wav", "homeless_free3.wav"},
    {"unemploy_starv1.wav", "unemploy_nojob1.wav", "unemploy_needjob1.wav", "unemploy_nofun1.wav", "unemploy_relig1.wav", "unemploy_great1.wav", "unemploy_great2.wav", "unemploy_exact1.wav", "unemploy_exact2.wav", "unemploy_exact3.wav", "unemploy_exact4.wav", "unemploy_exact5.wav", "unemploy_exact6.wav", "unemploy_exact7.wav", "unemploy_exact8.wav", "unemploy_exact9.wav", "unemploy_exact0.wav", "unemploy_free1.wav", "unemploy_free2.wav", "unemploy_free3.wav"},
    {"Emigrate_starv1.wav", "Emigrate_nojob1.wav", "Emigrate_needjob1.wav", "Emigrate_nofun1.wav", "Emigrate_relig1.wav", "Emigrate_great1.wav", "Emigrate_great2.wav", "Emigrate_exact1.wav", "Emigrate_exact2.wav", "Emigrate_exact3.wav", "Emigrate_exact4.wav", "Emigrate_exact5.wav", "Emigrate_exact6.wav", "Emigrate_exact7.wav", "Emigrate_exact8.wav", "Emigrate_exact9.wav", "Emigrate_exact0.wav", "Emigrate_free1.wav", "Emigrate_free2.wav", "Emigrate_free3.wav"},
    {"Immigrant_starv1.wav", "Immigrant_nojob1.wav", "Immigrant_needjob1.wav", "Immigrant_nofun1.wav", "Immigrant_relig1.wav", "Immigrant_great1.wav", "Immigrant_great2.wav", "Immigrant_exact1.wav", "Immigrant_exact2.wav", "Immigrant_exact3.wav", "Immigrant_exact4.wav", "Immigrant_exact5.wav", "Immigrant_exact6.wav", "Immigrant_exact7.wav", "Immigrant_exact8.wav", "Immigrant_exact9.wav", "Immigrant_exact0.wav", "Immigrant_free1.wav", "Immigrant_free2.wav", "Immigrant_free3.wav"},
    {"Enemy_starv1.wav", "Enemy_nojob1.wav", "Enemy_needjob1.wav", "Enemy_nofun1.wav", "Enemy_relig1.wav", "Enemy_great1.wav", "Enemy_great2.wav", "Enemy_exact1.wav", "Enemy_exact2.wav", "Enemy_exact3.wav", "Enemy_exact4.wav", "Enemy_exact5.wav", "Enemy_exact6.wav", "Enemy_exact7.wav", "Enemy_exact8.wav", "Enemy_exact9.wav", "Enemy_exact0.wav", "Enemy_free1.wav", "Enemy_free2.wav", "Enemy_free3.wav"},
    {"Local_starv1.wav", "Local_nojob1.wav", "Local_needjob1.wav", "Local_nofun1.wav", "Local_relig1.wav", "Local_great1.wav", "Local_great2.wav", "Local_exact1.wav", "Local_exact2.wav", "Local_exact3.wav", "Local_exact4.wav", "Local_exact5.wav", "Local_exact6.wav", "Local_exact7.wav", "Local_exact8.wav", "Local_exact9.wav", "Local_exact0.wav", "Local_free1.wav", "Local_free2.wav", "Local_free3.wav"},
    {"Libary_starv1.wav", "Libary_nojob1.wav", "Libary_needjob1.wav", "Libary_nofun1.wav", "Libary_relig1.wav", "Libary_great1.wav", "Libary_great2.wav", "Libary_exact1.wav", "Libary_exact2.wav", "Libary_exact3.wav", "Libary_exact4.wav", "Libary_exact5.wav", "Libary_exact6.wav", "Libary_exact7.wav", "Libary_exact8.wav", "Libary_exact9.wav", "Libary_exact0.wav", "Libary_free1.wav", "Libary_free2.wav", "Libary_free3.wav"},
    {"srgeon_starv1.wav", "srgeon_nojob1.wav", "srgeon_needjob1.wav", "srgeon_nofun1.wav", "srgeon_relig1.wav", "srgeon_great1.wav", "srgeon_great2.wav", "srgeon_exact1.wav", "srgeon_exact2.wav", "srgeon_exact3.wav", "srgeon_exact4.wav", "srgeon_exact5.wav", "srgeon_exact6.wav", "srgeon_exact7.wav", "srgeon_exact8.wav", "srgeon_exact9.wav", "srgeon_exact0.wav", "srgeon_free1.wav", "srgeon_free2.wav", "srgeon_free3.wav"},
    {"docker_starv1.wav", "docker_nojob1.wav", "docker_needjob1.wav", "docker_nofun1.wav", "docker_relig1.wav", "docker_great1.wav", "docker_great2.wav", "docker_exact1.wav", "docker_exact2.wav", "docker_exact3.wav", "docker_exact4.wav", "docker_exact5.wav", "docker_exact6.wav", "docker_exact7.wav", "docker_exact8.wav", "docker_exact9.wav", "docker_exact0.wav", "docker_free1.wav", "docker_free2.wav", "docker_free3.wav"},
    {"missionary_starv1.wav", "missionary_nojob1.wav", "missionary_needjob1.wav", "missionary_nofun1.wav", "missionary_relig1.wav", "missionary_great1.wav", "missionary_great2.wav", "missionary_exact1.wav", "missionary_exact2.wav", "missionary_exact3.wav", "missionary_exact4.wav", "missionary_exact5.wav", "missionary_exact6.wav", "missionary_exact7.wav", "missionary_exact8.wav", "missionary_exact9.wav", "missionary_exact0.wav", "missionary_free1.wav", "missionary_free2.wav", "missionary_free3.wav"},
    {"granboy_starv1.wav", "granboy_nojob1.wav", "granboy_needjob1.wav", "granboy_nofun1.wav", "granboy_relig1.wav", "granboy_great1.wav", "granboy_great2.wav", "granboy_exact1.wav", "granboy_exact2.wav", "granboy_exact3.wav", "granboy_exact4.wav", "granboy_exact5.wav", "granboy_exact6.wav", "granboy_exact7.wav", "granboy_exact8.wav", "granboy_exact9.wav", "granboy_exact0.wav", "granboy_free1.wav", "granboy_free2.wav", "granboy_free3.wav"},
};

namespace {

// Builds the table from figure type to voice group, with the enumerators as indices so that no
// slot has to be counted by hand. Each value written is a row number of phrase_files and must stay
// between 1 and PHRASE_GROUPS - 1, which is 32; int8_t would hold up to 127. Each type used as an
// index must be below 80, because operator[] of std::array need not check it. A new speaking type
// needs a line here, and a new voice also needs a row in phrase_files.
constexpr std::array<int8_t, 80> make_voices() {
    // The braces matter: they set all 80 slots to 0, and a type that no line below covers keeps
    // that 0. Group 0 is the empty row of phrase_files, and phrase_play gives 0 for it in place of
    // a stream's result, so such a figure stays silent.
    std::array<int8_t, 80> v{};
    // A lookup worked through: this slot holds 1, row 1 of phrase_files is the Vigils row, and
    // phrase 3 in it is Vigils_nofun1.wav. The other lines can be checked the same way, counting
    // rows from the empty row 0.
    v[FIGURE_PREFECT] = 1;
    // A chain assigns from right to left: the tower sentry's slot gets 2 first and the slots to
    // its left copy it, so all four types share the Wallguard row. To give one of them its own
    // voice, take it out of the chain and write a separate line.
    v[FIGURE_LEGION_JAVELIN] = v[FIGURE_LEGION_FAST] = v[FIGURE_LEGION_HEAVY] = v[FIGURE_TOWER_SENTRY] = 2;
    v[FIGURE_ENGINEER] = 3;
    v[FIGURE_TAX_COLLECTOR] = 4;
    // Both types use the Market row, where index 7 is Market_exact2.wav and index 8 is
    // Market_exact1.wav. For a prefect index 7 is Vigils_exact1.wav, so find a recording by its
    // position and not by the digit in its name. The boats row of group 8 has the same order as
    // this one.
    v[FIGURE_MARKET_TRADER] = v[FIGURE_MARKET_BUYER] = 5;
    // Three types end up in the CrtPsh row, the docker among them. The table cannot be read
    // backwards: code that holds only the 6 cannot tell which of the three is speaking.
    v[FIGURE_CART_PUSHER] = v[FIGURE_STORAGE_CART] = v[FIGURE_DOCKER] = 6;
    v[FIGURE_TRADE_CARAVAN] = 7;
    v[FIGURE_TRADE_SHIP] = 8;
    v[FIGURE_PRIEST] = 9;
    // The librarian speaks with the Teach recordings: given phrase 0, both types get
    // Teach_starv1.wav.
    v[FIGURE_TEACHER] = v[FIGURE_LIBRARIAN] = 10;
    v[FIGURE_SCHOOL_CHILD] = 11;
    v[FIGURE_BATHHOUSE_WORKER] = 12;
    // The surgeon shares the Doctor row. Since phrase_text_item also works from group and phrase,
    // types with one group share their text as well as their sound, and a change to the row
    // reaches both.
    v[FIGURE_DOCTOR] = v[FIGURE_SURGEON] = 13;
    v[FIGURE_BARBER] = 14;
    v[FIGURE_ACTOR] = 15;
    v[FIGURE_GLADIATOR] = 16;
    v[FIGURE_LION_TAMER] = 17;
    v[FIGURE_CHARIOTEER] = 18;
    v[FIGURE_PATRICIAN] = 19;
    // Sharing the Pleb row does not make the two types say the same thing at the same time:
    // phrase_choose picks the phrase for a figure id, and the group only settles whose recording
    // of that phrase is used.
    v[FIGURE_LABOUR_SEEKER] = v[FIGURE_TYPE_35] = 20;
    v[FIGURE_PROTESTER] = v[FIGURE_CRIMINAL] = v[FIGURE_RIOTER] = 21;
    v[FIGURE_HOMELESS] = 22;
    // The step from 22 to 24 is intended by the row order: 24 is the Emigrate row and 25 the
    // Immigrant row. These are row indices and not a running count, so closing the gap would give
    // emigrants the unemploy recordings of row 23.
    v[FIGURE_EMIGRANT] = 24;
    v[FIGURE_IMMIGRANT] = 25;
    // Both ends are included, and each type whose value lies between them gets the Enemy row, so
    // this line depends on the order of the enumeration: a type inserted inside the range gets
    // group 26 without being named here. The loop also overwrites what earlier lines set for a
    // slot in the range, while a later line wins over it, so a separate voice for one enemy type
    // belongs below. The cast matches the unsigned index that std::array takes.
    for (int t = FIGURE_ENEMY_43; t <= FIGURE_ENEMY_LEGION_HEAVY; t++) v[static_cast<size_t>(t)] = 26;
    v[FIGURE_MISSIONARY] = 31;
    // 32 is the last row of phrase_files. A 33 here would still compile, but using it as a row
    // index would read past the table, so the new row and a larger PHRASE_GROUPS have to come
    // first.
    v[FIGURE_DELIVERY_BOY] = 32;
    return v;
}

}  // namespace

// With constant indices and values in make_voices the table can be computed at compile time, and
// it is then filled before any dynamic initializer runs. The extern declaration in speech.h gives
// it external linkage; without that, a const at namespace scope would be private to this file.
// Index it directly only with a type known to be 0 to 79. A type read from a record goes through
// figure_voice_group, which answers 0 for one out of range.
const std::array<int8_t, 80> figure_voice_groups = make_voices();
