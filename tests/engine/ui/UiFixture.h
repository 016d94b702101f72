#pragma once
// Kept while callers move to engine/UiFixture.h.
#include "engine/UiFixture.h"
