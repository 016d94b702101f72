#pragma once
// A screen's how-to page among the packaged HTML pages: opened by itself on the screen's first visit
// (remembered in the player record once its popup has closed) and by the title button at any time.
#include "Core/Ref.h"
#include "Framework/CustomBehaviour.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

class WebViewPopupWindow;

class SceneOperatingInstructionController : public CustomBehaviour {
public:
    // The screens' page names. They key the player record's "seen" marks, so they never change.
    struct Pages {
        static inline const std::string DictationMenu = "operating_instruction_dictation_menu.html";
        static inline const std::string ReviewMenu = "operating_instruction_review_menu.html";
        static inline const std::string QuestionTotal = "operating_instruction_question_total.html";
        static inline const std::string QuestionRead = "operating_instruction_question_read.html";
        static inline const std::string QuestionWrite = "operating_instruction_question_write.html";
        static inline const std::string MemoryQuestion = "operating_instruction_memory_question.html";
        static inline const std::string ScoreRanking = "operating_instruction_score_ranking.html";
        static inline const std::string KanjiGameMenu = "operating_instruction_kanji_game_menu.html";
        static inline const std::string PlayerSetting = "operating_instruction_player_setting.html";
        static inline const std::string Chronology = "operating_instruction_chronology.html";
        static inline const std::string AroundJapanMenu = "operating_instruction_around_japan_menu.html";
        static inline const std::string IdiomWriteMenu = "operating_instruction_idiom_write_menu.html";
        static inline const std::string IdiomWriteQuestion = "operating_instruction_idiom_write_question.html";
        static inline const std::string DifficultReadKanji = "operating_instruction_difficult_read_kanji.html";
        static inline const std::string DifficultReadStation = "operating_instruction_difficult_read_station.html";
        static inline const std::string VarietyKanji = "operating_instruction_variety_kanji.html";
        static inline const std::string DifficultReadKanjiChoice =
            "operating_instruction_difficult_read_kanji_choice.html";
        static inline const std::string DifficultReadStationChoice =
            "operating_instruction_difficult_read_station_choice.html";
        static inline const std::string VarietyKanjiChoice = "operating_instruction_variety_kanji_choice.html";
        static inline const std::string PrimeMinisterChoice = "operating_instruction_prime_minister_choice.html";
        static inline const std::string YokodunaChoice = "operating_instruction_yokoduna_choice.html";
        static inline const std::string ShogunChoice = "operating_instruction_shogun_choice.html";
        static inline const std::string GeneralWrite = "operating_instruction_general_write.html";
        static inline const std::string AroundJapanQuestion = "operating_instruction_around_japan_question.html";
        // Shown in place of a page that is not packaged.
        static inline const std::string Fallback = "operating_instruction_default.html";
    };

    std::string webViewName;
    std::vector<std::string> webViewNames;
    engine::Ref<WebViewPopupWindow> webViewPopup;

    // Chooses page webViewIndex of webViewNames; an index outside the list is refused and changes nothing.
    void InitializeIndex(int webViewIndex);
    // Opens the page unless the player has seen it; the page counts as seen once its popup closes.
    void InitilizeOpen(std::function<void()> callback = nullptr);
    void OpenWebViewPopup(std::function<void()> callback = nullptr);
    void OnClickTittleButton() { OpenWebViewPopup(); }
    void CloseWebViewPopup();

    // The file shown for a page name: the page itself when packaged, else the fallback page.
    static std::string ShownPage(const std::string& pageName);
};

} // namespace game
