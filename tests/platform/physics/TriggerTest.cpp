// Trigger volumes: enter, stay and exit once each, exits owed when a visitor or the volume goes
// away, and a collider that switches between solid and trigger under the player's capsule.
#include "PhysicsFixture.h"
#include "platform/physics/FirstPersonController.h"
#include "platform/physics/TriggerCounter.h"

using namespace engine;
using namespace engine::physicstest;

using Triggers = PhysicsTest;

TEST_F(Triggers, BodyFallingThroughEntersAndLeavesOnceAndOneInsideKeepsGettingStays) {
  Floor();
  // The zone covers y from 2.5 to 3.5, so the faller, dropped from 6, passes right through it and
  // comes to rest on the floor with its centre at 0.15, half its height.
  GameObject* zone = Trigger("Zone", {0, 3, 0}, {2, 1, 2});
  auto* zoneLog = zone->AddComponent<Recorder>();
  GameObject* faller = Box("Faller", {0, 6, 0}, {0.3f, 0.3f, 0.3f}, 1.0f);
  auto* fallerLog = faller->AddComponent<Recorder>();

  GameObject* pool = Trigger("Pool", {5, 0.5f, 0}, {2, 1, 2});
  auto* poolLog = pool->AddComponent<Recorder>();
  // It drops only 0.4 to rest at y = 0.2, still inside the pool, which covers y from 0 to 1.
  GameObject* sitter = Box("Sitter", {5, 0.6f, 0}, {0.4f, 0.4f, 0.4f}, 1.0f);

  Run(4.0f);
  EXPECT_EQ(zoneLog->enters, 1);
  EXPECT_EQ(zoneLog->exits, 1);
  EXPECT_GE(zoneLog->stays, 1);
  EXPECT_EQ(zoneLog->log, (std::vector<std::string>{"enter:Faller", "exit:Faller"}));
  // The visitor hears it too, about the volume, and never counts the solid floor as a trigger.
  EXPECT_EQ(fallerLog->log.front(), "enter:Zone");
  EXPECT_EQ(fallerLog->exits, 1);
  EXPECT_NEAR(faller->transform().position().y, 0.15f, 0.03f);

  // The sitter settles inside and sleeps; stays keep coming every step regardless.
  EXPECT_TRUE(sitter->GetComponent<Rigidbody>()->IsSleeping());
  EXPECT_EQ(poolLog->enters, 1);
  EXPECT_EQ(poolLog->exits, 0);
  const int before = poolLog->stays;
  // Frames of 1/60 s don't line up with the 50 Hz steps, so a second may hold a step or two more
  // or fewer.
  Run(1.0f);
  EXPECT_NEAR(poolLog->stays - before, 50, 2);  // one per 50 Hz step
  EXPECT_EQ(poolLog->enters, 1);
  EXPECT_EQ(world().triggerPairCount(), 1u);
}

enum class Leave { DeactivateVisitor, DestroyVisitor, DisableVolume, VolumeMadeSolid };

class TriggerExits : public PhysicsTest, public ::testing::WithParamInterface<Leave> {};

TEST_P(TriggerExits, VolumeHearsTheExitWhenTheOverlapEndsWithoutMoving) {
  GameObject* volume = Trigger("Volume", {0, 0, 0}, {2, 2, 2});
  auto* volumeLog = volume->AddComponent<Recorder>();
  GameObject* visitor = Box("Visitor", {0, 0, 0}, {0.5f, 0.5f, 0.5f}, 1.0f);
  // There is no floor here. A kinematic visitor doesn't fall out of the volume, so nothing but the
  // chosen case can end the overlap.
  visitor->GetComponent<Rigidbody>()->isKinematic = true;
  auto* visitorLog = visitor->AddComponent<Recorder>();
  Run(0.2f);
  ASSERT_EQ(volumeLog->enters, 1);

  switch (GetParam()) {
    case Leave::DeactivateVisitor: visitor->SetActive(false); break;
    // The recorder reads the visitor's name while handling the exit, so the object must still be
    // readable then. Its own recorder goes with it, so visitorLog is read only in the
    // VolumeMadeSolid case.
    case Leave::DestroyVisitor: GameObject::Destroy(visitor); break;
    case Leave::DisableVolume: volume->GetComponent<BoxCollider>()->SetEnabled(false); break;
    case Leave::VolumeMadeSolid: volume->GetComponent<BoxCollider>()->SetTrigger(false); break;
  }
  Run(0.2f);
  EXPECT_EQ(volumeLog->exits, 1);
  EXPECT_EQ(volumeLog->log.back(), "exit:Visitor");
  EXPECT_EQ(volumeLog->enters, 1);
  EXPECT_EQ(world().triggerPairCount(), 0u);
  if (GetParam() == Leave::VolumeMadeSolid) {
    EXPECT_EQ(visitorLog->exits, 1);  // both sides are still there to hear it
    // And back to a trigger: a fresh enter.
    volume->GetComponent<BoxCollider>()->SetTrigger(true);
    Run(0.1f);
    EXPECT_EQ(volumeLog->enters, 2);
  }
}

