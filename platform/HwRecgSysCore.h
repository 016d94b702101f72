#pragma once

#include "HandwritingSettings.h"

#include "InkFrame.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

// The handwriting recogniser behind the pad, with the static calls of the
// recogniser protocol. Points arrive in pad coordinates: x from the pad's left
// edge xMin, y = pad height - local y (so y grows downwards from the top edge).
// Recognition returns the candidates as one string, one character each, best first.
class HwRecgSysCore final {
public:
    static std::u16string exCallRecgSysInit(int width, int height, int xMin, int yMin);
    static void exCallRecgSysSetRecgMode(int mode);
    static void exCallRecgSysSetRecgSurrogateEnabled(bool enabled);
    static void exCallRecgSysSetStartStrokePosition(int x, int y);
    static void exCallRecgSysSetMoveStrokePosition(int x, int y);
    static void exCallRecgSysSetEndStrokePosition(int x, int y);
    static std::u16string exCallRecgSysRecognizeExec();
    static void exCallRecgSysStrokeClear();
    static void exCallRecgSysRelease();

    // Settings: where the models live (read at the next load). The main model holds the kanji; the
    // kana model, asked as well where the mode admits kana, every kana. An empty path turns it off.
    static void SetModelPath(const std::string& path);
    static std::string ModelPath();
    static void SetKanaModelPath(const std::string& path);

    // Called at each recognition with the pad's size and the strokes received, from the pad's top-left
    // corner; for the tools that record handwriting. Must not call back into the recogniser.
    using InkListener = std::function<void(int width, int height, const std::vector<InkFrame::Stroke>& strokes)>;
    static void SetInkListener(InkListener listener);

    // What exCallRecgSysInit returns when the model is loaded; anything else means no recognition.
    static constexpr const char16_t* kInitSucceeded = u"OK";
    // The build's model (QUORRIN_HANDWRITING_MODEL).
    static constexpr const char* kDefaultModelPath = HandwritingSettings::ModelFile;
    // The kana model built with the program.
    static constexpr const char* kDefaultKanaModelPath = HandwritingSettings::KanaModelFile;
    static constexpr std::size_t kMaxCandidates = 10;
};

} // namespace platform
