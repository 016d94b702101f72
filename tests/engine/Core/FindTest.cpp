/*
 * Exercises three kinds of lookup: by component type over the scenes, by object name or path, and
 * by component type up or down from one object. The tests build small trees, switch parts off and
 * on, and check what is found. Where inactive objects are tested, they are passed over unless the
 * call asks for them with an extra true.
 */
#include "Headless/HeadlessEngine.h"
#include "engine/Recorder.h"

#include <gtest/gtest.h>

using namespace engine;
using enginetest::Recorder;

namespace {

class Marker final : public Behaviour {};

TEST(FindTest, FindObjectOfTypeSeesActiveObjectsOfEveryLoadedSceneOnly)
{
    HeadlessEngine headless;
    EXPECT_EQ(Object::FindObjectOfType<Marker>(), nullptr);
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->AddComponent<Marker>();
    hidden->SetActive(false);
    EXPECT_EQ(Object::FindObjectOfType<Marker>(), nullptr);
    GameObject* persistent = GameObject::Create("Persistent");
    Marker* marker = GameObject::Create("Child", persistent)->AddComponent<Marker>();
    Object::DontDestroyOnLoad(persistent);
    // The one active Marker sits below the persistent root, so the search has to cover persistent
    // objects and their children.
    EXPECT_EQ(Object::FindObjectOfType<Marker>(), marker);
    hidden->SetActive(true);
    EXPECT_EQ(Object::FindObjectsOfType<Marker>().size(), 2u);
}

TEST(FindTest, ObjectsAreFoundByNameOrPathAndInactiveOnesOnlyWhenAsked)
{
    HeadlessEngine headless;
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject* panel = GameObject::Create("Panel", canvas);
    GameObject* ok = GameObject::Create("OK", panel);
    ok->AddComponent<Recorder>();
    EXPECT_EQ(GameObject::Find("OK"), ok);
    EXPECT_EQ(GameObject::Find("Canvas/Panel/OK"), ok);
    EXPECT_EQ(headless.FindComponent<Recorder>("Canvas/Panel/OK"), ok->GetComponent<Recorder>());
    // A path must start at a root object, whereas a bare name matches at any depth.
    EXPECT_EQ(GameObject::Find("Panel/OK"), nullptr);
    // OK itself stays active; an inactive parent is enough to hide it.
    panel->SetActive(false);
    EXPECT_EQ(GameObject::Find("OK"), nullptr);
    EXPECT_EQ(headless.Find("Canvas/Panel/OK"), nullptr);
    EXPECT_EQ(headless.Find("Canvas/Panel/OK", true), ok);
    EXPECT_EQ(headless.Find("OK", true), ok);
}

TEST(FindTest, ComponentLookupsSearchChildrenAndParents)
{
    HeadlessEngine headless;
    GameObject* root = GameObject::Create("Root");
    Marker* top = root->AddComponent<Marker>();
    GameObject* middle = GameObject::Create("Middle", root);
    GameObject* leaf = GameObject::Create("Leaf", middle);
    Marker* low = leaf->AddComponent<Marker>();
    // The upward search starts at the object itself: Leaf finds its own Marker, and Middle, which
    // has none, gets Root's.
    EXPECT_EQ(leaf->GetComponentInParent<Marker>(), low);
    EXPECT_EQ(middle->GetComponentInParent<Marker>(), top);
    EXPECT_EQ(middle->GetComponentInChildren<Marker>(), low);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>().size(), 2u);
    leaf->SetActive(false);
    EXPECT_EQ(middle->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(middle->GetComponentInChildren<Marker>(true), low);
}

} // namespace
