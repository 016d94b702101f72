/*
 * Gives every test a temporary data folder of its own and a headless engine already booted into a
 * scene, then removes the folder afterwards. The file helpers all resolve names through SaveFile,
 * so tests can plant, read and list saves without going through the code they check. Logging
 * starts switched off; a test that wants to search the log calls CaptureLog first and Logged
 * later.
 */
#pragma once
// A fresh data folder and engine for each test, scene changes, and helpers to look at the files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "DataFolder.h"
#include "Framework/Storage/File/FileStorageManager.h"
#include "Headless/HeadlessEngine.h"
#include "Log/Debug.h"
#include "Scene/SceneManager.h"

namespace game::test {

class SaveFolderFixture : public testing::Test {
protected:
    void SetUp() override
    {
        engine::Debug::SetLoggerEnabled(false);
        // mkdtemp replaces the X characters in place and creates the directory, so the pattern has
        // to be a writable string.
        std::string pattern = (std::filesystem::temp_directory_path() / "quorrin-save-XXXXXX").string();
        root = ::mkdtemp(pattern.data());
        // The override and both scenes are in place before Boot, so nothing started by the boot
        // runs against the usual data folder.
        platform::DataFolder::SetOverride(root);
        for (const char* name : {"Boot", "Title"})
            engine::SceneManager::RegisterScene(name, [](engine::Scene) {});
        headless.Boot("Boot");
    }

    void TearDown() override
    {
        platform::DataFolder::ClearOverride();
        std::filesystem::remove_all(root);
        engine::Debug::Reset();
    }

    std::filesystem::path SaveFile(const std::string& name) const { return root / "DAT" / "V120A" / name; }

    std::vector<std::uint8_t> ReadFile(const std::string& name) const
    {
        // A file that cannot be opened reads as an empty vector, not as an error.
        std::ifstream in(SaveFile(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    void WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes) const
    {
        // The save folder may not exist yet when a test plants a file before any save.
        std::filesystem::create_directories(SaveFile(name).parent_path());
        std::ofstream out(SaveFile(name), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    std::vector<std::string> FilesInSaveFolder() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(root / "DAT" / "V120A"))
            names.push_back(entry.path().filename().string());
        // Directory iteration has no fixed order, so sorting lets tests compare against a literal
        // list.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Keeps every log line from now on, for Logged.
    void CaptureLog()
    {
        engine::Debug::SetLoggerEnabled(true);
        // The sink holds this fixture's pointer and copies each line, because a string_view does
        // not own its text.
        engine::Debug::SetSink([this](engine::LogType, std::string_view line) { log.emplace_back(line); });
    }

    bool Logged(const std::string& text) const
    {
        for (const std::string& line : log)
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    }

    // Loads the other scene, which starts with an empty scene store.
    void ChangeScene()
    {
        const std::string next = engine::SceneManager::GetActiveScene().name() == "Boot" ? "Title" : "Boot";
        engine::SceneManager::LoadSceneAsync(next);
        // The load is asynchronous, so the engine is stepped before control returns to the test.
        headless.Step(2);
    }

    std::filesystem::path root;
    engine::HeadlessEngine headless;
    std::vector<std::string> log;
};

} // namespace game::test
