// The walkers' small city set up for goods: a street along y = 10, stores
// and producers placed on its north side, staffed, on road network 1 and
// connected to the entry, and the figure ticks run with no drawing.
#pragma once
#include <cstdint>

#include "walker_scene.h"

struct GoodsScene {
    WalkerScene scene;
    GoodsScene();
    ~GoodsScene();
    GoodsScene(const GoodsScene&) = delete;
    GoodsScene& operator=(const GoodsScene&) = delete;
};

// The building with its north-west tile at (x, y), staffed and reached.
int32_t goods_building(int32_t type, int32_t x, int32_t y);
// Every standing building staffed in full and on road network 1; the
// stores' totals counted again.
void goods_ready();
// A dock created straight on the map (the construction tool would ask for its
// shore), in use, staffed, reached and on road network 1.
int32_t goods_dock(int32_t x, int32_t y);
// A figure created as its home's figure generation leaves it.
int32_t goods_figure(int32_t type, int32_t home, int32_t x, int32_t y, int32_t state);
// A market's buyer on its road at (x, y), sent to the store for one item, as
// the market's figure generation leaves it.
int32_t goods_market_buyer(int32_t market, int32_t store, int32_t item, int32_t x, int32_t y);
// Ticks until the figure is gone (at most limit); the ticks it took, or -1.
int32_t goods_run_until_gone(int32_t id, int32_t limit);
int32_t goods_count(int32_t type);
