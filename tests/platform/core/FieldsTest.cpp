// Field tables: scene values of every kind, template copies and faulty scene files.
#include <gtest/gtest.h>

#include "TestComponents.h"
#include "support/LogCapture.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

using namespace engine;
using test::Everything;
using test::Mood;
using test::Recorder;

namespace {

// Loads one scene text into a fresh engine and compares what the components hold with what the
// text says. Values reach the Everything component by field name, and references are written as
// ids that the load turns into handles to objects or components. The template in the text is the
// source for a run-time copy, and Holder is the source for a plain copy from component to
// component. The last test keeps this scene running while it offers broken texts, so a refusal has
// to leave objects, scene name and call-backs as they were.
const char* kScene = R"({
  "objects": [
    {"id": "rec", "name": "Rec", "components": [{"type": "Recorder", "label": "x"}]},
    {"id": "holder", "name": "Holder", "position": [1, 2, 3], "rotation": [0, 90, 0],
     "components": [{"type": "Everything", "flag": true, "count": 7, "speed": 1.5, "label": "añoranza",
       "offset": [1, 0, -1], "turn": [0, 45, 0], "tint": "#ff8000", "mood": "Alert",
       "target": "rec", "recorder": "rec", "numbers": [1, 2, 3], "targets": ["rec", null],
       "flags": [true, false, true], "waypoint": {"point": [4, 5, 6], "wait": 2, "marker": "rec"},
       "route": [{"wait": 1}, {"wait": 2, "marker": "rec"}]}]}
  ],
  "templates": [
    {"id": "tpl", "name": "Door", "components": [{"type": "Everything", "count": 3, "target": "hinge",
       "recorder": "hinge", "waypoint": {"marker": "hinge"}, "targets": ["hinge", "rec"]}],
     "children": [{"id": "hinge", "name": "Hinge", "components": [{"type": "Recorder", "label": "h"}]}]}
  ]
})";

}  // namespace

TEST(Fields, SceneSetsEveryKindOfField) {
  Engine engine;
  ASSERT_TRUE(engine.scenes().LoadSceneFromJson("F", kScene));
  auto* e = GameObject::Find("Holder")->GetComponent<Everything>();
  GameObject* rec = GameObject::Find("Rec");
  ASSERT_NE(e, nullptr);
  EXPECT_TRUE(e->flag);
  EXPECT_EQ(e->count, 7);
  EXPECT_FLOAT_EQ(e->speed, 1.5f);
  EXPECT_EQ(e->label, "añoranza");
  EXPECT_EQ(e->offset, Vec3(1, 0, -1));
  // The text gives the turn as angles in degrees and the field holds a rotation, so it is
  // converted back, with 0.001 degrees allowed for rounding.
  EXPECT_NEAR(math::ToEulerDegrees(e->turn).y, 45.0f, 1e-3f);
  // The middle pair of "#ff8000" is hex 80, which is 128, so green comes to 128 / 255, about
  // 0.502.
  EXPECT_NEAR(e->tint.g, 128 / 255.0f, 1e-6f);
  EXPECT_EQ(e->mood, Mood::Alert);
  EXPECT_EQ(e->target.Get(), rec);
  // The same id "rec" serves both fields: target resolves to the object, recorder to the Recorder
  // component on that object.
  EXPECT_EQ(e->recorder.Get(), rec->GetComponent<Recorder>());
  EXPECT_EQ(e->numbers, (std::vector<int>{1, 2, 3}));
  // A null in the list keeps its place as an empty reference, so the size is 2 and not 1. ASSERT
  // stops the test here if it is not, since the next lines index the list.
  ASSERT_EQ(e->targets.size(), 2u);
  EXPECT_EQ(e->targets[0].Get(), rec);
  EXPECT_FALSE(e->targets[1]);
  EXPECT_EQ(e->flags, (std::vector<bool>{true, false, true}));
  EXPECT_EQ(e->waypoint.point, Vec3(4, 5, 6));
  EXPECT_EQ(e->waypoint.marker.Get(), rec);
  ASSERT_EQ(e->route.size(), 2u);
  EXPECT_EQ(e->route[1].marker.Get(), rec);
  Transform& t = e->transform();
  EXPECT_NEAR(t.forward().x, 1.0f, 1e-5f);  // 90 degrees of yaw turns +Z towards +X
  EXPECT_EQ(t.position(), Vec3(1, 2, 3));
}

TEST(Fields, TemplateCopyCopiesFieldsAndPointsReferencesInsideTheCopy) {
  Engine engine;
  ASSERT_TRUE(engine.scenes().LoadSceneFromJson("F", kScene));
  GameObject* tpl = nullptr;
  // The scene's own object list holds templates as well, so the template can be picked out of it
  // by name.
  for (auto& o : engine.scenes().activeScene()->objects())
    if (o->name == "Door") tpl = o.get();
  ASSERT_NE(tpl, nullptr);
  EXPECT_TRUE(tpl->isTemplate());
  EXPECT_FALSE(tpl->activeInHierarchy());
  EXPECT_EQ(engine.scenes().FindObjectsOfType<Everything>().size(), 1u);  // templates are not found

  GameObject* copy = GameObject::Instantiate(tpl, Vec3(5, 0, 0), Quat(1, 0, 0, 0));
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->activeInHierarchy());
  auto* e = copy->GetComponent<Everything>();
  // Looked up below the copy, so this is the copied hinge and not the template's own. The
  // comparisons that follow fail if a reference still leads back into the template.
  GameObject* hinge = copy->transform().Find("Hinge")->gameObject();
  EXPECT_EQ(e->count, 3);
  EXPECT_EQ(e->target.Get(), hinge);
  EXPECT_EQ(e->recorder.Get(), hinge->GetComponent<Recorder>());
  EXPECT_EQ(e->waypoint.marker.Get(), hinge);
  EXPECT_EQ(e->targets[0].Get(), hinge);
  EXPECT_EQ(e->targets[1].Get(), GameObject::Find("Rec"));  // outside the template: unchanged
  EXPECT_EQ(hinge->GetComponent<Recorder>()->label, "h");
  EXPECT_EQ(copy->transform().position(), Vec3(5, 0, 0));
  // Holder's component and the copy's make 2; the template still does not count after being
  // copied.
  EXPECT_EQ(engine.scenes().FindObjectsOfType<Everything>().size(), 2u);
}

