// Ray, line and sphere casts against layer masks and triggers, overlaps, and the static geometry
// handed to the navigation bake.
#include "PhysicsFixture.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/StaticGeometry.h"

using namespace engine;
using namespace engine::physicstest;

using Queries = PhysicsTest;

TEST_F(Queries, RayCastSeesOnlyTheLayersOfItsMask) {
  GameObject* nearBox = Box("Near", {0, 0, 5}, {1, 1, 1});
  nearBox->SetLayer(9);
  GameObject* farBox = Box("Far", {0, 0, 10}, {1, 1, 1});
  farBox->SetLayer(10);

  RaycastHit hit;
  // The near box stands in the way, but its layer 9 is outside the mask, so the ray goes on to the
  // far box. That one is centred at z = 10 with side 1, hence 9.5 for distance and point, and a
  // normal facing back along the ray.
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, 1u << 10, &hit));
  EXPECT_EQ(hit.gameObject(), farBox);
  EXPECT_EQ(hit.collider, farBox->GetComponent<BoxCollider>());
  EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
  EXPECT_NEAR(hit.point.z, 9.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);

  // With both layers in the mask the nearer box wins. The direction has length 2 here: a hit
  // doesn't need a unit vector.
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 2}, 100, (1u << 9) | (1u << 10), &hit));
  EXPECT_EQ(hit.gameObject(), nearBox);
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, 1u << 11, &hit));
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 4.0f, Physics::kAllLayers, &hit));  // too short

  // Line casts end at their end point; sphere casts see what a thin ray misses.
  EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 4}));
  EXPECT_TRUE(Physics::Linecast({0, 0, 0}, {0, 0, 6}, 1u << 9));
  // The box ends at x = 0.5, so a ray at x = 0.8 passes 0.3 beside it, while a sphere of radius
  // 0.5 on the same path reaches in to x = 0.3 and touches.
  EXPECT_FALSE(Physics::Raycast({0.8f, 0, 0}, {0, 0, 1}, 100, 1u << 9));
  ASSERT_TRUE(Physics::SphereCast({0.8f, 0, 0}, 0.5f, {0, 0, 1}, 100, 1u << 9, &hit));
  EXPECT_EQ(hit.gameObject(), nearBox);
}

TEST_F(Queries, TriggersAreSkippedUnlessTheCallerAsks) {
  GameObject* zone = Trigger("Zone", {0, 0, 3}, {1, 1, 1});
  GameObject* wall = Box("Wall", {0, 0, 6}, {1, 1, 1});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, Physics::kAllLayers, &hit));
  EXPECT_EQ(hit.gameObject(), wall);
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, Physics::kAllLayers, &hit, QueryTriggers::Collide));
  EXPECT_EQ(hit.gameObject(), zone);

  // The indices below rely on the hits coming back nearest first: the zone's face is at z = 2.5,
  // the wall's at 5.5.
  auto all = Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 100, Physics::kAllLayers, QueryTriggers::Collide);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].gameObject(), zone);
  EXPECT_EQ(all[1].gameObject(), wall);
  EXPECT_LT(all[0].distance, all[1].distance);

  // The flag is static and outlives this test, so both results are kept in variables and the flag
  // is put back before anything is checked.
  Physics::queriesHitTriggers = true;
  const bool hitZoneByDefault = Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, Physics::kAllLayers, &hit) &&
                                hit.gameObject() == zone;
  const bool ignoredOnRequest = Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, Physics::kAllLayers, &hit,
                                                 QueryTriggers::Ignore) && hit.gameObject() == wall;
  Physics::queriesHitTriggers = false;
  EXPECT_TRUE(hitZoneByDefault);
  EXPECT_TRUE(ignoredOnRequest);

  // The sphere covers z from 3.3 to 5.7, so it reaches 0.2 into the zone, which ends at 3.5, and
  // 0.2 into the wall, which begins at 5.5. Without the trigger argument only the wall counts.
  auto touching = Physics::OverlapSphere({0, 0, 4.5f}, 1.2f, Physics::kAllLayers, QueryTriggers::Collide);
  EXPECT_EQ(touching.size(), 2u);
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 4.5f}, 1.2f).size(), 1u);
}

