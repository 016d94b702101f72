/*
 * Loads a text file whole, strips a leading byte-order mark and accepts it only if the rest is
 * valid UTF-8.
 */
#include "Resources/TextAsset.h"

#include "Log/Debug.h"
#include "Text/Utf.h"

#include <fstream>
#include <sstream>

namespace engine {

std::string TextAsset::name() const
{
    // A path without a slash is its own name; "Json/Kanji/kanji_list" gives "kanji_list".
    const auto slash = path_.rfind('/');
    return slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

std::u16string TextAsset::text16() const { return ToUtf16(text_); }

const std::vector<std::string>& TextAsset::Extensions()
{
    // The order decides between files of the same name: a.json wins over a.txt.
    static const std::vector<std::string> extensions {".json", ".txt", ".bytes", ".html", ".htm", ".csv", ".xml", ""};
    return extensions;
}

std::shared_ptr<TextAsset> TextAsset::LoadFromFile(const std::filesystem::path& file, const std::string& path)
{
    // Binary mode keeps the bytes as they are, without newline conversion.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Debug::LogError("Resources: cannot read the text asset '" + path + "'");
        return nullptr;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    std::string text = std::move(bytes).str();
    // Removed before the check, so the byte offset in the error below counts from after the mark.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.erase(0, 3);
    std::size_t offset = 0;
    if (!IsValidUtf8(text, &offset)) {
        Debug::LogError(
            "Resources: the text asset '" + path + "' is not valid UTF-8 (byte " + std::to_string(offset) + ")");
        return nullptr;
    }
    return std::make_shared<TextAsset>(path, std::move(text));
}

} // namespace engine
