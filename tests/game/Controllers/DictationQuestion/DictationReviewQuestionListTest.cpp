// The review list screen in the headless game: rows built from the stored review list with the
// answer in blue, edit-mode marks and deletion, a stale entry skipped, a row opening its check, and
// the screen drawn to a PNG when QUORRIN_LOOK_DIR is set.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Controllers/DictationQuestion/DictationReviewQuestionCellController.h"
#include "Controllers/DictationQuestion/DictationReviewQuestionListController.h"
#include "Controllers/DictationQuestion/DictationReviewQuestionListStateController.h"
#include "Core/GameObject.h"
#include "Entities/DictationQuestion/WriteQuestionScreen.h"
#include "Input/Input.h"
#include "Log/Debug.h"
#include "Views/ruby_text.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Render/RenderDevice.h"
#include "Services/DictationQuestion/ReadWriteQuestionService.h"
#include "UI/Button.h"
#include "UI/Text.h"
#include "UI/Toggle.h"
#include "UI/UISystem.h"
#include "Views/Scroll/InfiniteScroll.h"
#include "game/Data/File/SaveFolderFixture.h"
#include "game/Support/GameWorld.h"
#include "game/Support/TempPreferences.h"
#include "engine/ScopedRenderDevice.h"

namespace game::test {
namespace {

using Scenes = SceneTransitionManager::Scenes;
using Mode = Enums::DictationQuestionMode;
using Cell = DictationReviewQuestionCellController;

// Runs the review list screen in a headless world, from the stored record to the live rows. The
// screen tests save a list through the service, put the category in memory storage and load the
// scene on top of the title, in that order, because the screen takes its contents from both
// stores. They then press buttons or cells directly and compare three views of the result: the row
// objects, the list's check flags and the record loaded again from storage. The cell test at the
// end skips the screen and calls the static sentence builders.
class DictationReviewQuestionListTest : public testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes gtest skip the test body, so nothing boots or draws
        // without a device.
        ASSERT_TRUE(device);
        world.BootToTitle();
    }

    static ReadWriteQuestionService& Service()
    {
        return *ApplicationComponentManager::Instance().Get<ReadWriteQuestionService>();
    }

    // Stores a write review list of (level, index) entries and opens the screen on it.
    void OpenWriteList(const std::vector<std::pair<int, int>>& entries)
    {
        // Entries are appended to the loaded record, not put in its place, so the row counts in
        // the tests rely on starting with no stored entries.
        auto record = Service().LoadUserReviewWriteQuestion();
        for (const auto& [level, index] : entries)
            record->ReviewDatas().Add(std::make_shared<UserReviewDictationQuestion::ReviewData>(Mode::Write, level, index));
        Service().SaveUserReviewWriteQuestion(record);
        Open(Enums::Category::ReviewWriteQuestion);
    }
    void Open(Enums::Category category)
    {
        // The category decides whether the write or the read list opens, so it must be in memory
        // before the scene loads.
        ApplicationMemoryStorageManager::Instance().Save(Keys::Question::CATEGORY, category);
        GameWorld::Transitions().LoadAsyncAdditive(Scenes::Type::DictationReviewQuestionList,
            SceneTransitionManager::TransitionType::Type::Right);
        ASSERT_TRUE(world.RunUntil([] { return GameWorld::IsLoaded(Scenes::Type::DictationReviewQuestionList); }));
        // The wait above ends as soon as the scene counts as loaded. Settling and three more
        // frames give the transition and the row layout time to finish before rows are read.
        world.Settle();
        world.Frames(3);
        screen = engine::GameObject::Find("DictationReviewQuestionListStateController")
                     ->GetComponent<DictationReviewQuestionListStateController>();
        ASSERT_NE(screen, nullptr);
        // Both pointers are borrowed from the loaded scene and must not be used once it is
        // unloaded.
        list = screen->listController.get();
    }

