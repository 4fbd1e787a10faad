#pragma once

/// All that is needed to model a piece and put it on show.
#include "content/kit/palette.h"
#include "content/kit/shapes.h"
#include "content/kit/show.h"
