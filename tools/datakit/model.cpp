// The building model file zv_model.txt: costs, desirability, labour and the
// house levels' needs, values of our own. Rows carry a trailing comma after
// every value and comments without digits, as the model reader expects.
#include <cstdio>
#include <string>

#include "datakit.h"

namespace {

// One row of the building table. The building type is nowhere in the struct: it is the row's
// position in building_rows, so a row put in, removed or moved shifts the type of every row after
// it. The rows are filled by position and all the numbers are plain ints, so reordering the fields
// would silently move costs and laborers into other columns.
struct BuildingRow {
    // Ends up only as the comment behind the written row, and nothing here looks a row up by it,
    // so the same name may stand twice ("unused" does). It must not be null, since add_row appends
    // it as a C string, and a digit in it would break the rule on comments given at the top.
    const char* name;
    // Desirability and step_size may be negative; a 0 is written out like any other value, never
    // left blank.
    int cost, desirability, step, step_size, range, laborers;
};

// One row per building type and editor tool, in type order.
constexpr BuildingRow building_rows[130] = {
    {"none", 0, 0, 0, 0, 0, 0}, {"unused", 0, 0, 0, 0, 0, 0}, {"farms menu", 0, 0, 0, 0, 0, 0},
    {"raw materials menu", 0, 0, 0, 0, 0, 0}, {"workshops menu", 0, 0, 0, 0, 0, 0},
    {"road", 4, 0, 0, 0, 0, 0}, {"wall", 12, 0, 0, 0, 0, 0}, {"aqueduct reservoir", 0, 0, 0, 0, 0, 0},
    {"aqueduct", 8, -2, 1, 1, 2, 0}, {"clear land", 2, 0, 0, 0, 0, 0},
    {"house: small tent", 10, -3, 1, 1, 3, 0}, {"house: large tent", 0, -3, 1, 1, 3, 0},
    {"house: small shack", 0, -2, 1, 1, 2, 0}, {"house: large shack", 0, -2, 1, 1, 2, 0},
    {"house: small hovel", 0, -2, 1, 1, 2, 0}, {"house: large hovel", 0, -2, 1, 1, 2, 0},
    {"house: small casa", 0, -1, 1, 1, 1, 0}, {"house: large casa", 0, -1, 1, 1, 1, 0},
    {"house: small insula", 0, 0, 1, 1, 1, 0}, {"house: medium insula", 0, 0, 1, 1, 1, 0},
    {"house: large insula", 0, 0, 1, 1, 1, 0}, {"house: grand insula", 0, 1, 1, 1, 1, 0},
    {"house: small villa", 0, 1, 1, 1, 2, 0}, {"house: medium villa", 0, 2, 1, 1, 2, 0},
    {"house: large villa", 0, 2, 1, 1, 2, 0}, {"house: grand villa", 0, 3, 1, 1, 3, 0},
    {"house: small palace", 0, 3, 1, 1, 3, 0}, {"house: medium palace", 0, 4, 1, 1, 4, 0},
    {"house: large palace", 0, 4, 1, 1, 4, 0}, {"house: luxury palace", 0, 5, 1, 1, 5, 0},
    {"amphitheatre", 100, 4, 1, -1, 4, 12}, {"theatre", 50, 2, 1, -1, 2, 8},
    {"hippodrome", 2500, -3, 1, 1, 3, 150}, {"colosseum", 500, -3, 1, 1, 3, 25},
    {"gladiator school", 75, -3, 1, 1, 3, 8}, {"lion house", 75, -3, 1, 1, 3, 8},
    {"actor colony", 50, 2, 1, -1, 2, 5}, {"chariot maker", 75, -3, 1, 1, 3, 10},
    {"plaza", 15, 4, 1, -2, 2, 0}, {"gardens", 12, 3, 1, -1, 3, 0},
    {"fort of legionaries", 1000, -20, 2, 2, 8, 0}, {"small statue", 12, 3, 1, -1, 3, 0},
    {"medium statue", 60, 10, 1, -2, 4, 0}, {"large statue", 150, 14, 2, -2, 5, 0},
    {"fort of javelin throwers", 1000, -20, 2, 2, 8, 0}, {"fort of horsemen", 1000, -20, 2, 2, 8, 0},
    {"doctor", 30, 0, 1, 0, 1, 5}, {"hospital", 300, -1, 2, 1, 2, 30}, {"bath house", 50, 4, 1, -1, 4, 10},
    {"barber", 25, 2, 1, -1, 2, 2}, {"unused large building", 0, 0, 0, 0, 0, 0},
    {"school", 50, -2, 1, 1, 2, 10}, {"academy", 100, 4, 1, -1, 4, 30}, {"library", 75, 4, 1, -1, 4, 20},
    {"fort ground", 0, 0, 0, 0, 0, 0}, {"prefecture", 30, -2, 1, 1, 2, 6},
    {"triumphal arch", 0, 18, 2, -3, 6, 0}, {"fort", 1000, -20, 2, 2, 8, 0},
    {"gatehouse", 100, -4, 1, 1, 3, 0}, {"tower", 150, -8, 1, 2, 3, 6},
    {"temple of the harvest", 50, 4, 2, -1, 6, 2}, {"temple of the sea", 50, 4, 2, -1, 6, 2},
    {"temple of commerce", 50, 4, 2, -1, 6, 2}, {"temple of war", 50, 4, 2, -1, 6, 2},
    {"temple of love", 50, 4, 2, -1, 6, 2}, {"great temple of the harvest", 150, 8, 2, -2, 8, 5},
    {"great temple of the sea", 150, 8, 2, -2, 8, 5}, {"great temple of commerce", 150, 8, 2, -2, 8, 5},
    {"great temple of war", 150, 8, 2, -2, 8, 5}, {"great temple of love", 150, 8, 2, -2, 8, 5},
    {"market", 40, -2, 1, 1, 6, 5}, {"granary", 100, -4, 1, 2, 4, 12}, {"warehouse", 70, -5, 2, 2, 4, 6},
    {"warehouse space", 0, 0, 0, 0, 0, 0}, {"shipyard", 100, -8, 1, 2, 3, 10}, {"dock", 100, -8, 2, 2, 4, 12},
    {"wharf", 60, -8, 2, 2, 4, 6}, {"small governor residence", 150, 12, 2, -2, 6, 0},
    {"medium governor residence", 400, 20, 2, -3, 6, 0}, {"large governor residence", 700, 28, 2, -4, 6, 0},
    {"mission post", 100, -3, 1, 1, 3, 20}, {"engineer post", 30, 0, 1, 0, 1, 5},
    {"low bridge", 40, 0, 0, 0, 0, 0}, {"ship bridge", 100, 0, 0, 0, 0, 0}, {"senate part", 0, 0, 0, 0, 0, 0},
    {"senate", 400, 8, 2, -2, 8, 30}, {"forum", 75, 3, 2, -1, 4, 6}, {"forum part", 0, 0, 0, 0, 0, 0},
    {"native hut", 50, 0, 0, 0, 0, 0}, {"native meeting centre", 50, 0, 0, 0, 0, 0},
    {"reservoir", 80, -6, 1, 2, 3, 0}, {"fountain", 15, 0, 0, 0, 0, 4}, {"well", 5, -1, 1, 1, 1, 0},
    {"native crops", 0, 0, 0, 0, 0, 0}, {"military academy", 1000, -3, 1, 1, 3, 20},
    {"barracks", 150, -6, 1, 1, 6, 10}, {"small temples menu", 0, 0, 0, 0, 0, 0},
    {"large temples menu", 0, 0, 0, 0, 0, 0}, {"oracle", 200, 8, 2, -2, 6, 0}, {"ruins", 0, -2, 1, 1, 2, 0},
    {"wheat farm", 40, -2, 1, 1, 2, 10}, {"vegetable farm", 40, -2, 1, 1, 2, 10},
    {"fruit farm", 40, -2, 1, 1, 2, 10}, {"olive farm", 40, -2, 1, 1, 2, 10},
    {"vine farm", 40, -2, 1, 1, 2, 10}, {"pig farm", 40, -2, 1, 1, 2, 10},
    {"marble quarry", 50, -6, 1, 1, 4, 10}, {"iron mine", 50, -6, 1, 1, 4, 10},
    {"timber yard", 40, -4, 1, 1, 3, 10}, {"clay pit", 40, -3, 1, 1, 2, 10},
    {"wine workshop", 45, -1, 1, 1, 1, 10}, {"oil workshop", 50, -4, 1, 1, 2, 10},
    {"weapons workshop", 50, -4, 1, 1, 2, 10}, {"furniture workshop", 40, -4, 1, 1, 2, 10},
    {"pottery workshop", 40, -4, 1, 1, 2, 10}, {"unused", 0, 0, 0, 0, 0, 0},
    {"editor: grass", 0, 0, 0, 0, 0, 0}, {"editor: trees", 0, 0, 0, 0, 0, 0},
    {"editor: water", 0, 0, 0, 0, 0, 0}, {"editor: earthquake", 0, 0, 0, 0, 0, 0},
    {"editor: shrub", 0, 0, 0, 0, 0, 0}, {"editor: rocks", 0, 0, 0, 0, 0, 0},
    {"editor: meadow", 0, 0, 0, 0, 0, 0}, {"editor: raise land", 0, 0, 0, 0, 0, 0},
    {"editor: lower land", 0, 0, 0, 0, 0, 0}, {"editor: road", 0, 0, 0, 0, 0, 0},
    {"editor: entry point", 0, 0, 0, 0, 0, 0}, {"editor: exit point", 0, 0, 0, 0, 0, 0},
    {"editor: special point", 0, 0, 0, 0, 0, 0}, {"editor: access ramp", 0, 0, 0, 0, 0, 0},
};

// House levels: devolve and evolve desirability, entertainment, water,
// religion, education, (unused), barber, baths, health, food kinds, pottery,
// oil, furniture, wine, (unused), (unused), prosperity, people, tax.
constexpr int house_rows[20][20] = {
    {-99, -10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 5, 1},
    {-12, -5, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10, 7, 1},
    {-7, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 15, 9, 1},
    {-2, 4, 0, 1, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 20, 11, 1},
    {2, 8, 0, 2, 1, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 25, 13, 2},
    {6, 12, 10, 2, 1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 30, 15, 2},
    {10, 16, 10, 2, 1, 1, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 35, 16, 2},
    {14, 20, 10, 2, 1, 1, 0, 0, 1, 0, 1, 1, 1, 0, 0, 0, 0, 40, 17, 2},
    {18, 25, 25, 2, 1, 1, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 45, 18, 3},
    {22, 32, 25, 2, 1, 1, 0, 1, 1, 1, 2, 1, 1, 1, 0, 0, 0, 50, 19, 3},
    {29, 40, 25, 2, 2, 2, 0, 1, 1, 1, 2, 1, 1, 1, 0, 0, 0, 55, 20, 3},
    {37, 48, 30, 2, 2, 2, 0, 1, 1, 1, 2, 1, 1, 1, 0, 0, 0, 60, 84, 3},
    {45, 53, 35, 2, 2, 2, 0, 1, 1, 1, 2, 1, 1, 1, 1, 0, 0, 70, 84, 4},
    {50, 58, 40, 2, 2, 2, 0, 1, 1, 2, 2, 1, 1, 1, 1, 0, 0, 80, 84, 4},
    {55, 63, 45, 2, 2, 2, 0, 1, 1, 2, 2, 1, 1, 1, 1, 0, 0, 90, 40, 5},
    {60, 68, 50, 2, 3, 2, 0, 1, 1, 2, 3, 1, 1, 1, 1, 0, 0, 100, 42, 6},
    {65, 74, 55, 2, 3, 3, 0, 1, 1, 2, 3, 1, 1, 1, 2, 0, 0, 110, 44, 7},
    {70, 80, 60, 2, 3, 3, 0, 1, 1, 2, 3, 1, 1, 1, 2, 0, 0, 120, 46, 8},
    {76, 90, 70, 2, 4, 3, 0, 1, 1, 2, 3, 1, 1, 1, 2, 0, 0, 135, 60, 9},
    {85, 100, 80, 2, 4, 3, 0, 1, 1, 2, 3, 1, 1, 1, 2, 0, 0, 150, 80, 10},
};

// Appends one row to the text, for both tables. The caller vouches that values holds at least
// count ints, as nothing here checks it. The well, with the values 5, -1, 1, 1, 1, 0 and two zeros
// for padding, comes out as "{ 5, -1, 1, 1, 1, 0, 0, 0, }  // well" and a CR LF.
void add_row(std::string* out, const int* values, int count, const char* name) {
    *out += "{ ";
    // The separator follows the last value too, which is what gives the trailing comma; joining
    // the values with commas only between them would lose it.
    for (int i = 0; i < count; i++) *out += std::to_string(values[i]) + ", ";
    *out += "}  // ";
    *out += name;
    *out += "\r\n";
}

}  // namespace