    // The live rows in display order.
    std::vector<Cell*> Rows() const
    {
        std::vector<Cell*> rows;
        // The scroll keeps a fixed pool of row objects and hides those it has no entry for, so
        // inactive items are left out. Row positions here are therefore positions among visible
        // rows, not indices in the stored list.
        for (const auto& item : list->infiniteScroll->ItemList())
            if (item && item->activeSelf())
                rows.push_back(item->GetComponentInChildren<Cell>(true));
        return rows;
    }
    // Loads the record again through the service, so it shows what was saved and not what the
    // screen holds.
    std::vector<std::pair<int, int>> StoredEntries()
    {
        std::vector<std::pair<int, int>> entries;
        for (const auto& entry : Service().LoadUserReviewWriteQuestion()->ReviewDatas())
            entries.emplace_back(entry->Level(), entry->Index());
        return entries;
    }
    void Draw(const std::string& name)
    {
        // The frames run whether or not a folder is set, so a test takes the same number of frames
        // with and without pictures.
        world.Frames(3);
        if (const char* folder = std::getenv("QUORRIN_LOOK_DIR"))
            device->SavePng(std::string(folder) + "/review_list_" + name + ".png");
    }

    // The menu and question scenes are listed because the back key and a row tap lead to them. The
    // world is the first member but boots in SetUp, when the preferences and the device below
    // already exist.
    GameWorld world {Scenes::Type::Title, Scenes::Type::DictationReviewQuestionMenu, Scenes::Type::WriteQuestion};
    TempPreferences preferences;
    enginetest::ScopedRenderDevice device {{640, 1136}};
    // Null until Open has found the screen.
    DictationReviewQuestionListStateController* screen = nullptr;
    DictationReviewQuestionListController* list = nullptr;
};

TEST_F(DictationReviewQuestionListTest, RowsShowNumberAndTheAnswerInBlueAndFilesAreReadOnce)
{
    // Five entries need three files: both level 0 entries share one, level 3 has its own, and
    // levels 9 and 10 share the last.
    OpenWriteList({{0, 0}, {0, 1}, {3, 5}, {9, 2}, {10, 4}});
    Draw("write");
    const std::vector<Cell*> rows = Rows();
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0]->noText->text(), u"1.");
    EXPECT_EQ(rows[4]->noText->text(), u"5.");
    // The sentence keeps its [base:reading] markup and gains the colour tag. The text component
    // below shows the same sentence with the readings taken out and the tag kept; the four bracket
    // pairs become the four ruby readings.
    EXPECT_EQ(Cell::WriteSentence(*rows[0]->GetWriteQuestion()), u"[夜:よる]の[<color=blue>山</color>:やま]は[思:おも]ったよりずっと[寒:さむ]い。");
    EXPECT_EQ(rows[0]->questionText->text(), u"夜の<color=blue>山</color>は思ったよりずっと寒い。") << "its reading above";
    EXPECT_EQ(rows[0]->ruby->RubyCount(), 4) << "level 1 gives readings to every kanji above grade 1";
    EXPECT_EQ(list->LoadedFileCount(), 3) << "levels 9 and 10 share the tenth file";
    EXPECT_EQ(list->Max(), 5);
    EXPECT_FALSE(screen->allSelectButton->gameObject().activeSelf());
}

TEST_F(DictationReviewQuestionListTest, ALongListScrollsToItsLastRowWithNineRowObjects)
{
    std::vector<std::pair<int, int>> entries;
    // The pairs repeat after 60 entries, so each occurs five times in the 300. Duplicates still
    // get a row and a number of their own.
    for (int i = 0; i < 300; ++i)
        entries.emplace_back(i % 10, i % 60);
    OpenWriteList(entries);
    InfiniteScroll& scroll = *list->infiniteScroll;
    EXPECT_FLOAT_EQ(scroll.rectTransform().sizeDelta().y, scroll.itemScale() * 300) << "the content holds every row";
    // Steps of three rows are shorter than the pool of nine, so the scroll recycles part of it at
    // a time. The last stop is row 294, where six rows, numbered 295 to 300, are left for nine
    // objects.
    for (int row = 0; row <= 296; row += 3) {
        scroll.SetAnchoredPosition(-scroll.itemScale() * static_cast<float>(row));
        world.Frames(1);
    }
    const std::vector<Cell*> rows = Rows();
    EXPECT_EQ(scroll.ItemList().size(), 9u);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.back()->noText->text(), u"300.");
    EXPECT_LT(static_cast<int>(rows.size()), 9) << "row objects past the last row hide";
    Draw("end");
}

