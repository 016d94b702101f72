#pragma once
// A tiny reference set and a temporary resource folder for the tests of the sub-game data checks.
#include "GameDataCheck.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <unistd.h>

namespace tools::testing {

class GameDataFixture : public ::testing::Test {
protected:
    GameDataFixture()
    {
        root_ = std::filesystem::temp_directory_path()
            / ("game_data_" + std::to_string(::getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(root_);
    }
    ~GameDataFixture() override { std::filesystem::remove_all(root_); }

    // Lines in edict's form: "上昇 [じょうしょう] /(n) rise/".
    void AddWords(std::string_view edictLines) { words_.AddEdict(edictLines); }
    void AddNames(std::string_view enamdictLines) { names_.AddEdict(enamdictLines); }
    // Lines in kanjidic's form: "海 3324 U6d77 B85 G2 S9 F200 カイ うみ {sea}".
    void AddKanji(std::string_view kanjidicLines) { kanji_.AddKanjidic(kanjidicLines); }
    void SetFontKanji(std::u32string_view characters) { font_ = KanjiSet(characters); }

    void WriteResource(const std::string& relativePath, const std::string& text)
    {
        const std::filesystem::path path = root_ / relativePath;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    // Runs the registered check of that name over the folder; its faults.
    std::vector<std::string> RunCheck(const std::string& name)
    {
        const GameDataReferences references {words_, names_, kanji_, font_};
        GameDataContext context(root_, references);
        for (const GameDataCheck& check : RegisteredGameDataChecks())
            if (check.name == name)
                check.run(context);
        return context.faults();
    }

    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
    WordList words_;
    WordList names_;
    KanjiTable kanji_;
    KanjiSet font_;
};

} // namespace tools::testing
