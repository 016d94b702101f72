#pragma once
// The checks of the sub-game data files. Each check lives in its own file under checks/ and registers itself
// with QUORRIN_GAME_DATA_CHECK; the checker runs every registered check against the shared references.
#include "ReferenceData.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tools {

struct GameDataReferences {
    const WordList& words; // edict with the reviewed exceptions
    const WordList& names; // enamdict with the reviewed exceptions
    const KanjiTable& kanji; // kanjidic
    const KanjiSet& fontKanji; // the font's kanji list
};

class GameDataContext final {
public:
    GameDataContext(std::filesystem::path resources, const GameDataReferences& references)
        : resources_(std::move(resources)), references_(references)
    {
    }

    const GameDataReferences& references() const { return references_; }
    const std::filesystem::path& resources() const { return resources_; }
    // The JSON file below the resource folder ("Json/Antonym/antonym_question.json"); a fault and nullopt
    // when it is missing or ill-formed.
    std::optional<nlohmann::json> ReadJson(const std::string& relativePath);

    void Fault(std::string text) { faults_.push_back(std::move(text)); }
    void Note(std::string text) { notes_.push_back(std::move(text)); }
    const std::vector<std::string>& faults() const { return faults_; }
    const std::vector<std::string>& notes() const { return notes_; }

private:
    std::filesystem::path resources_;
    const GameDataReferences& references_;
    std::vector<std::string> faults_;
    std::vector<std::string> notes_;
};

using GameDataCheckFunction = std::function<void(GameDataContext&)>;

struct GameDataCheck {
    std::string name;
    GameDataCheckFunction run;
};

// Every check registered so far, in name order.
std::vector<GameDataCheck> RegisteredGameDataChecks();

struct GameDataCheckRegistrar {
    GameDataCheckRegistrar(std::string name, GameDataCheckFunction run);
};

} // namespace tools

#define QUORRIN_GAME_DATA_CHECK_JOIN2(a, b) a##b
#define QUORRIN_GAME_DATA_CHECK_JOIN(a, b) QUORRIN_GAME_DATA_CHECK_JOIN2(a, b)
// At namespace scope in a checks/ file: QUORRIN_GAME_DATA_CHECK("antonym", CheckAntonyms);
#define QUORRIN_GAME_DATA_CHECK(name, function)                                                                   \
    static const ::tools::GameDataCheckRegistrar QUORRIN_GAME_DATA_CHECK_JOIN(gameDataCheck_, __LINE__) {name, function}
