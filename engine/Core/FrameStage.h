#pragma once

namespace engine {

// Where a registered frame system runs: Input at the start of a frame, before Start and Update;
// LayoutAndRender after LateUpdate, before the end-of-frame routines.
enum class FrameStage { Input, LayoutAndRender };

} // namespace engine
