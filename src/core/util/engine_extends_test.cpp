#include "core/util/engine_extends.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/slot_dictionary.h"
#include "engine/core/world.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class Marker : public engine::Behaviour {};
class Other : public engine::Behaviour {};

// root
//   A        (first A)  -> X (inactive, Marker), C -> B (deep)
//   A        (second A) -> B (Marker)
//   Solo (Marker)
class Tree : public ::testing::Test {
 protected:
  void SetUp() override {
    root = GameObject::Create("root");
    a1 = GameObject::Create("A", root);
    a2 = GameObject::Create("A", root);
    solo = GameObject::Create("Solo", root);
    x = GameObject::Create("X", a1);
    c = GameObject::Create("C", a1);
    deepB = GameObject::Create("B", c);
    b2 = GameObject::Create("B", a2);
    x->AddComponent<Marker>();
    b2->AddComponent<Marker>();
    solo->AddComponent<Marker>();
    x->SetActive(false);
  }
  GameObject *root, *a1, *a2, *solo, *x, *c, *deepB, *b2;
};

TEST_F(Tree, PathLookupFollowsFirstDirectChildOnly) {
  EXPECT_EQ(EngineExtends::FindChildWithPath(root, "A/X"), x);  // inactive parts are found
  EXPECT_EQ(EngineExtends::FindChildWithPath(root, "A/C/B"), deepB);
  // A/B: the first A has no direct B (the deep one does not count) and the second A is not searched.
  EXPECT_EQ(EngineExtends::FindChildWithPath(root, "A/B"), nullptr);
  EXPECT_EQ(EngineExtends::FindChildWithPath(root, "a/x"), nullptr);
  EXPECT_EQ(EngineExtends::FindChildWithPath(nullptr, "A"), nullptr);

  EXPECT_EQ(EngineExtends::GetChildControl<Marker>(root, "A/X"), x->GetComponent<Marker>());
  EXPECT_EQ(EngineExtends::GetChildControl<Other>(root, "A/X"), nullptr);
  EXPECT_EQ(EngineExtends::GetChildControl<Marker>(root, "A/C", true), nullptr);
  EXPECT_EQ(EngineExtends::GetChildControl<Marker>(nullptr, "A/X"), nullptr);
  engine::DestroyImmediate(a1);
  EXPECT_EQ(EngineExtends::GetChildControl<Marker>(a1, "X"), nullptr);
}

TEST_F(Tree, NameSearchesAndChildControls) {
  EXPECT_EQ(EngineExtends::FindChildByName(root, "root"), root);
  EXPECT_EQ(EngineExtends::FindChildByName(root, "B"), deepB);  // depth-first: first A's subtree first
  EXPECT_EQ(EngineExtends::FindChildByName(root, "missing"), nullptr);
  EXPECT_EQ(EngineExtends::FindAllChildByName(root, "B"), (std::vector<GameObject*>{deepB, b2}));
  EXPECT_EQ(EngineExtends::FindAllChildByName(a1, "A"), std::vector<GameObject*>{});
  EXPECT_EQ(EngineExtends::FindAllChildByName(root, "A"), (std::vector<GameObject*>{a1, a2}));
  // Direct children only: Solo has a Marker, the A's do not, the Markers below them are not direct.
  EXPECT_EQ(EngineExtends::FindAllChildControls<Marker>(root), std::vector<Marker*>{solo->GetComponent<Marker>()});
}

TEST_F(Tree, ActiveSwitching) {
  EngineExtends::SetActive(root, "A/X", true);
  EXPECT_TRUE(x->activeSelf());
  EngineExtends::SetActive(root, "A/nothing", false);  // nothing found: nothing happens
  EngineExtends::SetActive(solo->GetComponent<Marker>(), false);
  EXPECT_FALSE(solo->activeSelf());
  EngineExtends::SetActive(root->transform(), "A/C", false);
  EXPECT_FALSE(c->activeSelf());
  EngineExtends::SetActive(static_cast<engine::Component*>(nullptr), true);

  EngineExtends::SetAllActive(root, false);
  EXPECT_FALSE(root->activeSelf());
  EXPECT_FALSE(a1->activeSelf());
  EXPECT_FALSE(a2->activeSelf());
  EXPECT_TRUE(x->activeSelf());  // grandchildren keep their own flags
  EXPECT_TRUE(b2->activeSelf());
}