TEST_F(DictationReviewQuestionListTest, EditModeDeletesMarkedRowsFromTheHighestIndexDown)
{
    OpenWriteList({{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}});
    // One button has two jobs: the first press enters edit mode and turns its label into the
    // delete label, the second deletes the marked rows and leaves the mode.
    screen->OnClickEditButton();
    EXPECT_EQ(screen->editButtonText->text(), u"削除");
    ASSERT_TRUE(screen->allSelectButton->gameObject().activeSelf());
    EXPECT_EQ(screen->allSelectButtonText->text(), u"全てを選択");
    std::vector<Cell*> rows = Rows();
    rows[1]->OnClickCell();
    rows[3]->OnClickCell();
    EXPECT_FALSE(ApplicationMemoryStorageManager::Instance().Load<std::shared_ptr<WriteQuestion>>(
        Keys::Question::CHECK_WRITE_QUESTION).IsDefined()) << "a tap in edit mode only flips the mark";
    // One flag per entry in list order, so rows 1 and 3 are the true ones.
    EXPECT_EQ(list->CheckList(), (std::vector<bool> {false, true, false, true, false}));
    Draw("edit");

    // With two of five rows marked, the first press marks the rest instead of clearing; only from
    // a fully marked list does the press clear everything.
    screen->OnClickAllSelectButton();
    EXPECT_TRUE(list->IsAllChecked());
    EXPECT_EQ(screen->allSelectButtonText->text(), u"選択を解除");
    screen->OnClickAllSelectButton();
    EXPECT_EQ(list->CheckList(), std::vector<bool>(5, false));
    EXPECT_EQ(screen->allSelectButtonText->text(), u"全てを選択");

    // Select-all has cleared the earlier marks, so rows 1 and 3 are marked again before deleting.
    rows = Rows();
    rows[1]->OnClickCell();
    rows[3]->OnClickCell();
    screen->OnClickEditButton();
    world.Frames(2);
    EXPECT_EQ(screen->editButtonText->text(), u"編集");
    // Removing index 3 before index 1 keeps both indices valid. In the other order {0, 3} would
    // have moved to index 2, and the removal at 3 would take {0, 4}.
    EXPECT_EQ(StoredEntries(), (std::vector<std::pair<int, int>> {{0, 0}, {0, 2}, {0, 4}}));
    EXPECT_EQ(Rows().size(), 3u);
    // The flags shrink with the list and start unmarked, so no old mark can pass to a row that
    // moved up.
    EXPECT_EQ(list->CheckList(), std::vector<bool>(3, false));
    EXPECT_FALSE(Rows()[0]->checkToggle->gameObject().activeSelf());
}

TEST_F(DictationReviewQuestionListTest, AnEntryBeyondItsFileIsSkippedAndKept)
{
    // The skip is checked through the log, so logging has to be on before the screen opens.
    engine::Debug::SetLoggerEnabled(true);
    OpenWriteList({{0, 0}, {0, 999}, {0, 2}});
    const std::vector<Cell*> rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    // The number comes from the entry's place in the stored list, so the skipped second entry
    // leaves a gap: 1, then 3.
    EXPECT_EQ(rows[1]->noText->text(), u"3.");
    EXPECT_TRUE(std::any_of(world.log().begin(), world.log().end(),
        [](const std::string& line) { return line.find("index 999 lies beyond its question file") != std::string::npos; }));
    // Skipping affects the display alone; the entry stays in storage.
    EXPECT_EQ(StoredEntries().size(), 3u);
}

