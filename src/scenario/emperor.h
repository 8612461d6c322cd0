// The emperor's weekly mood and reactions, and the distant battles.
#pragma once

void emperor_update();
void invasion_distant_battle_monthly();