INSTANTIATE_TEST_SUITE_P(Ways, TriggerExits,
                         ::testing::Values(Leave::DeactivateVisitor, Leave::DestroyVisitor, Leave::DisableVolume,
                                           Leave::VolumeMadeSolid));

TEST_F(Triggers, DoorSwitchedToTriggerLetsThePlayerThroughAndBackToSolidBlocks) {
  Floor();
  GameObject* door = Box("Door", {0, 1.25f, 2}, {2, 2.5f, 0.1f});
  auto* doorLog = door->AddComponent<Recorder>();
  auto* doorCollider = door->GetComponent<BoxCollider>();

  GameObject* player = GameObject::Create("Player");
  player->tag = "Player";
  auto* controller = player->AddComponent<FirstPersonController>();
  Input::firstPerson().move = {0, 1};  // walk towards +z, through the doorway

  Run(2.0f);
  const float blockedAt = player->transform().position().z;
  // The door's near face is at z = 1.95, and the player's centre has to stop one radius before it,
  // with 0.01 of slack.
  EXPECT_LT(blockedAt, 2 - 0.05f - controller->radius + 0.01f);
  EXPECT_GT(blockedAt, 1.3f);  // it got as far as the door
  EXPECT_EQ(doorLog->enters, 0);

  // The player is still walking, so opening the door is enough to carry it past z = 3, clear of
  // the volume: one enter and one exit.
  doorCollider->SetTrigger(true);
  Run(1.5f);
  EXPECT_GT(player->transform().position().z, 3.0f);
  ASSERT_EQ(doorLog->enters, 1);
  EXPECT_EQ(doorLog->log.front(), "enter:Player");
  EXPECT_EQ(doorLog->exits, 1);

  // The player is beyond the door by now, so the door doesn't turn solid around it. Walking back,
  // the player has to stop one radius from the far face at z = 2.05.
  doorCollider->SetTrigger(false);
  Input::firstPerson().move = {0, -1};
  Run(2.0f);
  EXPECT_GT(player->transform().position().z, 2 + 0.05f + controller->radius - 0.01f);
  EXPECT_EQ(doorLog->enters, 1);
}

TEST_F(Triggers, SceneChangeDropsTheOldSceneQuietlyAndTheSurvivorCarriesOn) {
  Trigger("OldZone", {0, 0, 0}, {2, 2, 2});
  GameObject* survivor = Box("Survivor", {0, 0, 0}, {0.5f, 0.5f, 0.5f}, 1.0f);
  survivor->GetComponent<Rigidbody>()->isKinematic = true;
  auto* log = survivor->AddComponent<Recorder>();
  // Without this the scene load would take the survivor and its recorder along, and the log
  // pointer used below would dangle.
  GameObject::KeepAcrossScenes(survivor);
  Run(0.1f);
  ASSERT_EQ(log->enters, 1);

  std::string error;
  ASSERT_TRUE(engine_->scenes().LoadSceneFromJson("Next", R"({"objects": [
      {"name": "NewZone", "position": [5, 0, 0],
       "components": [{"type": "BoxCollider", "size": [2, 2, 2], "isTrigger": true}]}]})", &error))
      << error;
  Run(0.1f);
  // The pair is dropped with the old zone and no exit is sent, unlike a volume made solid within a
  // scene, whose visitor does hear the exit.
  EXPECT_EQ(log->exits, 0);
  EXPECT_EQ(world().triggerPairCount(), 0u);
  survivor->transform().SetPosition({5, 0, 0});
  Run(0.1f);
  EXPECT_EQ(log->enters, 2);
  EXPECT_EQ(log->log.back(), "enter:NewZone");
}

TEST_F(Triggers, CounterFromASceneFileCountsEntersAndExitsAsFields) {
  std::string error;
  ASSERT_TRUE(engine_->scenes().LoadSceneFromJson("Counted", R"({"objects": [
      {"name": "Zone", "position": [0, 3, 0],
       "components": [{"type": "BoxCollider", "size": [2, 1, 2], "isTrigger": true}, {"type": "TriggerCounter"}]},
      {"name": "Faller", "position": [0, 6, 0],
       "components": [{"type": "BoxCollider", "size": [0.3, 0.3, 0.3]}, {"type": "Rigidbody"}]}]})", &error))
      << error;
  auto* counter = GameObject::Find("Zone")->GetComponent<TriggerCounter>();
  ASSERT_NE(counter, nullptr);
  // Stopping at the first enter catches the faller while it is still in the zone, so exits can be
  // checked at 0; a fixed time could overshoot that moment.
  ASSERT_TRUE(RunUntil(3.0f, [&] { return GetField(counter, "enters") == 1; }));
  EXPECT_EQ(GetField(counter, "exits"), 0);
  EXPECT_EQ(GetField(counter, "lastOther"), "Faller");
  // This scene has no floor, so the faller drops out of the zone for good and has to be placed
  // back inside it for the second count.
  Run(2.0f);
  EXPECT_EQ(GetField(counter, "enters"), 1);
  EXPECT_EQ(GetField(counter, "exits"), 1);
  // Zeroed from a script, it counts afresh.
  SetField(counter, "enters", 0);
  GameObject::Find("Faller")->transform().SetPosition({0, 3, 0});
  Run(0.1f);
  EXPECT_EQ(counter->enters, 1);
}
