/*
 * Checks a transform's world placement against its local values and its parents, along with the
 * rotation helpers and child lookup. The tests build small parent chains, move or re-parent them
 * and compare the results within a tolerance. FreshWorld works out a world matrix from local
 * values alone, and ExpectMatchesFreshWorld holds a transform's world readings against it, so a
 * stale kept placement shows. The last test watches worldVersion, where the order of reads and
 * moves matters: a second move with no placement read in between leaves the version as it is.
 */
#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Objects.h"
#include "engine/core/Rotation.h"
#include "fixtures/EngineFixture.h"

namespace {

using eng::Rotation;

void ExpectVec(const glm::vec3& a, const glm::vec3& b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
  EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

class TransformTest : public testing_support::EngineFixture {};

TEST_F(TransformTest, WorldPlacementFollowsTheParent) {
  eng::SceneObject* parent = eng::CreateObject("parent");
  eng::SceneObject* child = eng::CreateObject("child");
  parent->transform().SetPosition({1, 0, 0});
  parent->transform().SetRotation(Rotation::Euler(0, 90, 0));
  parent->transform().SetLocalScale({2, 2, 2});
  child->transform().SetLocalPosition({0, 0, 1});
  child->transform().SetParent(&parent->transform(), false);  // keeps the local values
  // The local (0, 0, 1) is scaled to (0, 0, 2), turned by 90 degrees about y to (2, 0, 0) and
  // moved by the parent's (1, 0, 0), which gives (3, 0, 0).
  ExpectVec(child->transform().position(), {3, 0, 0}, "local kept");
  ExpectVec(child->transform().forward(), {1, 0, 0}, "forward turned with the parent");

  child->transform().SetParent(nullptr, true);  // keeps the world placement
  ExpectVec(child->transform().position(), {3, 0, 0}, "world kept");
  ExpectVec(child->transform().lossyScale(), {2, 2, 2}, "scale kept");
  child->transform().SetParent(&parent->transform(), true);
  ExpectVec(child->transform().position(), {3, 0, 0}, "world kept under parent");
  ExpectVec(child->transform().localPosition(), {0, 0, 1}, "local recomputed");
  ExpectVec(child->transform().InverseTransformPoint({3, 0, 0}), {0, 0, 0}, "inverse");
}

TEST_F(TransformTest, EulerAnglesRoundTrip) {
  const glm::vec3 cases[] = {{0, 0, 0}, {0, 180, 0}, {30, 45, 60}, {0, 270, 10}, {350, 10, 0}};
  for (const glm::vec3& e : cases) {
    // Different angle triples can give the same rotation, as 350 and -10 do, so the angles are not
    // compared here. Forward and up together fix a rotation, so matching both is enough.
    glm::vec3 back = Rotation::ToEuler(Rotation::Euler(e));
    ExpectVec(Rotation::Euler(back) * glm::vec3(0, 0, 1), Rotation::Euler(e) * glm::vec3(0, 0, 1),
              "same forward");
    ExpectVec(Rotation::Euler(back) * glm::vec3(0, 1, 0), Rotation::Euler(e) * glm::vec3(0, 1, 0),
              "same up");
  }
  ExpectVec(Rotation::ToEuler(Rotation::Euler(10, 20, 30)), {10, 20, 30}, "angles");
}

TEST_F(TransformTest, LookRotationAndRotateTowards) {
  glm::quat look = Rotation::LookRotation({-1, 0, 0});
  ExpectVec(look * glm::vec3(0, 0, 1), {-1, 0, 0}, "forward");
  ExpectVec(look * glm::vec3(0, 1, 0), {0, 1, 0}, "up");
  // glm::quat takes w first, so this is no rotation, and the target is 90 degrees away: a step of
  // 30 stops on the way, and one of 200 must stop at the target.
  glm::quat from(1, 0, 0, 0);
  glm::quat to = Rotation::Euler(0, 90, 0);
  EXPECT_NEAR(Rotation::Angle(from, Rotation::RotateTowards(from, to, 30)), 30.0f, 1e-2f);
  EXPECT_NEAR(Rotation::Angle(to, Rotation::RotateTowards(from, to, 200)), 0.0f,
              1e-2f);  // no overshoot
  eng::SceneObject* o = eng::CreateObject("o");
  o->transform().LookAt({0, 0, -5});
  ExpectVec(o->transform().forward(), {0, 0, -1}, "look at");
}

TEST_F(TransformTest, FindWalksChildNames) {
  eng::SceneObject* root = eng::CreateObject("root");
  eng::SceneObject* hand = eng::CreateObject("hand", &root->transform());
  eng::SceneObject* gun = eng::CreateObject("Gun", &hand->transform());
  EXPECT_EQ(root->transform().Find("hand/Gun"), &gun->transform());
  // Each part of the path names a direct child, so a grandchild is not found by its bare name.
  EXPECT_EQ(root->transform().Find("Gun"), nullptr);
  EXPECT_EQ(root->transform().GetChild(0), &hand->transform());
}

// The world matrix worked out afresh from the local values, parent by parent.
glm::mat4 FreshWorld(const eng::Transform& t) {
  // Scale applies first, then rotation, then translation. Only local values are read, so a wrong
  // kept world value cannot leak into the expected result.
  glm::mat4 local = glm::translate(glm::mat4(1.0f), t.localPosition()) *
                    glm::mat4_cast(t.localRotation()) * glm::scale(glm::mat4(1.0f), t.localScale());
  return t.parent() ? FreshWorld(*t.parent()) * local : local;
}

void ExpectMatchesFreshWorld(const eng::Transform& t, const std::string& what) {
  const glm::mat4 fresh = FreshWorld(t);
  // Column 3 of the matrix is the world position, and columns 0 to 2 are the axes stretched by the
  // scale, so forward is compared after normalizing.
  ExpectVec(t.position(), glm::vec3(fresh[3]), (what + ": position").c_str());
  ExpectVec(t.forward(), glm::normalize(glm::vec3(fresh[2])), (what + ": forward").c_str());
  // This holds because the scales in the test are equal on all three axes; an uneven scale above a
  // rotated child would shear the axes, and scale times up would no longer give the column.
  ExpectVec(t.lossyScale().y * t.up(), glm::vec3(fresh[1]), (what + ": up and scale").c_str());
  ExpectVec(t.TransformPoint({1, 2, 3}), glm::vec3(fresh * glm::vec4(1, 2, 3, 1)),
            (what + ": point").c_str());
  ExpectVec(t.InverseTransformPoint({1, 2, 3}),
            glm::vec3(glm::inverse(fresh) * glm::vec4(1, 2, 3, 1)), (what + ": inverse").c_str());
}

// Every change that moves a transform in the world, made after each of the
// chain's placements was read once, so that a kept world placement would show.
TEST_F(TransformTest, KeptWorldPlacementFollowsEveryChangeAbove) {
  struct Case {
    const char* what;
    std::function<void(eng::Transform& root, eng::Transform& mid, eng::Transform& leaf,
                       eng::Transform& other)>
        change;
  };
  const Case cases[] = {
      {"root local position",
       [](auto& root, auto&, auto&, auto&) {
         root.SetLocalPosition({4, 0, 1});
       }},
      {"root local rotation",
       [](auto& root, auto&, auto&, auto&) { root.SetLocalRotation(Rotation::Euler(0, 90, 0)); }},
      {"root local scale",
       [](auto& root, auto&, auto&, auto&) {
         root.SetLocalScale({3, 3, 3});
       }},
      {"root euler angles",
       [](auto& root, auto&, auto&, auto&) {
         root.SetEulerAngles({0, 0, 45});
       }},
      {"mid world position",
       [](auto&, auto& mid, auto&, auto&) {
         mid.SetPosition({0, 5, 0});
       }},
      {"mid translate",
       [](auto&, auto& mid, auto&, auto&) {
         mid.Translate({1, 0, 0});
       }},
      {"mid rotate",
       [](auto&, auto& mid, auto&, auto&) {
         mid.Rotate({0, 30, 0});
       }},
      {"mid rotate in world",
       [](auto&, auto& mid, auto&, auto&) {
         mid.Rotate({0, 30, 0}, true);
       }},
      {"mid look at",
       [](auto&, auto& mid, auto&, auto&) {
         mid.LookAt({5, 0, 5});
       }},
      {"mid local euler angles",
       [](auto&, auto& mid, auto&, auto&) {
         mid.SetLocalEulerAngles({10, 0, 0});
       }},
      {"mid to another parent, local kept",
       [](auto&, auto& mid, auto&, auto& other) { mid.SetParent(&other, false); }},
      {"mid to another parent, world kept",
       [](auto&, auto& mid, auto&, auto& other) { mid.SetParent(&other, true); }},
      {"mid to no parent, local kept",
       [](auto&, auto& mid, auto&, auto&) { mid.SetParent(nullptr, false); }},
      {"leaf world rotation",
       [](auto&, auto&, auto& leaf, auto&) { leaf.SetRotation(Rotation::Euler(0, 0, 90)); }},
      {"leaf to the root, local kept",
       [](auto& root, auto&, auto& leaf, auto&) { leaf.SetParent(&root, false); }},
  };
  for (const Case& c : cases) {
    // This second parent differs in position, rotation and scale, so a re-parent that missed one
    // of them would show.
    eng::SceneObject* other = eng::CreateObject("other");
    other->transform().SetPosition({-3, 1, 2});
    other->transform().SetRotation(Rotation::Euler(0, 45, 0));
    other->transform().SetLocalScale({2, 2, 2});
    eng::SceneObject* root = eng::CreateObject("root");
    root->transform().SetPosition({1, 0, 0});
    root->transform().SetRotation(Rotation::Euler(0, -30, 0));
    eng::SceneObject* mid = eng::CreateObject("mid", &root->transform());
    mid->transform().SetLocalPosition({0, 1, 0});
    mid->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
    eng::SceneObject* leaf = eng::CreateObject("leaf", &mid->transform());
    // The leaf starts at world (0.5, 1, 0.866): mid sits at (1, 1, 0), and the offset (0, 0, 2) is
    // halved and turned by -30 degrees to (-0.5, 0, 0.866).
    leaf->transform().SetLocalPosition({0, 0, 2});
    leaf->transform().SetLocalRotation(Rotation::Euler(20, 0, 0));
    eng::Transform* chain[] = {&other->transform(), &root->transform(), &mid->transform(),
                               &leaf->transform()};
    // More than a check: it reads each world placement, so that a kept value is filled in before
    // the change and can go stale.
    for (eng::Transform* t : chain) ExpectMatchesFreshWorld(*t, std::string(c.what) + ", before");
    c.change(root->transform(), mid->transform(), leaf->transform(), other->transform());
    for (eng::Transform* t : chain) {
      ExpectMatchesFreshWorld(*t, std::string(c.what) + ", " + t->gameObject()->name);
    }
  }
}

TEST_F(TransformTest, WorldVersionMovesOnlyWhenTheWorldPlacementMayHaveChanged) {
  eng::SceneObject* root = eng::CreateObject("root");
  eng::SceneObject* child = eng::CreateObject("child", &root->transform());
  eng::SceneObject* sibling = eng::CreateObject("sibling");
  const eng::Transform& t = child->transform();
  std::uint32_t seen = t.worldVersion();

  (void)t.position();
  EXPECT_EQ(t.worldVersion(), seen) << "reading changes nothing";
  sibling->transform().SetLocalPosition({1, 0, 0});
  EXPECT_EQ(t.worldVersion(), seen) << "an unrelated transform moved";

  root->transform().SetLocalPosition({0, 2, 0});
  EXPECT_NE(t.worldVersion(), seen) << "the parent moved";
  seen = t.worldVersion();
  // Asking for worldVersion does not count as a read. A holder that has not read the placement
  // since the last move already knows its copy is old, so the version may stay.
  root->transform().SetLocalPosition({0, 3, 0});
  EXPECT_EQ(t.worldVersion(), seen) << "not read since: the version already tells";
  (void)t.position();
  eng::Transform& r = root->transform();
  // The placement has just been read, so a move would show here; storing equal values must not
  // count as one.
  r.SetLocalPosition(r.localPosition());
  r.SetLocalRotation(r.localRotation());
  r.SetLocalScale(r.localScale());
  r.SetPosition(r.position());
  EXPECT_EQ(t.worldVersion(), seen) << "the parent given what it holds";
  r.SetLocalPosition({0, 0.0f, 0});
  (void)t.position();
  seen = t.worldVersion();
  // 0.0f == -0.0f is true, so a plain comparison would call this unchanged; the version must move
  // all the same.
  r.SetLocalPosition({0, -0.0f, 0});
  EXPECT_NE(t.worldVersion(), seen) << "a zero of the other sign";
  seen = t.worldVersion();
  (void)t.position();
  // The read just above matters: without one since the last move, the version could stay the same,
  // as it did for the second move of the root.
  child->transform().SetParent(&sibling->transform(), false);
  EXPECT_NE(t.worldVersion(), seen) << "moved to another parent";
  ExpectVec(t.position(), {1, 0, 0}, "under the sibling");
}

}  // namespace
