// The developer converter: the editors' bracket notation of write and read questions turned into the
// question markup, and a question list loaded, converted and saved by the keys L, C and S.
#include "Controllers/Develop/JsonConvert.h"

#include "AtomicFile.h"
#include "Input/Input.h"
#include "Resources/Resources.h"
#include "UI/Text.h"
#include "engine/UiFixture.h"
#include "platform/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace game::test {
namespace {

// name is printed when a row fails, since the bracket strings are hard to tell apart.
struct Case {
    const char* name;
    std::u16string source;
    std::u16string markup;
};

TEST(JsonConvertTest, WriteQuestionsTakeTheReadingInBracesAndTheBaseInParentheses)
{
    // ｛reading｝（base） is an answer group and becomes [(base):{reading}]. ［reading］ stands before a
    // plain base without brackets of its own, which runs up to the next kana or the end of the
    // text: in ［か］書く the kana く ends the base, giving [書:か]く. U+20B9F takes two UTF-16 units, so
    // the last three rows fail if the converter splits the pair or takes half of it for something
    // other than kanji.
    const Case cases[] = {
        {"answer group and plain furigana", u"｛かんじ｝（漢字）を［か］書く", u"[(漢字):{かんじ}]を[書:か]く"},
        {"plain base ends at the next kana", u"［きょう］今日は｛あめ｝（雨）です",
            u"[今日:きょう]は[(雨):{あめ}]です"},
        {"plain base ends with the text", u"本を［か］書", u"本を[書:か]"},
        {"katakana and the long vowel pass", u"｛こうえん｝（公園）でサッカー", u"[(公園):{こうえん}]でサッカー"},
        {"other characters outside are kept", u"2026年、｛みらい｝（未来）へ。", u"2026年、[(未来):{みらい}]へ。"},
        {"kanji outside the basic plane outside the brackets", u"\U00020B9Fる｛こ｝（子）", u"\U00020B9Fる[(子):{こ}]"},
        {"kanji outside the basic plane as a plain base", u"［しか］\U00020B9Fられた", u"[\U00020B9F:しか]られた"},
        {"kanji outside the basic plane as the target", u"｛しか｝（\U00020B9F）る", u"[(\U00020B9F):{しか}]る"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JsonConvert::questionConvert(c.source), c.markup) << c.name;
}

TEST(JsonConvertTest, ReadQuestionsTakeTheReadingInParenthesesAndTheBaseInBraces)
{
    // The same two bracket pairs with their roles swapped: （） now holds the reading and ｛｝ the
    // base. The markup that comes out has the same form as for write questions, and ［］ keeps its
    // meaning.
    const Case cases[] = {
        {"answer group and plain furigana", u"（かんじ）｛漢字｝を［よ］読む", u"[(漢字):{かんじ}]を[読:よ]む"},
        {"kanji outside the basic plane outside the brackets", u"［しか］\U00020B9Fられた（りゆう）｛理由｝。",
            u"[\U00020B9F:しか]られた[(理由):{りゆう}]。"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JsonConvert::questionConvertYomi(c.source), c.markup) << c.name;
}

class JsonConvertToolTest : public uitest::UiFixture {
protected:
    // Declared before folder, whose initialiser takes its path from it.
    platform::test::TempFolder temp;
    std::filesystem::path folder = temp.Path();

    void SetUp() override
    {
        UiFixture::SetUp();
        std::filesystem::create_directories(folder / "Resources" / "Text");
        std::filesystem::create_directories(folder / "Resources" / "Json");
        // Resources are looked up below this root from here on, so the test's own Text folder
        // takes the place of the game's.
        engine::Resources::SetRoot(folder / "Resources");
    }

    void TearDown() override
    {
        // The root is static, so it is put back before the temporary folder it points to is
        // removed.
        engine::Resources::Reset();
        UiFixture::TearDown();
    }

    engine::Ref<engine::Text> Label(const std::u16string& text)
    {
        auto* label = MakeRect("Label", canvasObject, {0, 0}, {200, 40})->AddComponent<engine::Text>();
        label->SetText(text);
        return label;
    }

    // Key down and key up each get a frame of their own, so that the tool sees one complete press
    // and the next key starts from a released keyboard.
    void Press(engine::KeyCode key)
    {
        engine::Input::InjectKey(key, true);
        Frame();
        engine::Input::InjectKey(key, false);
        Frame();
    }
};

TEST_F(JsonConvertToolTest, KeysLoadConvertAndSaveTheListWithEveryFieldKept)
{
    ASSERT_TRUE(platform::AtomicFile::Write(folder / "Resources/Text/read_source.json",
        R"({"readQuestions":[{"question":"（かんじ）｛漢字｝を［よ］読む","description":"説明"},)"
        R"({"question":"\ud842\udf9fる"}]})"));
    // The fields are filled in before the first frame. After it, the bracket fields are expected
    // to hold the read notation, with the reading opened by （ and the base by ｛.
    auto* tool = canvasObject->AddComponent<JsonConvert>();
    tool->isYomi = true;
    tool->dataPath = folder;
    tool->textAssetName = Label(u"read_source");
    tool->saveFileName = Label(u"kanji_read_question_x");
    Frame();
    EXPECT_EQ(tool->rubyStart, u"（");
    EXPECT_EQ(tool->kanjiStart, u"｛");

    // The order matters: C works on the list that L loaded, and S writes what C left.
    for (engine::KeyCode key : {engine::KeyCode::L, engine::KeyCode::C, engine::KeyCode::S})
        Press(key);
    const auto saved = platform::AtomicFile::Read(folder / "Resources/Json/kanji_read_question_x.json");
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->find('\n'), std::string::npos) << "one line";
    const nlohmann::json list = nlohmann::json::parse(*saved);
    ASSERT_EQ(list["readQuestions"].size(), 2u);
    EXPECT_EQ(list["readQuestions"][0]["question"], "[(漢字):{かんじ}]を[読:よ]む");
    EXPECT_EQ(list["readQuestions"][0]["description"], "説明");
    EXPECT_EQ(list["readQuestions"][1]["question"], "\U00020B9Fる");
}

TEST_F(JsonConvertToolTest, NothingIsSavedWhenNothingCouldBeLoaded)
{
    // This file is well-formed JSON, but its question is a number where text is needed. The name
    // "missing" has no file at all, so both ways a load can fail are covered.
    ASSERT_TRUE(
        platform::AtomicFile::Write(folder / "Resources/Text/wrong.json", R"({"writeQuestions":[{"question":5}]})"));
    for (const char16_t* name : {u"missing", u"wrong"}) {
        auto* tool = canvasObject->AddComponent<JsonConvert>();
        tool->dataPath = folder;
        tool->textAssetName = Label(name);
        tool->saveFileName = Label(u"out");
        // Converting and saving go ahead after the failed load on purpose: with no list held, both
        // must do nothing, and Save must not leave an empty out.json behind.
        tool->Load();
        tool->ConvertString();
        tool->Save();
        EXPECT_FALSE(tool->writeQuestions.has_value());
        EXPECT_FALSE(std::filesystem::exists(folder / "Resources/Json/out.json"));
    }
}

} // namespace
} // namespace game::test
