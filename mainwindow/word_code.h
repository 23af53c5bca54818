// The code of the words lists: the bytes of a language's words as the
// letters of its display font, and as the characters that make that font
// draw them.
#pragma once

#include "numberwords/display_code.h"
#include "toolkit/item_code.h"

// One object per font, alive for the whole program.
const toolkit::ItemCode& WordCode(numberwords::DisplayFont font);
