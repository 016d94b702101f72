#pragma once
// The parts of the timed choice games on the dictation question screen's layout: boxes placed from
// the top of the screen, and the button row under the sentence (answer, timer refill with its coin
// cost, pass). Screen has the choice games' button fields and handlers.
#include "Core/GameObject.h"
#include "UI/Button.h"
#include "UI/Text.h"
#include "Views/Theme/Theme.h"
#include "Views/Theme/UiLayout.h"
#include "WriteQuestionScene.h"

#include <string>

namespace game::ChoiceGameScene {

constexpr float ScreenHeight = 1136;
constexpr float ButtonRowTop = WriteQuestionScene::ButtonRowTop;
constexpr float GaugeTop = ButtonRowTop + WriteQuestionScene::ButtonRowHeight + 24;
constexpr float ChoicesTop = GaugeTop + 64;

// The offset from the parent's centre of a box whose top edge is top pixels down the screen.
inline engine::Vector2 FromTop(float x, float top, float height) { return {x, ScreenHeight / 2 - top - height / 2}; }

inline engine::Button& RowButton(engine::GameObject& content, std::string name, float x, float width,
    const std::u16string& label, UiLayout::ButtonStyle style)
{
    const float height = WriteQuestionScene::ButtonRowHeight;
    engine::GameObject& object =
        UiLayout::Centred(content, std::move(name), {width, height}, FromTop(x, ButtonRowTop, height));
    return UiLayout::Button(object, label, style);
}

template <class Screen>
void BuildButtons(engine::GameObject& content, Screen& screen)
{
    engine::Button& watch = RowButton(content, "WatchAnswerButton", -200, 200, u"答え", UiLayout::ButtonStyle::Primary);
    watch.onClick.Add(screen, [&screen] {
        if (screen.AcceptAnswerButtonPress())
            screen.OnClickAnswerButton();
    });
    screen.watchAnswerButton = &watch;
    screen.watchAnswerButtonText = &UiLayout::ButtonLabel(watch);

    engine::Button& reset = RowButton(content, "TimerResetButton", 20, 200, u"", UiLayout::ButtonStyle::Secondary);
    engine::Text& coins = UiLayout::ButtonLabel(reset);
    coins.SetAlignment(engine::TextAnchor::MiddleRight);
    coins.SetSupportRichText(true);
    coins.transform().SetSizeDelta({-28, 0});
    engine::GameObject& caption = UiLayout::Fill(reset.gameObject(), "Caption");
    caption.transform().SetSizeDelta({-28, 0});
    UiLayout::Label(caption, u"時間", Theme::ButtonFontSize, Theme::Ink, engine::TextAnchor::MiddleLeft);
    reset.onClick.Add(screen, [&screen] { screen.OnClickTimerButton(); });
    screen.timerResetButton = &reset;
    screen.timerButtonCoinText = &coins;

    engine::Button& pass = RowButton(content, "PassButton", 220, 160, u"パス", UiLayout::ButtonStyle::Secondary);
    pass.onClick.Add(screen, [&screen] {
        if (screen.AcceptAnswerButtonPress())
            screen.OnClickAnswerButton();
    });
    screen.passButtonObject = &pass.gameObject();
    pass.gameObject().SetActive(false);
}

} // namespace game::ChoiceGameScene
