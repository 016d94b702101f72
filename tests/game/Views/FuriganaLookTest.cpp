// A question sentence with furigana and an underline drawn headless at 640 x 1136: each reading's ink is
// centred over its base characters and clear above them, on every line, and the underline sits under
// the first placeholder. With QUORRIN_LOOK_DIR set, the frame is also written there as a PNG file.
#include "Render/RenderDevice.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "Views/TextElementGlyphs.h"
#include "Views/Theme/Theme.h"
#include "Views/UnderLineController.h"
#include "Views/ruby_text.h"
#include "engine/UiFixture.h"
#include "engine/ScopedRenderDevice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game::test {
namespace {

struct InkBox {
    int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
    bool empty() const { return right < 0; }
    float centreX() const { return (left + right) / 2.0f; }
};

// Dark or red pixels (ink on paper) inside the screen rectangle.
InkBox InkIn(SDL_Surface* shot, int x0, int y0, int x1, int y1)
{
    InkBox box;
    for (int y = std::max(y0, 0); y < std::min(y1, shot->h); ++y)
        for (int x = std::max(x0, 0); x < std::min(x1, shot->w); ++x) {
            const Uint8* p = static_cast<const Uint8*>(shot->pixels) + y * shot->pitch + x * 4;
            if (p[1] + p[2] < 2 * 150) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
        }
    return box;
}

// The glyphs of the characters drawn, tags left out: the layout the readings and the underline were
// placed on when the sentence's colour tags were taken out for a frame.
std::vector<ElementGlyph> DrawnGlyphs(engine::Text& text)
{
    std::vector<ElementGlyph> drawn;
    for (const std::optional<ElementGlyph>& glyph : TextElementGlyphs::Measure(text, text.vertexStream()))
        if (glyph)
            drawn.push_back(*glyph);
    return drawn;
}

class FuriganaLookTest : public uitest::UiFixture {
protected:
    // A question text as a screen would lay it out: wrapping, left aligned, lines spaced for furigana.
    engine::Text* Sentence(const std::string& name, float y, const std::u16string& markup, bool removeColorTag)
    {
        engine::GameObject* object = MakeRect(name, canvasObject, {0, y}, {600, 260});
        auto* text = object->AddComponent<engine::Text>();
        text->SetFontSize(44);
        text->SetLineSpacing(1.9f);
        text->SetColor(Theme::Ink);
        auto* ruby = object->AddComponent<ruby_text>();
        // As a screen changes its sentence: new text, then the furigana rebuilt.
        text->SetText(markup);
        ruby->SetIsRemoveTemporalyColorTag(removeColorTag);
        ruby->SetEnabled(false);
        ruby->SetEnabled(true);
        return text;
    }

