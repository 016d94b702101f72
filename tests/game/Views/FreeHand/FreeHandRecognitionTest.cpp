// The real recogniser in the loop: characters from the stroke table drawn through the pad's pointer
// events, recognised 0.5 s after the last stroke and entered through the candidate choice.
#include "Text/Utf.h"
#include "Views/FreeHand/FreeHandCandidate.h"
#include "game/Views/FreeHand/HandwritingStrokes.h"
#include "game/Views/FreeHand/PadFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace game::test {
namespace {

class FreeHandRecognitionTest : public PadFixture {
protected:
    static constexpr float BoxScale = 3; // the 100-unit box spans 300 of the pad's 400 pixels
    static constexpr float PointSpacing = 6;

    // The polyline with a point every few pixels, in pad-local coordinates.
    static std::vector<engine::Vector2> PenPath(const std::vector<BoxPoint>& corners)
    {
        const auto local = [](BoxPoint p) { return engine::Vector2((p.x - 50) * BoxScale, (50 - p.y) * BoxScale); };
        std::vector<engine::Vector2> path {local(corners.front())};
        for (std::size_t i = 1; i < corners.size(); ++i) {
            const engine::Vector2 a = local(corners[i - 1]), b = local(corners[i]);
            const int steps = std::max(1, static_cast<int>(engine::Vector2::Distance(a, b) / PointSpacing));
            for (int k = 1; k <= steps; ++k)
                path.push_back(a + (b - a) * (static_cast<float>(k) / static_cast<float>(steps)));
        }
        return path;
    }
};

TEST_F(FreeHandRecognitionTest, DrawnKanjiAndKanaAreRecognisedAndEntered)
{
    MakePad();
    ASSERT_TRUE(pad->IsRecognizerAvailable()) << "the handwriting model is installed";
    for (const HandwrittenCharacter& c : HandwritingStrokes()) {
        const std::string name = engine::ToUtf8(c.character);
        pad->SetRecgMode(c.mode);
        reported.clear();
        for (const std::vector<BoxPoint>& stroke : c.strokes) {
            Stroke(PenPath(stroke));
            Frame();
        }
        headless.RunFor(FreeHand::RecognizeDelaySeconds + 0.1F);
        ASSERT_EQ(reported.size(), 1u) << name << ": one recognition after the last stroke";
        EXPECT_EQ(FreeHandCandidate::AnswerOne(reported.front(), {c.character}, pad->StrokeCount()), c.character)
            << name << " among " << engine::ToUtf8(reported.front());
        pad->Clear();
    }
}

} // namespace
} // namespace game::test
