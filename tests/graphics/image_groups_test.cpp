// The named image groups against the kit's group table: every group the kit
// draws has exactly one name, and no two names share a number.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "graphics/image_groups.h"
#include "graphics/image_index.h"

namespace {

std::map<std::string, int> names_in_header() {
    std::ifstream in(std::string(ZV_SOURCE_DIR) + "/src/graphics/image_groups.h");
    std::map<std::string, int> names;
    const std::regex line(R"(inline constexpr int (IMAGE_GROUP_\w+) = (\d+);)");
    std::string text;
    while (std::getline(in, text)) {
        std::smatch m;
        if (std::regex_search(text, m, line)) names[m[1]] = std::stoi(m[2]);
    }
    return names;
}

std::set<int> groups_in_kit_table() {
    std::ifstream in(std::string(ZV_SOURCE_DIR) + "/data/graphics/groups.txt");
    std::set<int> groups;
    std::string text;
    while (std::getline(in, text)) {
        if (text.empty() || text[0] == '#') continue;
        std::istringstream words(text);
        int group = -1;
        if (words >> group) groups.insert(group);
    }
    return groups;
}

TEST(ImageGroups, EveryKitGroupHasOneName) {
    const std::map<std::string, int> names = names_in_header();
    const std::set<int> kit = groups_in_kit_table();
    ASSERT_GT(kit.size(), 100u);
    // The list is read from its text: a name the reader missed would pass unseen.
    ASSERT_EQ(names.count("IMAGE_GROUP_FONTS"), 1u);
    EXPECT_EQ(names.at("IMAGE_GROUP_FONTS"), IMAGE_GROUP_FONTS);
    EXPECT_EQ(names.at("IMAGE_GROUP_EMPIRE_ENEMY_MARKER"), IMAGE_GROUP_EMPIRE_ENEMY_MARKER);

    std::map<int, std::string> by_number;
    for (const auto& [name, group] : names) {
        EXPECT_GE(group, 0) << name;
        EXPECT_LT(group, IMAGE_GROUP_COUNT) << name;
        auto [at, fresh] = by_number.emplace(group, name);
        EXPECT_TRUE(fresh) << name << " and " << at->second << " both name group " << group;
    }
    for (int group : kit) EXPECT_EQ(by_number.count(group), 1u) << "group " << group << " of groups.txt has no name";
}

}  // namespace
