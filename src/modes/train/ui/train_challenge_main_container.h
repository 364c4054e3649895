#pragma once
// The train challenge's main map: the period's dates, fifteen layer marks lit up to the layers
// beaten, the NPC cards of the period and the chosen difficulty, the resets left today, and the
// actions (difficulty, team, begin or continue, reset, sweep, rules). It redraws from
// ExpeditionMgr while shown. Built and owned by TrainChallengeUI on its "MainContainer"; its
// subscriptions end with it. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/tables/expedition_config.h"
#include "engine/core/object.h"
#include "proto/expedition.pb.h"
#include "ui/widgets/ui_grid_template.h"

class TrainChallengeNpcGridItem;
namespace engine {
class GameObject;
class UIButton;
class UILabel;
}  // namespace engine

class TrainChallengeLevelWidget {
 public:
  TrainChallengeLevelWidget(engine::GameObject* _parentGO, engine::GameObject* _snakeSpriteGO);
  void SetPass(bool _pass);
  bool IsPass() const;

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::GameObject> snakeSpriteGO;
  engine::ObjectRef<engine::GameObject> graySprite;
  engine::ObjectRef<engine::GameObject> lightSprite;
};

class TrainChallengeMainPatternContainer {
 public:
  TrainChallengeMainPatternContainer(engine::GameObject* _parentGO, std::function<void(eExpeditionDiffcultyType)> _onSelect);
  void SetDifficulty(std::int32_t _difficuly);
  void Lock();
  void OnEasyClick();
  void OnHardClick();
  bool IsEasyLocked() const;
  bool IsHardLocked() const;

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::GameObject> easyLockSprite;
  engine::ObjectRef<engine::GameObject> hardLockSprite;
  std::function<void(eExpeditionDiffcultyType)> onSelect;
};

class TrainChallengeMainContainer {
 public:
  static constexpr std::uint32_t kLayerCount = 15;
  // eRuleUIType Expedition.
  static constexpr std::uint32_t kRuleType = 17;

  explicit TrainChallengeMainContainer(engine::GameObject* _parentGO);
  ~TrainChallengeMainContainer();
  TrainChallengeMainContainer(const TrainChallengeMainContainer&) = delete;
  TrainChallengeMainContainer& operator=(const TrainChallengeMainContainer&) = delete;

  // The constants of the table as loaded now, read once per load.
  struct Constants {
    std::uint32_t dayResetTimes = 0;
    std::uint32_t sweepCostDiamond = 0;
    std::uint32_t sweepMinusMaxLayer = 0;
  };
  static const Constants& GetConstants();
  // The sweep's answer for the facts: the hint to show, or none when the confirm box opens.
  struct SweepCheck {
    std::optional<std::string> hint;
    std::uint32_t target = 0;
  };
  static SweepCheck CheckSweep(std::uint32_t _pass, std::uint32_t _best, std::uint32_t _minus);
  // "{0}—{1}" with the parts of the period's times before their first space.
  static std::string DateText(const ExpeditionConfig& _period);
  static std::string diffcultyToString(eExpeditionDiffcultyType _type);

  std::function<void(const ExpeditionNpcConfig&)> OnNpcAwardButtonClick;

  eExpeditionDiffcultyType DiffcultyType() const { return diffcultyType; }
  void Refresh();
  void SetActive(bool _active);
  bool IsActive() const;
  void OnPreClose();
  void Release();

  void OnBeginClick();
  void OnEmbattleClick();
  void OnResetClick();
  void OnSweepClick();
  void OnExplainClick();
  void OnSelectDifficulty(eExpeditionDiffcultyType _type);
  // The begin button again after a start or continue that was answered or not sent.
  void EnableBeginButton();

  UIGridTemplate<std::uint32_t, TrainChallengeNpcGridItem>* GetNpcGrid() const { return npcGrid.get(); }
  const std::vector<std::unique_ptr<TrainChallengeLevelWidget>>& GetLevelWidgets() const { return levelWidgets; }
  TrainChallengeMainPatternContainer* GetPatternContainer() const { return patternContainer.get(); }
  engine::UILabel* GetDayResetTimesLabel() const { return dayResetTimesLabel.Get(); }
  engine::UILabel* GetBgDateLabel() const { return bgDateLabel.Get(); }
  engine::UILabel* GetBeginButtonLabel() const { return beginButtonLabel.Get(); }
  engine::UIButton* GetBeginButton() const { return beginButton.Get(); }
  bool IsContinueAction() const { return beginAction.value_or(false); }

 private:
  void releaseNpcEntries();
  void subscribe();
  void onInfoSync(const pb::MsgExpeditionInfoSync& _info);
  void onResetRes(const pb::MsgExpeditionResetRes& _res);
  void onBattleRes(const pb::MsgExpeditionBattleRes& _res);
  void onContinueBattleRes(const pb::MsgExpeditionContinueBattleRes& _res);
  void begin();
  void continueRun();
  void sendRunRequest(const std::function<std::optional<std::string>()>& _send);
  bool isShownInHierarchy() const;

  engine::ObjectRef<engine::GameObject> parentGO;
  std::unique_ptr<UIGridTemplate<std::uint32_t, TrainChallengeNpcGridItem>> npcGrid;
  std::vector<std::unique_ptr<TrainChallengeLevelWidget>> levelWidgets;
  engine::ObjectRef<engine::UILabel> dayResetTimesLabel;
  engine::ObjectRef<engine::UILabel> nowBgLabel;
  engine::ObjectRef<engine::UILabel> bgDateLabel;
  engine::ObjectRef<engine::UIButton> embattleButton;
  engine::ObjectRef<engine::UIButton> beginButton;
  engine::ObjectRef<engine::UILabel> beginButtonLabel;
  engine::ObjectRef<engine::UIButton> resetButton;
  std::unique_ptr<TrainChallengeMainPatternContainer> patternContainer;
  engine::ObjectRef<engine::GameObject> infoContainer;
  eExpeditionDiffcultyType diffcultyType = eExpeditionDiffcultyType::eEDT_None;
  // Continue (true) or Begin; none until the first refresh with information.
  std::optional<bool> beginAction;
  bool subscribed = false;
};
