/*
 * Fills the child panels of the battle result with stars, experience, pet slots and reward cells.
 * Constructors look the widgets up by path once, and later calls skip those that were not found.
 * The NPC and field panels share the slot helpers, the NPC and tower panels the grid helpers;
 * FillFightRewardGrid only appends, so its callers empty the grid first. IsAnimating and
 * IsAddExping are meant for polling: they compare the clock or ask the slots and change nothing.
 * The star effect at the end advances itself through delayed calls to ShowStar.
 */
#include "battle/ui/result/fight_mode_result_panels.h"

#include <string>
#include <utility>

#include "battle/object/pet_info.h"
#include "battle/tools/fight_tool.h"
#include "config/tables/character_config.h"
#include "core/services/co_delegator.h"
#include "core/util/composite_format.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_widget.h"
#include "ui/dialog/common_ui_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/star_show_ctrl.h"
#include "world/player/player_mgr.h"

namespace {

// Child names count from 1 while slots count from 0, so PetButton1 fills slot 0, the one slot
// built with a true flag. A missing button leaves its slot null, which is why later loops test
// each slot.
void BuildSlots(engine::GameObject* _root, FightResultPetSlots& _slots) {
  for (std::size_t i = 0; i < _slots.size(); ++i) {
    engine::GameObject* slot = EngineExtends::FindChildWithPath(_root, "PetInfoContainer/PetButton" + std::to_string(i + 1));
    if (slot != nullptr) _slots[i] = std::make_unique<FightResultPetUI>(slot, i == 0);
  }
}

// Returns null unless both the grid and its item template exist, so callers must test the result.
// Sorting is alphabetic, which makes the cell names decide the order on screen.
std::unique_ptr<FightRewardGrid> BuildGrid(engine::GameObject* _root) {
  auto* grid = EngineExtends::GetChildControl<engine::UIGrid>(_root, "RewardContainer/Scroll View/Grid");
  engine::GameObject* item = EngineExtends::FindChildWithPath(_root, "RewardContainer/Scroll View/ItemWidget");
  if (grid == nullptr || item == nullptr) return nullptr;
  return std::make_unique<FightRewardGrid>(grid, item, engine::UISorting::Alphabetic);
}

// More records than slots leave the slots as they were.
void ShowSlots(FightResultPetSlots& _slots, const std::vector<const pb::MsgPetAddExpTotalInfo*>& _list) {
  // This check comes before the clearing and also keeps the indexing below within the six slots. A
  // list of exactly six still passes.
  if (_list.size() > _slots.size()) return;
  // Clearing all slots first matters when the new list is shorter: with two records, slots 2 to 5
  // stay empty and hidden instead of keeping an earlier battle's pets.
  for (auto& slot : _slots) {
    if (!slot) continue;
    slot->Clear();
    slot->SetVisible(false);
  }
  for (std::size_t i = 0; i < _list.size(); ++i) {
    if (_slots[i]) _slots[i]->Show(_list[i]);
  }
}

bool AnySlotAddExping(const FightResultPetSlots& _slots) {
  for (const auto& slot : _slots) {
    if (slot && slot->IsAddExping()) return true;
  }
  return false;
}

}  // namespace

// Adds one cell per item under keys 0, 1, 2 and so on, then the rune, if there is one, under the
// next key so that it sorts last. Three items and a rune give the names 000 to 003. Without the
// padding, 10 would sort before 2; three digits keep the order up to key 999.
void FillFightRewardGrid(FightRewardGrid& _grid, const std::vector<RewardItem>& _items, const pb::MsgRuneDataInfo* _rune) {
  std::int32_t key = 0;
  for (const RewardItem& reward : _items) {
    if (RewardItemGridWidget* cell = _grid.Add(key, std::make_unique<RewardItemGridWidget>())) {
      cell->SetName(StringFormat("{0:D3}", key));
      cell->Refresh(&reward);
    }
    // The key advances even when no cell was added, so names keep matching positions in the reward
    // list.
    ++key;
  }
  if (_rune == nullptr) return;
  if (RewardItemGridWidget* cell = _grid.Add(key, std::make_unique<RewardItemGridWidget>())) {
    cell->SetName(StringFormat("{0:D3}", key));
    if (RewardItemWidget* widget = cell->GetRwdItemWidget()) widget->ShowRune(_rune);
  }
}

