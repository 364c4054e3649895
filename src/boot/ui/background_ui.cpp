#include "boot/ui/background_ui.h"
#include "core/util/hotfix_hook.h"

#include <cmath>

#include "assets/manager/local_asset_mgr.h"
#include "boot/data/game_data_center.h"
#include "core/loop/game_tool.h"
#include "core/loop/screen_mgr.h"
#include "core/loop/stage_mgr.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/ui/ui_template.h"
#include "engine/ui/ui_widget.h"

namespace {

constexpr float kRatio = ScreenMgr::DESIGN_WIDTH_HEIGHT_RATIO;

bool AspectMatches(std::int32_t w, std::int32_t h) {
  return h > 0 && std::fabs(static_cast<float>(w) / static_cast<float>(h) - kRatio) <= 0.05f;
}

std::int32_t Trunc(float v) { return static_cast<std::int32_t>(v); }

engine::GameObject* Child(engine::GameObject* root, std::string_view path) {
  engine::Transform* t = root->transform()->Find(path);
  return t != nullptr ? t->gameObject() : nullptr;
}

engine::UISprite* SpriteAt(engine::GameObject* root, std::string_view path) {
  engine::GameObject* go = Child(root, path);
  return go != nullptr ? go->GetComponent<engine::UISprite>() : nullptr;
}

}  // namespace

BackgroundUI::Layout BackgroundUI::ComputeLayout(std::int32_t W, std::int32_t H, std::int32_t designWidth,
                                                 std::int32_t designHeight) {
  HOTFIX_STATIC_RET(BackgroundUI, ComputeLayout, W, H, designWidth, designHeight);
  Layout layout;
  if (W <= 0 || H <= 0 || AspectMatches(W, H)) return layout;
  const float w = static_cast<float>(W);
  const float h = static_cast<float>(H);
  if (w / h > kRatio) {
    const float s = static_cast<float>(designHeight) / h;
    layout.sideBars = true;
    layout.margin = static_cast<std::uint32_t>(Trunc(s * static_cast<float>(Trunc((w - kRatio * h) / 2.0f))));
    layout.spriteWidth = static_cast<std::int32_t>(layout.margin) + 5;
    layout.spriteHeight = Trunc(s * h);
  } else {
    const float s = static_cast<float>(designWidth) / w;
    layout.topDownBars = true;
    layout.thickness = Trunc(s * static_cast<float>(Trunc((h - w / kRatio) / 2.0f)));
    layout.spriteWidth = layout.thickness + 5;
    layout.spriteHeight = Trunc(s * w);
  }
  return layout;
}

void BackgroundUI::Init() {
  HOTFIX_VOID(BackgroundUI, Init);
  if (!rootObject) {
    const bool vest = GameDataCenter::Instance().isVestPack;
    const char* name = vest ? "VaskBackgroundUI" : "BackgroundUI";
    if (LocalAssetMgr::Template asset = LocalAssetMgr::Instance().LoadUI(name)) {
      engine::GameObject* parent = engine::GameObject::FindRoot("BackGroundUIRoot");
      rootObject = engine::UITemplate::Instantiate(asset->bytes(), parent, std::string("ui/") + name);
    }
    if (!rootObject) {
      ELOG_INFO("BackgroundUI: no '{}' template; the screen keeps no bars", name);
      return;
    }
  }
  Bind();
  Update();
}

void BackgroundUI::Attach(engine::GameObject* root) {
  HOTFIX_VOID(BackgroundUI, Attach, root);
  rootObject = root;
  if (!rootObject) return;
  Bind();
  Update();
}

void BackgroundUI::Bind() {
  engine::GameObject* root = rootObject.Get();
  root->SetActive(false);
  topDownWidget = Child(root, "TopDownWidget");
  topSprite = SpriteAt(root, "TopDownWidget/TopSprite");
  downSprite = SpriteAt(root, "TopDownWidget/DownSprite");
  topDownSpriteList = {SpriteAt(root, "TopDownWidget/TopSprite/Sprite"),
                       SpriteAt(root, "TopDownWidget/TopSprite/BlackLineSprite"),
                       SpriteAt(root, "TopDownWidget/DownSprite/Sprite"),
                       SpriteAt(root, "TopDownWidget/DownSprite/BlackLineSprite")};
  leftRightWidget = Child(root, "LeftRightWidget");
  leftSprite = SpriteAt(root, "LeftRightWidget/LeftSprite");
  rightSprite = SpriteAt(root, "LeftRightWidget/RightSprite");
  leftRightSpriteList = {SpriteAt(root, "LeftRightWidget/LeftSprite/Sprite"),
                         SpriteAt(root, "LeftRightWidget/LeftSprite/BlackLineSprite"),
                         SpriteAt(root, "LeftRightWidget/RightSprite/Sprite"),
                         SpriteAt(root, "LeftRightWidget/RightSprite/BlackLineSprite")};
}