TEST(Fields, CopyFieldsBetweenTwoComponents) {
  Engine engine;
  ASSERT_TRUE(engine.scenes().LoadSceneFromJson("F", kScene));
  auto* src = GameObject::Find("Holder")->GetComponent<Everything>();
  auto* dst = GameObject::Create("Other")->AddComponent<Everything>();
  // The destination comes first and the source second; swapping them would overwrite Holder with
  // default values.
  CopyFields(*dst, *src);
  EXPECT_EQ(dst->label, "añoranza");
  EXPECT_EQ(dst->route.size(), 2u);
  // No object tree is copied here, so the reference is taken over as it is and both components
  // point at Rec.
  EXPECT_EQ(dst->target.Get(), src->target.Get());
}

TEST(Fields, FaultySceneIsRefusedWholeAndTheRunningSceneStays) {
  struct Case {
    const char* what;
    const char* json;
    // Fragments that must all occur somewhere in the error text; the rest of the wording is free
    // to change.
    std::vector<std::string> mustMention;
  };
  // Each text has one fault, and its fragments show how exactly the message must locate it: object
  // path, component and field, and the offending value where that helps. A nested object is named
  // by its path, as in 'P/A'. The two oversized counts fail differently: 3000000000 is a whole
  // number but exceeds the 2147483647 a 32-bit int can hold, while 1e30 is beyond even 64-bit
  // integers and is reported as not being a whole number.
  const Case cases[] = {
      {"bad JSON", R"({"objects": [ {"name": "A"} )", {"scenes/Bad.json", "bad JSON"}},
      {"unknown component", R"({"objects": [{"id": "a", "name": "A", "components": [{"type": "Nope"}]}]})",
       {"scenes/Bad.json", "'A'", "unknown component 'Nope'"}},
      {"unknown field", R"({"objects": [{"name": "A", "components": [{"type": "Everything", "sped": 1}]}]})",
       {"'A'", "Everything.sped", "unknown field"}},
      {"missing reference", R"({"objects": [{"name": "A", "components": [{"type": "Everything", "target": "ghost"}]}]})",
       {"'A'", "Everything.target", "ghost"}},
      {"wrong kind", R"({"objects": [{"name": "P", "children": [{"name": "A", "components": [{"type": "Everything", "count": "many"}]}]}]})",
       {"'P/A'", "Everything.count", "whole number"}},
      {"whole number too big for its field", R"({"objects": [{"name": "A", "components": [{"type": "Everything", "count": 3000000000}]}]})",
       {"'A'", "Everything.count", "3000000000"}},
      {"fraction beyond any whole number", R"({"objects": [{"name": "A", "components": [{"type": "Everything", "count": 1e30}]}]})",
       {"'A'", "Everything.count", "whole number"}},
      {"enumeration number not in its list", R"({"objects": [{"name": "A", "components": [{"type": "Everything", "mood": 7}]}]})",
       {"'A'", "Everything.mood", "unknown value 7"}},
      {"wrong kind in a record", R"({"objects": [{"name": "A", "components": [{"type": "Everything", "route": [{"wait": true}]}]}]})",
       {"Everything.route", "element 0", "wait"}},
  };
  // One engine serves all the cases, so every refusal must also leave it fit for the next load.
  Engine engine;
  ASSERT_TRUE(engine.scenes().LoadSceneFromJson("F", kScene));
  // A handle reads empty once its object is gone, so it can be tested after each refused load
  // where a raw pointer could dangle.
  Ref<GameObject> holder(GameObject::Find("Holder"));
  // Drops the calls recorded while the good scene loaded. The empty list expected at the end then
  // also shows that Rec's Recorder was never disabled or destroyed by a refused load.
  test::Calls().clear();
  for (const Case& c : cases) {
    // A new capture for each case, so the count of one error below belongs to this load alone.
    test::LogCapture log;
    std::string error;
    EXPECT_FALSE(engine.scenes().LoadSceneFromJson("Bad", c.json, &error)) << c.what;
    for (const std::string& m : c.mustMention) EXPECT_NE(error.find(m), std::string::npos) << c.what << ": " << error;
    ASSERT_EQ(log.errors.size(), 1u) << c.what;
    // The caller and the log get the same text, so neither has less detail than the other.
    EXPECT_EQ(log.errors[0], error);
    EXPECT_TRUE(holder) << c.what;
    EXPECT_EQ(engine.scenes().activeScene()->name(), "F");
  }
  // Nothing of the refused files ever woke up.
  EXPECT_TRUE(test::Calls().empty());
}
