// Draws the game into memory, with no display and no graphics driver.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/draw/Bitmap.h"

namespace saltmarrow {

class Node;

Bitmap snapshot(const Node& root, Vec2 size = canvasSize);

} // namespace saltmarrow
