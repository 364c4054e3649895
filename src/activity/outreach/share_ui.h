#pragma once
// The player card: two card forms, each with eight gym badges, the server, name, id and dex text,
// and the player's model with the team pets standing on a 3D stage; the share button captures the
// whole screen and closes the card once the picture is written. Models exist only while a form
// is shown. ShowWithRandomIndex has nothing to show and leaves the card closed. Main thread only.
#include <cstdint>
#include <map>
#include <memory>

#include "engine/core/object.h"
#include "ui/base_ui.h"
#include "ui/widgets/ui3d_base_widget.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
class UITexture;
}  // namespace engine

class SharePosGOFormContainer {
 public:
  static constexpr std::uint32_t kPetSlots = 6;

  explicit SharePosGOFormContainer(engine::GameObject* _parentGO);
  engine::GameObject* GetPetPosGO(std::uint32_t _slot) const;
  engine::GameObject* GetPlayerPosGO() const { return playerGO.Get(); }
  void SetVisible(bool _visible);
  // Models put under a pet anchor after the stage loaded take that anchor's render order.
  void Refresh();

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::GameObject> playerGO;
  std::map<std::uint32_t, engine::ObjectRef<engine::GameObject>> petGODict;
};

// The stage far below the world, kept across scene loads, with one set of anchors per form.
class SharePosGameObject : public UI3dBaseWidget {
 public:
  SharePosGameObject();
  SharePosGOFormContainer* GetSharePosForm(std::uint32_t _formIndex) const;
  // The player's character, dressed, under the anchor; the stage's model until it is cleared.
  engine::GameObject* BuildPlayerAt(engine::GameObject* _anchor, const UICreatePlayerInfo& _info);

 private:
  std::map<std::uint32_t, std::unique_ptr<SharePosGOFormContainer>> sharePosGOFormDict;
};

class ShareInfoContainer {
 public:
  explicit ShareInfoContainer(engine::GameObject* _parentGO);
  void Refresh();

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UILabel> serverAndNameLabel;
  engine::ObjectRef<engine::UILabel> playerIdLabel;
  engine::ObjectRef<engine::UILabel> petDexLabel;
};

class ShareBadgeWidget {
 public:
  explicit ShareBadgeWidget(engine::GameObject* _parentGO);
  void SetIsOwn(bool _isOwn);
  bool IsOwn() const;

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UISprite> backSprite;
  engine::ObjectRef<engine::UISprite> frontSprite;
};

class ShareUI;

class ShareFormContainer {
 public:
  static constexpr std::uint32_t kBadgeCount = 8;

  ShareFormContainer(ShareUI& _ui, std::uint32_t _formIndex, engine::GameObject* _parentGO);
  void SetVisible(bool _visible);
  bool IsVisible() const;
  const ShareBadgeWidget* GetBadge(std::uint32_t _gymIndex) const;
  engine::GameObject* GetPlayerGO() const { return playerGO.Get(); }
  std::size_t GetPetCount() const { return petObjectDict.size(); }

 private:
  void open(SharePosGOFormContainer& _stageForm);
  void close();

  ShareUI& ui;
  engine::ObjectRef<engine::GameObject> parentGO;
  std::uint32_t formIndex = 0;
  engine::ObjectRef<engine::UITexture> qrCodeTexture;
  std::map<std::uint32_t, std::unique_ptr<ShareBadgeWidget>> badgeWidgetDict;
  std::unique_ptr<ShareInfoContainer> shareInfoContainer;
  engine::ObjectRef<engine::GameObject> playerGO;
  std::map<std::uint32_t, engine::ObjectRef<engine::GameObject>> petObjectDict;
};

class ShareUI : public TBaseUI<ShareUI> {
 public:
  static constexpr std::uint32_t kFormCount = 2;

  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;

  void ShowUI(std::uint32_t _formIndex);
  void ShowWithRandomIndex() {}
  SharePosGameObject* GetSharePosGameObject() const { return sharePosGameObject.get(); }
  const ShareFormContainer* GetForm(std::uint32_t _formIndex) const;

 private:
  void onShareButtonClicked();

  std::map<std::uint32_t, std::unique_ptr<ShareFormContainer>> shareFormDict;
  std::unique_ptr<SharePosGameObject> sharePosGameObject;
};