void BackgroundUI::Update() {
  HOTFIX_VOID(BackgroundUI, Update);
  if (!rootObject) Init();
  if (!rootObject) return;
  if (topDownWidget) topDownWidget->SetActive(false);
  if (leftRightWidget) leftRightWidget->SetActive(false);
  const ScreenMgr& screen = ScreenMgr::Instance();
  const Layout layout = ComputeLayout(screen.originScreenWidth, screen.originScreenHeight, screen.originDesignWidth,
                                      screen.originDesignHeight);
  if (layout.sideBars && leftSprite && rightSprite) {
    const auto m = static_cast<std::int32_t>(layout.margin);
    leftSprite->SetWidth(layout.spriteWidth);
    leftSprite->SetHeight(layout.spriteHeight);
    rightSprite->SetWidth(leftSprite->width());
    rightSprite->SetHeight(leftSprite->height());
    if (leftRightWidget) leftRightWidget->SetActive(true);
    const std::int32_t l = leftSprite->width();
    leftAnchor = {static_cast<float>(m - l + 5), 0.0f};
    rightAnchor = {static_cast<float>(l - m - 5), 0.0f};
    for (auto& sprite : leftRightSpriteList) {
      if (!sprite) continue;
      sprite->SetWidth(rightSprite->width());
      sprite->SetHeight(rightSprite->height());
    }
  } else if (layout.topDownBars && topSprite && downSprite) {
    topSprite->SetWidth(layout.spriteWidth);
    topSprite->SetHeight(layout.spriteHeight);
    downSprite->SetWidth(topSprite->width());
    downSprite->SetHeight(topSprite->height());
    if (topDownWidget) topDownWidget->SetActive(true);
    const std::int32_t v = topSprite->width();
    topAnchor = {0.0f, static_cast<float>(v - layout.thickness - 5)};
    downAnchor = {0.0f, static_cast<float>(layout.thickness - v + 5)};
    for (auto& sprite : topDownSpriteList) {
      if (!sprite) continue;
      sprite->SetWidth(downSprite->width());
      sprite->SetHeight(downSprite->height());
    }
  }
}

void BackgroundUI::SetActive(bool show) {
  HOTFIX_VOID(BackgroundUI, SetActive, show);
  if (StageMgr::Instance().IsInGameStage(eGameStage::eGS_Launch) && !IsMoreSquare()) return;
  if (!rootObject) return;
  rootObject->SetActive(show);
  if (show) Update();
}

bool BackgroundUI::IsVisible() const {
  HOTFIX_RET(BackgroundUI, IsVisible);
  return rootObject && rootObject->activeSelf();
}

bool BackgroundUI::IsMoreSquare() const {
  HOTFIX_RET(BackgroundUI, IsMoreSquare);
  const ScreenMgr& screen = ScreenMgr::Instance();
  const std::int32_t w = screen.originScreenWidth;
  const std::int32_t h = screen.originScreenHeight;
  return h > 0 && static_cast<float>(w) / static_cast<float>(h) < kRatio && !AspectMatches(w, h);
}

std::uint32_t BackgroundUI::GetMarginWidth() const {
  HOTFIX_RET(BackgroundUI, GetMarginWidth);
  const ScreenMgr& screen = ScreenMgr::Instance();
  const Layout layout = ComputeLayout(screen.originScreenWidth, screen.originScreenHeight, screen.originDesignWidth,
                                      screen.originDesignHeight);
  return layout.sideBars ? layout.margin : 0;
}

std::int32_t BackgroundUI::GetTopDownSpriteHeight() const {
  HOTFIX_RET(BackgroundUI, GetTopDownSpriteHeight);
  if (!topDownWidget || !topDownWidget->activeSelf() || !downSprite) return 0;
  return downSprite->width();
}
