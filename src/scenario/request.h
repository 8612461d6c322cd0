// The emperor's requests and the demand and price changes of the scenario:
// each entry draws its month at the play start, and the monthly steps
// announce, remind, punish and reward requests and apply the changes due.
// The state columns live in the play copy of the scenario and are saved with
// it; the imperial advisor asks which requests can be sent and sends them.
#pragma once
#include <cstdint>

enum RequestState : uint8_t {
    REQUEST_STATE_OPEN = 0,
    REQUEST_STATE_OVERDUE = 1,
    REQUEST_STATE_SENT = 2,
    REQUEST_STATE_SENT_LATE = 3,
    REQUEST_STATE_REFUSED = 4,
    REQUEST_STATE_CLOSED = 5,
};

inline constexpr int32_t REQUEST_MONTHS_MAX = 255;  // the months-left column is one byte
inline constexpr int32_t REQUEST_GRACE_MONTHS = 24;

inline constexpr int32_t MESSAGE_REQUEST_NEW = 28;
inline constexpr int32_t MESSAGE_REQUEST_MONEY = 29;
inline constexpr int32_t MESSAGE_REQUEST_TROOPS = 30;
inline constexpr int32_t MESSAGE_REQUEST_REMINDER = 31;
inline constexpr int32_t MESSAGE_REQUEST_RECEIVED = 32;
inline constexpr int32_t MESSAGE_REQUEST_OVERDUE = 33;
inline constexpr int32_t MESSAGE_REQUEST_FAILED = 34;
inline constexpr int32_t MESSAGE_REQUEST_RECEIVED_LATE = 35;
inline constexpr int32_t MESSAGE_TRADE_DEMAND_UP = 74;
inline constexpr int32_t MESSAGE_TRADE_DEMAND_DOWN = 75;
inline constexpr int32_t MESSAGE_TRADE_DEMAND_NONE = 76;
inline constexpr int32_t MESSAGE_PRICE_RISE = 78;
inline constexpr int32_t MESSAGE_PRICE_FALL = 79;
inline constexpr int32_t MESSAGE_REQUEST_CAN_COMPLY = 115;

// What the imperial advisor's troop line says instead of a request index.
inline constexpr int32_t REQUEST_TROOPS_READY = -2;
inline constexpr int32_t REQUEST_TROOPS_NONE_CHOSEN = -3;
inline constexpr int32_t REQUEST_TROOPS_NO_LEGIONS = -4;

void request_setup();
void request_monthly();
// 1 when the city holds what request i asks for.
int request_city_holds(int32_t i);
// For the row-th line of the advisor's list: the request index + 1 when it
// can be sent now, -1 when not, the troop line's codes, 0 for no such line.
int32_t request_check_dispatch(int32_t row);
void request_dispatch(int32_t i);

void trade_demand_changes_setup();
void trade_price_changes_setup();
void trade_demand_changes_monthly();
void trade_price_changes_monthly();
