#pragma once

namespace engine {

// Single replaces every loaded scene; Additive loads beside them.
enum class LoadSceneMode { Single, Additive };

} // namespace engine
