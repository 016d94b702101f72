#pragma once
// Brings the system up: the start-up hook creates the core managers in their order; every scene load
// then gets its scene-lifetime marker. Also frees unused assets every 10 s of game time, filters text
// against the characters the font can show, and offers a short input block.
#include "Framework/ApplicationCustomBehaviour.h"
#include "Routines/Routine.h"
#include "Routines/RoutineHandle.h"

#include <string>

namespace engine {
class Scene;
enum class LoadSceneMode;
} // namespace engine

namespace game {

class GameManager : public ApplicationCustomBehaviour<GameManager> {
public:
    static constexpr float AssetReleaseSeconds = 10;

    std::u16string fontAllKanji;
    // The kana the font can show ("Font_kana"), which handwritten answers keep as well.
    std::u16string fontAllKana;

    // The start-up hook: after the first scene's objects had Awake, before any of them starts.
    static void OnApplicationAwake();

    void Initialize();
    void OnSceneLoaded(const engine::Scene& scene, engine::LoadSceneMode mode);
    void OnEnterScene();
    void OnExitScene();
    void LoadFontAllKanji();
    std::u16string FilterString(const std::u16string& str);
    std::u16string ConvertSurrogateAndFilter(const std::u16string& str, const std::u16string& filterAddStr);
    void BlockAlphaWait(float second);
    void Terminate() override;

    int assetReleaseCount() const { return releases; }

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine ReleaseLoop();
    engine::Routine BlockRoutine(float second);

    engine::RoutineHandle blockRoutine;
    int releases = 0;
};

} // namespace game