TEST_F(DictationReviewQuestionListTest, ATapOpensTheRowAsACheck)
{
    OpenWriteList({{2, 7}});
    Rows()[0]->OnClickCell();
    auto& memory = ApplicationMemoryStorageManager::Instance();
    EXPECT_EQ(memory.Load<WriteQuestionScreen::Mode>(Keys::Question::QUESTION_MODE).Get(),
        WriteQuestionScreen::Mode::KanjiWriteCheck);
    EXPECT_EQ(memory.Load<Enums::Category>(Keys::Question::CATEGORY).Get(), Enums::Category::ReviewWriteQuestion);
    // Compares shared pointers, so the check must receive the row's own question object and not an
    // equal copy. This is read before Settle lets the scene change run.
    EXPECT_EQ(memory.Load<std::shared_ptr<WriteQuestion>>(Keys::Question::CHECK_WRITE_QUESTION).Get(),
        Rows()[0]->GetWriteQuestion());
    world.Settle();
    EXPECT_TRUE(GameWorld::IsLoaded(Scenes::Type::WriteQuestion));
}

TEST_F(DictationReviewQuestionListTest, TheBackKeyPressesTheBackButton)
{
    OpenWriteList({{2, 7}});
    // The key is held for one frame and released for the next, so the screen sees both changes and
    // no key stays down for later tests.
    engine::Input::InjectKey(engine::KeyCode::Escape, true);
    world.Frames(1);
    engine::Input::InjectKey(engine::KeyCode::Escape, false);
    world.Frames(1);
    world.Settle();
    EXPECT_TRUE(GameWorld::Transitions().isActiveScene(Scenes::Type::DictationReviewQuestionMenu));
    EXPECT_FALSE(GameWorld::IsLoaded(Scenes::Type::DictationReviewQuestionList));
}

TEST_F(DictationReviewQuestionListTest, AReadListShowsTheReadingInBlueAndAnEmptyListNoRows)
{
    auto record = Service().LoadUserReviewReadQuestion();
    record->ReviewDatas().Add(std::make_shared<UserReviewDictationQuestion::ReviewData>(Mode::Read, 0, 0));
    Service().SaveUserReviewReadQuestion(record);
    Open(Enums::Category::ReviewReadQuestion);
    Draw("read");
    ASSERT_EQ(Rows().size(), 1u);
    // A read list colours the reading after the colon, where a write list colours the kanji before
    // it. The four bracket pairs again give four ruby readings.
    EXPECT_EQ(Cell::ReadSentence(*Rows()[0]->GetReadQuestion()), u"[夏:なつ]の[夜:よる]、[川原:かわら]で[花火:<color=blue>はなび</color>]を見上げた。");
    EXPECT_EQ(Rows()[0]->ruby->RubyCount(), 4);
}

TEST_F(DictationReviewQuestionListTest, AnEmptyListHasNoRowsAndNoSelectAll)
{
    // Nothing is stored first, so the screen opens on a list without entries.
    Open(Enums::Category::ReviewWriteQuestion);
    EXPECT_TRUE(Rows().empty());
    screen->OnClickEditButton();
    // Edit mode normally shows this button; with no rows to mark it stays hidden.
    EXPECT_FALSE(screen->allSelectButton->gameObject().activeSelf());
}

// The sentence builders are static and take a question set up by hand, so these cases open no
// screen.
class DictationReviewQuestionCellTest : public SaveFolderFixture {};

TEST_F(DictationReviewQuestionCellTest, OnlyTheTargetRunIsReplaced)
{
    WriteQuestion write;
    // The ○ in the text is ordinary content and must survive. Only the run in round and curly
    // brackets changes: (漢字):{かんじ} loses those brackets and gains the colour tag.
    write.SetQuestion(u"記号○の[(漢字):{かんじ}]を書く");
    EXPECT_EQ(Cell::WriteSentence(write), u"記号○の[<color=blue>漢字</color>:かんじ]を書く");
    WriteQuestion single;
    single.SetQuestion(u"○印の[(山):{やま}]");
    EXPECT_EQ(Cell::WriteSentence(single), u"○印の[<color=blue>山</color>:やま]");
    ReadQuestion read;
    read.SetQuestion(u"○と[(山):{やま}]");
    EXPECT_EQ(Cell::ReadSentence(read), u"○と[山:<color=blue>やま</color>]");
}

} // namespace
} // namespace game::test
