/*
 * Lets the player feed a number of one experience item to a team pet and plays back the gain.
 * ShowUI fixes the pet slot, the item and the species row, which the slider and OK then work from.
 * The pet is not raised here: ShowUseItemRes stores the levels and experience from the reply, and
 * Run moves the bar from one to the other frame by frame. isChangeingExp marks that stretch, in
 * which OK and the blur button do nothing. Closing clears the pet, the item and the flag.
 */
#include "item/ui/item_add_pet_exp_ui.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "config/tables/guide_config.h"
#include "config/tables/item_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/services/co_delegator.h"
#include "core/util/composite_format.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/time/time.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_controls.h"
#include "item/manager/item_mgr.h"
#include "item/use/item_use_ports.h"
#include "item/use/item_use_show.h"
#include "pet/manager/pet_mgr.h"
#include "pet/pet_define.h"
#include "pet/pet_ports.h"
#include "pet/tools/pet_tool.h"
#include "pet/ui/widgets/pet_icon_widget.h"
#include "ui/dialog/common_ui_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/guide_pass_events.h"
#include "ui/ui_framework_hooks.h"

namespace {

constexpr std::uint32_t kCloseGuideId = 36;
constexpr std::uint32_t kTopLevel = 100;

// A plain cast would turn -5 into 4294967291 experience, so anything below 1 counts as no gain.
std::uint32_t ItemParam(const ItemConfig& row) {
  return row.Param1 <= 0 ? 0u : static_cast<std::uint32_t>(row.Param1);
}

}  // namespace

// Defined here because the header only declares PetIconWidget, and destroying the unique_ptr needs
// the whole type.
ItemAddPetExpUI::ItemAddPetExpUI() = default;
ItemAddPetExpUI::~ItemAddPetExpUI() = default;

// Static, so the delayed sound in onSetExp can call it without holding the screen. An empty hook
// means silence.
void ItemAddPetExpUI::PlaySFX(const std::string& _name) {
  const auto& play = UIFrameworkHooks::Instance().playSFX;
  if (play) play(_name);
}

void ItemAddPetExpUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  petIconWidget = std::make_unique<PetIconWidget>(EngineExtends::FindChildWithPath(root, "PetWidget/PetButton"), false);
  nameLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "PetWidget/TitleLabel");
  lvLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "PetWidget/LvLabel/NumberLabel");
  expProgressBar = EngineExtends::GetChildControl<engine::UIProgressBar>(root, "PetWidget/ExpWidget/ExpProgressBar");
  expLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "PetWidget/ExpWidget/ExpProgressBar/NumberLabel");
  addLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "PetWidget/ExpWidget/ExpProgressBar/AddExpLabel");
  useCntSlider = EngineExtends::GetChildControl<engine::UISlider>(root, "ItemNumberWidget/UseCntSlider");
  useCntLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "ItemNumberWidget/UseCntLabel");
  if (engine::UISlider* slider = useCntSlider.Get()) slider->onChange.Add([this] { onSliderChange(); });
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(root, "BlurButton", [this] { onClose(); });
  // OK is tied to the reply message, so the paths of onOk that send nothing report a refusal to
  // the tool. Max expects no reply.
  tools.SetButtonEvent_MsgCallbackResumeNormal(root, "OkButton", [this] { onOk(); }, MSG_USE_ITEM_RES, nullptr);
  tools.SetButtonEvent_MsgCallbackResumeNormal(root, "MaxButton", [this] { onMax(); }, MSG_UNKNOWN, nullptr);
}

void ItemAddPetExpUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  if (!subscribed) {
    subscribed = true;
    GuidePassEvents::Instance().OnPassedGuideConfig.Add(this, &ItemAddPetExpUI::OnPassedGuideConfig);
  }
}

void ItemAddPetExpUI::OnPreClose() {
  BaseUI::OnPreClose();
  if (subscribed && GuidePassEvents::HasInstance()) {
    GuidePassEvents::Instance().OnPassedGuideConfig.Remove(this, &ItemAddPetExpUI::OnPassedGuideConfig);
  }
  subscribed = false;
  petIndex = 0;
  itemId = 0;
  petCfg.reset();
  // A close during the animation (the guide's) must not leave the show queue waiting.
  isChangeingExp = false;
  learnPet.reset();
  learnSkills.clear();
}

const LevelConfig* ItemAddPetExpUI::levelTable() const {
  return petCfg != nullptr ? LevelConfigMgr::Instance().GetConfig(petCfg->LevelingRate) : nullptr;
}

