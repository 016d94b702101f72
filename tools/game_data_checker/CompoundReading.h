#pragma once
// Whether a compound name ("丸に二つ引") reads as given ("まるにふたつひき"): it splits into parts that are
// each kana written as read, or a dictionary word with one of its readings. A part after the first may take
// the voiced first sound of compounds (菱 ひし -> びし), and a word may drop its last kana in writing (引 for
// 引き ひき), as crest and place names do.
#include "ReferenceData.h"

#include <string_view>

namespace tools {

bool ReadsAsCompound(std::u32string_view name, std::u32string_view reading, const WordList& words, const WordList& names);

} // namespace tools
