#pragma once
// The radical list of the radical-name quiz: each radical with the kanji filed under it.
#include <string>
#include <tuple>

#include "Framework/List.h"
#include "Framework/ListJson.h"
#include "Reflection/Fields.h"

namespace game {

class BushuNameKanjiData final {
public:
    using Base = engine::NoBase;
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        using Self = BushuNameKanjiData;
        return std::tuple {Field {"bushuName", &Self::bushuName, Access::Public},
            Field {"bushuKanjiList", &Self::bushuKanjiList, Access::Public}};
    }

    // "(𠆢)ひとやね" for "𠆢_ひとやね": the caption of a choice button.
    std::u16string ViewBushuName() const;
    bool Files(const std::u16string& kanji) const { return bushuKanjiList.Contains(kanji); }

    std::u16string bushuName; // the radical, "_", its name in kana
    List<std::u16string> bushuKanjiList;
};

class BushuNameKanjiDatas final {
public:
    using Base = engine::NoBase;
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        return std::tuple {Field {"bushuNameKanjiList", &BushuNameKanjiDatas::bushuNameKanjiList, Access::Public}};
    }

    static constexpr const char* ResourcePath = "Json/Bushu/json_bushu_name_kanji_list";

    List<BushuNameKanjiData> bushuNameKanjiList;
};

} // namespace game
