/*
 * Builds a name from handwriting. A finished stroke delivers candidates to OnStrokeEndFreeHand,
 * which fills the list; a tap on a cell or the decision button appends one through AppendName and
 * clears the pad. While candidates show, isShowCharas gives the erase and space buttons a second
 * meaning, and their labels follow it. The recognition mode also decides the width of the space
 * and of the cursor. Initialize must run first, and OnDestroy stores the name only if it did.
 */
#include "Controllers/DictationQuestion/NameEntry/NameEntryEditor.h"

#include "Core/GameObject.h"
#include "Framework/GameLog.h"
#include "Text/TextElements.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "UI/Text.h"

namespace game {

namespace {
bool IsFullWidthMode(FreeHand::RecgMode mode)
{
    return mode == FreeHand::RecgMode::All || mode == FreeHand::RecgMode::KanjiKana;
}
} // namespace

void NameEntryEditor::Initialize()
{
    recgMode = FreeHand::RecgMode::All;
    freeHand->initializeNative(FreeHand::RecgMode::All);
    // Clearing before adding keeps a repeated Initialize from registering the handler twice.
    freeHand->StrokeEndEvents().Clear();
    freeHand->StrokeEndEvents().Add(*this, [this](const std::u16string& values) { OnStrokeEndFreeHand(values); });
    freeHand->ClearEvents().Clear();
    freeHand->ClearEvents().Add(*this, [] {});
    freeHand->SetRecognize(true);
    freeHand->SetRecgSurrogateEnabled(false);
    if (recgModeButtons)
        recgModeButtons->SetActive(false);
    isChangeRecgMode = false;
    charaListController->ClickEventHandler = [this](const std::u16string& chara) { ClickCharaCell(chara); };
    charaListController->Initialize(u"");
    const UserDataManager* user = UserDataManager::LastInstance();
    // Without a user manager or its data the name starts empty.
    currentName = user && user->NfUserData() ? user->NfUserData()->UserName() : std::u16string();
    // Set once currentName is loaded, so that OnDestroy cannot store a name that was never read.
    isInitialized = true;
    UpdateNameText();
    SetIsShowCharas(false);
}

void NameEntryEditor::OnStrokeEndFreeHand(const std::u16string& values)
{
    GameLog::Log(u"OnStrokeEndFreeHand:{0}", values);
    // Has to be set before SetIsShowCharas, whose label update counts the candidates in it.
    freeHandResult = values;
    charaListController->Initialize(values);
    SetIsShowCharas(true);
}

void NameEntryEditor::OnClickRecgModeAllButton()
{
    // The first tap opens the mode panel; a second tap while it is open chooses All and closes it.
    if (isChangeRecgMode) {
        recgMode = FreeHand::RecgMode::All;
        ChangeRecgMode();
        return;
    }
    if (recgModeButtons)
        recgModeButtons->SetActive(true);
    if (!recgModeButtonTexts.empty() && recgModeButtonTexts[0])
        recgModeButtonTexts[0]->SetText(u"すべて");
    isChangeRecgMode = true;
}

void NameEntryEditor::OnClickRecgModeOtherButton(int index)
{
    // Buttons 1 to 4 stand for the enum values 4 to 7, so index 2 gives 5. Another index keeps the
    // mode, and the panel still closes.
    if (index >= 1 && index <= 4)
        recgMode = static_cast<FreeHand::RecgMode>(index + 3);
    ChangeRecgMode();
}

void NameEntryEditor::ChangeRecgMode()
{
    SetRecgMode(recgMode);
    if (recgModeButtons)
        recgModeButtons->SetActive(false);
    isChangeRecgMode = false;
    UpdateNameText();
}

void NameEntryEditor::SetRecgMode(FreeHand::RecgMode mode)
{
    freeHand->SetRecgMode(mode);
    // Reverses the mapping of OnClickRecgModeOtherButton: mode value 5 gives label 2, while All
    // gets 0.
    const int index = mode == FreeHand::RecgMode::All ? 0 : static_cast<int>(mode) - 3;
    if (!recgModeButtonTexts.empty() && recgModeButtonTexts[0])
        recgModeButtonTexts[0]->SetText(index == 0 ? std::u16string(u"すべて") : ModeLabel(index));
}

std::u16string NameEntryEditor::ModeLabel(int index) const
{
    if (index < 0 || index >= static_cast<int>(recgModeButtonTexts.size()) || !recgModeButtonTexts[index])
        return u"";
    return recgModeButtonTexts[index]->text();
}

void NameEntryEditor::OnClickBackSpaceButton()
{
    // While candidates show, the button discards the drawing and leaves the name as it is.
    if (isShowCharas) {
        ClearFreeHand();
        return;
    }
    GameLog::Log(u"currentName={0}", currentName);
    const auto elements = engine::TextElements::Split(currentName);
    if (elements.empty())
        return;
    // Cuts as many char16_t units as the last element has, so a surrogate pair loses both units at
    // once.
    currentName.resize(currentName.size() - elements.back().size());
    UpdateNameText();
}

void NameEntryEditor::OnClickSpaceButton()
{
    if (isShowCharas) {
        charaListController->MoveNextSelectedCell();
        return;
    }
    AppendName(IsFullWidthMode(recgMode) ? u"\u3000" : u" ");
}

void NameEntryEditor::OnClickDecisionButton()
{
    if (!isShowCharas)
        return;
    // The candidate is read before ClearFreeHand, which empties the list.
    AppendName(charaListController->GetCurrentSelectChara());
    ClearFreeHand();
}

void NameEntryEditor::ClickCharaCell(const std::u16string& chara)
{
    // The append comes first because chara can refer to the text held by the tapped cell, and
    // ClearFreeHand destroys the cells.
    AppendName(chara);
    ClearFreeHand();
}

void NameEntryEditor::ClearFreeHand()
{
    freeHand->Clear();
    charaListController->ClearList();
    SetIsShowCharas(false);
}

void NameEntryEditor::SetIsShowCharas(bool value)
{
    isShowCharas = value;
    UpdateButtonLabels();
}

void NameEntryEditor::SetCurrentName(std::u16string name)
{
    currentName = std::move(name);
    UpdateNameText();
}

void NameEntryEditor::AppendName(const std::u16string& text)
{
    // The text is added whole or not at all: 7 elements plus 1 fit, 8 plus 1 leave the name
    // unchanged.
    if (engine::TextElements::Count(currentName) + engine::TextElements::Count(text) > MaxNameLength) {
        GameLog::Log(u"[NameEntryEditor] the name holds {0} characters at most", MaxNameLength);
        return;
    }
    currentName += text;
    UpdateNameText();
}

void NameEntryEditor::UpdateButtonLabels()
{
    if (clearButtonText)
        clearButtonText->SetText(isShowCharas ? u"消す" : u"一字消す");
    const bool severalCandidates = isShowCharas && engine::TextElements::Count(freeHandResult) > 1;
    if (spaceButtonText)
        spaceButtonText->SetText(severalCandidates ? u"次候補" : u"スペース");
}

void NameEntryEditor::UpdateNameText()
{
    // The cursor is added to the displayed text only; currentName never contains it.
    if (nameText)
        nameText->SetText(currentName + (IsFullWidthMode(recgMode) ? u"＿" : u"_"));
}

void NameEntryEditor::OnDestroy()
{
    // A subclass can opt out through StoresNameOnDestroy.
    if (!isInitialized || !StoresNameOnDestroy())
        return;
    GameLog::Log(u"[NameEntryEditor] store the name {0}", currentName);
    if (UserDataManager* user = UserDataManager::LastInstance())
        user->EntryUserName(currentName);
}

} // namespace game
