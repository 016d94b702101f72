#pragma once
// Scene 6, WriteQuestionResult: the result of a dictation test. From the top: the title bar, the
// score panel (point, degree or grade, miles; or a review test's result), a scrolling list that
// holds the total test's comment and radar chart above one row per asked question, and the next
// button with its ad note. The banner area, while ads are shown, lies below.
namespace engine {
class Scene;
}

namespace game {

class WriteQuestionResultScene final {
public:
    static constexpr float HeaderHeight = 96;
    static constexpr float ScoreTop = 112;
    static constexpr float ScoreHeight = 184;
    static constexpr float ListTop = ScoreTop + ScoreHeight + 16;
    static constexpr float BottomBarHeight = 150;
    static constexpr float ChartPanelHeight = 400;
    static constexpr float ChartRadius = 130;
    static constexpr float CommentPanelHeight = 200;

    static void Build(engine::Scene scene);
};

} // namespace game
