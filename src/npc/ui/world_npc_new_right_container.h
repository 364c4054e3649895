#pragma once
// The NPC directory's details panel: the selected NPC's head, stars and star conditions, its
// line-up, the sweep rewards, the power cost, today's attempts, and the buttons that challenge it,
// sweep it once or several times, buy attempts or open the pet team. Filled from the NPC's battle
// record; hidden without one. Main thread only.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/object.h"
#include "proto/npc.pb.h"
#include "ui/widgets/ui_grid_template.h"

namespace engine {
class GameObject;
class UIButton;
class UILabel;
class UISprite;
}  // namespace engine
class NpcConfig;
class NpcFightConfig;
class RewardItemGridWidget;

class WorldNpcNewRightContainer {
 public:
  static constexpr std::size_t kPetSlots = 6;
  static constexpr std::size_t kStars = 3;
  static constexpr std::uint32_t kNormalAutoCount = 10;

  // _closeDirectory closes the directory the panel sits in; _reopenAt opens it again at an NPC.
  WorldNpcNewRightContainer(engine::GameObject* _parentGO, std::function<void()> _closeDirectory,
                            std::function<void(std::uint32_t npcCfgId)> _reopenAt);
  ~WorldNpcNewRightContainer();

  void Refresh(const pb::MsgNpcFightInfoRes* _msgNpcFightInfoRes);
  void SetVisible(bool _visible);
  bool IsVisible() const;

  // Attempts can be bought: an elite scene, all three used today and two or more prices.
  bool IsCanBuy() const;
  const NpcConfig* GetNpcConfig() const { return npcConfig; }
  const std::optional<pb::MsgNpcFightInfoRes>& GetMsgNpcFightInfoRes() const { return msgNpcFightInfoRes; }
  bool IsThreeStar() const { return isThreeStar; }
  engine::GameObject* GetGameObject() const { return parentGO.Get(); }

  void OnFormationClicked();
  void OnAutoClicked(bool _isTen);
  void OnBuyClicked();
  void OnChallengeClicked();

 private:
  // The quest gates of the challenge: false when a gate holds (its box was shown, or a row is missing).
  bool PassQuestGates() const;
  void ShowQuestBox(const std::string& _questTitle) const;

  engine::ObjectRef<engine::GameObject> parentGO;
  std::function<void()> closeDirectory;
  std::function<void(std::uint32_t)> reopenAt;
  engine::ObjectRef<engine::UISprite> npcHeadSprite;
  engine::ObjectRef<engine::UILabel> residueNumLabel;
  std::array<engine::ObjectRef<engine::UISprite>, kStars> starSprites;
  std::array<engine::ObjectRef<engine::UILabel>, kStars> starLabels;
  std::array<engine::ObjectRef<engine::UISprite>, kPetSlots> petHeadSprites;
  std::array<engine::ObjectRef<engine::UISprite>, kPetSlots> qualitySprites;
  engine::ObjectRef<engine::UILabel> lineUpLabel;
  std::unique_ptr<UIGridTemplate<std::int32_t, RewardItemGridWidget>> rewardGrid;
  engine::ObjectRef<engine::UISprite> autoSprite;
  engine::ObjectRef<engine::UISprite> autoTenSprite;
  engine::ObjectRef<engine::UILabel> autoTenLabel;
  engine::ObjectRef<engine::GameObject> resetButton;
  engine::ObjectRef<engine::GameObject> challengeButton;
  engine::ObjectRef<engine::UILabel> expendLabel;
  engine::ObjectRef<engine::UILabel> expendNumLabel;

  const NpcConfig* npcConfig = nullptr;
  const NpcFightConfig* npcFightCfg = nullptr;
  std::optional<pb::MsgNpcFightInfoRes> msgNpcFightInfoRes;
  bool isThreeStar = false;
  bool isElite = false;
};
