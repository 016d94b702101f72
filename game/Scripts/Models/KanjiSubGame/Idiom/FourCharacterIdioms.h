#pragma once
// The idiom lists of the idiom games: "Json/json_yoji_jukugo" (four characters) and
// "Json/json_sanji_jukugo" (three), one shape for both, listed by level with the easiest first.
// Games address an idiom by its position in the list (its data index).
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

#include "Framework/List.h"
#include "Framework/ListJson.h"
#include "Reflection/Fields.h"

namespace game {

class FourCharacterIdiom final {
public:
    using Base = engine::NoBase;
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        using Self = FourCharacterIdiom;
        return std::tuple {Field {"GlobalIndex", &Self::GlobalIndex, Access::Public},
            Field {"ReadString", &Self::ReadString, Access::Public},
            Field {"MeanString", &Self::MeanString, Access::Public},
            Field {"QuestionText", &Self::QuestionText, Access::Public}};
    }

    // MeanString with every "[BR]" marker turned into a line feed.
    std::u16string Mean() const;

    std::int32_t GlobalIndex = 0;
    std::u16string ReadString;
    std::u16string MeanString;
    // One character per UTF-16 unit.
    std::u16string QuestionText;
};

class FourCharacterIdioms final {
public:
    using Base = engine::NoBase;
    static constexpr auto Fields()
    {
        return std::tuple {engine::Field {
            "fourCharacterIdioms", &FourCharacterIdioms::fourCharacterIdioms, engine::Access::Public}};
    }

    static constexpr const char* FourCharacterResourcePath = "Json/json_yoji_jukugo";
    static constexpr const char* ThreeCharacterResourcePath = "Json/json_sanji_jukugo";

    // The list of a resource, read anew on every call (no cache): a missing or unreadable resource throws.
    static List<std::shared_ptr<FourCharacterIdiom>> Load(const std::string& resourcePath);

    List<std::shared_ptr<FourCharacterIdiom>> fourCharacterIdioms;
};

// A selection-list record pair that ships with the idiom records; no screen reads it.
class FourCharacterIdiomSelectData final {
public:
    using Base = engine::NoBase;
    static constexpr std::int32_t DifficultMax = 5;
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        using Self = FourCharacterIdiomSelectData;
        return std::tuple {Field {"Index", &Self::Index, Access::Public}, Field {"Name", &Self::Name, Access::Public},
            Field {"Difficult", &Self::Difficult, Access::Public},
            Field {"ChoiceCount", &Self::ChoiceCount, Access::Public}};
    }

    std::int32_t Index = 0;
    std::u16string Name;
    std::int32_t Difficult = 0;
    std::int32_t ChoiceCount = 0;
};

class FourCharacterIdiomSelectDatas final {
public:
    using Base = engine::NoBase;
    static constexpr auto Fields()
    {
        return std::tuple {engine::Field {"fourCharacterIdiomSelectDatas",
            &FourCharacterIdiomSelectDatas::fourCharacterIdiomSelectDatas, engine::Access::Public}};
    }

    List<std::shared_ptr<FourCharacterIdiomSelectData>> fourCharacterIdiomSelectDatas;
};

} // namespace game
