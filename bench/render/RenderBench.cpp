// One headless frame of a full 640 x 1136 screen holding 300 texts and 300 images, glyphs cached.
#include "Core/GameObject.h"
#include "Headless/HeadlessEngine.h"
#include "Render/RenderDevice.h"
#include "Sprites/SpriteLibrary.h"
#include "UI/Canvas.h"
#include "UI/CanvasScaler.h"
#include "UI/GraphicRaycaster.h"
#include "UI/Image.h"
#include "UI/Screen.h"
#include "UI/Text.h"
#include "UI/UISystem.h"
#include "Views/Placeholders/PlaceholderSprites.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace engine;

// Cells take these in turn by index modulo 6, so each label appears on 50 of the 300 cells and the
// set of distinct glyphs stays small.
const char16_t* const Labels[] = {
    u"漢字の練習", u"四字熟語", u"難読漢字 Lv.3", u"ステージ 12", u"正解率 87%", u"コイン 1,250枚"};

// Lays the cells out in 5 columns and 60 rows, each with an image and a child label of the same
// size. Cell 7 is in column 2 and row 1, so it sits at x = 0, y = 522. Rows are 18 units apart but
// cells are 40 high, so neighbouring rows overlap.
void BuildScreen()
{
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    canvas->AddComponent<GraphicRaycaster>();
    // Comes before the two loads below, which ask for the sprites by path.
    game::PlaceholderSprites::Install(); // the game's drawn button and mark
    const SpritePtr button = SpriteLibrary::Shared().Load("UI/button");
    const SpritePtr mark = SpriteLibrary::Shared().Load("Textures/maru");
    for (int i = 0; i < 300; ++i) {
        const float x = -240.0f + static_cast<float>(i % 5) * 120.0f;
        const float y = 540.0f - static_cast<float>(i / 5) * 18.0f;
        GameObject* cell = GameObject::Create("Cell" + std::to_string(i), canvas);
        cell->transform().SetAnchoredPosition(Vector2(x, y));
        cell->transform().SetSizeDelta(Vector2(112, 40));
        auto* image = cell->AddComponent<Image>();
        // One cell in three (0, 3, 6 and so on) gets the mark drawn simply, 100 in all; the other
        // 200 get the sliced button.
        image->SetSprite(i % 3 == 0 ? mark : button);
        image->SetType(i % 3 == 0 ? Image::Type::Simple : Image::Type::Sliced);
        GameObject* label = GameObject::Create("Label", cell);
        label->transform().SetSizeDelta(Vector2(112, 40));
        auto* text = label->AddComponent<Text>();
        text->SetFontSize(18);
        text->SetColor(Color(0.17f, 0.17f, 0.19f, 1));
        text->SetAlignment(TextAnchor::MiddleCenter);
        text->SetText(Labels[i % 6]);
    }
}

void BM_HeadlessFrame300TextsAndImages(benchmark::State& state)
{
    // Declared before the engine, so it is destroyed after it.
    std::unique_ptr<RenderDevice> device = RenderDevice::CreateHeadless({640, 1136});
    HeadlessEngine headless;
    Screen::SetSize(640, 1136);
    BuildScreen();
    UISystem::SetDevice(device.get());
    headless.Step(3); // lays out and fills the glyph cache
    for (auto _ : state)
        headless.Step();
    // UISystem was given a plain pointer, so it must let go before the unique_ptr frees the
    // device.
    UISystem::SetDevice(nullptr);
}
BENCHMARK(BM_HeadlessFrame300TextsAndImages)->Unit(benchmark::kMillisecond);

} // namespace
