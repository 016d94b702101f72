// The crest quiz's list: every crest named in one answer group whose reading the dictionaries give, a type word
// "（…紋）" naming a crest family, a picture of its own, and enough crests for a run.
#include "CompoundReading.h"
#include "GameDataCheck.h"
#include "QuestionMarkup.h"

#include <SDL2/SDL_image.h>

#include <set>

namespace tools {

namespace {

constexpr int kRunCrests = 30; // six stages of five crests, none asked twice
const std::string kList = "Json/FamilyCrest/family_crest_question.json";

// Picture files are numbered from one while crestIndex counts from zero, so index 0 gives
// kamon_01.png and index 9 gives kamon_10.png. The two digits are a minimum width: index 99 gives
// kamon_100.png.
std::string PictureName(int index)
{
    char name[64];
    std::snprintf(name, sizeof name, "Textures/Question/FamilyCrest/kamon_%02d.png", index + 1);
    return name;
}

// A picture that loads and holds ink somewhere.
bool PictureHasInk(const std::filesystem::path& file)
{
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (loaded == nullptr)
        return false;
    // RGBA32 fixes the byte order in memory as red, green, blue, alpha on any machine, which is
    // what lets the scan below read alpha as the fourth byte of a pixel.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // The converted surface is a copy, so the loaded one is freed before the null check and
    // neither outcome of the conversion leaves it behind.
    SDL_FreeSurface(loaded);
    if (rgba == nullptr)
        return false;
    bool ink = false;
    for (int y = 0; y < rgba->h && !ink; ++y) {
        // Rows are stepped by pitch, not by width times four, because SDL may pad the end of a
        // row.
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        // One pixel more than half opaque is enough, and both loops stop at it. Colour plays no
        // part, so a fully transparent picture fails whatever colours it holds.
        for (int x = 0; x < rgba->w && !ink; ++x)
            ink = row[x * 4 + 3] > 128;
    }
    SDL_FreeSurface(rgba);
    return ink;
}

void CheckType(GameDataContext& context, const std::string& where, const std::u32string& type, const std::u32string& name)
{
    // Four characters are the shortest form, two brackets, 紋 and one character of family. This
    // test comes first because the cut below relies on that length.
    if (type.size() < 4 || type.front() != U'（' || type.substr(type.size() - 2) != U"紋）") {
        context.Fault(where + ": the type word is not written \"（…紋）\"");
        return;
    }
    // Drops the opening bracket and the closing 紋）, three characters in all: "（桐紋）" has four, so
    // one is taken from position 1, giving 桐.
    const std::u32string family = type.substr(1, type.size() - 3);
    const bool named = name.find(family) != std::u32string::npos || context.references().words.ContainsWord(family);
    if (!named)
        context.Fault(where + ": the crest family " + ToUtf8(family) + " is no dictionary word");
}

void CheckCrest(GameDataContext& context, const nlohmann::json& crest, size_t position, std::set<int>& indexes,
    std::set<std::u32string>& names)
{
    const std::string where = kList + " #" + std::to_string(position);
    // The types are settled here because the get calls further down throw on a value of another
    // type. A missing key falls back to null and fails the same test.
    if (!crest.is_object() || !crest.value("question", nlohmann::json()).is_string()
        || !crest.value("crestType", nlohmann::json()).is_string() || !crest.value("crestIndex", nlohmann::json()).is_number_integer()) {
        context.Fault(where + ": needs question, crestType and crestIndex");
        return;
    }
    const MarkupParse parse = ParseMarkup(ToCodePoints(crest["question"].get<std::string>()));
    // Comparing the plain text with the group's base rules out any text before or after the group.
    if (parse.fault || parse.groups.size() != 1 || !parse.groups[0].isAnswer || parse.plain != parse.groups[0].base) {
        context.Fault(where + ": the question is not one answer group [(name):{reading}]");
        return;
    }
    const RubyGroup& group = parse.groups[0];
    const GameDataReferences& refs = context.references();
    // From here on a fault does not end the check, so one run reports the reading, a repeat, the
    // type word and the picture of the same crest.
    if (!ReadsAsCompound(group.base, group.reading, refs.words, refs.names))
        context.Fault(where + ": " + ToUtf8(group.base) + " does not read " + ToUtf8(group.reading) + " by the dictionaries");
    if (!names.insert(group.base).second)
        context.Fault(where + ": " + ToUtf8(group.base) + " is listed twice");
    CheckType(context, where, ToCodePoints(crest["crestType"].get<std::string>()), group.base);
    const int index = crest["crestIndex"].get<int>();
    if (!indexes.insert(index).second)
        context.Fault(where + ": picture index " + std::to_string(index) + " is used twice");
    // A negative index is refused before a file is looked for.
    if (index < 0 || !PictureHasInk(context.resources() / PictureName(index)))
        context.Fault(where + ": no picture " + PictureName(index) + " with a crest in it");
}

void CheckFamilyCrests(GameDataContext& context)
{
    const std::optional<nlohmann::json> root = context.ReadJson(kList);
    if (!root)
        return;
    const nlohmann::json list = root->value("familyCrestQuestions", nlohmann::json());
    if (!list.is_array() || static_cast<int>(list.size()) < kRunCrests) {
        context.Fault(kList + ": needs at least " + std::to_string(kRunCrests) + " crests in familyCrestQuestions");
        return;
    }
    // Both sets live across the whole loop, so a repeat is found however far apart the two crests
    // stand.
    std::set<int> indexes;
    std::set<std::u32string> names;
    for (size_t i = 0; i < list.size(); ++i)
        CheckCrest(context, list[i], i, indexes, names);
    context.Note(std::to_string(list.size()) + " crests");
}

} // namespace

QUORRIN_GAME_DATA_CHECK("family_crest", CheckFamilyCrests);

} // namespace tools
