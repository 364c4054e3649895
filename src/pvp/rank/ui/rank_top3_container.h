#pragma once
// The rank window's podium: places 1 to 3 side by side, each with the entry's model (player and
// pet, or the player alone), name, level, value and a details button; a place the list does not
// reach shows its empty panel. Also the compact card of one entry and its value box, building
// blocks of the rank views. Bound to objects of the window's template; main thread only.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/object.h"
#include "proto/pet.pb.h"
#include "proto/player.pb.h"
#include "proto/rank.pb.h"
#include "ui/widgets/i_rank_module.h"
#include "world/preview/create_model_preview_info.h"

namespace engine {
class GameObject;
class UIButton;
class UILabel;
class UISprite;
class UITexture;
}  // namespace engine

class ModelPreviewWidget;
class PlayerStarContainer;

class RankTopContainer {
 public:
  static constexpr std::uint32_t kModelMaxSize = 600;
  static constexpr float kModelScale = 0.8f;

  RankTopContainer(engine::GameObject* _parentGO, std::int64_t _index);
  ~RankTopContainer();

  void Refresh(std::int32_t _type, const IRankModule& _module);
  void OnPreOpen();
  void OnPreClose();
  // Without an appearance the preview is cleared.
  void SetModel(const pb::MsgPlayerAvatarInfo* _avatarInfo, const pb::MsgPetInfo* _pet, std::uint32_t _roleType);
  void ClearModel() {}

  // The last preview request made, for the tests; none after a cleared one.
  const std::optional<CreateModelPreviewInfo>& GetLastModelRequest() const { return lastModelRequest; }
  engine::GameObject* GetEmptyBody() const { return EmptyBody.Get(); }
  engine::GameObject* GetInfoBody() const { return InfoBody.Get(); }
  engine::UILabel* GetNameLabel() const { return nameLabel.Get(); }
  engine::UILabel* GetLevelLabel() const { return levelLabel.Get(); }
  engine::UILabel* GetValueLabel() const { return valueLabel.Get(); }
  engine::UISprite* GetValueSprite() const { return valueSprite.Get(); }
  engine::UILabel* GetValueNameLabel() const { return valueNameLabel.Get(); }
  engine::UIButton* GetSearchButton() const { return searchButton.Get(); }

 private:
  void RefreshNormal(const IRankModule& _module);
  void RefreshArenaPvp(const IRankModule& _module);
  void RefreshCrossServPvp(const IRankModule& _module);
  void RefreshPvpLeague(const IRankModule& _module);
  void RefreshConsortia(const IRankModule& _module);
  void ShowEmpty();
  void SetNameLevel(const std::string& _name, std::uint32_t _level);
  void SetValue(const std::string& _text);
  void SetDetails(std::uint64_t _playerId);

  engine::ObjectRef<engine::GameObject> parentGO;
  std::int64_t index = 1;
  engine::ObjectRef<engine::GameObject> EmptyBody;
  engine::ObjectRef<engine::GameObject> InfoBody;
  engine::ObjectRef<engine::UILabel> nameLabel;
  engine::ObjectRef<engine::UILabel> levelLabel;
  engine::ObjectRef<engine::GameObject> valueBody;
  engine::ObjectRef<engine::UILabel> valueLabel;
  engine::ObjectRef<engine::UISprite> valueSprite;
  engine::ObjectRef<engine::UILabel> valueNameLabel;
  engine::ObjectRef<engine::UIButton> searchButton;
  engine::ObjectRef<engine::UITexture> playerTexture;
  engine::ObjectRef<engine::GameObject> consortiaObj;
  engine::ObjectRef<engine::UILabel> consortiaLvLabel;
  engine::ObjectRef<engine::UISprite> consortiaDadge;
  engine::ObjectRef<engine::UILabel> chairmanNameLabel;
  engine::ObjectRef<engine::GameObject> pvpLeagueObj;
  std::unique_ptr<PlayerStarContainer> starContainer;
  engine::ObjectRef<engine::UISprite> pvpLeagueGradeSprite;
  std::int32_t curRankType = pb::eRT_FightPower;
  std::unique_ptr<ModelPreviewWidget> previewWidget;
  std::optional<CreateModelPreviewInfo> lastModelRequest;
  std::map<std::int32_t, std::string> ValueTitleDict;
  std::map<std::int32_t, void (RankTopContainer::*)(const IRankModule&)> RefreshDict;
};

class RankTop3Container {
 public:
  explicit RankTop3Container(engine::GameObject* _parentGO);
  ~RankTop3Container();

  void OnPreOpen();
  void OnPreClose();
  void Refresh(std::int32_t _type, const IRankModule& _module);
  // Place 1 .. 3.
  RankTopContainer* GetPlace(std::size_t _place) const {
    return _place >= 1 && _place <= containerList.size() ? containerList[_place - 1].get() : nullptr;
  }

 private:
  std::array<std::unique_ptr<RankTopContainer>, 3> containerList;
};

// The value of an entry in the box of its kind.
class RankValueContainer {
 public:
  explicit RankValueContainer(engine::GameObject* _parentGO);
  void Show(std::int32_t _type, std::uint32_t _value);
  void SetVisible(bool _visible);

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::map<std::int32_t, engine::ObjectRef<engine::UILabel>> valueLabelDict;
};

// A compact card of one entry; a click on it asks for the entry's player.
class RankTop3PlayerContainer {
 public:
  explicit RankTop3PlayerContainer(engine::GameObject* _parentGO);
  void Refresh(std::int32_t _type, const pb::MsgRankItem& _item);
  void Clear();

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UILabel> nameLabel;
  engine::ObjectRef<engine::UILabel> playerLvLabel;
  engine::ObjectRef<engine::UISprite> playerHeadSprite;
  std::unique_ptr<RankValueContainer> valueContainer;
  std::optional<pb::MsgRankItem> msgRankItem;
};
