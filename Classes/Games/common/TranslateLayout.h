#pragma once

#include "core/Engine.h"

/// In Arabic, translates every text and placeholder at or below `root` that the language's table
/// knows, and mirrors nothing. Call it before players' names and other data are filled in.
void translateLayout(Node& root);
