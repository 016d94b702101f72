// Rows of the sub-game result list drawn headless at 640 x 1136 on paper: a short question, a plain
// sentence and a long tour sentence with furigana and its answer in blue. Every row keeps its ink on its
// own face, and only a text too long for the row is set smaller. With QUORRIN_LOOK_DIR set, the frame is
// written there as a PNG file.
#include "Controllers/KanjiSubGame/Result/KanjiGameResultCellController.h"
#include "Render/RenderDevice.h"
#include "Scenes/KanjiGameResultScene.h"
#include "UI/Text.h"
#include "Views/Theme/Theme.h"
#include "engine/UiFixture.h"
#include "engine/ScopedRenderDevice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

namespace game::test {
namespace {

constexpr float RowGap = 40;
constexpr int ScreenHeight = 1136;

// Rows of dark or blue pixels (text ink on paper or on a white face) between screen rows y0 and y1.
int InkRows(SDL_Surface* shot, int y0, int y1)
{
    int rows = 0;
    for (int y = std::max(y0, 0); y < std::min(y1, shot->h); ++y)
        for (int x = 0; x < shot->w; ++x) {
            const Uint8* p = static_cast<const Uint8*>(shot->pixels) + y * shot->pitch + x * 4;
            if (p[1] + p[2] < 2 * 150) {
                ++rows;
                break;
            }
        }
    return rows;
}

class KanjiGameResultRowLookTest : public uitest::UiFixture {
protected:
    // A row object of the result list, centred at y above the canvas centre.
    KanjiGameResultCellController& Row(float y)
    {
        engine::GameObject* row = engine::Instantiate(KanjiGameResultScene::RowTemplate(), canvasObject);
        row->transform().SetAnchoredPosition({0, y});
        auto& cell = *row->GetComponent<KanjiGameResultCellController>();
        cell.Initialize();
        return cell;
    }
    static float Top(float y) { return ScreenHeight / 2.0f - y - KanjiGameResultScene::RowHeight / 2; }
};

TEST_F(KanjiGameResultRowLookTest, EachRowKeepsItsTextOnItsFace)
{
    enginetest::ScopedRenderDevice device(engine::PixelSize {640, ScreenHeight});
    ASSERT_TRUE(device);
    MakeImage("Paper", canvasObject, {0, 0}, {640, ScreenHeight}, Theme::Paper);
    const float pitch = KanjiGameResultScene::RowHeight + RowGap;
    const float ys[] = {pitch, 0, -pitch};
    KanjiGameResultCellController& shortRow = Row(ys[0]);
    shortRow.SetKanjiGameResultData(0, u"問1", 0, false);
    KanjiGameResultCellController& plainRow = Row(ys[1]);
    plainRow.SetKanjiGameResultData(
        1, u"日本で最も長い川は信濃川で、その長さは三百六十七キロメートルに及び、新潟県の海へ注ぐ。", 2, false);
    KanjiGameResultCellController& tourRow = Row(ys[2]);
    tourRow.SetKanjiGameResultData(2,
        u"[<color=blue>北海道</color>:ほっかいどう]は[日本:にほん]の[最北端:さいほくたん]にあり、[冬:ふゆ]には"
        u"[各地:かくち]で[雪:ゆき]まつりが[開:ひら]かれ、[多:おお]くの[観光客:かんこうきゃく]が[訪:おとず]れる。",
        0, true);
    Frame(3);
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> frame(device->ReadPixels(), SDL_FreeSurface);
    ASSERT_NE(frame, nullptr);
    if (const char* folder = std::getenv("QUORRIN_LOOK_DIR"))
        device->SavePng(std::string(folder) + "/result_rows.png");
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(frame.get(), SDL_PIXELFORMAT_RGBA32, 0);
    ASSERT_NE(shot, nullptr);

    for (float y : ys) {
        const int top = static_cast<int>(Top(y));
        const int bottom = top + static_cast<int>(KanjiGameResultScene::RowHeight);
        EXPECT_EQ(InkRows(shot, top - static_cast<int>(RowGap) + 2, top + 2), 0) << "ink above the row at " << y;
        EXPECT_EQ(InkRows(shot, bottom - 2, bottom + static_cast<int>(RowGap) - 2), 0) << "ink below the row at " << y;
    }
    EXPECT_EQ(shortRow.questionText->fontSize(), Theme::BodyFontSize);
    EXPECT_LT(plainRow.questionText->fontSize(), Theme::BodyFontSize);
    EXPECT_LT(tourRow.questionWithRubyText->fontSize(), Theme::BodyFontSize);
    EXPECT_GE(tourRow.questionWithRubyText->lineCount(), 2);
    SDL_FreeSurface(shot);
}

} // namespace
} // namespace game::test
