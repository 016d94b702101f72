// The result screen drawn off screen at 640 x 1136: the total test with its comment and radar chart,
// its rows further down the list, a write test with the ad note, and a review test. The pictures go
// to QUORRIN_LOOK_DIR when it is set.
#include "Controllers/DictationQuestion/WriteQuestionResult/ResultTotalRaderChartController.h"
#include "Render/RenderDevice.h"
#include "UI/ScrollRect.h"
#include "UI/UISystem.h"
#include "Views/RadarChart/RadarChart.h"
#include "Views/Theme/Theme.h"
#include "game/Controllers/DictationQuestion/WriteQuestionResult/ResultScreen.h"
#include "game/Support/FramePixels.h"
#include "engine/ScopedRenderDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace game::test {
namespace {

using Frame = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

class WriteQuestionResultSceneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(device);
        result = std::make_unique<ResultScreen>();
    }

    void TearDown() override
    {
        result.reset();
    }

    void Shot(const std::string& name) const
    {
        if (const char* folder = std::getenv("QUORRIN_LOOK_DIR")) {
            EXPECT_TRUE(device->SavePng((std::filesystem::path(folder) / (name + ".png")).string()));
        }
    }

    enginetest::ScopedRenderDevice device {{640, 1136}};
    std::unique_ptr<ResultScreen> result;
};

TEST_F(WriteQuestionResultSceneTest, TheTotalTestWithItsRadarChartAndRows)
{
    ResultScreen::HideAds();
    auto condition = ResultScreen::Play(Enums::Category::TotalQuestion,
        {true, true, true, false, true, true, false, true}, {true, false, true, true, true, false, true, true});
    condition->useEraseCount = 5;
    condition->rememberPoint = 56;
    condition->readQuestionLastLevel = 4;
    condition->writeQuestionLastLevel = 5;
    condition->Diagnose();
    ResultSceneStateController& screen = result->Open(condition);
    result->world.Frames(3);
    const RadarChart& chart = *screen.raderChartController->raderChart;
    // Halfway out along the read axis the polygon's fill lies over the chart's paper.
    const engine::Vector2 point = engine::HeadlessEngine::ScreenCentre(chart.gameObject()) + chart.PointOf(0, 0.5f);
    const Frame frame(device->ReadPixels(), SDL_FreeSurface);
    const SDL_Color pixel = PixelAt(frame.get(), static_cast<int>(point.x), frame->h - 1 - static_cast<int>(point.y));
    EXPECT_GT(pixel.r, pixel.b + 40) << "the vermilion fill";
    Shot("result_total");

    auto& scroll = *result->world.headless.FindComponent<engine::ScrollRect>("ResultList");
    scroll.SetVerticalNormalizedPosition(0);
    result->world.Frames(3);
    Shot("result_total_rows");
}

TEST_F(WriteQuestionResultSceneTest, AWriteTestWhileAdsAreShown)
{
    result->Open(ResultScreen::Play(Enums::Category::WriteQuestion, {}, {true, true, false, true, true, true}));
    result->world.Frames(3);
    Shot("result_write");
}

TEST_F(WriteQuestionResultSceneTest, AReviewTest)
{
    result->Open(ResultScreen::Play(Enums::Category::ReviewReadQuestion, {true, false, true, true, false}, {}));
    result->world.Frames(3);
    Shot("result_review");
}

} // namespace
} // namespace game::test
