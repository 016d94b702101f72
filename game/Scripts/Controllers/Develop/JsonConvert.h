#pragma once
// An authoring tool for the question resources, driven by the keyboard: L loads the question list
// "Text/<name>", C rewrites its editors' furigana notation into the question markup, S saves the list
// as one line of JSON under Resources/Json/ of the project. No scene of the game holds it.
//
// The editors write a reading before its base text: in write questions "｛reading｝（base）", in read
// questions "（reading）｛base｝", and "［reading］base" for furigana of other words; both become
// "[(base):{reading}]" and "[base:reading]".
#include "Core/Ref.h"
#include "Framework/CustomBehaviour.h"
#include "Reflection/Fields.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace engine {
class Text;
}

namespace game {

class JsonConvert : public CustomBehaviour {
public:
    // The entries of the question files as the editors write them: the JSON keys and nothing else.
    struct WriteQuestionEntry {
        using Base = engine::NoBase;
        std::u16string question;
        std::u16string anotherAnswer;
        std::u16string description;
        static constexpr auto Fields()
        {
            return std::tuple {engine::Field {"question", &WriteQuestionEntry::question, engine::Access::Public},
                engine::Field {"anotherAnswer", &WriteQuestionEntry::anotherAnswer, engine::Access::Public},
                engine::Field {"description", &WriteQuestionEntry::description, engine::Access::Public}};
        }
    };
    struct WriteQuestions {
        using Base = engine::NoBase;
        std::vector<WriteQuestionEntry> writeQuestions;
        static constexpr auto Fields()
        {
            return std::tuple {
                engine::Field {"writeQuestions", &WriteQuestions::writeQuestions, engine::Access::Public}};
        }
    };
    struct ReadQuestionEntry {
        using Base = engine::NoBase;
        std::u16string question;
        std::u16string description;
        static constexpr auto Fields()
        {
            return std::tuple {engine::Field {"question", &ReadQuestionEntry::question, engine::Access::Public},
                engine::Field {"description", &ReadQuestionEntry::description, engine::Access::Public}};
        }
    };
    struct ReadQuestions {
        using Base = engine::NoBase;
        std::vector<ReadQuestionEntry> readQuestions;
        static constexpr auto Fields()
        {
            return std::tuple {engine::Field {"readQuestions", &ReadQuestions::readQuestions, engine::Access::Public}};
        }
    };

    engine::Ref<engine::Text> textAssetName;
    engine::Ref<engine::Text> saveFileName;
    bool isYomi = false;
    const std::string LOAD_FILE_PATH = "Text/";
    const std::string SAVE_FILE_PATH = "Resources/Json/";
    // The loaded list; empty until a load succeeded.
    std::optional<WriteQuestions> writeQuestions;
    std::optional<ReadQuestions> readQuestions;
    std::u16string rubyStart = u"｛";
    std::u16string rubyEnd = u"｝";
    std::u16string kanjiStart = u"（";
    std::u16string kanjiEnd = u"）";
    // The project folder that holds Resources/.
    std::filesystem::path dataPath = DefaultDataPath();

    void Load();
    void ConvertString();
    void Save();

    static std::u16string questionConvert(std::u16string_view question);
    static std::u16string questionConvertYomi(std::u16string_view question);

protected:
    void Start() override;
    void Update() override;

private:
    static std::filesystem::path DefaultDataPath();
    bool IsLoaded() const { return isYomi ? readQuestions.has_value() : writeQuestions.has_value(); }
};

} // namespace game