NPCFightResultSuccessUI::NPCFightResultSuccessUI(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  // The list gets three entries even if a sprite is missing, so index i keeps standing for star i
  // + 1.
  for (int i = 1; i <= 3; ++i) {
    starSpriteList.emplace_back(EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "StarContainer/StarSprite" + std::to_string(i)));
  }
  BuildSlots(_parentGO, resultPetList);
  rewardGrid = BuildGrid(_parentGO);
  nameLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "PlayerInfoContainer/NameLabel");
  addExpNumLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "PlayerInfoContainer/ExpLabel");
  headSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "PlayerInfoContainer/HeadBgSprite/HeadSprite");
  expProgressBar = EngineExtends::GetChildControl<engine::UIProgressBar>(_parentGO, "PlayerInfoContainer/ExpProgressBar");
  if (_parentGO != nullptr) {
    if (engine::GameObject* effect = UILogicToolMgr::Instance().GetUIEffect("UI_WinStar", "UI_WinStar")) {
      effect->transform()->SetParent(_parentGO->transform(), false);
      starShowCtrl = effect->GetComponent<StarShowCtrl>();
    }
  }
}

NPCFightResultSuccessUI::~NPCFightResultSuccessUI() = default;

void NPCFightResultSuccessUI::ShowUI(std::uint32_t _addExp, const std::vector<const pb::MsgPetAddExpTotalInfo*>& _msgAddExpList,
                                     std::uint32_t _starNumber, const pb::MsgFightFinishReward* _fightReward) {
  (void)_addExp;
  if (StarShowCtrl* stars = starShowCtrl.Get()) stars->SetLevel(static_cast<std::int32_t>(_starNumber));
  // Sets the moment until which IsAnimating reports true: three stars give 3 * 0.3 + 0.1 = 1.0 s
  // from now, and no stars still give 0.1 s.
  showStarEndTime = static_cast<float>(_starNumber) * kStarSeconds + engine::Time::time() + kStarMarginSeconds;
  // Two stars switch on the first two sprites and switch off the third, which may be lit from an
  // earlier showing. A number above three simply lights all of them.
  for (std::size_t i = 0; i < starSpriteList.size(); ++i) {
    if (engine::UISprite* star = starSpriteList[i].Get()) star->gameObject()->SetActive(_starNumber >= i + 1);
  }
  if (addExpNumLabel) addExpNumLabel->SetText(std::to_string(_fightReward != nullptr ? _fightReward->getexp() : 0u));
  const PlayerMgr& player = PlayerMgr::Instance();
  if (nameLabel) nameLabel->SetText(player.GetRoleName());
  CommonUITool::SetPlayerHeadSprite(headSprite.Get(), player.GetHeadImage());
  if (expProgressBar) {
    // The bar is full at the highest level, which has no next level to measure against. Below it,
    // the player's experience is divided by the Exp of the next level's row: 150 of 600 gives
    // 0.25. A missing row or a zero Exp gives 0 and avoids dividing by zero.
    float value = 1.0f;
    // A negative level is raised to 0 before the cast, since it would otherwise turn into a huge
    // unsigned number and pass for the highest level.
    const auto level = static_cast<std::uint32_t>(std::max(0, player.GetLevel()));
    if (level < CharacterConfig::MAX_LV) {
      const CharacterConfig* next = CharacterConfigMgr::Instance().GetConfig(level + 1);
      value = next != nullptr && next->Exp != 0 ? static_cast<float>(player.GetExp()) / static_cast<float>(next->Exp) : 0.0f;
    }
    expProgressBar->SetValue(value);
  }
  ShowSlots(resultPetList, _msgAddExpList);
  if (rewardGrid) {
    // Emptied even without a reward, so the cells of the previous battle do not stay on screen.
    rewardGrid->RemoveAll();
    if (_fightReward != nullptr) {
      // Only the first rune of the list is shown; the size check guards the access to entry 0.
      const pb::MsgRuneDataInfo* rune = _fightReward->runedatalist_size() > 0 ? &_fightReward->runedatalist(0) : nullptr;
      FillFightRewardGrid(*rewardGrid, FightTool::HandleFightFinishRwd(_fightReward), rune);
      rewardGrid->SpringBegin(engine::Vector3(-14.0f, -125.0f, 0.0f), 50.0f);
    }
  }
  SetVisible(true);
}

bool NPCFightResultSuccessUI::IsAnimating() const {
  // Tests the whole parent chain, unlike IsVisible, which reads only this object's own switch. A
  // panel under a hidden parent therefore does not count as animating, even before its star time
  // has passed.
  return parentGO && parentGO->activeInHierarchy() && engine::Time::time() < showStarEndTime;
}

bool NPCFightResultSuccessUI::IsAddExping() const { return AnySlotAddExping(resultPetList); }

void NPCFightResultSuccessUI::SetVisible(bool _visible) {
  if (parentGO) parentGO->SetActive(_visible);
}

bool NPCFightResultSuccessUI::IsVisible() const { return parentGO && parentGO->activeSelf(); }

FieldFightResultSuccessUI::FieldFightResultSuccessUI(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  BuildSlots(_parentGO, resultPetList);
}

