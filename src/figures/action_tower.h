// The defenders of the walls: the tower sentry walks from the barracks to
// its tower, patrols the wall tops and throws javelins from the wall; the
// ballista stands on its tower and shoots bolts. After the view turns or a
// wall goes, sentries off the wall are put back on it.
#pragma once
#include <cstdint>

void figure_action_tower_sentry();
void figure_action_ballista();
int figure_sentry_check_targets(int32_t id);
int figure_sentry_find_patrol_point(int32_t id);
void figure_sentries_relocate();
