/*
 * Rewrites furigana notation with a small state machine that reads a question one text element at
 * a time. It buffers a reading and its base text, then writes them out in the opposite order; the
 * two question kinds share the machine and differ only in which brackets mean reading and base.
 * Around it, Load, ConvertString and Save work on one in-memory list, picked by isYomi, and are
 * meant to run in that order. Converting a second time changes nothing, because the output's ASCII
 * brackets pass through as ordinary text.
 */
#include "Controllers/Develop/JsonConvert.h"

#include "AtomicFile.h"
#include "Text/TextElements.h"
#include "Input/Input.h"
#include "Resources/Resources.h"
#include "Resources/TextAsset.h"
#include "UI/Text.h"
#include "Utility/StringUtility.h"
#include "Json/JsonUtility.h"

namespace game {

namespace {

// The editors' brackets of one question kind.
struct Notation {
    std::u16string_view readingOpen, readingClose, baseOpen, baseClose;
};

constexpr Notation WriteNotation {u"｛", u"｝", u"（", u"）"};
constexpr Notation ReadNotation {u"（", u"）", u"｛", u"｝"};
constexpr std::u16string_view PlainReadingOpen = u"［";
constexpr std::u16string_view PlainReadingClose = u"］";

// Judges by the first code unit alone. The element must not be empty, since front() on an empty
// view is undefined.
bool IsKana(std::u16string_view element)
{
    const char16_t first = element.front();
    return StringUtility::IsHiragana(first) || StringUtility::IsFullwidthKatakana(first);
}

// Good for one string, as buffers and flags are not reset between calls. With the write notation
// "｛やま｝（山）に" fills reading with "{やま}" and base with "(山)", writes "[(山):{やま}]" at the closing
// bracket and then copies "に".
class Converter {
public:
    explicit Converter(const Notation& rules) : notation(rules) {}

    std::u16string Convert(std::u16string_view question)
    {
        for (std::u16string_view element : engine::TextElements::Split(question))
            Take(element);
        // A plain base that runs to the end of the question has no kana or bracket after it to
        // close it, so it is written here.
        WriteGroup();
        return result;
    }

private:
    void Take(std::u16string_view e)
    {
        if (e == notation.readingOpen) {
            // Writes out a plain group still waiting for its end, before its reading is
            // overwritten.
            WriteGroup();
            reading = u"{";
            inReading = true;
            inPlainBase = false;
        } else if (e == notation.readingClose) {
            reading += u"}";
            inReading = false;
            // The base comes after its reading, so anything gathered earlier does not belong to
            // this group.
            base.clear();
        } else if (e == notation.baseOpen) {
            base = u"(";
            inBase = true;
            inPlainBase = false;
        } else if (e == notation.baseClose) {
            base += u")";
            inBase = false;
            WriteGroup();
        } else if (e == PlainReadingOpen) {
            WriteGroup();
            // A reading that never met a base is dropped here, so it cannot run into the new one.
            reading.clear();
            inReading = true;
            inPlainBase = false;
        } else if (e == PlainReadingClose) {
            inReading = false;
            base.clear();
            // Plain base text has no brackets of its own: from here it grows until kana, another
            // opening bracket or the end of the question.
            inPlainBase = true;
        } else if (inReading) {
            // Tested before the kana branch, because readings are themselves kana and would
            // otherwise be copied straight to the result.
            reading += e;
        } else if (inBase) {
            base += e;
        } else if (IsKana(e)) {
            // Kana ends a plain base: in "［やま］山に" the "に" first writes "[山:やま]" and is then copied
            // after it.
            WriteGroup();
            inPlainBase = false;
            result += e;
        } else if (inPlainBase) {
            base += e;
        } else {
            result += e;
        }
    }

    // "[{0}:{1}]" once both halves are there.
    void WriteGroup()
    {
        // With one half missing nothing is written or cleared, so the half already there waits for
        // the other.
        if (base.empty() || reading.empty())
            return;
        result += u"[" + base + u":" + reading + u"]";
        base.clear();
        reading.clear();
    }