const CharacterConfig* ItemAddPetExpUI::playerLevelRow() const {
  const auto& player = PetPorts::Instance().player;
  return CharacterConfigMgr::Instance().GetConfig(player ? player->GetLevel() : 0u);
}

// The level itself is the index: a table of 20 entries covers levels 0 to 19. None differs from 0,
// which marks a level that needs nothing.
std::optional<std::uint32_t> ItemAddPetExpUI::levelExp(std::uint32_t _lv) const {
  const LevelConfig* table = levelTable();
  if (table == nullptr || _lv >= table->Exp.size()) return std::nullopt;
  return table->Exp[_lv];
}

void ItemAddPetExpUI::setLvLabel(std::uint32_t _lv) {
  if (!lvLabel) return;
  const CharacterConfig* player = playerLevelRow();
  std::string text = std::to_string(_lv);
  if (player != nullptr && _lv >= player->SpriteMaxLv) text = StringFormat("{0}(MAX)", text);
  lvLabel->SetText(text);
}

void ItemAddPetExpUI::ShowUI(std::uint32_t _petIndex, std::uint32_t _itemId) {
  HOTFIX_VOID(ItemAddPetExpUI, ShowUI, _petIndex, _itemId);
  CheckLoadResource();
  const PetInfoPtr pet = PetMgr::Instance().GetTeamPetInfo(_petIndex);
  // The checks come before the slot, item and species are set, so a refused call leaves those as
  // they were.
  if (pet == nullptr || ItemMgr::Instance().GetItemNumber(_itemId) == 0 || ItemConfigMgr::Instance().GetConfig(_itemId) == nullptr) return;
  auto species = PetConfigMgr::Instance().GetSharedConfig(static_cast<std::int32_t>(pet->petcfgid()));
  if (species == nullptr || playerLevelRow() == nullptr) return;
  petIndex = _petIndex;
  itemId = _itemId;
  petCfg = std::move(species);
  if (petIconWidget) petIconWidget->Refresh(pet);
  if (nameLabel) nameLabel->SetText(PetTool::GetPetName(pet.get(), true));
  setLvLabel(pet->level());
  CommonUITool::SetPetExpBar(expProgressBar.Get(), pet->level(), pet->exp(), pet->petcfgid());
  CommonUITool::SetPetExpLabel(expLabel.Get(), pet->level(), pet->exp(), pet->petcfgid());
  if (engine::UISlider* slider = useCntSlider.Get()) slider->SetValue(0.0f);
  // Called directly because a slider already at 0 may raise no change of its own, and the labels
  // would keep the last item's text. It reads the slot, item and species, so they are set first.
  onSliderChange();
  SetVisible(true, false);
}

// Plays the items one at a time on copies of level and experience, until the pet reaches the cap
// or the held items run out. At level 12 with 500 of 1000, cap 15 and 1000 an item, the first
// leads to 13 and 500, the second to 14 and 500, the third to 15, so the result is 3. Missing
// data, an empty stack or a capped pet gives 0.
std::uint32_t ItemAddPetExpUI::getCanUseMaxItemNumber() const {
  HOTFIX_RET(ItemAddPetExpUI, getCanUseMaxItemNumber);
  const ItemConfig* row = ItemConfigMgr::Instance().GetConfig(itemId);
  const PetInfoPtr pet = PetMgr::Instance().GetTeamPetInfo(petIndex);
  const std::uint32_t held = ItemMgr::Instance().GetItemNumber(itemId);
  const CharacterConfig* player = playerLevelRow();
  const LevelConfig* table = levelTable();
  if (row == nullptr || pet == nullptr || held == 0 || table == nullptr || player == nullptr) return 0;
  const std::uint32_t cap = player->SpriteMaxLv;
  std::uint32_t lv = pet->level();
  if (lv >= cap) return 0;
  const std::uint64_t gain = ItemParam(*row);
  // With no gain the inner loop would never run, and every held item would count as useful.
  if (gain == 0) return 0;
  std::uint64_t exp = pet->exp();
  std::uint32_t used = 0;
  while (used < held && lv < cap) {
    ++used;
    std::uint64_t d = gain;
    while (d > 0) {
      // A level past the table has no next step: the pet cannot gain there.
      if (lv >= table->Exp.size()) return used;
      const std::uint64_t need = table->Exp[lv];
      // exp < need is tested first because need - exp would otherwise wrap around in unsigned
      // numbers.
      if (exp < need && d < need - exp) {
        exp += d;
        break;
      }
      // What is left of the item passes on to the next level: 500 + 1000 - 1000 leaves 500. A
      // level that needs 0 takes nothing, but lv still rises, so the loop ends.
      d = exp + d - need;
      exp = 0;
      ++lv;
      if (lv >= cap) break;
    }
  }
  return used;
}