FieldFightResultSuccessUI::~FieldFightResultSuccessUI() = default;

// Refills the slots but leaves the panel's own visibility alone, unlike the overload below, which
// ends by showing the panel.
void FieldFightResultSuccessUI::ShowUI(const std::vector<const pb::MsgPetAddExpTotalInfo*>& _msgAddExpList) {
  ShowSlots(resultPetList, _msgAddExpList);
}

void FieldFightResultSuccessUI::ShowUI(const std::vector<PetInfo*>& _petInfoList) {
  // Too long a list returns before anything changes, so the panel is not shown either.
  if (_petInfoList.size() > resultPetList.size()) return;
  for (auto& slot : resultPetList) {
    if (!slot) continue;
    slot->Clear();
    slot->SetVisible(false);
  }
  for (std::size_t i = 0; i < _petInfoList.size(); ++i) {
    if (resultPetList[i]) resultPetList[i]->Show(_petInfoList[i]);
  }
  SetVisible(true);
}

bool FieldFightResultSuccessUI::IsAddExping() const { return AnySlotAddExping(resultPetList); }

void FieldFightResultSuccessUI::SetY(std::int32_t _y) {
  if (!parentGO) return;
  // Starts from the current local position so that only y changes and x and z survive.
  engine::Vector3 pos = parentGO->transform()->localPosition();
  pos.y = static_cast<float>(_y);
  parentGO->transform()->SetLocalPosition(pos);
}

void FieldFightResultSuccessUI::SetVisible(bool _visible) {
  if (parentGO) parentGO->SetActive(_visible);
}

bool FieldFightResultSuccessUI::IsVisible() const { return parentGO && parentGO->activeSelf(); }

TowerFightResultSuccessUI::TowerFightResultSuccessUI(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  rewardGrid = BuildGrid(_parentGO);
  // Its next-tower button has nothing to do yet.
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "NextTowerButton", [] {});
}

TowerFightResultSuccessUI::~TowerFightResultSuccessUI() = default;

// The panel is switched on only when there is something to show. The grid is emptied before the
// reward is tested, so a null or empty reward removes the old cells and leaves the visibility as
// it was.
void TowerFightResultSuccessUI::ShowUI(const pb::MsgFightFinishReward* _fightReward) {
  if (!rewardGrid) return;
  rewardGrid->RemoveAll();
  if (_fightReward == nullptr) return;
  const std::vector<RewardItem> items = FightTool::HandleFightFinishRwd(_fightReward);
  if (items.empty() && !_fightReward->has_runedata()) return;
  FillFightRewardGrid(*rewardGrid, items, _fightReward->has_runedata() ? &_fightReward->runedata() : nullptr);
  rewardGrid->ScrollToPos(engine::Vector3(0.0f, -125.0f, 0.0f), engine::Vector2(0.0f, 125.0f));
  SetVisible(true);
}

void TowerFightResultSuccessUI::SetVisible(bool _visible) {
  if (parentGO) parentGO->SetActive(_visible);
}

bool TowerFightResultSuccessUI::IsVisible() const { return parentGO && parentGO->activeSelf(); }

FightResultPlayNpcSuccessEffect::FightResultPlayNpcSuccessEffect(engine::GameObject* _effectGO,
                                                                 std::map<std::int32_t, engine::ObjectRef<engine::GameObject>> _starGODict)
    : effectGO(_effectGO), starGODict(std::move(_starGODict)) {}

// The delayed steps capture this object, so a pending one must be stopped before the object goes
// away.
FightResultPlayNpcSuccessEffect::~FightResultPlayNpcSuccessEffect() { engine::StopRoutine(routine); }

void FightResultPlayNpcSuccessEffect::Show(std::int32_t _star, std::function<void()> _onFinished) {
  (void)_star;
  (void)_onFinished;
}

void FightResultPlayNpcSuccessEffect::ShowStar() {
  curStar += 1;
  if (auto it = starGODict.find(curStar); it != starGODict.end() && it->second) it->second->SetActive(true);
  if (curStar < showStar) {
    routine = CoDelegator::DelaySecondsAction(kStarSeconds, [this] { ShowStar(); });
    return;
  }
  routine = CoDelegator::DelaySecondsAction(kFinishSeconds, [this] {
    // The callback is moved out and the member cleared before the call, so it runs at most once
    // and may set a new one while running. A moved-from std::function has no guaranteed state,
    // hence the explicit nullptr.
    std::function<void()> action = std::move(OnFinishedAction);
    OnFinishedAction = nullptr;
    if (action) action();
  });
}

void FightResultPlayNpcSuccessEffect::SetVisible(bool _visible) {
  (void)_visible;
  if (effectGO) engine::Destroy(effectGO.Get());
  // Dropping the reference makes a second call do nothing.
  effectGO.Reset();
}