    // Held by reference, so the notation must outlive the converter; the two passed in are
    // constants that last for the whole run.
    const Notation& notation;
    std::u16string result, base, reading;
    bool inReading = false, inBase = false, inPlainBase = false;
};

std::u16string ConvertLogged(std::u16string_view question, const Notation& notation)
{
    GameLog::Log(u"questionConvert:{0}", std::u16string(question));
    std::u16string result = Converter(notation).Convert(question);
    GameLog::Log(u"result:{0}", result);
    return result;
}

// A label that is not set counts as empty text.
std::u16string TextOf(const engine::Ref<engine::Text>& label) { return label ? label->text() : std::u16string(); }

} // namespace

std::u16string JsonConvert::questionConvert(std::u16string_view question)
{
    return ConvertLogged(question, WriteNotation);
}

std::u16string JsonConvert::questionConvertYomi(std::u16string_view question)
{
    return ConvertLogged(question, ReadNotation);
}

std::filesystem::path JsonConvert::DefaultDataPath() { return engine::Resources::root().parent_path(); }

void JsonConvert::Start()
{
    if (!isYomi)
        return;
    rubyStart = u"（";
    rubyEnd = u"）";
    kanjiStart = u"｛";
    kanjiEnd = u"｝";
}

void JsonConvert::Update()
{
    // The keys are tested independently in working order, so pressing several in one frame still
    // loads, then converts, then saves.
    if (engine::Input::GetKeyDown(engine::KeyCode::L))
        Load();
    if (engine::Input::GetKeyDown(engine::KeyCode::C))
        ConvertString();
    if (engine::Input::GetKeyDown(engine::KeyCode::S))
        Save();
}

void JsonConvert::Load()
{
    const std::u16string name = TextOf(textAssetName);
    GameLog::Log(u"Load:{0}", name);
    const auto asset = engine::Resources::Load<engine::TextAsset>(LOAD_FILE_PATH + engine::ToUtf8(name));
    // A missing asset leaves the list from an earlier load in place.
    if (asset == nullptr) {
        GameLog::Error(u"no question list to load: {0}{1}", engine::ToUtf16(LOAD_FILE_PATH), name);
        return;
    }
    // Parsing throws before the assignment happens, so malformed JSON also leaves the earlier list
    // unchanged.
    try {
        if (isYomi)
            readQuestions = engine::JsonUtility::FromJson<ReadQuestions>(*asset);
        else
            writeQuestions = engine::JsonUtility::FromJson<WriteQuestions>(*asset);
    } catch (const engine::JsonError& error) {
        GameLog::Error(u"cannot read the question list: {0}", engine::ToUtf16(error.what()));
    }
}

void JsonConvert::ConvertString()
{
    GameLog::Log(u"ConvertString");
    // Touches only the list of the current kind, and does nothing when that one is not loaded.
    if (isYomi && readQuestions) {
        for (ReadQuestionEntry& entry : readQuestions->readQuestions)
            entry.question = questionConvertYomi(entry.question);
    } else if (!isYomi && writeQuestions) {
        for (WriteQuestionEntry& entry : writeQuestions->writeQuestions)
            entry.question = questionConvert(entry.question);
    }
}

void JsonConvert::Save()
{
    GameLog::Log(u"Save");
    if (!IsLoaded()) {
        GameLog::Error(u"nothing loaded to save");
        return;
    }
    // IsLoaded has checked the same optional that isYomi selects here, so the dereference has a
    // value.
    const std::string json =
        isYomi ? engine::JsonUtility::ToJson(*readQuestions) : engine::JsonUtility::ToJson(*writeQuestions);
    GameLog::Log(u"json:{0}", engine::ToUtf16(json));
    // A save name of "q1" gives Resources/Json/q1.json under dataPath.
    const std::filesystem::path target = dataPath / SAVE_FILE_PATH / (engine::ToUtf8(TextOf(saveFileName)) + ".json");
    if (!platform::AtomicFile::Write(target, json))
        GameLog::Error(u"cannot save {0}", engine::ToUtf16(target.string()));
}

} // namespace game