// Cuts the fraction: half of 3 is 1.5 and gives 1, so the full count needs the slider at its very
// end. The maximum is worked out anew on each call.
std::uint32_t ItemAddPetExpUI::GetUseCount() const {
  const engine::UISlider* slider = useCntSlider.Get();
  const float value = slider != nullptr ? slider->value() : 0.0f;
  return static_cast<std::uint32_t>(value * static_cast<float>(getCanUseMaxItemNumber()));
}

void ItemAddPetExpUI::onSliderChange() {
  const ItemConfig* row = ItemConfigMgr::Instance().GetConfig(itemId);
  if (row == nullptr) {
    if (useCntLabel) useCntLabel->SetText("0");
    if (addLabel) addLabel->SetText("");
    return;
  }
  const std::uint32_t count = GetUseCount();
  if (useCntLabel) useCntLabel->SetText(std::to_string(count));
  if (addLabel) {
    // 64 bits keep the product from overflowing. It is the items' whole experience, so 3 items
    // show "+ 3000" even if 2500 would reach the cap.
    addLabel->SetText(count > 0 ? StringFormat("+ {0}", static_cast<std::uint64_t>(ItemParam(*row)) * count) : std::string());
  }
}

void ItemAddPetExpUI::onMax() {
  engine::UISlider* slider = useCntSlider.Get();
  if (slider == nullptr) return;
  slider->SetValue(1.0f);
  // Raised even when the slider already stood at the end.
  onSliderChange();
}

void ItemAddPetExpUI::onOk() {
  HOTFIX_VOID(ItemAddPetExpUI, onOk);
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  if (isChangeingExp || PetMgr::Instance().GetTeamPetInfo(petIndex) == nullptr) {
    tools.MarkRequestRefused();
    return;
  }
  if (ItemMgr::Instance().GetItemNumber(itemId) == 0) {
    tools.RefuseRequest("ItemAddPetExpUI_NumberZero");
    return;
  }
  const std::uint32_t max = getCanUseMaxItemNumber();
  // No return here: a maximum of 0 also makes the count 0, so a capped pet gets this hint and then
  // the refusal below.
  if (max == 0) ItemUseShow::Hint("ItemAddPetExpUI_LevelMax");
  const std::uint32_t count = GetUseCount();
  if (count == 0) {
    tools.RefuseRequest("ItemAddPetExpUI_NumberZero");
    return;
  }
  ItemMgr::Instance().UseItem(itemId, count, ePCT_TeamContainer, petIndex, 0);
}

void ItemAddPetExpUI::onClose() {
  if (isChangeingExp) return;
  SetVisible(false, false);
}

void ItemAddPetExpUI::OnPassedGuideConfig(const GuideConfig& _guide) {
  // Closes directly and not through onClose, which would refuse while the bar fills.
  if (_guide.ID == kCloseGuideId && IsVisible()) SetVisible(false, false);
}

