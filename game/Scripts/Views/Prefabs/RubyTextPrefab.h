#pragma once
// The template of one furigana reading: a centred, non-wrapping text that ruby_text sizes, colours and
// scales after the text it sits on.
#include "Core/Template.h"

namespace game {

class RubyTextPrefab final {
public:
    static engine::Template Template();
    static const engine::Template& Shared();
    static void Build(engine::GameObject& root);
};

} // namespace game
