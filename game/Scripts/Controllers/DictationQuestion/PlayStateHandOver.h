#pragma once
// The play state handed from one dictation screen to the next. Until the next screen has loaded
// with it, a pause still resumes the screen being left; once it has, only the next screen saves.
namespace engine {
class Component;
}

namespace game {

// Whether the screen of another scene has finished loading (the hand-over's commit).
bool IsHandOverTaken(const engine::Component& leaving);

} // namespace game
