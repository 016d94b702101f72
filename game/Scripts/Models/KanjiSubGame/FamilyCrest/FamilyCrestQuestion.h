#pragma once
// A family crest to name: a write question whose answer is the crest's name, with the type word shown
// after the blank and the index of the crest's picture.
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

#include "Framework/List.h"
#include "Framework/ListJson.h"
#include "Models/DictationQuestion/WriteQuestion.h"
#include "Reflection/Fields.h"

namespace game {

class FamilyCrestQuestion final : public WriteQuestion {
public:
    using Base = WriteQuestion;
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        using Self = FamilyCrestQuestion;
        return std::tuple {Field {"crestType", &Self::crestType, Access::Private},
            Field {"crestIndex", &Self::crestIndex, Access::Private}};
    }

    const std::u16string& CrestType() const { return crestType; }
    std::int32_t CrestIndex() const { return crestIndex; }
    void SetCrest(std::u16string type, std::int32_t index)
    {
        crestType = std::move(type);
        crestIndex = index;
    }

private:
    std::u16string crestType;
    std::int32_t crestIndex = 0;
};

class FamilyCrestQuestions final {
public:
    using Base = engine::NoBase;
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        return std::tuple {
            Field {"familyCrestQuestions", &FamilyCrestQuestions::familyCrestQuestions, Access::Public}};
    }

    static constexpr const char* ResourcePath = "Json/FamilyCrest/family_crest_question";
    // The picture of crest index i: "Textures/Question/FamilyCrest/kamon_{0:D2}" with i + 1.
    static std::string PicturePath(std::int32_t crestIndex);

    List<std::shared_ptr<FamilyCrestQuestion>> familyCrestQuestions;
};

} // namespace game