void ItemAddPetExpUI::ShowUseItemRes(const pb::MsgUseItemRes& _res) {
  HOTFIX_VOID(ItemAddPetExpUI, ShowUseItemRes, _res);
  if (!IsVisible() || _res.itemid() != itemId || !_res.itemuseresult().has_addexpinfo()) return;
  const pb::MsgPetAddExpTotalInfo& info = _res.itemuseresult().addexpinfo();
  // The pet is found by the reply's id, not by the slot chosen on opening, and its species is
  // loaded again because the experience table must fit that pet.
  const PetInfoPtr pet = PetMgr::Instance().GetTeamPetInfoByPetId(info.petid());
  if (pet == nullptr) return;
  auto species = PetConfigMgr::Instance().GetSharedConfig(static_cast<std::int32_t>(pet->petcfgid()));
  if (species == nullptr) return;
  petCfg = std::move(species);
  if (levelTable() == nullptr) return;
  isChangeingExp = true;
  if (addLabel) addLabel->SetText("");
  if (engine::UISlider* slider = useCntSlider.Get()) slider->SetValue(0.0f);
  if (useCntLabel) useCntLabel->SetText("0");
  const pb::MsgPetAddExpInfo& change = info.changeinfo();
  curLv = change.fromlv();
  toLv = change.tolv();
  curExp = static_cast<float>(change.fromexp());
  toExp = change.toexp();
  changeLv = toLv > curLv ? toLv - curLv : 0;
  learnPet.reset();
  learnSkills.clear();
  if (info.has_skillinfolist() && info.skillinfolist().skillinfo_size() > 0) {
    learnPet = pet;
    learnSkills.assign(info.skillinfolist().skillinfo().begin(), info.skillinfolist().skillinfo().end());
  }
  bool isLong = changeLv >= 2;
  // Below two levels the share of the starting level decides. From 500 of 1000 to 300 in the next
  // level is 1000 + 300 - 500 = 800, just 0.8 and so long; ending at 200 gives 0.7 and the short
  // sound. A level needing 0 skips the division.
  if (const std::optional<std::uint32_t> x = levelExp(curLv); x && *x > 0 && changeLv < 2) {
    const double need = static_cast<double>(*x);
    const double gained = changeLv == 0 ? static_cast<double>(toExp) - curExp
                                        : std::trunc(need + static_cast<double>(toExp) - curExp);
    isLong = gained / need >= 0.8;
  }
  PlaySFX(isLong ? "SFX_EXP_GAIN_LONG" : "SFX_EXP_GAIN");
}

// The base depends on the whole gain and the factor on the current level, so filling speeds up
// with each level passed. Five levels from level 10 start at 2.5 x 370 = 925; at level 11 it is
// 2.65 x 370, cut to 980.
std::uint32_t ItemAddPetExpUI::AnimationSpeed() const {
  const float base = changeLv < 3 ? 120.0f : 120.0f + 50.0f * static_cast<float>(changeLv);
  return static_cast<std::uint32_t>((static_cast<float>(curLv) * 0.15f + 1.0f) * base);
}

void ItemAddPetExpUI::Run() {
  BaseUI::Run();
  if (!isChangeingExp) return;
  onSetExp(curExp + engine::Time::deltaTime() * static_cast<float>(AnimationSpeed()));
  // Tested right after the step, so when onSetExp jumps to the reply's values the animation ends
  // in the same frame.
  if (curLv == toLv && curExp >= static_cast<float>(toExp)) finishAnimation();
}

void ItemAddPetExpUI::finishAnimation() {
  isChangeingExp = false;
  if (learnPet != nullptr && !learnSkills.empty()) {
    if (const auto& screens = ItemUsePorts::Instance().petScreens) screens->NewLearnSkill(*learnPet, learnSkills);
  }
  learnPet.reset();
  learnSkills.clear();
}

void ItemAddPetExpUI::onSetExp(float _value) {
  const std::optional<std::uint32_t> need = levelExp(curLv);
  // Outside the table (or at the top level) the bar ends at the reply's values.
  if (curLv >= kTopLevel || petCfg == nullptr || !need) {
    curLv = toLv;
    curExp = static_cast<float>(toExp);
    return;
  }
  curExp = _value;
  // At most one level per call: 1005 of 1000 becomes the next level at 5, and a larger rest waits
  // for the next frame. curLv < toLv stops the climb at the reply's level even if the experience
  // overruns.
  if (curExp >= static_cast<float>(*need) && curLv < toLv) {
    curExp -= static_cast<float>(*need);
    ++curLv;
    if (petIconWidget) {
      if (const PetInfoPtr pet = PetMgr::Instance().GetTeamPetInfo(petIndex)) petIconWidget->Refresh(pet);
    }
    PlaySFX("SFX_EXP_FULL");
    CoDelegator::DelaySecondsAction(0.03f, [] { PlaySFX("SFX_LEVEL_UP"); });
    PlaySFX("SFX_EXP_GAIN");
  }
  const std::optional<std::uint32_t> now = levelExp(curLv);
  if (curLv > CommonUITool::kMaxPetLevel) {
    if (expProgressBar) expProgressBar->SetValue(1.0f);
  } else if (now) {
    // A level that needs nothing is full at once.
    if (expProgressBar) expProgressBar->SetValue(*now == 0 ? 1.0f : curExp / static_cast<float>(*now));
    // A negative float has no defined conversion to unsigned, hence the floor at 0.
    if (expLabel) expLabel->SetText(StringFormat("{0}/{1}", static_cast<std::uint32_t>(std::max(curExp, 0.0f)), *now));
  }
  if (playerLevelRow() != nullptr) setLvLabel(curLv);
}
