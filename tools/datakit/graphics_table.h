// The group table of the graphics kit (data/graphics/groups.txt) and the
// image ids given to its groups. Read by the graphics step and its tests.
#pragma once
#include <string>
#include <vector>

#include "art.h"

struct GroupRun {
    int group, first, count;
    ArtKind kind;
    int tiles;  // footprint size N for isometric runs
    int width, height;
    int at;     // fixed first id of the group, 0 when free
    std::string use;
};

// Parses the table; on a bad line writes the reason into *error and returns 0.
int graphics_table_parse(const std::string& text, std::vector<GroupRun>* runs, std::string* error);
// Image count of each of the 300 groups (at least 1).
std::vector<int> graphics_group_counts(const std::vector<GroupRun>& runs);
// First id of each group: fixed groups where the table says, the others first
// fit in group order from id 6. 0 when the ids run out.
int graphics_assign_ids(const std::vector<GroupRun>& runs, std::vector<int>* starts);
