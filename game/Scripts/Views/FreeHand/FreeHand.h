#pragma once
// The handwriting pad: FreeHandLine's strokes streamed to the recogniser as pad coordinates (x from
// the pivot, y = pad height - local y, truncated), recognised 0.5 s after a stroke ends (automatic)
// or on the recognise button (manual); the candidates, one character each and best first, go to the
// screen through StrokeEndEvents. A pad whose recogniser did not start says so through
// IsRecognizerAvailable; it still draws, and every recognition reports the empty string.
//
//   pad.initializeNative(FreeHand::RecgMode::KakitoriKanji);
//   pad.SetRecgSurrogateEnabled(true);
//   pad.StrokeEndEvents().Clear();
//   pad.StrokeEndEvents().Add(*this, [this](const std::u16string& values) { OnStrokeEndFreeHand(values); });
#include "Framework/EnumTraits.h"
#include "Plugins/HwRecgSysCoreObject.h"
#include "Views/FreeHand/FreeHandLine.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace game {

class FreeHand : public FreeHandLine {
public:
    // Passed to the recogniser unchanged.
    enum class RecgMode : std::int32_t {
        All = 0,
        Kanji = 1,
        Hiragana = 2,
        Katakana = 3,
        KanjiKana = 4,
        Alphabet = 5,
        Number = 6,
        Symbol = 7,
        KakitoriKanji = 8,
        KakitoriKanjiKana = 9,
        KakitoriKana = 10,
    };
    using StrokeEndEvent = engine::Event<const std::u16string&>;

    static constexpr float RecognizeDelaySeconds = 0.5F;

    engine::Ref<engine::Button> recognizeButton;

    ~FreeHand() override;

    // ---- set-up (once, while the screen loads)
    void initializeNative(RecgMode mode);
    void SetRecgMode(RecgMode mode);
    void SetRecgSurrogateEnabled(bool enable);
    // Whether the recogniser started; false before initializeNative.
    bool IsRecognizerAvailable() const { return recognizerAvailable; }
    RecgMode CurrentRecgMode() const { return recgMode; }

    // ---- recognition
    void SetRecognize(bool isAuto);
    bool IsRecognizeAuto() const { return isRecognizeAuto; }
    void ExecuteRecognize();
    void OnClickRecognizeButton() { ExecuteRecognize(); }
    void StartRecognize();
    void StopRecognizeRoutine();
    bool IsRunningRecognize() const;
    // Also forgets the recogniser's strokes and cancels a pending automatic recognition.
    void Clear() override;

    StrokeEndEvent& StrokeEndEvents() { return strokeEndEvents; }
    const std::u16string& ResultString() const { return resultString; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void touchBegin(engine::PointerEventData& eventData) override;
    void touchMove(engine::PointerEventData& eventData) override;
    void touchEnd(engine::PointerEventData& eventData) override;

private:
    engine::Routine RecognizeRoutine();
    // Sends touch 0, by its phase, to the recogniser.
    void SendTouchPosition();
    void ReleaseRecognizer();
    void SetRecognizeButtonShown(bool shown);

    StrokeEndEvent strokeEndEvents;
    RecgMode recgMode = RecgMode::All;
    engine::Ref<engine::RectTransform> rectTrans;
    float hwDrawAreaHeight = 0;
    std::unique_ptr<HwRecgSysCoreObject> hwRecgSysCore;
    std::u16string recgResultString;
    std::u16string resultString;
    bool isRecognizeAuto = false;
    engine::RoutineHandle runningRecognizeRoutine;
    bool recognizerAvailable = false;
};

template <>
struct EnumTraits<FreeHand::RecgMode> {
    using E = FreeHand::RecgMode;
    static constexpr std::array entries {
        EnumEntry<E> {E::All, u"All"},
        EnumEntry<E> {E::Kanji, u"Kanji"},
        EnumEntry<E> {E::Hiragana, u"Hiragana"},
        EnumEntry<E> {E::Katakana, u"Katakana"},
        EnumEntry<E> {E::KanjiKana, u"KanjiKana"},
        EnumEntry<E> {E::Alphabet, u"Alphabet"},
        EnumEntry<E> {E::Number, u"Number"},
        EnumEntry<E> {E::Symbol, u"Symbol"},
        EnumEntry<E> {E::KakitoriKanji, u"KakitoriKanji"},
        EnumEntry<E> {E::KakitoriKanjiKana, u"KakitoriKanjiKana"},
        EnumEntry<E> {E::KakitoriKana, u"KakitoriKana"},
    };
};

} // namespace game
