/*
 * Treats a Template as a name plus a builder function, which Instantiate runs afresh to fill each
 * new root. Awake is held back until the builder has returned, so a component wakes with the whole
 * object in place. Templates can also be registered under a path and found again by it.
 */
#include "Core/Template.h"
#include "Headless/HeadlessEngine.h"
#include "engine/Recorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace engine;
using enginetest::Journal;
using enginetest::Recorder;

namespace {

TEST(TemplateTest, InstantiateBuildsUnderTheParentAndAwakesAfterTheWholeBuild)
{
    Journal().clear();
    HeadlessEngine headless;
    const Template popup("Popup", [](GameObject& root) {
        root.AddComponent<Recorder>()->onAwake = [&root] {
            Journal().push_back("children " + std::to_string(root.transform().childCount()));
        };
        // Made after the Recorder, yet the Awake hook above already counts this child.
        GameObject::Create("OK", &root);
    });
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject* first = Object::Instantiate(popup, canvas);
    GameObject* second = Object::Instantiate(popup, canvas);
    EXPECT_EQ(first->name(), "Popup(Clone)");
    EXPECT_EQ(canvas->transform().childCount(), 2);
    EXPECT_EQ(canvas->transform().GetChild(1), &second->transform());
    // Only the root's name gets the (Clone) suffix; objects made by the builder keep theirs.
    EXPECT_NE(headless.Find("Canvas/Popup(Clone)/OK"), nullptr);
    EXPECT_THAT(Journal(),
        ::testing::ElementsAre("Popup(Clone).Awake", "children 1", "Popup(Clone).OnEnable", "Popup(Clone).Awake",
            "children 1", "Popup(Clone).OnEnable"));
}

TEST(TemplateTest, RegisteredTemplatesAreFoundByPath)
{
    HeadlessEngine headless;
    Template::Register("Prefabs/Cell", Template("Cell", [](GameObject&) {}));
    ASSERT_NE(Template::Find("Prefabs/Cell"), nullptr);
    // The path is just the lookup key, and the template keeps its own name.
    EXPECT_EQ(Template::Find("Prefabs/Cell")->name(), "Cell");
    EXPECT_EQ(Template::Find("Prefabs/None"), nullptr);
}

TEST(TemplateTest, InstantiateCanHandBackTheRootsComponent)
{
    HeadlessEngine headless;
    const Template cell("Cell", [](GameObject& root) { root.AddComponent<Recorder>(); });
    const Template empty("Empty", [](GameObject&) {});
    EXPECT_NE(Object::Instantiate<Recorder>(cell), nullptr);
    // A root without the requested component gives null.
    EXPECT_EQ(Object::Instantiate<Recorder>(empty), nullptr);
}

} // namespace
