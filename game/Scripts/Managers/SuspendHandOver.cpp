/*
 * Routes an app pause or resume to the saver of the committed move, and runs a scene's registered
 * entry when a move into it begins. BeginMove drops the old commitment before it runs the entry,
 * so the entry can call Commit for the new move and have it last.
 */
#include "Managers/SuspendHandOver.h"

#include "Framework/GameLog.h"

#include <map>
#include <utility>

namespace game {
namespace {

std::map<SuspendHandOver::Scene, std::function<void()>>& Entries()
{
    // Built on the first call, so SetEntry also works during static initialization.
    static std::map<SuspendHandOver::Scene, std::function<void()>> entries;
    return entries;
}

} // namespace

void SuspendHandOver::SetEntry(Scene scene, std::function<void()> entry)
{
    if (entry)
        Entries()[scene] = std::move(entry);
    else
        Entries().erase(scene);
}

void SuspendHandOver::Commit(Scene scene, Saver saver)
{
    GameLog::Log(u"[SuspendHandOver] commit to scene {0}", static_cast<int>(scene));
    committed = Commitment {scene, std::move(saver)};
}

std::optional<SuspendHandOver::Scene> SuspendHandOver::CommittedScene() const
{
    if (!committed)
        return std::nullopt;
    return committed->scene;
}

void SuspendHandOver::BeginMove(Scene scene)
{
    committed.reset();
    arrived = false;
    const auto found = Entries().find(scene);
    if (found != Entries().end())
        found->second();
}

void SuspendHandOver::OnAppPause(bool paused)
{
    if (!committed || SavedByArrivingScreen())
        return;
    // Copied: the saver may end the move it belongs to.
    const std::function<void()> step = paused ? committed->saver.save : committed->saver.erase;
    // An empty save or erase makes that pause or resume do nothing.
    if (!step)
        return;
    // Lets AdmitsSave pass while the saver runs; cleared on a throw too, or the screens' own saves
    // would stay admitted.
    writing = true;
    try {
        step();
    } catch (...) {
        writing = false;
        throw;
    }
    writing = false;
}

} // namespace game
