// Draws an explanation window's content on any drawing surface: the text rows of the window in the
// language of the moment, top-down, with its formula pictures and sketch.
#pragma once

#include <string>

#include "guide/explanation_texts.h"

namespace lodrex {

class DrawingSurface;

// Sets the surface's scale to 0..100 from left to right and from bottom to top, then draws. Rows
// start at y = 96 and step down evenly (4 units in the effective-number window); the font is the
// largest up to 10 points that fits the rows into the surface's height and width.
void draw_explanation(DrawingSurface& s, ExplanationKind kind, Language language);

}  // namespace lodrex
