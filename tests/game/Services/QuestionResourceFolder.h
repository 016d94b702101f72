#pragma once
// A resource folder of the test's own question files, in place of the shipped ones.
#include <filesystem>
#include <fstream>
#include <string>

#include "Resources/Resources.h"

namespace game::test {

class QuestionResourceFolder final {
public:
    explicit QuestionResourceFolder(const std::filesystem::path& path) : folder(path)
    {
        engine::Resources::Reset();
        engine::Resources::SetRoot(folder);
    }
    ~QuestionResourceFolder() { engine::Resources::Reset(); }

    // Writes "<path>.json" below the folder.
    void Write(const std::string& path, const std::string& json) const
    {
        const std::filesystem::path file = folder / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << json;
    }

private:
    std::filesystem::path folder;
};

} // namespace game::test
