/*
 * Loads an idiom list from a resource and turns a stored meaning into display text, built as a new
 * string so that MeanString keeps its markers.
 */
#include "Models/KanjiSubGame/Idiom/FourCharacterIdioms.h"

#include "Services/QuestionResource.h"

namespace game {

std::u16string FourCharacterIdiom::Mean() const
{
    static constexpr std::u16string_view marker = u"[BR]";
    std::u16string text;
    text.reserve(MeanString.size());
    std::size_t from = 0;
    // Copies the text between markers; the part behind the last marker, or the whole text when
    // there is none, is added by the return.
    for (std::size_t at = MeanString.find(marker); at != std::u16string::npos; at = MeanString.find(marker, from)) {
        text.append(MeanString, from, at - from).push_back(u'\n');
        from = at + marker.size();
    }
    return text.append(MeanString, from);
}

List<std::shared_ptr<FourCharacterIdiom>> FourCharacterIdioms::Load(const std::string& resourcePath)
{
    return QuestionResource::Load<FourCharacterIdioms>(resourcePath).fourCharacterIdioms;
}

} // namespace game
