// Furigana of a question sentence (two lines, five readings, a character outside the basic plane):
// the rebuild a screen makes when its sentence changes (new text, readings cut and spawned, the layout
// pass that places them, the next frame that restores the coloured text), and a steady frame after it.
#include "Core/GameObject.h"
#include "Headless/HeadlessEngine.h"
#include "UI/Canvas.h"
#include "UI/CanvasScaler.h"
#include "UI/Screen.h"
#include "UI/Text.h"
#include "Views/ruby_text.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

const char16_t* const Sentences[] = {
    u"[<color=red>○○</"
    u"color>:かんじ]の[練習:れんしゅう]を[毎日:まいにち]続けて、[\U00020B9F:しか]られないように[丁寧:ていねい]に書く。",
    u"[漢<color=red>字</"
    u"color>:かんじ]の[練習:れんしゅう]を[毎日:まいにち]続けて、[\U00020B9F:しか]られないように[丁寧:ていねい]に書く。",
};

game::ruby_text* BuildSentence()
{
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    GameObject* question = GameObject::Create("Question", canvas);
    question->transform().SetSizeDelta({600, 260});
    auto* text = question->AddComponent<Text>();
    text->SetFontSize(44);
    text->SetLineSpacing(1.9f);
    auto* ruby = question->AddComponent<game::ruby_text>();
    ruby->SetIsRemoveTemporalyColorTag(true);
    return ruby;
}

void BM_FuriganaRebuildOfAQuestionSentence(benchmark::State& state)
{
    HeadlessEngine headless;
    Screen::SetSize(640, 1136);
    game::ruby_text* ruby = BuildSentence();
    headless.Step(2);
    int next = 0;
    for (auto _ : state) {
        ruby->BaseText()->SetText(Sentences[next]);
        ruby->SetEnabled(false);
        ruby->SetEnabled(true);
        headless.Step(2);
        next = 1 - next;
    }
}
BENCHMARK(BM_FuriganaRebuildOfAQuestionSentence)->Unit(benchmark::kMicrosecond);

void BM_FuriganaSteadyFrame(benchmark::State& state)
{
    HeadlessEngine headless;
    Screen::SetSize(640, 1136);
    game::ruby_text* ruby = BuildSentence();
    ruby->BaseText()->SetText(Sentences[0]);
    ruby->SetEnabled(false);
    ruby->SetEnabled(true);
    headless.Step(3);
    for (auto _ : state)
        headless.Step();
}
BENCHMARK(BM_FuriganaSteadyFrame)->Unit(benchmark::kMicrosecond);

} // namespace
