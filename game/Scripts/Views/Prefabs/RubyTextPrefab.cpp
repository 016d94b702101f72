#include "Views/Prefabs/RubyTextPrefab.h"

#include "Core/GameObject.h"
#include "UI/Text.h"

namespace game {

namespace {
// ruby_text triples it; the text overflows both ways, so the box only gives the reading its centre.
constexpr float ReadingWidth = 100;
} // namespace

engine::Template RubyTextPrefab::Template() { return engine::Template("RubyText", Build); }

const engine::Template& RubyTextPrefab::Shared()
{
    static const engine::Template prefab = Template();
    return prefab;
}

void RubyTextPrefab::Build(engine::GameObject& root)
{
    root.transform().SetSizeDelta({ReadingWidth, ReadingWidth});
    auto* text = root.AddComponent<engine::Text>();
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    text->SetVerticalOverflow(engine::VerticalWrapMode::Overflow);
    text->SetSupportRichText(false);
    text->SetRaycastTarget(false);
}

} // namespace game
