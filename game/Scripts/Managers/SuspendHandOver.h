#pragma once
// The suspend file names one state at every frame. A hand-over between screens (a slide or fade with
// a play state handed on) commits it once: from the commit until the move ends, a pause writes the
// file only through the committed saver, naming the arriving scene, and the screens on either side
// write none of their own. Moves that commit nothing leave the screens' own saves as they are.
//
//   SceneTransitionManager::Instance().LoadAsyncAdditive(scene, Transition::Right);
//   SuspendHandOver::Instance().Commit(scene, {save, erase});
#include "Framework/ApplicationCustomBehaviour.h"
#include "Managers/SceneTransitionManager.h"

#include <functional>
#include <optional>

namespace game {

class SuspendHandOver final : public ApplicationCustomBehaviour<SuspendHandOver> {
public:
    using Scene = SceneTransitionManager::Scenes::Type;

    struct Saver {
        std::function<void()> save;
        std::function<void()> erase;
        // Once the arriving screen has loaded it writes the file itself, naming the move's scene.
        bool arrivingScreenSaves = false;
    };

    // What every move into a scene commits as it starts (the receiving screen's take-over); empty
    // to remove. Kept for the program's life.
    static void SetEntry(Scene scene, std::function<void()> entry);

    // The commit: until the move ends a pause writes the file through saver, naming scene.
    void Commit(Scene scene, Saver saver);
    bool IsCommitted() const { return committed.has_value(); }
    bool IsCommittedTo(Scene scene) const { return committed && committed->scene == scene; }
    // Whether a screen's own save of its suspend file goes ahead now.
    bool AdmitsSave() const { return !committed || writing || SavedByArrivingScreen(); }
    // The scene a suspend file saved now names; none outside a committed move.
    std::optional<Scene> CommittedScene() const;

    // The one of the running program; none before the first move.
    static SuspendHandOver* Current() { return LastInstance(); }

    // The transition manager's part: a move starts (a cut-off move's commit goes) and runs the
    // scene's entry; the arriving screen has loaded; the move ends.
    void BeginMove(Scene scene);
    void Arrived() { arrived = true; }
    void EndMove() { committed.reset(); }

protected:
    // The committed saver writes or erases the file.
    void OnAppPause(bool paused) override;

private:
    struct Commitment {
        Scene scene;
        Saver saver;
    };
    bool SavedByArrivingScreen() const { return committed && arrived && committed->saver.arrivingScreenSaves; }

    std::optional<Commitment> committed;
    bool writing = false;
    bool arrived = false;
};

} // namespace game
