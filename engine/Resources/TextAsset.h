#pragma once
// A text resource (JSON, plain text, HTML) read whole, as UTF-8 with any byte-order mark removed.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class TextAsset final {
public:
    TextAsset(std::string path, std::string text) : path_(std::move(path)), text_(std::move(text)) {}

    // The resource path it was loaded by ("Json/Kanji/kanji_list").
    const std::string& path() const { return path_; }
    // The last part of the path.
    std::string name() const;
    const std::string& text() const { return text_; }
    std::u16string text16() const;

    // For Resources::Load<TextAsset>: file extensions tried in order, and the loader. A file that is not
    // well-formed UTF-8 is refused with an error naming its path.
    static const std::vector<std::string>& Extensions();
    static std::shared_ptr<TextAsset> LoadFromFile(const std::filesystem::path& file, const std::string& path);

private:
    std::string path_;
    std::string text_;
};

} // namespace engine
