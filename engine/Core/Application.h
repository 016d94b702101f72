#pragma once
// The running program as game code sees it.
namespace engine {

class Application final {
public:
    // Asks the program to end after the current frame.
    static void Quit();
    static bool isPlaying();
};

} // namespace engine
