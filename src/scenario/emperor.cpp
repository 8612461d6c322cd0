#include "scenario/emperor.h"

// stub: replaced when its module is built
void emperor_update() {}
void invasion_distant_battle_monthly() {}