// Builds the whole file in memory from the two tables above, buildings first and houses second,
// and reads nothing from the data folder. The missions step loads the model from the kit folder,
// so this one has to come before it in the step list. A 0 returned here makes main report the step
// and exit with 1, though the remaining steps still run.
int kit_make_model(const KitPaths& paths) {
    // The literals join into one string. The counts are spelled as words because this introduction
    // also has to stay free of digits.
    std::string out = "Building model of the map editor: one row per building type, then one per house level.\r\n"
                      "Building columns: cost, desirability, step, step size, range, laborers, unused, unused.\r\n\r\n"
                      "ALL BUILDINGS\r\n";
    // The order of the array is the order of the file, and the written row carries no type number.
    // Counting from 0, "road" is row 5 and the house levels take rows 10 to 29.
    for (const BuildingRow& r : building_rows) {
        // The fields are copied into an array because add_row wants consecutive ints and the
        // struct begins with a pointer. Their order must match the column list in the
        // introduction; the two zeros fill its unused columns and bring the row to the 8 values
        // passed as count below.
        const int values[8] = {r.cost, r.desirability, r.step, r.step_size, r.range, r.laborers, 0, 0};
        add_row(&out, values, 8, r.name);
    }
    // The last building row has already ended its line, so the leading CR LF leaves an empty line
    // before the heading. From here on rows have 20 values instead of 8.
    out += "\r\nALL HOUSES\r\n";
    // Runs parallel to house_rows by level and repeats the order of the "house:" rows of
    // building_rows: level 0 is row 10, level 19 is row 29. The compiler does not tie these lists
    // together, so a change of order has to be made in each. A wrong order here would only
    // mislabel rows, but a missing name would leave a null pointer for add_row to append.
    static const char* const level_names[20] = {
        "small tent", "large tent", "small shack", "large shack", "small hovel", "large hovel",
        "small casa", "large casa", "small insula", "medium insula", "large insula", "grand insula",
        "small villa", "medium villa", "large villa", "grand villa", "small palace", "medium palace",
        "large palace", "luxury palace"};
    // The first 20 is the number of levels, the second the number of columns in a row; they are
    // equal by chance of the table's shape and change separately. Level 0 starts with "{ -99, -10,
    // " and ends with "5, 5, 1, }  // small tent".
    for (int level = 0; level < 20; level++) add_row(&out, house_rows[level], 20, level_names[level]);
    // Written in one call once both tables are complete, 130 building rows and 20 house rows; the
    // result of the write is the result of the step.
    return kit_write(paths, "zv_model.txt", out.data(), out.size());
}
