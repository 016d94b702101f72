#pragma once
// The start and resume protocol of a sub-game, run by the menus around the game's start-table entry.
// Without a suspend file the game starts fresh and the game-start event is reported. With one, the
// prompt "中断データがあります。\n再開しますか？" opens; its closing deletes the file before any other
// handler runs, so a suspend file offers one resume. Cancel starts fresh; OK stores the play state
// with Keys::Common::IS_RESUME and slides to the scene it was saved on, which must be the game's own
// scene or the result screen: a play state naming any other scene starts fresh (and is logged).
#include "Commons/Enums.h"
#include "Services/KanjiSubGame/KanjiGameStartTable.h"

#include <string>

namespace game {

class CustomBehaviour;

class KanjiGameStarter final {
public:
    using Type = Enums::KanjiGameType;
    using Scene = KanjiGameStartEntry::Scene;

    static inline const std::u16string ResumeTitle = u"確認";
    static inline const std::u16string ResumeMessage = u"中断データがあります。\n再開しますか？";

    KanjiGameStarter() = delete;

    // Starts the game from owner's screen (the prompt goes into its questionEndConfirmPopup and its
    // handlers live as long as owner); false, with a log line, when the game is not available.
    static bool Start(CustomBehaviour& owner, Type type);
    // The same protocol for an entry of the caller's own: a practice menu starting its game.
    static bool Start(CustomBehaviour& owner, Type type, const KanjiGameStartEntry& entry);
    // The scenes a suspended play state may resume on.
    static bool IsResumeScene(const KanjiGameStartEntry& entry, Scene sceneType);

private:
    static void StartFresh(const KanjiGameStartEntry& entry, Type type);
    static void Resume(const KanjiGameStartEntry& entry, Type type, const KanjiGameStartEntry::Suspended& suspended);
    static void OpenResumePrompt(
        CustomBehaviour& owner, const KanjiGameStartEntry& entry, Type type, KanjiGameStartEntry::Suspended suspended);
    static void SaveSelectedType(Type type);
    static void SlideTo(Scene scene);
};

} // namespace game
