#include "city/ratings.h"

// stub: replaced when its module is built
void ratings_update(int32_t) {}
