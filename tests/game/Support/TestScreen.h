#pragma once
// A screen controller for tests: holds its loading for a set time, notes its steps, and can throw from
// its Update or from a routine on request.
#include "Controllers/Commons/SceneStateController.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace game::test {

class TestScreen : public SceneStateController {
public:
    enum class Fault { None, InUpdate, InRoutine };

    // Per scene name: game seconds the loading routine takes.
    static inline std::map<std::string, float> loadSeconds;
    // Scenes whose loading routine ends without finishing the loading.
    static inline std::set<std::string> neverFinish;
    // Every screen's steps, "Title:ready", "Title:end" ...
    static inline std::vector<std::string> journal;

    Fault fault = Fault::None;

    static void Reset();
    // Builds a screen scene: Canvas / <name>Controller (TestScreen) / Content.
    static void Build(engine::Scene scene);
    static TestScreen* Find(const std::string& sceneName);

protected:
    engine::Routine LoadRoutine() override;
    void OnReady() override;
    void OnEndLoading() override;
    void Update() override;

private:
    engine::Routine FailingRoutine();
    std::string sceneName() const;
};

} // namespace game::test
