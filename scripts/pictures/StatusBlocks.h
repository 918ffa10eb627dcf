#pragma once

#include <QImage>

// The halal status pictures, "Block<word>.png": a tile per status that reads at a
// glance by its symbol as well as by its colour (tick, cross, exclamation mark,
// question mark), drawn 88 points square so additive rows can show them smaller.
namespace StatusBlocks {

QImage halal();
QImage haram();
QImage mushbooh();
QImage unknown();

} // namespace StatusBlocks
