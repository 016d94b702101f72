/*
 * Builds the antonym quiz scene in code, with no stored scene data. Build makes the canvas and the
 * screen component, lets ChoiceQuizScene add the common quiz parts, then adds the area with two
 * columns of word cells, the answer lines between them and the finger's line. Touches land on a
 * transparent overlay above the cells, which passes them to the screen for drawing and to a
 * pointer relay for selection. The builders fill the screen's references as they go, and the state
 * controller receives the screen last, when it is complete. StartEntry separately describes how
 * the quiz is started and how its saved condition is loaded or deleted.
 */
#include "AntonymQuestionScene.h"

#include "ChoiceQuizScene.h"
#include "Controllers/Commons/UI/EventTriggerRaycastController.h"
#include "Controllers/KanjiSubGame/Antonym/AntonymQuestionSceneStateController.h"
#include "Core/GameObject.h"
#include "Data/File/KanjiSubGame/AntonymQuestionConditions.h"
#include "Input/IDragHandler.h"
#include "Input/IInitializePotentialDragHandler.h"
#include "Input/IPointerDownHandler.h"
#include "Input/IPointerUpHandler.h"
#include "Input/PointerEventData.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Scene/Scene.h"
#include "Services/KanjiSubGame/AntonymQuestionTransactionService.h"
#include "Sprites/SpriteLibrary.h"
#include "UI/Image.h"
#include "UI/LineRenderer.h"
#include "UI/Shape.h"
#include "UI/Text.h"
#include "Views/Prefabs/SceneWidgetPrefabs.h"
#include "Views/SelectionButtonController.h"
#include "Views/Theme/Theme.h"
#include "Views/Theme/UiLayout.h"
#include "Views/FreeHand/FreeHandLine.h"
#include "Views/UnderLineController.h"

