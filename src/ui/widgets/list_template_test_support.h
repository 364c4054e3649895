#pragma once
// A clipped vertical scroll view with one layout child and an item template beside it, the shape
// every list of the screens has.
#include <string>
#include <vector>

#include "core/services/co_delegator.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_widget.h"

struct ListFixture {
  engine::GameObject* root = engine::GameObject::Create("UIRoot");
  engine::GameObject* view = engine::GameObject::Create("ScrollView", root);
  engine::UIPanel* panel = view->AddComponent<engine::UIPanel>();
  engine::UIScrollView* scroll = view->AddComponent<engine::UIScrollView>();
  engine::GameObject* layout = engine::GameObject::Create("Grid", view);
  engine::GameObject* prefab = engine::GameObject::Create("Item", view);

  ListFixture() {
    engine::GameObject::Create("CoDelegator")->AddComponent<CoDelegator>();
    panel->clipping = engine::UIClipping::SoftClip;
    panel->clipSize = engine::Vector2(300, 1000);
    scroll->movement = engine::UIScrollView::Movement::Vertical;
  }
};

// An item that records what the template did to it.
template <class Base>
struct RecordingItem : Base {
  explicit RecordingItem(std::vector<std::string>* log = nullptr) : log_(log) {}
  void Init(engine::GameObject* go) override {
    nameAtInit = go != nullptr ? go->name() : std::string();
    Base::Init(go);
  }
  void Clear() override {
    if (log_ != nullptr) log_->push_back("Clear");
    Base::Clear();
  }
  std::string nameAtInit;
  std::vector<std::string>* log_;
};
