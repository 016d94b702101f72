#pragma once
// The rules shared by the sub-game files whose records are marked-up read or write questions: the markup
// parses with one answer group, every reading is kana, every word with furigana is a real one (the target
// in the list its rules name), every kanji is in the font, texts are distinct, and the game's own record
// class finds the same target and reading.
#include "GameDataCheck.h"
#include "QuestionRules.h"

#include "Framework/List.h"
#include "Json/JsonUtility.h"
#include "Text/Utf.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tools {

enum class TargetSource { Words, Names };

struct MarkedListRules {
    QuestionKind kind = QuestionKind::Read; // Read: readings in hiragana; Write: the target stays hidden
    TargetSource target = TargetSource::Words;
    std::size_t minimum = 0; // records the list must hold
    std::size_t longestReading = 0; // 0: no limit
    bool uniqueTargets = false; // no target word with its reading twice in the list
};

// The facts of each record in order; none where the record failed. Faults name the file, list and record.
std::vector<std::optional<QuestionFacts>> CheckMarkedList(GameDataContext& context, const std::string& where,
    const nlohmann::json& list, const MarkedListRules& rules);

// The list under key of the file; a fault and nullopt when the file or the list is missing.
std::optional<nlohmann::json> ReadMarkedList(GameDataContext& context, const std::string& path, const std::string& key);

// Faults where the game's view of a record differs from the strict reading of its markup.
void CompareGameView(GameDataContext& context, const std::string& where, std::u16string_view target,
    const std::u16string* reading, std::u16string_view plainSentence, const QuestionFacts& facts);

// Loads the file with the game's record class File and holds each record of member against facts.
template <class File, class Record>
void CompareWithGameRecords(GameDataContext& context, const std::string& path,
    game::List<std::shared_ptr<Record>> File::*member, const std::vector<std::optional<QuestionFacts>>& facts)
{
    File file;
    try {
        file = engine::JsonUtility::FromJson<File>(ReadFileBytes(context.resources() / path), path);
    } catch (const std::exception& error) {
        context.Fault(path + ": the game cannot load it: " + error.what());
        return;
    }
    const auto& records = file.*member;
    if (static_cast<std::size_t>(records.Count()) != facts.size()) {
        context.Fault(path + ": the game loads " + std::to_string(records.Count()) + " records");
        return;
    }
    for (int i = 0; i < records.Count(); ++i) {
        if (!facts[i] || !records[i])
            continue;
        Record& record = *records[i];
        const std::string where = path + " #" + std::to_string(i);
        if constexpr (requires { record.YomiString(); })
            CompareGameView(context, where, record.KanjiChara(), &record.YomiString(), record.AnswerNoRuby(), *facts[i]);
        else
            CompareGameView(context, where, record.KanjiChara(), nullptr, record.AnswerNoRuby(), *facts[i]);
    }
}

} // namespace tools
