#pragma once
// The screen that closes a battle, handed the end-of-battle message: the level-change screen plays
// first when the message carries a level change, then the result decision shows the failure panel
// or the success panel with its mode panel, or ends the battle at once (a win without reward). Its
// next button, once the star show is over, ends the battle in the battle manager. Shows what the
// server decided and decides nothing. Loaded when the game is entered; one instance through the
// typed accessor. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/object.h"
#include "proto/fight.pb.h"
#include "ui/base_ui.h"

namespace engine {
class GameObject;
class TweenScale;
}  // namespace engine
class ConsortiaBossSuccessUI;
class FieldFightResultSuccessUI;
class NPCFightResultSuccessUI;
class TowerFightResultSuccessUI;

enum class eFightSuccessNpcType : std::int32_t {
  eFSNT_None = 0,
  eFSNT_Field = 1,
  eFSNT_Npc = 2,
  eFSNT_RuneTower = 3,
  eFSNT_ConsortiaBoss = 4,
};

class FightResultSuccessUI {
 public:
  static constexpr std::int32_t kFieldY = -63;
  static constexpr std::int32_t kFieldBossY = -153;

  explicit FightResultSuccessUI(engine::GameObject* _parentGO);
  ~FightResultSuccessUI();

  void ShowUI(eFightSuccessNpcType _eFSNT, std::uint32_t _addExp, const std::vector<const pb::MsgPetAddExpTotalInfo*>& _msgAddExpList,
              std::uint32_t _starNumber, const pb::MsgFightFinishReward* _fightReward, const pb::MsgFightBossInfo* _bossInfo);
  bool IsAnimating() const;
  bool IsAddExping() const;
  void SetVisible(bool _visible);
  bool IsVisible() const;

  eFightSuccessNpcType GetKind() const { return eFSNT; }
  engine::GameObject* GetTitleObject() const { return titleObject.Get(); }
  engine::GameObject* GetSuccessEffectGO() const { return successEffectGO.Get(); }
  FieldFightResultSuccessUI* GetFieldUI() const { return fieldFightSuccessUI.get(); }
  NPCFightResultSuccessUI* GetNpcUI() const { return npcFightSuccessUI.get(); }
  TowerFightResultSuccessUI* GetTowerUI() const { return towerFightSuccessUI.get(); }
  ConsortiaBossSuccessUI* GetBossUI() const { return consortiaBossSuccessUI.get(); }

 private:
  void onAddOnFinished();

  engine::ObjectRef<engine::GameObject> parentGO;
  eFightSuccessNpcType eFSNT = eFightSuccessNpcType::eFSNT_None;
  engine::ObjectRef<engine::GameObject> titleObject;
  std::unique_ptr<FieldFightResultSuccessUI> fieldFightSuccessUI;
  std::unique_ptr<NPCFightResultSuccessUI> npcFightSuccessUI;
  std::unique_ptr<TowerFightResultSuccessUI> towerFightSuccessUI;
  std::unique_ptr<ConsortiaBossSuccessUI> consortiaBossSuccessUI;
  engine::ObjectRef<engine::TweenScale> tweenScale;
  engine::ObjectRef<engine::GameObject> successEffectGO;
};

class FightResultFailedUI {
 public:
  explicit FightResultFailedUI(engine::GameObject* _parentGO);

  void SetVisible(bool _visible);
  bool IsVisible() const;
  // Type 1 pet level, 2 degree, 3 star, 4 training, 5 rune; each only ends the battle.
  void onStrengthenBtnClicked(std::uint32_t _type);
  engine::GameObject* GetFaileEffectGO() const { return faileEffectGO.Get(); }
  std::uint32_t GetLastStrengthenType() const { return lastStrengthenType; }

 private:
  void onAddOnFinished();

  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::TweenScale> tweenScale;
  engine::ObjectRef<engine::GameObject> faileEffectGO;
  std::uint32_t lastStrengthenType = 0;
};

class FightResultUI : public TBaseUI<FightResultUI> {
 public:
  FightResultUI();
  ~FightResultUI() override;

  void OnInitUICtrl() override;
  void OnPreClose() override;
  void ShowUI(const pb::FightFinished& _msg);

  FightResultSuccessUI* GetSuccessUI() const { return successUI.get(); }
  FightResultFailedUI* GetFailedUI() const { return failedUI.get(); }
  const std::optional<pb::FightFinished>& GetMsgFinished() const { return msgFinished; }

 private:
  void showHandleResult();
  void onNextBtnClicked();

  std::unique_ptr<FightResultFailedUI> failedUI;
  std::unique_ptr<FightResultSuccessUI> successUI;
  std::optional<pb::FightFinished> msgFinished;
};