TEST_F(Queries, StaticGeometryHoldsTheStaticSolidSurfacesInWorldSpace) {
  GameObject* floor = Floor(5);
  floor->SetLayer(3);
  GameObject* table = Box("Table", {2, 0.5f, 0}, {1, 1, 1});
  table->GetComponent<BoxCollider>()->walkable = false;
  Box("Lift", {-2, 0.5f, 0}, {1, 1, 1}, 1.0f)->GetComponent<Rigidbody>()->isKinematic = true;
  Box("Crate", {0, 3, 0}, {1, 1, 1}, 1.0f);   // simulated: moves, not part of the level
  Trigger("Zone", {0, 1, 3}, {1, 1, 1});       // triggers are not surfaces
  GameObject* hidden = Box("Hidden", {0, 1, -3}, {1, 1, 1});
  hidden->SetActive(false);

  StaticGeometry g;
  CollectStaticGeometry(Physics::kAllLayers, g);
  ASSERT_EQ(g.triangleCount(), 36u);  // floor, table, lift: 12 each
  EXPECT_EQ(g.triangleLayers.size(), 36u);
  int unwalkable = 0, onLayer3 = 0;
  float top = -1e9f;
  for (size_t i = 0; i < g.triangleCount(); ++i) {
    unwalkable += g.triangleWalkable[i] == 0;
    onLayer3 += g.triangleLayers[i] == 3;
  }
  // The table and the lift end at y = 1, whereas the crate would reach 3.5 and the zone and the
  // hidden box 1.5, so the highest vertex also shows that none of those three got in.
  for (const Vec3& v : g.vertices) top = std::max(top, v.y);
  EXPECT_EQ(unwalkable, 12);
  EXPECT_EQ(onLayer3, 12);
  EXPECT_NEAR(top, 1.0f, 1e-5f);

  // Every triangle faces outwards: the floor's top faces point up.
  int upFacingAtZero = 0;
  // The cross product gives the side a triangle faces. The table and the lift have bottoms at y =
  // 0 too, but those face down, so only the floor's two top triangles pass.
  for (size_t i = 0; i < g.triangleCount(); ++i) {
    const Vec3 a = g.vertices[g.indices[3 * i]], b = g.vertices[g.indices[3 * i + 1]], c = g.vertices[g.indices[3 * i + 2]];
    const Vec3 n = glm::cross(b - a, c - a);
    if (std::abs(a.y) < 1e-5f && std::abs(b.y) < 1e-5f && std::abs(c.y) < 1e-5f && n.y > 0) ++upFacingAtZero;
  }
  EXPECT_EQ(upFacingAtZero, 2);

  std::vector<Vec3> vertices;
  std::vector<int> indices;
  // Only the floor is on layer 3: its 12 triangles make 36 indices, and 8 vertices mean that the
  // faces share their corners.
  CollectStaticGeometry(1u << 3, vertices, indices);
  EXPECT_EQ(indices.size(), 36u);
  EXPECT_EQ(vertices.size(), 8u);
}

TEST_F(Queries, MirroredMeshColliderIsMirroredForRaysAsForTheBake) {
  // A wing of the house built as the mirror image of the other: a box-set and a triangle,
  // both off the object's centre, on an object scaled by -1 along x.
  GameObject* wing = GameObject::Create("Wing");
  auto* mesh = wing->AddComponent<MeshCollider>();
  mesh->SetBoxes({MeshCollider::Box{{2, 0.5f, 0}, {1, 1, 1}, Quat(1, 0, 0, 0)}});
  mesh->SetMesh({{4, 0, 4}, {6, 0, 4}, {6, 0, 6}}, {0, 1, 2});
  // The mirror moves the box from x 1.5..2.5 to -2.5..-1.5 and the triangle's far corners from x =
  // 6 to -6. Rays at the old places must then find nothing.
  wing->transform().SetLocalScale({-1, 1, 1});
  StaticGeometry g;
  CollectStaticGeometry(Physics::kAllLayers, g);
  float minX = 1e9f;
  for (const Vec3& v : g.vertices) minX = std::min(minX, v.x);
  ASSERT_NEAR(minX, -6.0f, 1e-4f);  // the bake sees the mirror image

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({-2, 3, 0}, {0, -1, 0}, 5, Physics::kAllLayers, &hit));
  EXPECT_EQ(hit.gameObject(), wing);
  EXPECT_NEAR(hit.point.y, 1.0f, 1e-3f);
  EXPECT_TRUE(Physics::Raycast({-5.5f, 1, 5}, {0, -1, 0}, 2, Physics::kAllLayers, &hit));
  EXPECT_FALSE(Physics::Raycast({2, 3, 0}, {0, -1, 0}, 5, Physics::kAllLayers, &hit));
  EXPECT_FALSE(Physics::Raycast({5.5f, 1, 5}, {0, -1, 0}, 2, Physics::kAllLayers, &hit));
}
