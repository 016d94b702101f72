#pragma once
// The memory store of one scene: the cache of the save-file records loaded in it.
#include "Framework/SceneCustomBehaviour.h"
#include "Managers/Storage/Memory/MemoryStorageManager.h"

namespace game {

class SceneMemoryStorageManager final : public MemoryStorageManager<SceneCustomBehaviour<SceneMemoryStorageManager>> {};

} // namespace game
