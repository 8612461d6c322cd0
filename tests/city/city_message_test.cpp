// The city message list: posting, the text record of a type, the pop-up
// queue, sorting and the mending of entries loaded from a saved game.
#include <gtest/gtest.h>

#include <cstring>

#include "city/city_message.h"
#include "city/sim_tick.h"
#include "shell/text.h"

namespace {

// The three members are initialised when the fixture object is built, before SetUp clears the
// hooks, so they hold the program's own values and TearDown can put those back. SetUp leaves both
// hooks null, so a test about pop-ups must install one itself.
class CityMessages : public ::testing::Test {
protected:
    // The program's hooks, given back at the end.
    decltype(city_message_popup_hook) program_popup = city_message_popup_hook;
    decltype(city_message_posted_hook) program_posted = city_message_posted_hook;
    void SetUp() override {
        // With the text records zeroed, no type has a kind, and a test that needs one sets it
        // after this.
        std::memset(msgwin_entries, 0, sizeof msgwin_entries);
        city_messages_reset();
        city_message_popup_hook = nullptr;
        city_message_posted_hook = nullptr;
        // Posting stamps the current date on a message, so a fixed year and month make the stamp
        // predictable.
        year = 120;
        month = 4;
    }
    void TearDown() override {
        city_messages_reset();
        city_message_popup_hook = program_popup;
        city_message_posted_hook = program_posted;
    }
};

TEST_F(CityMessages, TextRecordOfEachType) {
    struct Case { int32_t type, record; };
    // The cases fit two runs with a jump after type 50: 50 + 99 = 149, but 51 + 199 = 250. Types
    // outside 1 to 200 give -1.
    const Case cases[] = {{1, 100}, {50, 149}, {51, 250}, {62, 261}, {200, 399}, {0, -1}, {201, -1}, {-3, -1}};
    for (const Case& c : cases) EXPECT_EQ(city_message_text_index(c.type), c.record) << c.type;
}

TEST_F(CityMessages, PostFillsTheFirstFreeEntry) {
    // The return value is the index of the entry taken. Sequences start at 0 after the reset, so
    // index and sequence agree here.
    EXPECT_EQ(city_message_post(12, 7, 3000), 0);
    EXPECT_EQ(city_message_post(13, 8, 0), 1);
    const CityMessage& m = city_messages[0];
    EXPECT_EQ(m.type, 12);
    EXPECT_EQ(m.param1, 7);
    EXPECT_EQ(m.param2, 3000);
    EXPECT_EQ(m.year, 120);
    EXPECT_EQ(m.month, 4);
    EXPECT_EQ(m.read, 0);
    EXPECT_EQ(m.sequence, 0);
    EXPECT_EQ(city_messages[1].sequence, 1);
    EXPECT_EQ(city_message_count, 2);
    EXPECT_EQ(city_message_last, 1);
    // Type 0 marks an entry as free, and the search for a place goes by the type, so writing it is
    // enough to make entry 0 available again.
    city_messages[0].type = 0;
    EXPECT_EQ(city_message_post(14, 0, 0), 0);  // a freed entry is used again
}

TEST_F(CityMessages, FullListAndUnknownTypesAreRefused) {
    for (int32_t i = 0; i < CITY_MESSAGE_COUNT; i++) ASSERT_EQ(city_message_post(2, 0, 0), i);
    // The flag asks for a pop-up for the next post, and a refused post must use it up too.
    city_message_popup_flag = 1;
    EXPECT_EQ(city_message_post(2, 0, 0), -1);
    EXPECT_EQ(city_message_count, CITY_MESSAGE_COUNT);
    EXPECT_EQ(city_message_popup_flag, 0);  // the request does not carry over to the next post
    EXPECT_EQ(city_message_popup_queue[0], 0);
    city_messages_reset();
    EXPECT_EQ(city_message_post(0, 0, 0), -1);
    EXPECT_EQ(city_message_post(201, 0, 0), -1);
    EXPECT_EQ(city_message_count, 0);
}

TEST_F(CityMessages, ProblemMessagesRaiseTheProblemFlag) {
    // The kind is looked up through the text record of the type, not by the type itself. Type 2
    // keeps kind 0 from SetUp and so leaves the problem flag down.
    msgwin_entries[city_message_text_index(12)].kind = 1;
    city_message_post(2, 0, 0);
    EXPECT_EQ(city_message_problem_flag, 0);
    city_message_post(12, 0, 500);
    EXPECT_EQ(city_message_problem_flag, 1);
}

// -2 is neither an entry index nor the -1 used for failure, so a hook that was not called would
// show.
int shown_entry = -2;
int show_on_map(int32_t entry) {
    shown_entry = entry;
    return 1;
}
// Returning 0 says the message could not be shown now, which sends it to the queue.
int not_on_map(int32_t) { return 0; }

TEST_F(CityMessages, PopUpsShowAtOnceOrWaitInTheQueue) {
    city_message_popup_hook = show_on_map;
    city_message_popup_flag = 1;
    city_message_post(2, 0, 0);
    EXPECT_EQ(shown_entry, 0);
    EXPECT_EQ(city_message_popup_flag, 0);
    EXPECT_EQ(city_message_popup_queue[0], 0);

    city_message_popup_hook = not_on_map;
    for (int i = 0; i < CITY_MESSAGE_QUEUE + 3; i++) {
        // The flag is spent by the post, so it is raised again on every pass.
        city_message_popup_flag = 1;
        city_message_post(3, 0, 0);
    }
    // The queue keeps the first twenty; the rest stay in the list only.
    EXPECT_EQ(city_message_count, 1 + CITY_MESSAGE_QUEUE + 3);
    // The queue holds the sequence plus one. Entry 0 took sequence 0 above, so the first post of
    // the loop has sequence 1 and is stored as 2.
    for (int i = 0; i < CITY_MESSAGE_QUEUE; i++) EXPECT_EQ(city_message_popup_queue[i], i + 1 + 1);
    // Taking clears the slot to 0 and does not move the others up; otherwise slot 0 would now hold
    // 3.
    int32_t first = city_message_queue_take();
    EXPECT_EQ(city_message_find_queued(first), 1);
    EXPECT_EQ(city_message_popup_queue[0], 0);
    // A queued message deleted meanwhile is not found.
    int32_t second = city_message_queue_take();
    // The second value taken is 3, which stands for sequence 2 in entry 2, the entry freed here.
    city_messages[2].type = 0;
    EXPECT_EQ(city_message_find_queued(second), -1);
}

TEST_F(CityMessages, MessageOfSequenceZeroIsKeptInTheQueue) {
    city_message_popup_hook = not_on_map;
    city_message_popup_flag = 1;
    city_message_post(2, 0, 0);
    int32_t queued = city_message_queue_take();
    // 0 means an empty queue slot, so sequence 0 has to be stored as another value or the message
    // would be lost.
    EXPECT_NE(queued, 0);
    EXPECT_EQ(city_message_find_queued(queued), 0);
}

TEST_F(CityMessages, SortPutsTheNewestFirstAndWrappedSequencesLast) {
    for (int i = 0; i < 5; i++) city_message_post(2 + i, 0, 0);
    city_messages[1].type = 0;
    city_messages[3].sequence = -32768;  // posted after 32767: the oldest
    city_messages_sort();
    EXPECT_EQ(city_message_count, 4);
    // Types 2 to 6 got sequences 0 to 4. Type 3 is freed and type 5 has the lowest sequence, so
    // the descending order is 6 (4), 4 (2), 2 (0), 5 (-32768), with the free entry behind them.
    const int16_t types[] = {6, 4, 2, 5, 0};
    for (int i = 0; i < 5; i++) EXPECT_EQ(city_messages[i].type, types[i]) << i;
}

TEST_F(CityMessages, MendFreesTypesWithoutATextRecord) {
    city_message_post(2, 0, 0);
    city_message_post(3, 0, 0);
    city_message_post(4, 0, 0);
    city_messages[0].type = 900;
    city_messages[1].type = -4;
    city_messages[2].month = 200;
    city_message_last = 5000;
    EXPECT_EQ(city_messages_mend(), 2);
    // The surviving message moves to the front once the two bad ones are freed. Its month of 200
    // becomes 0 and the last index of 5000 becomes -1.
    EXPECT_EQ(city_messages[0].type, 4);
    EXPECT_EQ(city_messages[0].month, 0);
    EXPECT_EQ(city_message_count, 1);
    EXPECT_EQ(city_message_last, -1);
}

TEST_F(CityMessages, CooldownsCountDownToZero) {
    city_message_cooldowns[0] = 2;
    city_message_cooldowns[5] = 0;
    city_message_cooldowns_tick();
    city_message_cooldowns_tick();
    // A third tick on a cooldown of 2 shows that the count stops at 0 and does not go negative.
    city_message_cooldowns_tick();
    EXPECT_EQ(city_message_cooldowns[0], 0);
    EXPECT_EQ(city_message_cooldowns[5], 0);
}

}  // namespace
