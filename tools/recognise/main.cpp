// Reads handwritten characters as JSON lines from standard input, one object per line:
//   {"width": W, "height": H, "mode": N, "strokes": [[[x, y], ...], ...]}
// in the pad's coordinates (x from the left edge, y from the top edge, downwards), and prints for each
// line the candidates the game's recogniser returns in that mode, best first, as one line of text.
// Options: --handwriting-model FILE, --kana-model FILE (an empty FILE turns that model off).
#include "HwRecgSysCore.h"
#include "Text/Utf.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

namespace {

using platform::HwRecgSysCore;

// The pad's pivot at its bottom-left corner, so the points it sends are the pad coordinates.
std::string Recognise(const nlohmann::json& request)
{
    const int width = request.at("width").get<int>();
    const int height = request.at("height").get<int>();
    const int mode = request.value("mode", 0);
    const auto strokes = request.at("strokes").get<std::vector<std::vector<std::array<int, 2>>>>();
    HwRecgSysCore::exCallRecgSysInit(width, height, 0, 0);
    HwRecgSysCore::exCallRecgSysSetRecgMode(mode);
    for (const auto& stroke : strokes) {
        for (std::size_t i = 0; i < stroke.size(); ++i) {
            const auto [x, y] = stroke[i];
            if (i == 0)
                HwRecgSysCore::exCallRecgSysSetStartStrokePosition(x, y);
            if (i + 1 == stroke.size())
                HwRecgSysCore::exCallRecgSysSetEndStrokePosition(x, y);
            else if (i > 0)
                HwRecgSysCore::exCallRecgSysSetMoveStrokePosition(x, y);
        }
    }
    std::string candidates = engine::ToUtf8(HwRecgSysCore::exCallRecgSysRecognizeExec());
    HwRecgSysCore::exCallRecgSysStrokeClear();
    HwRecgSysCore::exCallRecgSysRelease();
    return candidates;
}

bool ApplyOption(const std::string& name, const std::string& value)
{
    if (name == "--handwriting-model")
        HwRecgSysCore::SetModelPath(value);
    else if (name == "--kana-model")
        HwRecgSysCore::SetKanaModelPath(value);
    else
        return false;
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (i + 1 >= argc || !ApplyOption(argv[i], argv[i + 1])) {
            std::fprintf(stderr, "usage: recognise [--handwriting-model FILE] [--kana-model FILE] < strokes.jsonl\n");
            return 2;
        }
        ++i;
    }
    // One registration for the whole run keeps the models loaded between lines.
    HwRecgSysCore::exCallRecgSysInit(1, 1, 0, 0);
    int status = 0;
    std::string line;
    for (long number = 1; std::getline(std::cin, line); ++number) {
        if (line.find_first_not_of(" \t\r") == std::string::npos)
            continue;
        try {
            std::cout << Recognise(nlohmann::json::parse(line)) << '\n' << std::flush;
        } catch (const nlohmann::json::exception& error) {
            std::fprintf(stderr, "recognise: line %ld: %s\n", number, error.what());
            std::cout << '\n' << std::flush;
            status = 1;
        }
    }
    HwRecgSysCore::exCallRecgSysRelease();
    return status;
}
