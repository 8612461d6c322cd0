// The build menu's groups and its vertical placement by item count.
#include "ui/build_menu_list.h"

const std::array<std::array<int32_t, BUILDMENU_GROUP_ITEMS>, BUILDMENU_GROUPS> buildmenu_items = {{
    {10},                                      // housing
    {9},                                       // clear land
    {5},                                       // road
    {7, 8, 91, 92},                            // water
    {49, 48, 46, 47},                          // health
    {96, 97, 98},                              // religion
    {51, 52, 53, 80},                          // education
    {31, 30, 33, 32, 34, 35, 36, 37},          // entertainment
    {86, 85, 77, 78, 79, 41, 42, 43, 56},      // administration
    {39, 38, 81, 82, 83, 74, 75, 76},          // engineering
    {6, 59, 58, 55, 57, 94, 95},               // security
    {2, 3, 4, 70, 71, 72},                     // industry and commerce
    {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29},  // all house levels
    {1, 2, 3, 4, 5},                           // editor: brush size
    {1, 2},                                    // editor: entry and exit points
    {1, 2, 3},                                 // editor: land height
    {1, 2, 3, 4, 5, 6, 7, 8},                  // editor: invasion points
    {1, 2},                                    // editor: river entry and exit
    {1, 2, 3},                                 // editor: native buildings
    {100, 101, 102, 103, 104, 105},            // farms
    {109, 106, 107, 108},                      // raw materials
    {110, 111, 112, 113, 114},                 // workshops
    {60, 61, 62, 63, 64},                      // small temples
    {65, 66, 67, 68, 69},                      // large temples
    {40, 44, 45},                              // forts
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},   // editor: fishing and herd points
    {}, {}, {}, {},
}};

const std::array<BuildMenuPosition, 31> buildmenu_positions = {{
    {0, 0},     {322, 9},   {306, 10},  {274, 12},  {258, 13},  {226, 15},  {210, 16},  {178, 18},
    {162, 19},  {130, 21},  {114, 22},  {82, 24},   {66, 25},   {34, 27},   {18, 28},   {-14, 30},
    {-30, 31},  {-46, 32},  {-62, 33},  {-78, 34},  {-78, 35},  {-94, 36},  {-94, 37},  {-110, 38},
    {-110, 39}, {162, 19},  {162, 19},  {162, 19},  {162, 19},  {162, 19},  {162, 19},
}};
