// The bonus popup played through frame by frame: hidden at start, rising by its height and fading in
// over 0.25 s, shown 0.4 s, faded out over 0.15 s and hidden; a second showing cuts the first short.
#include "Views/GameBonusScoreController.h"
#include "Core/Template.h"
#include "Tweens/Tween.h"
#include "UI/Outline.h"
#include "engine/UiFixture.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

// Builds a gauge with the popup as its child from a template, then drives the animation in steps
// of 0.01 s.
class GameBonusScoreControllerTest : public uitest::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        headless.SetFixedDelta(0.01f);
        const engine::Template prefab("Gauge", [](engine::GameObject& root) {
            root.transform().SetSizeDelta({500, 40});
            auto* controller = root.AddComponent<GameBonusScoreController>();
            engine::GameObject* score = engine::GameObject::Create("BonusScore", &root);
            score->transform().SetSizeDelta({120, 50});
            score->transform().SetAnchoredPosition({0, 30});
            auto* label = score->AddComponent<engine::Text>();
            label->SetColor({1, 0.5f, 0, 1});
            score->AddComponent<engine::Outline>()->SetEffectColor({1, 1, 1, 1});
            // The controller works on these two objects, so they are wired inside the template,
            // before an instance is made.
            controller->bonusScoreObject = score;
            controller->bonusScoreText = label;
        });
        bonus = engine::Object::Instantiate<GameBonusScoreController>(prefab, &canvasObject->transform());
        // Taken from the instance, not from the template's objects.
        popup = bonus->bonusScoreObject.get();
        text = bonus->bonusScoreText.get();
        outline = popup->GetComponent<engine::Outline>();
        Frame();
    }

    // The x of 140 is fixed here, so it fits only showings started with 140. Text and outline must
    // fade together.
    void ExpectAt(float y, float alpha, const char* when)
    {
        EXPECT_TRUE(popup->activeSelf()) << when;
        EXPECT_NEAR(popup->transform().anchoredPosition().x, 140, 1e-3f) << when;
        EXPECT_NEAR(popup->transform().anchoredPosition().y, y, 0.5f) << when;
        EXPECT_NEAR(text->color().a, alpha, 0.02f) << when;
        EXPECT_NEAR(outline->effectColor().a, alpha, 0.02f) << when;
        EXPECT_FLOAT_EQ(text->color().g, 0.5f) << when << ": only alpha changes";
    }

    GameBonusScoreController* bonus = nullptr;
    engine::GameObject* popup = nullptr;
    engine::Text* text = nullptr;
    engine::Outline* outline = nullptr;
};

TEST_F(GameBonusScoreControllerTest, RisesFadesInStaysAndFadesOut)
{
    EXPECT_FALSE(popup->activeSelf());
    bonus->SetBosunScoreText(u"+12");
    EXPECT_EQ(text->text(), u"+12");
    bonus->StartBonusScoreDispAnimation(140);
    ExpectAt(30, 0, "started");
    headless.RunFor(0.125f);
    // The popup is 50 high and rises from 30 to 80, so half way is 55.
    EXPECT_GT(popup->transform().anchoredPosition().y, 30 + 25) << "ease out: past half way at half time";
    // 0.26 s in all, just past the 0.25 s entry.
    headless.RunFor(0.135f);
    ExpectAt(80, 1, "entered");
    // 0.64 s in all, just before the fade starts at 0.25 + 0.4 = 0.65 s.
    headless.RunFor(0.38f);
    ExpectAt(80, 1, "shown");
    // 0.72 s in all, about 0.07 s into the 0.15 s fade.
    headless.RunFor(0.08f);
    EXPECT_GT(text->color().a, 0.5f) << "ease in: less than half faded at half time";
    EXPECT_LT(text->color().a, 1.0f);
    headless.RunFor(0.1f);
    EXPECT_FALSE(popup->activeSelf()) << "hidden after about 0.8 s";
    EXPECT_EQ(engine::Tween::Count(bonus->gameObject()), 0);
}

TEST_F(GameBonusScoreControllerTest, ASecondShowingStartsOverAndIsNotCutByTheFirst)
{
    bonus->StartBonusScoreDispAnimation(-50);
    headless.RunFor(0.5f);
    bonus->StartBonusScoreDispAnimation(140);
    // The first showing had already lifted the popup to 80. Starting from there would carry it to
    // 130, so it has to return to 30.
    ExpectAt(30, 0, "restarted from the remembered position");
    // 1 s after the first start, past that showing's 0.8 s, but only 0.5 s into the second, which
    // stays up until 0.65 s.
    headless.RunFor(0.5f);
    ExpectAt(80, 1, "still shown when the first would have ended");
    headless.RunFor(0.4f);
    EXPECT_FALSE(popup->activeSelf());
}

} // namespace
} // namespace game::test
