// Call-back order, deferred destruction and handles.
#include <gtest/gtest.h>

#include "TestComponents.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

using namespace engine;
using test::Calls;
using test::Recorder;

namespace {

// Checks when call-backs arrive by comparing the shared list of "label:hook" entries that the
// Recorders write. The scene has a parent A with a child B, and an inactive C, so it shows both
// the order within a tree and the delay for hidden objects. Tests empty the list before the part
// they measure, because creating and loading objects already writes to it. The later tests turn to
// destruction, delayed calls and scene changes, where handles show which objects are left.
const char* kScene = R"({
  "name": "Order",
  "objects": [
    {"id": "a", "name": "A", "components": [{"type": "Recorder", "label": "a"}],
     "children": [{"id": "b", "name": "B", "components": [{"type": "Recorder", "label": "b"}]}]},
    {"id": "c", "name": "C", "active": false, "components": [{"type": "Recorder", "label": "c"}]}
  ]
})";

// Returns the calls recorded so far and empties the list, so each comparison covers only what
// happened since the previous one.
std::vector<std::string> Take() {
  auto out = Calls();
  Calls().clear();
  return out;
}

}  // namespace

TEST(Lifecycle, LoadedObjectsGetCallbacksInOrder) {
  Engine engine;
  Calls().clear();
  ASSERT_TRUE(engine.scenes().LoadSceneFromJson("Order", kScene));
  // Inactive C gets nothing yet; A and B are created and shown before any Start.
  EXPECT_EQ(Take(), (std::vector<std::string>{"a:Awake", "a:OnEnable", "b:Awake", "b:OnEnable"}));
  engine.Step(0.02f);  // one frame with exactly one physics step
  // Each phase finishes for all objects before the next begins, with the parent ahead of its
  // child. C is still inactive and takes no part.
  EXPECT_EQ(Take(), (std::vector<std::string>{"a:Start", "b:Start", "a:FixedUpdate", "b:FixedUpdate", "a:Update",
                                              "b:Update", "a:LateUpdate", "b:LateUpdate"}));
  GameObject* c = GameObject::Find("C");
  ASSERT_NE(c, nullptr);
  c->SetActive(true);
  EXPECT_EQ(Take(), (std::vector<std::string>{"c:Awake", "c:OnEnable"}));
  c->SetActive(false);
  c->SetActive(true);
  // Awake comes only with the first activation. Start is missing because no frame has run since C
  // was shown.
  EXPECT_EQ(Take(), (std::vector<std::string>{"c:OnDisable", "c:OnEnable"}));
}

TEST(Lifecycle, RuntimeObjectsStartBeforeTheirFirstUpdate) {
  Engine engine;
  engine.scenes().CreateEmptyScene("Runtime");
  Calls().clear();
  GameObject* o = GameObject::Create("New");
  // Awake and OnEnable run inside AddComponent, while the label still has its default "r".
  auto* r = o->AddComponent<Recorder>();
  r->label = "n";  // set after Awake: only later call-backs show it
  EXPECT_EQ(Take(), (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
  engine.Step(0.01f);  // half a physics step: no FixedUpdate
  EXPECT_EQ(Take(), (std::vector<std::string>{"n:Start", "n:Update", "n:LateUpdate"}));
  // The two halves add up to 0.02 s, a full physics step, so FixedUpdate now runs once, ahead of
  // Update.
  engine.Step(0.01f);
  EXPECT_EQ(Take(), (std::vector<std::string>{"n:FixedUpdate", "n:Update", "n:LateUpdate"}));
}

TEST(Lifecycle, DisabledComponentGetsNoFrames) {
  Engine engine;
  engine.scenes().CreateEmptyScene("S");
  auto* r = GameObject::Create("X")->AddComponent<Recorder>();
  engine.Step(0.016f);
  r->SetEnabled(false);
  // Taken after one enabled frame, so the comparisons count only updates that come after the
  // component was switched off.
  int before = r->updates;
  engine.StepFrames(3);
  EXPECT_EQ(r->updates, before);
  r->SetEnabled(true);
  engine.Step(0.016f);
  EXPECT_EQ(r->updates, before + 1);
}

TEST(Lifecycle, DestroyIsDeferredAndHandlesReadEmpty) {
  Engine engine;
  ASSERT_TRUE(engine.scenes().LoadSceneFromJson("Order", kScene));
  engine.Step(0.016f);
  Calls().clear();
  GameObject* a = GameObject::Find("A");
  Ref<GameObject> refA(a);
  // Points at a component on the child, to show that destroying A also empties handles into the
  // tree below it.
  Ref<Recorder> refB(GameObject::Find("A/B")->GetComponent<Recorder>());
  GameObject::Destroy(a);
  EXPECT_TRUE(refA);  // still there until the end of the frame
  EXPECT_EQ(GameObject::Find("A"), nullptr);  // but no longer found
  engine.Step(0.016f);
  EXPECT_FALSE(refA);
  EXPECT_FALSE(refB);
  auto calls = Take();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "a:OnDestroy"), 1);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "b:OnDestroy"), 1);
  // A new object reusing the slot is not reached through the old handle.
  GameObject* fresh = GameObject::Create("Fresh");
  EXPECT_FALSE(refA);
  EXPECT_NE(refA.Get(), fresh);
}

TEST(Lifecycle, InvokeCallsNamedOperationOnGameClock) {
  Engine engine;
  engine.scenes().CreateEmptyScene("S");
  auto* r = GameObject::Create("X")->AddComponent<Recorder>();
  Calls().clear();
  r->Invoke("Ping", 0.1f);
  EXPECT_TRUE(r->IsInvoking("Ping"));
  engine.StepFrames(5, 0.016f);  // 0.08 s
  EXPECT_TRUE(std::find(Calls().begin(), Calls().end(), "r:Ping") == Calls().end());
  // Seven frames make 0.112 s, past the 0.1 s delay, so the call has come once and is no longer
  // pending.
  engine.StepFrames(2, 0.016f);
  EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "r:Ping"), 1);
  EXPECT_FALSE(r->IsInvoking("Ping"));
  r->Invoke("Ping", 0.05f);
  r->CancelInvoke("Ping");
  engine.StepFrames(10);
  // The count is still the 1 from before: the cancelled call never came, and the first one did not
  // repeat.
  EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "r:Ping"), 1);
}

TEST(Lifecycle, PersistentObjectsSurviveSceneChanges) {
  Engine engine;
  ASSERT_TRUE(engine.scenes().LoadSceneFromJson("Order", kScene));
  GameObject* a = GameObject::Find("A");
  // Only A is marked, yet its child B stays with it, as the path lookup "A/B" below shows. C is a
  // separate root without the mark and goes with the old scene.
  GameObject::KeepAcrossScenes(a);
  Ref<GameObject> ra(a), rc(GameObject::Find("C"));
  ASSERT_TRUE(engine.scenes().LoadSceneFromJson("Other", R"({"objects": []})"));
  EXPECT_TRUE(ra);
  EXPECT_FALSE(rc);
  EXPECT_EQ(GameObject::Find("A/B")->name, "B");
  EXPECT_NE(engine.scenes().FindObjectOfType<Recorder>(), nullptr);
}
