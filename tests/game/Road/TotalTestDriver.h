#pragma once
// Plays the total test of the diagnosis on the road's program one frame at a time, as a player would:
// each frame it looks at the screen and taps, writes or waits. It starts the test from Title, takes the
// resume the dictation menu offers, answers every question right but the third (watched, then passed),
// recalls the whole row and leaves the result for the score ranking.
#include "game/Road/Road.h"

#include <string>

namespace game::test {

class TotalTestDriver {
public:
    // resuming: the test was started by an earlier run of the program.
    explicit TotalTestDriver(Road& theRoad, bool resuming = false) : road(theRoad), started(resuming) {}

    // One frame: acts on what the screen shows, then steps the program.
    void Step();
    // Steps until the ranking is shown or the test is over (true), or the frames run out (false).
    bool PlayToEnd(int maxFrames = 20000);
    // At the ranking, or at the dictation menu after the test was counted.
    bool Done() const { return done; }
    // The menu offered no resume for a test that was started and not counted.
    bool Lost() const { return lost; }
    int Frame() const { return frame; }
    // The first frame at which the question screen holds the test (-1 before).
    int QuestionFrame() const { return questionFrame; }

private:
    void Act();
    void OnMenu();
    void OnRecall();
    void OnQuestion();
    bool ClosePopup();
    void TapAndWait(const std::string& name, int frames);
    static bool TestCounted();

    Road& road;
    int frame = 0;
    int waitFrames = 0;
    int menuFrames = 0;
    int questionFrame = -1;
    bool started;
    bool done = false;
    bool lost = false;
};

} // namespace game::test