    // An underline a little below the first line, as a screen lays it out.
    UnderLineController* Underline(engine::Text* text)
    {
        const float lineBottom = text->glyphQuads().front().corners[3].y;
        engine::Image* line =
            MakeImage("UnderLine", &text->gameObject(), {0, lineBottom - 4}, {44, 4}, Theme::Vermilion);
        line->SetRaycastTarget(false);
        auto* controller = text->gameObject().AddComponent<UnderLineController>();
        controller->targetRectTransform = &line->transform();
        return controller;
    }
};

TEST_F(FuriganaLookTest, ReadingsSitCentredAboveTheirCharactersAndTheUnderlineUnderThePlaceholder)
{
    enginetest::ScopedRenderDevice device(engine::PixelSize {640, 1136});
    ASSERT_TRUE(device);
    MakeImage("Paper", canvasObject, {0, 0}, {640, 1136}, Theme::Paper);
    engine::Text* write = Sentence("Write", 300,
        u"[○○:かんじ]の[練習:れんしゅう]を[毎日:まいにち]続けて、[\U00020B9F:しか]られないように[丁寧:ていねい]"
        u"に書く。",
        true);
    engine::Text* answered =
        Sentence("Answered", 0, u"[漢<color=red>？</color>:かんじ]の[\U00029E3D:たら]と\U00029D97を[書:か]く。", true);
    engine::Text* read = Sentence("Read", -300, u"[漢字:か<color=red>ん</color>○]を[書:か]く", false);
    Underline(write)->Initialize(u"○");
    Underline(answered)->Initialize(1, 1);
    Frame(3);
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> frame(device->ReadPixels(), SDL_FreeSurface);
    ASSERT_NE(frame, nullptr);
    if (const char* folder = std::getenv("QUORRIN_LOOK_DIR"))
        device->SavePng(std::string(folder) + "/furigana.png");
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(frame.get(), SDL_PIXELFORMAT_RGBA32, 0);
    ASSERT_NE(shot, nullptr);

    EXPECT_EQ(write->text(), u"○○の練習を毎日続けて、\U00020B9Fられないように丁寧に書く。");
    EXPECT_EQ(answered->text(), u"漢<color=red>？</color>の\U00029E3Dと\U00029D97を書く。");
    for (engine::Text* text : {write, answered, read}) {
        auto* ruby = text->GetComponent<ruby_text>();
        const std::vector<ElementGlyph> glyphs = DrawnGlyphs(*text);
        ASSERT_GT(ruby->RubyCount(), 1) << text->name();
        for (int r = 0; r < ruby->RubyCount(); ++r) {
            const ruby_data& data = ruby->Readings()[static_cast<std::size_t>(r)];
            const ElementGlyph first = glyphs.at(static_cast<std::size_t>(data.num1));
            const ElementGlyph last = glyphs.at(static_cast<std::size_t>(data.num2));
            ASSERT_FLOAT_EQ(first.top, last.top) << "base on one line";
            const engine::Vector3 topLeft = text->transform().TransformPoint({first.left, first.top, 0});
            const engine::Vector3 bottomRight = text->transform().TransformPoint({last.right, last.bottom, 0});
            const int left = static_cast<int>(topLeft.x), right = static_cast<int>(bottomRight.x);
            const int top = 1136 - static_cast<int>(topLeft.y), bottom = 1136 - static_cast<int>(bottomRight.y);
            const InkBox base = InkIn(shot, left, top, right, bottom);
            const InkBox reading = InkIn(shot, left - 30, top - 30, right + 30, base.top - 1);
            const std::string what = text->name() + " reading " + std::to_string(r);
            ASSERT_FALSE(base.empty() || reading.empty()) << what;
            EXPECT_NEAR(reading.centreX(), (left + right) / 2.0f, 3.0f) << what;
            EXPECT_GE(reading.bottom - reading.top, 8) << what << ": readable height";
            EXPECT_LE(base.top - reading.bottom, 12) << what << ": close to its base";
        }
    }
    // The underline: vermilion under the first placeholder of each write sentence.
    for (engine::Text* text : {write, answered}) {
        auto* underline = text->GetComponent<UnderLineController>();
        ASSERT_TRUE(underline->IsSet()) << text->name();
        const auto glyphs = TextElementGlyphs::Measure(*text, text->vertexStream());
        const ElementGlyph target = glyphs.at(static_cast<std::size_t>(underline->PlacedIndex())).value();
        const engine::Vector3 centre = text->transform().TransformPoint({target.centre().x, target.bottom, 0});
        const int row = 1136 - static_cast<int>(centre.y);
        const InkBox line =
            InkIn(shot, static_cast<int>(centre.x) - 40, row, static_cast<int>(centre.x) + 40, row + 12);
        ASSERT_FALSE(line.empty()) << text->name();
        EXPECT_NEAR(line.centreX(), centre.x, 1.0f) << text->name();
        EXPECT_NEAR(line.right - line.left + 1, 44, 1) << text->name() << ": one character wide";
    }
    SDL_FreeSurface(shot);
}

} // namespace
} // namespace game::test