TEST_F(Tree, TransformsAndDestroyedTargets) {
  a1->transform()->SetLocalPosition({1, 2, 3});
  EngineExtends::SetLocalPositionY(a1->transform(), 9);
  EXPECT_EQ(a1->transform()->localPosition(), Vector3(1, 9, 3));
  root->transform()->SetLocalPosition({10, 0, 0});
  EngineExtends::SetPosition(a2, Vector3(11, 0, 0), true);
  EXPECT_EQ(a2->transform()->localPosition(), Vector3(1, 0, 0));
  EngineExtends::SetPosition(a2->transform(), Vector3(5, 5, 5), false);
  EXPECT_EQ(a2->transform()->localPosition(), Vector3(5, 5, 5));

  engine::Component* parts[] = {a1->transform(), a2->transform()};
  EngineExtends::SetScale(parts, Vector3(2, 3, 4));
  EngineExtends::SetScaleX(a1, 7.0f);
  EXPECT_EQ(a1->transform()->localScale(), Vector3(7, 3, 4));
  EXPECT_FLOAT_EQ(EngineExtends::GetScaleX(a2->transform()), 2.0f);
  EngineExtends::SetScale(solo->transform(), 0.5f);
  EXPECT_EQ(solo->transform()->localScale(), Vector3(0.5f, 0.5f, 0.5f));

  engine::DestroyImmediate(solo);
  EngineExtends::SetPosition(solo, Vector3(1, 1, 1), false);  // destroyed: nothing happens
  EngineExtends::SetScaleX(solo, 3.0f);
  EXPECT_EQ(solo->transform()->localPosition(), Vector3(0, 0, 0));
  EXPECT_EQ(solo->transform()->localScale(), Vector3(0.5f, 0.5f, 0.5f));
}

TEST(EngineExtends, ValuesAndCollections) {
  EXPECT_EQ(EngineExtends::SetYZ(Vector3(1, 2, 3), 8, 9), Vector3(1, 8, 9));
  EXPECT_EQ(EngineExtends::ToVec2Z(Vector3(1, 2, 3)), engine::Vector2(1, 3));
  EXPECT_FLOAT_EQ(EngineExtends::SetAlpha(engine::Color::red(), 0.5f).a, 0.5f);

  int calls = 0;
  const std::vector<int> numbers = {1, 2, 2, 3};
  const auto sifted = EngineExtends::SiftingList<int>(&numbers, [&calls](const int& v) {
    ++calls;
    return v != 3;
  });
  ASSERT_TRUE(sifted.has_value());
  EXPECT_EQ(*sifted, (std::vector<int>{1, 2}));
  EXPECT_EQ(calls, 3);
  EXPECT_FALSE(EngineExtends::SiftingList<int>(nullptr, [](const int&) { return true; }).has_value());
  EXPECT_FALSE(EngineExtends::SiftingList<int>(&numbers, nullptr).has_value());

  engine::SlotDictionary<int, std::string> dict;
  dict.Add(1, "one");
  dict.Add(2, "two");
  dict.Remove(1);
  dict.Add(3, "three");  // takes the freed first slot
  std::string walked;
  EngineExtends::Foreach(dict, [&walked](int k, const std::string& v) { walked += std::to_string(k) + v + ";"; });
  EXPECT_EQ(walked, "3three;2two;");
  int sum = 0;
  EngineExtends::Foreach(numbers, [&sum](int v) { sum += v; });
  EXPECT_EQ(sum, 8);

  auto it = numbers.begin() + 2;
  EXPECT_EQ(EngineExtends::ToList(it, numbers.end()), (std::vector<int>{2, 3}));
  EXPECT_EQ(EngineExtends::ToList(std::map<int, int>{{1, 2}}).size(), 1u);

  EXPECT_EQ(EngineExtends::Random<int>(nullptr), 0);
  RandomSource::Seed(1);
  const std::vector<int> picks = {4, 5, 6};
  for (int i = 0; i < 10; ++i) {
    const int v = EngineExtends::Random(&picks);
    EXPECT_TRUE(v >= 4 && v <= 6);
  }
}

}  // namespace
