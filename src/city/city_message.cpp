/*
 * Stores city messages in a fixed table and passes new ones on to the player as a pop-up, a queued
 * pop-up or a sound. A post takes the first free slot, stamps it with date and sequence, calls the
 * posted hook, then acts on the two flags its caller set beforehand and resets them on the way
 * out. Pop-ups that cannot be shown at once wait under their sequence number, not their slot,
 * since sorting moves entries between slots. The remaining functions sort, search, mend and reset
 * this shared state.
 */
#include "city/city_message.h"

#include <cstring>

#include "city/sim_tick.h"
#include "shell/calc.h"
#include "shell/sound.h"
#include "shell/text.h"

CityMessage city_messages[CITY_MESSAGE_COUNT];
int32_t city_message_count;
int32_t city_message_sequence;
int32_t city_message_last = -1;
int32_t city_message_shown;
int32_t city_message_text;
int32_t city_message_popup_flag;
int32_t city_message_sound_on = 1;
int32_t city_message_popup_queue[CITY_MESSAGE_QUEUE];
int32_t city_message_popup_cooldown;
int32_t city_message_problem_flag;
int32_t city_message_problem_cycle;
int32_t city_message_counts[20];
int32_t city_message_cooldowns[20];
uint8_t city_message_milestones[10];

int (*city_message_popup_hook)(int32_t entry);
void (*city_message_posted_hook)(int32_t entry, int problem);

namespace {

constexpr int32_t KIND_PLACE = 1;
constexpr int32_t KIND_ARMY = 7;

// The unsigned cast undoes the sign of a wrapped sequence: 0 gives 1, 32,767 gives 32,768 and
// -32,768 gives 32,769. No result is 0, the mark of a free queue slot.
int32_t queued_number(int16_t sequence) { return int32_t(uint16_t(sequence)) + 1; }

void queue_popup(int32_t entry) {
    for (int32_t& slot : city_message_popup_queue) {
        if (slot == 0) {
            slot = queued_number(city_messages[entry].sequence);
            return;
        }
    }
    // A full queue drops the pop-up; the message stays in the list.
}

void play_sound(int32_t type) {
    sound_effect_play(city_message_urgent(type) ? SOUND_EFFECT_FANFARE2 : SOUND_EFFECT_FANFARE);
}

// Called on both ways out of a post, so that flags set for one message do not carry over to the
// next.
void end_post() {
    city_message_sound_on = 1;
    city_message_popup_flag = 0;
}

}  // namespace

int32_t city_message_text_index(int32_t type) {
    if (type < 1 || type > CITY_MESSAGE_TYPE_MAX) return -1;
    // Type 50 maps to record 149 and type 51 to 250, so records 150 to 249 are passed over. The
    // highest type, 200, gives 399.
    return type <= 50 ? type + 99 : type + 199;
}

int32_t city_message_kind(int32_t type) {
    int32_t text = city_message_text_index(type);
    return text < 0 ? 0 : msgwin_entries[text].kind;
}

int32_t city_message_urgent(int32_t type) {
    int32_t text = city_message_text_index(type);
    return text >= 0 && msgwin_entries[text].urgent == 1;
}

int32_t city_message_find_free() {
    for (int32_t i = 0; i < CITY_MESSAGE_COUNT; i++)
        if (city_messages[i].type == 0) return i;
    return -1;
}

int32_t city_message_post(int32_t type, int32_t param1, int32_t param2) {
    int32_t slot = city_message_find_free();
    // A type without a text record could not be shown; it is refused like a full list.
    if (slot < 0 || city_message_text_index(type) < 0) {
        end_post();
        return -1;
    }
    city_message_count++;
    city_message_last = slot;
    CityMessage& m = city_messages[slot];
    m = {};
    m.type = int16_t(type);
    m.year = int16_t(year);
    m.month = uint8_t(month);
    m.param1 = param1;
    m.param2 = int16_t(param2);
    // The 32-bit sequence is cut to 16 bits here: 32,768 is stored as -32,768.
    m.sequence = int16_t(city_message_sequence);
    city_message_sequence = calc_count_next(city_message_sequence);
    int32_t kind = city_message_kind(type);
    int problem = kind == KIND_PLACE || kind == KIND_ARMY;
    if (problem) city_message_problem_flag = 1;
    if (city_message_posted_hook) city_message_posted_hook(slot, problem);
    if (city_message_popup_flag) {
        // A message that asks for a pop-up plays no sound here. With no hook, or a hook that
        // returns 0, it waits in the queue.
        if (!city_message_popup_hook || !city_message_popup_hook(slot)) queue_popup(slot);
    } else if (city_message_sound_on) {
        play_sound(type);
    }
    end_post();
    return slot;
}

void city_messages_sort() {
    // Used entries before free ones, then the higher sequence first; a sequence
    // past 32767 turns negative and sorts as the oldest.
    for (int32_t pass = 0; pass < CITY_MESSAGE_COUNT; pass++) {
        int swapped = 0;
        for (int32_t j = 0; j < CITY_MESSAGE_COUNT - 1; j++) {
            CityMessage& a = city_messages[j];
            CityMessage& b = city_messages[j + 1];
            // The strict comparison leaves equal sequences in place, so the sort is stable and a
            // pass without a swap can end it.
            if (b.type != 0 && (a.type == 0 || a.sequence < b.sequence)) {
                CityMessage t = a;
                a = b;
                b = t;
                swapped = 1;
            }
        }
        if (!swapped) break;
    }
    city_message_count = 0;
    for (const CityMessage& m : city_messages) city_message_count += m.type != 0;
}

int32_t city_message_find_queued(int32_t queued) {
    for (int32_t i = 0; i < CITY_MESSAGE_COUNT - 1; i++) {
        // The first free entry ends the search, which relies on used entries lying in front, as
        // the sort leaves them.
        if (city_messages[i].type == 0) return -1;
        if (queued_number(city_messages[i].sequence) == queued) return i;
    }
    return -1;
}

int32_t city_message_queue_take() {
    for (int32_t& slot : city_message_popup_queue) {
        if (slot != 0) {
            int32_t n = slot;
            slot = 0;
            return n;
        }
    }
    return 0;
}

int32_t city_messages_mend() {
    int32_t freed = 0;
    for (CityMessage& m : city_messages) {
        if (m.type != 0 && city_message_text_index(m.type) < 0) {
            m.type = 0;
            freed++;
        }
        // Months run from 0 to 11, so 12 and above fall back to 0.
        if (m.month > 11) m.month = 0;
    }
    // Freeing leaves holes between used entries; the sort closes them and recounts.
    if (freed) city_messages_sort();
    if (city_message_last >= CITY_MESSAGE_COUNT || city_message_last < -1) city_message_last = -1;
    return freed;
}

void city_messages_reset() {
    std::memset(city_messages, 0, sizeof city_messages);
    std::memset(city_message_milestones, 0, sizeof city_message_milestones);
    std::memset(city_message_counts, 0, sizeof city_message_counts);
    std::memset(city_message_cooldowns, 0, sizeof city_message_cooldowns);
    std::memset(city_message_popup_queue, 0, sizeof city_message_popup_queue);
    city_message_popup_cooldown = 0;
    city_message_sequence = 0;
    city_message_count = 0;
    city_message_shown = 0;
    city_message_last = -1;
    city_message_sound_on = 1;
    city_message_popup_flag = 0;
    city_message_problems_reset();
}

void city_message_problems_reset() {
    city_message_problem_flag = 0;
    city_message_problem_cycle = 0;
}

void city_message_cooldowns_tick() {
    for (int32_t& c : city_message_cooldowns)
        if (c > 0) c--;
}
