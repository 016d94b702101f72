#pragma once
// The application-lifetime memory store: scenes hand values to the next scene through it.
#include "Framework/ApplicationCustomBehaviour.h"
#include "Managers/Storage/Memory/MemoryStorageManager.h"

namespace game {

class ApplicationMemoryStorageManager final
    : public MemoryStorageManager<ApplicationCustomBehaviour<ApplicationMemoryStorageManager>> {};

} // namespace game