namespace game {
namespace {
using Cell = AntonymSelectionCellController;

constexpr float AreaWidth = 600;
constexpr float CellWidth = 210;
constexpr float CellHeight = 120;
// Distance between row centres; with cells 120 high it leaves a gap of 70.
constexpr float CellPitch = 190;
// Distance of each column's centre from the middle. With cells 210 wide a column covers 75 to 285
// on its side, which leaves 150 between the columns for the lines and stays inside the area's half
// width of 300.
constexpr float ColumnOffset = 180;
constexpr float ConnectorSize = 22;
constexpr float LineWidth = 8;
// World units of the finger's line (the camera shows 10 units top to bottom).
constexpr float FingerLineWidth = 0.09f;
constexpr engine::Color AreaColour {1, 1, 1, 0.25f};
constexpr engine::Color Clear {1, 1, 1, 0};

// Looks the service up on each call, so the callbacks in StartEntry hold no reference to it.
std::shared_ptr<AntonymQuestionTransactionService> Service()
{
    return ApplicationComponentManager::Instance().Get<AntonymQuestionTransactionService>();
}

// The overlay's touches: first to the finger's line, then through the pointer relay to the cell (or
// the area) under the finger; a release that reached neither takes the line away.
class AntonymTouchRelay final : public CustomBehaviour,
                                public engine::IPointerDownHandler,
                                public engine::IPointerUpHandler,
                                public engine::IInitializePotentialDragHandler,
                                public engine::IDragHandler {
public:
    // Both references are set by BuildPairArea after the component is added; each handler tests
    // them before use.
    engine::Ref<EventTriggerRaycastController> relay;
    engine::Ref<AntonymQuestionUIController> screen;

    void OnPointerDown(engine::PointerEventData& eventData) override
    {
        if (screen)
            screen->FingerDown(eventData);
        if (relay)
            relay->OnPointerDown(eventData);
    }
    // The line follows from the first pixel.
    void OnInitializePotentialDrag(engine::PointerEventData& eventData) override { eventData.useDragThreshold = false; }
    // The relay's OnDrag takes no event, so only the screen is handed the finger's position here.
    void OnDrag(engine::PointerEventData& eventData) override
    {
        if (screen)
            screen->FingerDrag(eventData);
        if (relay)
            relay->OnDrag();
    }
    // The order matters: FingerUp ends the stroke, the relay then delivers the release to a cell
    // or the area, and only after that can FingerReleased tell whether it reached one. The screen
    // is tested again because the relay's call runs in between.
    void OnPointerUp(engine::PointerEventData& eventData) override
    {
        if (screen)
            screen->FingerUp(eventData);
        if (relay)
            relay->OnPointerUp(eventData);
        if (screen)
            screen->FingerReleased();
    }
};

// The finger's line over the cells, its strokes under a root object of their own.
FreeHandLine& BuildFingerLine(engine::GameObject& area)
{
    engine::GameObject& object = UiLayout::Fill(area, "FingerLine");
    auto& line = *object.AddComponent<FreeHandLine>();
    line.usesPenSettings = false;
    line.lineColor = Theme::Vermilion;
    // In world units, unlike LineWidth: 0.09 of the camera's 10 units is 0.9 percent of the
    // screen's height.
    line.lineWidth = FingerLineWidth;
    line.lineParent = &engine::GameObject::Create("AntonymFingerLines")->transform();
    return line;
}

// Places the gauge from the sentence's own top and height, so it starts 108 + 24 = 132 below the
// sentence's top and follows if either changes. The choice count is zero because the word cells
// take the place of choice buttons.
ChoiceQuizScene::Layout PairLayout()
{
    ChoiceQuizScene::Layout layout;
    layout.sentenceHeight = 108;
    layout.sentenceFontSize = 28;
    layout.gaugeTop = layout.sentenceTop + layout.sentenceHeight + 24;
    layout.choiceCount = 0;
    return layout;
}

// Centres the rows on row 1: rows 0, 1 and 2 give 190, 0 and -190. The cells and the answer lines
// both use it, which keeps the line ends level with the cells.
float RowY(int row) { return -CellPitch * static_cast<float>(row - 1); }
float ColumnX(Cell::LayoutPart part) { return part == Cell::LayoutPart::Left ? -ColumnOffset : ColumnOffset; }

engine::GameObject& Centred(engine::GameObject& parent, std::string name, engine::Vector2 size, engine::Vector2 at)
{
    return UiLayout::Centred(parent, std::move(name), size, at);
}

// Builds one word cell and fills the references its controllers need: the shape and label for the
// button colours, the two connector dots and the judge mark. The objects belong to the area's
// hierarchy; the returned reference is for the screen's lists.
Cell& BuildCell(engine::GameObject& area, Cell::LayoutPart part, int row)
{
    const bool left = part == Cell::LayoutPart::Left;
    engine::GameObject& object = Centred(area, std::string(left ? "LeftCell" : "RightCell") + std::to_string(row),
        {CellWidth, CellHeight}, {ColumnX(part), RowY(row)});
    auto& cell = *object.AddComponent<Cell>();
    auto& shape = *object.AddComponent<engine::Shape>();
    shape.SetShapeType(engine::Shape::ShapeType::RoundedRectangle);
    shape.SetCornerRadius(24);
    shape.SetOutlineWidth(Theme::Outline);
    auto& colours = *object.AddComponent<SelectionButtonController>();
    colours.buttonShape = &shape;
    engine::Text& label = UiLayout::Label(UiLayout::Fill(object, "Text"), u"", 40, Theme::Ink);
    label.SetFontStyle(engine::FontStyle::Bold);
    colours.buttonText = &label;
    cell.cellText = &label;
    cell.selectionButtonController = &colours;
    cell.layoutPart = part;

    const auto connector = [&object](std::string name, float x) -> engine::GameObject& {
        engine::GameObject& dot = Centred(object, std::move(name), {ConnectorSize, ConnectorSize}, {x, 0});
        auto& disc = *dot.AddComponent<engine::Shape>();
        disc.SetShapeType(engine::Shape::ShapeType::Ellipse);
        disc.SetFillColor(Theme::Ink);
        // The dot must not take the pointer from the cell; it is centred on the cell's edge, so
        // half of its 22 units stick out.
        disc.SetRaycastTarget(false);
        return dot;
    };
    // The names refer to the column, not to the side of the cell: a left cell connects from its
    // right edge, at x = -180 + 105 = -75 in the area. Both dots are built on each cell and
    // neither is hidden here.
    cell.leftPartPointerImage = &connector("LeftPartPointer", CellWidth / 2);
    cell.rightPartPointerImage = &connector("RightPartPointer", -CellWidth / 2);

    engine::GameObject& judge = Centred(object, "JudgeImage", {CellHeight, CellHeight}, {0, 0});
    engine::Image& image = *judge.AddComponent<engine::Image>();
    // The mark covers the middle of the cell and would otherwise catch its touches.
    image.SetRaycastTarget(false);
    cell.judgeImage = &image;
    cell.maruSprite = engine::SpriteLibrary::Shared().Load("Textures/Marks/maru");
    cell.batsuSprite = engine::SpriteLibrary::Shared().Load("Textures/Marks/batsu");
    // The mark starts hidden; both sprites are already stored in the cell for when it is needed.
    judge.SetActive(false);
    return cell;
}

// Line left * 3 + right, from the left cell's connector to the right cell's.
AntonymAnswerLineController& BuildAnswerLines(engine::GameObject& area)
{
    engine::GameObject& holder = UiLayout::Fill(area, "AnswerLines");
    auto& lines = *holder.AddComponent<AntonymAnswerLineController>();
    // The inner edges of the columns, -75 and 75, where the connector dots are centred. Both ends
    // are derived from the cell constants, so the lines follow a change of cell width or column
    // offset.
    const float from = -ColumnOffset + CellWidth / 2;
    const float to = ColumnOffset - CellWidth / 2;
    // The nesting order fixes the index in lineImage: left 1 and right 2 give Line12 at index 5.
    // Swapping the loops would pair the controller's indexes with the wrong strokes.
    for (int left = 0; left < AntonymAnswerLineController::Rows; ++left)
        for (int right = 0; right < AntonymAnswerLineController::Rows; ++right) {
            engine::GameObject& line = UiLayout::Fill(holder, "Line" + std::to_string(left) + std::to_string(right));
            auto& stroke = *line.AddComponent<engine::LineRenderer>();
            // The positions are relative to an object that fills the area, so they share the
            // centre and the units of the cells.
            stroke.SetPositions({{from, RowY(left), 0}, {to, RowY(right), 0}});
            stroke.SetStartWidth(LineWidth);
            stroke.SetEndWidth(LineWidth);
            stroke.SetStartColor(Theme::Vermilion);
            stroke.SetEndColor(Theme::Vermilion);
            stroke.SetNumCapVertices(6);
            lines.lineImage.emplace_back(&line);
        }
    // Called only after the loops, so that the controller finds the complete list.
    lines.Initialize();
    return lines;
}

void BuildPairArea(engine::GameObject& content, AntonymQuestionUIController& screen, float top)
{
    // Two pitches and one cell height span three rows, 500 in all; the extra 60 leaves 30 above
    // and below, for a height of 560. A different number of rows would need another factor than 2.
    const float height = CellPitch * 2 + CellHeight + 60;
    engine::GameObject& area = ChoiceQuizScene::TopRow(content, "AntonymArea", top, AreaWidth, height);
    auto& around = *area.AddComponent<AntonymNotSelectAreaController>();
    area.AddComponent<engine::Image>()->SetColor(AreaColour);
    screen.antonymNotSelectAreaController = &around;
    // The order of creation is the stacking order: answer lines first, then the cells, the
    // finger's line, and the touch overlay on top.
    screen.answerLineController = &BuildAnswerLines(area);
    for (int row = 0; row < AntonymAnswerLineController::Rows; ++row) {
        // Both lists are filled in row order, so an index here is the same left or right number
        // that selects an answer line.
        screen.selectionLeftCells.emplace_back(&BuildCell(area, Cell::LayoutPart::Left, row));
        screen.selectionRightCells.emplace_back(&BuildCell(area, Cell::LayoutPart::Right, row));
    }
    screen.freeHandLine = &BuildFingerLine(area);
    engine::GameObject& overlay = UiLayout::Fill(area, "TouchRelay");
    // Fully transparent, yet still an image, so the overlay can receive touches without hiding the
    // cells.
    overlay.AddComponent<engine::Image>()->SetColor(Clear);
    auto& touches = *overlay.AddComponent<AntonymTouchRelay>();
    touches.relay = UiLayout::Fill(overlay, "PointerRelay").AddComponent<EventTriggerRaycastController>();
    touches.screen = &screen;
}
} // namespace

// The two callbacks ask for the service when they run, not when the entry is made.
KanjiGameStartEntry AntonymQuestionScene::StartEntry()
{
    return KanjiGameStartEntry::StageQuiz<AntonymQuestionCondition>(SceneTransitionManager::Scenes::Type::AntonymQuestion,
        AntonymQuestionConditions::FileNameText, Keys::Antonym::QUESTION_CONDITION,
        KanjiGameStartEntry::SelectedTypeWrite::OnResultResume, [] { return Service()->LoadCondition(); },
        [] { Service()->DeleteCondition(); });
}

void AntonymQuestionScene::Build(engine::Scene)
{
    engine::GameObject& canvas = *engine::GameObject::Create("Canvas");
    UiLayout::ScreenCanvas(canvas);
    engine::GameObject& holder = UiLayout::Fill(canvas, "AntonymQuestionSceneStateController");
    engine::GameObject& content = UiLayout::Fill(holder, "Content");
    SceneWidgetPrefabs::Background(content, BackgroundImageController::BGKeyType::default_);

    // The screen has to exist before the common parts are built, because they are attached to it
    // and the button callbacks capture it by reference.
    auto& screen =
        *engine::GameObject::Create("AntonymQuestionUI", &content)->AddComponent<AntonymQuestionUIController>();
    const ChoiceQuizScene::Layout layout = PairLayout();
    // The choice callback is empty because the layout asks for no choice buttons.
    ChoiceQuizScene::Build(content, screen, layout,
        {.choice = [](int) {},
            .watchAnswer = [&screen] { screen.OnClickWatchAnswer(); },
            .timerRefill = [&screen] { screen.OnClickTimerButton(); },
            .finish = [&screen] { screen.OnClickFinishButton(); }});
    // The instruction has no blank to underline.
    if (engine::RectTransform* line = screen.questionUnderLine->targetRectTransform.get())
        line->gameObject().SetActive(false);
    // A fixed instruction, shown once the common parts exist: connect each word on the left with
    // its opposite by tracing with a finger.
    screen.ShowSentence(u"左の言葉と反対の意味の言葉を、指でなぞって結んでください");
    // Puts the area 168 below the gauge's top, which is 300 below the sentence's top.
    BuildPairArea(content, screen, layout.gaugeTop + 2 * 64 + 40);

    // Sits on the holder, the parent of the content, and is added when the screen and its pair
    // area are fully wired.
    auto& controller = *holder.AddComponent<AntonymQuestionSceneStateController>();
    controller.questionUI = &screen;
    auto& howTo = *holder.AddComponent<SceneOperatingInstructionController>();
    howTo.webViewName = HowToPage;
    controller.sceneOperatingInstructionController = &howTo;
}

} // namespace game
