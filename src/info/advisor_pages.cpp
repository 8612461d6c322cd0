#include "info/advisor_pages.h"

#include <array>
#include <cstddef>

#include "info/advisors.h"

namespace {

constexpr std::array<AdvisorPage, ADVISOR_LAST + 1> pages = {{
    {nullptr, nullptr, nullptr},
    {advisor_labour_draw, advisor_labour_draw_rows, advisor_labour_input},
    {nullptr, nullptr, nullptr},
    {nullptr, nullptr, nullptr},
    {nullptr, nullptr, nullptr},
    {nullptr, nullptr, nullptr},
    {nullptr, nullptr, nullptr},
    {nullptr, nullptr, nullptr},
    {nullptr, nullptr, nullptr},
    {nullptr, nullptr, nullptr},
    {nullptr, nullptr, nullptr},
    {nullptr, nullptr, nullptr},
    {nullptr, nullptr, nullptr},
}};

}  // namespace

const AdvisorPage* advisor_page(int32_t advisor) {
    if (advisor < ADVISOR_NONE || advisor > ADVISOR_LAST) return nullptr;
    return &pages[static_cast<std::size_t>(advisor)];
}

void advisor_refresh_formations() {}
