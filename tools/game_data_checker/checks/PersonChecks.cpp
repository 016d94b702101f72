// The person-choice files and the warlord file: sentences whose hidden target is a person's name found with
// its reading in enamdict. A run of the person game asks 50 questions from each half of the prime minister
// and grand champion lists (from the whole shogun list), and every range needs six different names for the
// buttons; the warlord game asks 30 questions from each third of its list.
#include "MarkedQuestionList.h"

#include "Models/KanjiSubGame/PersonChoice/PersonQuestion.h"

#include <set>

namespace tools {
namespace {

constexpr std::size_t kButtons = 6;

// The warlord file as the game reads it: one list of write questions.
class WarlordQuestionFile final {
public:
    using Base = engine::NoBase;
    static constexpr auto Fields()
    {
        return std::tuple {engine::Field {"generalQuestions", &WarlordQuestionFile::generalQuestions,
            engine::Access::Public}};
    }

    game::List<std::shared_ptr<game::WriteQuestion>> generalQuestions;
};

void CheckNamesPerRange(GameDataContext& context, const std::string& where,
    const std::vector<std::optional<QuestionFacts>>& facts, std::size_t ranges)
{
    const std::size_t size = facts.size() / ranges;
    for (std::size_t range = 0; range < ranges; ++range) {
        std::set<std::u32string> names;
        for (std::size_t i = range * size; i < range * size + size; ++i)
            if (facts[i])
                names.insert(facts[i]->target);
        if (names.size() < kButtons)
            context.Fault(where + ": part " + std::to_string(range + 1) + " of " + std::to_string(ranges) + " names "
                + std::to_string(names.size()) + " people, fewer than the " + std::to_string(kButtons) + " buttons");
    }
}

void CheckPersonFile(GameDataContext& context, const std::string& file, const std::string& key,
    game::List<std::shared_ptr<game::WriteQuestion>> game::PersonQuestion::*member, std::size_t halves, std::size_t minimum)
{
    const std::string path = "Json/Person/" + file + ".json";
    const std::optional<nlohmann::json> list = ReadMarkedList(context, path, key);
    if (!list)
        return;
    const auto facts = CheckMarkedList(context, path + " " + key, *list,
        MarkedListRules {QuestionKind::Write, TargetSource::Names, minimum, 0, false});
    CheckNamesPerRange(context, path, facts, halves);
    CompareWithGameRecords(context, path, member, facts);
    context.Note(path + ": " + std::to_string(facts.size()) + " questions");
}

void CheckPrimeMinisters(GameDataContext& context)
{
    CheckPersonFile(context, "prime_minister_question", "primeMinisterQuestions",
        &game::PersonQuestion::primeMinisterQuestions, 2, 100);
}

void CheckGrandChampions(GameDataContext& context)
{
    CheckPersonFile(context, "yokoduna_question", "yokodunaQuestions", &game::PersonQuestion::yokodunaQuestions, 2, 100);
}

void CheckShoguns(GameDataContext& context)
{
    CheckPersonFile(context, "shogun_question", "shogunQuestions", &game::PersonQuestion::shogunQuestions, 1, 50);
}

void CheckWarlords(GameDataContext& context)
{
    const std::string path = "Json/General/general_question.json";
    const std::optional<nlohmann::json> list = ReadMarkedList(context, path, "generalQuestions");
    if (!list)
        return;
    const auto facts = CheckMarkedList(context, path + " generalQuestions", *list,
        MarkedListRules {QuestionKind::Write, TargetSource::Names, 100, 0, true});
    CompareWithGameRecords(context, path, &WarlordQuestionFile::generalQuestions, facts);
    context.Note(path + ": " + std::to_string(facts.size()) + " questions");
}

} // namespace

QUORRIN_GAME_DATA_CHECK("prime_minister", CheckPrimeMinisters);
QUORRIN_GAME_DATA_CHECK("yokoduna", CheckGrandChampions);
QUORRIN_GAME_DATA_CHECK("shogun", CheckShoguns);
QUORRIN_GAME_DATA_CHECK("general", CheckWarlords);

} // namespace tools
