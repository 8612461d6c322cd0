// The message list window's rows and scroll: ten messages fit without a
// scroll bar and eleven scroll by one, deleting the last row at the end of
// the list scrolls up by one, an empty row only becomes the remembered
// index, and a scroll left from a longer list stays inside the new one.
#include <gtest/gtest.h>

#include <cstring>

#include "city/city_message.h"
#include "shell/text.h"
#include "shell/window_id.h"
#include "ui/button.h"
#include "ui/message_list.h"
#include "ui/window.h"

namespace {

constexpr int32_t TYPE_FIRE = 12;

class MessageList : public ::testing::Test {
protected:
    decltype(city_message_popup_hook) program_popup = city_message_popup_hook;
    void SetUp() override {
        city_messages_reset();
        city_message_popup_hook = nullptr;
        city_message_list_scroll = 0;
        ui_window_id = WINDOW_CITY;
    }
    void TearDown() override {
        city_messages_reset();
        city_message_list_scroll = 0;
        city_message_popup_hook = program_popup;
        ui_window_id = WINDOW_CITY;
    }
    static void post(int32_t n) {
        for (int32_t i = 0; i < n; i++) city_message_post(TYPE_FIRE, 0, 0);
    }
};

TEST_F(MessageList, TenFitAndElevenScrollByOne) {
    const struct {
        int32_t messages, max_scroll;
    } cases[] = {{0, 0}, {10, 0}, {11, 1}, {25, 15}};
    for (const auto& c : cases) {
        city_messages_reset();
        post(c.messages);
        city_message_list_open();
        EXPECT_EQ(ui_window_id, WINDOW_MESSAGE_LIST);
        EXPECT_EQ(city_message_count, c.messages);
        EXPECT_EQ(city_message_list_max_scroll, c.max_scroll) << c.messages;
    }
}

TEST_F(MessageList, DeletingTheLastRowAtTheEndScrollsUp) {
    post(15);
    city_message_list_open();
    city_message_list_scroll = 5;
    button_param1 = 9;  // the last row: entry 14
    city_message_list_delete_row();
    EXPECT_EQ(city_message_count, 14);
    EXPECT_EQ(city_message_list_max_scroll, 4);
    EXPECT_EQ(city_message_list_scroll, 4);
}

TEST_F(MessageList, AnEmptyRowOnlyBecomesTheLastIndex) {
    post(3);
    city_message_list_open();
    city_message_shown = 1;
    button_param1 = 7;
    city_message_list_delete_row();
    EXPECT_EQ(city_message_count, 3);
    EXPECT_EQ(city_message_last, 7);
    button_param1 = 5;
    city_message_list_open_row();
    EXPECT_EQ(city_message_last, 5);
    EXPECT_EQ(ui_window_id, WINDOW_MESSAGE_LIST) << "no message window";
}

TEST_F(MessageList, AScrollFromALongerListStaysInsideTheNewOne) {
    post(40);
    city_message_list_open();
    city_message_list_scroll = 30;
    city_messages_reset();
    post(15);
    city_message_list_open();
    EXPECT_EQ(city_message_list_max_scroll, 5);
    EXPECT_EQ(city_message_list_scroll, 5);
}

}  // namespace
