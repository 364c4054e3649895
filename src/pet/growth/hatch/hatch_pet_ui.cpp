/*
 * Shows the pets of the two hatch places side by side and lets the player take one back for gold.
 * Opening the screen runs refresh, which reads both pets from PetHatchMgr, fills the panels, drops
 * the selection and words the title and warning by how the pair is judged. A click on an occupied
 * panel sets hatchPetPos, which OnGetPet reads when it makes its checks, sends the request and
 * closes the screen. The panels hold copies of the pets, while OnGetPet asks PetHatchMgr again.
 */
#include "pet/growth/hatch/hatch_pet_ui.h"

#include "config/tables/pet_config.h"
#include "config/tables/store_config.h"
#include "config/tables/text_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "net/manager/net_mgr.h"
#include "pet/growth/hatch/pet_hatch_mgr.h"
#include "pet/manager/pet_mgr.h"
#include "pet/tools/pet_hatch_tool.h"
#include "pet/tools/pet_tool.h"
#include "pet/ui/pet_ui_tool.h"
#include "proto/hatch.pb.h"
#include "proto/msg_types.h"
#include "store/currency/currency_mgr.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/widget_tools.h"

namespace {

// The price label and the gold check both read this row, so the price shown is the price tested.
constexpr const char* kCostKey = "Hatch_GetPetCostGold";

const PetConfig* Species(const pb::MsgPetInfo& pet) {
  return PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(pet.petcfgid()));
}

using widget_tools::SetText;

}  // namespace

HatchPetPetContainer::HatchPetPetContainer(engine::GameObject* _parentGO, std::uint32_t _hatchPos,
                                           std::function<void(std::uint32_t)> _onClickAction)
    : parentGO(_parentGO), hatchPos(_hatchPos), onClickAction(std::move(_onClickAction)) {
  // A panel without a parent stays without widgets, which is why the other methods test each
  // widget before use.
  if (_parentGO == nullptr) return;
  if (engine::GameObject* button = EngineExtends::FindChildWithPath(_parentGO, "PetButton")) {
    petIconWidget = std::make_unique<PetIconWidget>(button, false);
  }
  petNameLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "PetNameLabel");
  selectMarkSprite = EngineExtends::FindChildWithPath(_parentGO, "MarkSprite");
  for (const char* path : {"BgSprite", "BgSprite/BgSprite"}) {
    if (auto* sprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, path)) bgSpriteList.emplace_back(sprite);
  }
  // The press handler holds this pointer, so the panel must stay at its address while the button
  // can fire. A click on an empty panel is ignored, because petInfo is looked at when the click
  // comes.
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "PetButton", [this] {
    if (petInfo && onClickAction) onClickAction(hatchPos);
  });
}

void HatchPetPetContainer::Refresh(const pb::MsgPetInfo& _pet, const pb::MsgPetInfo* _otherPet) {
  // Clearing first means that an unknown species leaves a blank panel and not the previous pet.
  Clear();
  if (Species(_pet) == nullptr) return;
  petInfo = std::make_shared<pb::MsgPetInfo>(_pet);
  if (petIconWidget) petIconWidget->Refresh(petInfo);
  SetText(petNameLabel, PetTool::GetPetName(petInfo.get(), false));
  std::uint32_t shown = _pet.sex();
  constexpr auto kMale = static_cast<std::uint32_t>(ePetSexType::ePST_Male);
  constexpr auto kFemale = static_cast<std::uint32_t>(ePetSexType::ePST_Female);
  constexpr auto kNone = static_cast<std::uint32_t>(ePetSexType::ePST_None);
  // A pet without sex takes the sex its partner lacks.
  if (_otherPet != nullptr && _otherPet->sex() != shown && shown == kNone) {
    // Both tests look at the partner and not at the value just set, so one cannot undo the other.
    if (_otherPet->sex() == kFemale) shown = kMale;
    if (_otherPet->sex() == kMale) shown = kFemale;
  }
  // A pet without sex and with no partner, or with a partner also without sex, gets the male
  // background. For any other sex value the background keeps the sprite it had.
  const char* name = shown == kFemale ? "HatchPet_FeMale_Bg" : shown == kMale || shown == kNone ? "HatchPet_Male_Bg" : nullptr;
  if (name == nullptr) return;
  for (const auto& sprite : bgSpriteList) {
    if (engine::UISprite* s = sprite.Get()) s->spriteName = name;
  }
}

void HatchPetPetContainer::Clear() {
  petInfo.reset();
  if (petIconWidget) petIconWidget->Clear();
  SetSelected(false);
  SetText(petNameLabel, "");
}

void HatchPetPetContainer::SetSelected(bool _selected) {
  if (engine::GameObject* mark = selectMarkSprite.Get()) mark->SetActive(_selected);
}

// The mark's active state is the only record of the selection, so a panel without a mark never
// counts as selected.
bool HatchPetPetContainer::IsSelected() const {
  const engine::GameObject* mark = selectMarkSprite.Get();
  return mark != nullptr && mark->activeSelf();
}

std::string HatchPetPetContainer::GetBgSpriteName() const {
  // Refresh gives all background sprites the same name, so the first one speaks for the rest.
  const engine::UISprite* s = bgSpriteList.empty() ? nullptr : bgSpriteList.front().Get();
  return s != nullptr ? s->spriteName : std::string();
}

void HatchPetUI::OnInitUICtrl() {
  HOTFIX_VOID(HatchPetUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  contentLabel = GetChildControl<engine::UILabel>("TopTitleContainer/ContentLabel");
  warningLabel = GetChildControl<engine::UILabel>("WarningLabel");
  costGoldLabel = GetChildControl<engine::UILabel>("GoldSprite/CostNumberLabel");
  tools.SetButtonEvent(root, "BgContainer/CloseButton", [this] { SetVisible(false, false); });
  tools.SetButtonEvent(root, "BgContainer/BlurButton", [this] { SetVisible(false, false); });
  // Places are numbered 1 for left and 2 for right; 0 is kept for no selection.
  const auto select = [this](std::uint32_t place) { onSelectPetAction(place); };
  leftPetContainer = std::make_unique<HatchPetPetContainer>(EngineExtends::FindChildWithPath(root, "LeftPetContainer"), 1, select);
  rightPetContainer = std::make_unique<HatchPetPetContainer>(EngineExtends::FindChildWithPath(root, "RightPetContainer"), 2, select);
  tools.SetButtonEvent_MsgCallbackResumeNormal(root, "GetPetButton", [this] { OnGetPet(); }, MSG_HATCHPET_GETPET_RES, nullptr);
}

void HatchPetUI::ShowUI() {
  CheckLoadResource();
  SetVisible(true, false);
}

void HatchPetUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  refresh();
}

void HatchPetUI::refresh() {
  HOTFIX_VOID(HatchPetUI, refresh);
  const ConstValueConfig* cost = ConstValueConfigMgr::Instance().GetConfig(kCostKey);
  SetText(costGoldLabel, cost != nullptr ? cost->GetStringValue().value_or("") : std::string());
  const PetHatchMgr& hatch = PetHatchMgr::Instance();
  const pb::MsgPetInfo* one = hatch.GetHatchPetInfo1();
  const pb::MsgPetInfo* two = hatch.GetHatchPetInfo2();
  // Both panels are cleared because Refresh below runs just for places that hold a pet; a place
  // emptied since the last opening would still show its old one.
  if (leftPetContainer) leftPetContainer->Clear();
  if (rightPetContainer) rightPetContainer->Clear();
  // Each panel is told of the other pet, which it needs to tint a pet without sex.
  if (one != nullptr && leftPetContainer) leftPetContainer->Refresh(*one, two);
  if (two != nullptr && rightPetContainer) rightPetContainer->Refresh(*two, one);
  // A selection from an earlier opening must not carry over to pets that may have changed.
  onSelectPetAction(0);
  SetText(warningLabel, "");
  const auto name = [](const pb::MsgPetInfo* pet) {
    const PetConfig* row = pet != nullptr ? Species(*pet) : nullptr;
    return row != nullptr ? row->Name.value_or("") : std::string();
  };
  if (one != nullptr && two != nullptr) {
    // Two results come from one judgment: the title says whether the pair matches, and the warning
    // gives the reason when it is one of the four listed. Any other error changes the title alone.
    const ePetHatchError judged = PetHatchTool::GetPetHatchError(one, two);
    const char* warning = judged == ePHTE_TwoTarsel              ? "HatchPetUI_TwoTarsel"
                          : judged == ePHTE_UnDiscoveredEggGroup ? "HatchPetUI_UndiscoveredEggGroup"
                          : judged == ePHTE_SexSame              ? "HatchPetUI_SameSex"
                          : judged == ePHTE_EggGroupNoSame       ? "HatchPetUI_SameEggGroup"
                                                                 : nullptr;
    if (warning != nullptr) SetText(warningLabel, MsgCfgTool::GetMsgByMsgId(warning));
    SetText(contentLabel, MsgCfgTool::GetMsgCfgFormat(judged == ePHTE_None ? "HatchPetUI_Title2" : "HatchPetUI_Title3", name(one), name(two)));
  } else if (one != nullptr || two != nullptr) {
    SetText(contentLabel, MsgCfgTool::GetMsgCfgFormat("HatchPetUI_Title1", name(one != nullptr ? one : two)));
  }
}

void HatchPetUI::onSelectPetAction(std::uint32_t _hatchPos) {
  hatchPetPos = _hatchPos;
  // Place 0 matches neither comparison and so unmarks both panels.
  if (leftPetContainer) leftPetContainer->SetSelected(_hatchPos == 1);
  if (rightPetContainer) rightPetContainer->SetSelected(_hatchPos == 2);
}

// The checks run in a fixed order, selection, occupied place, gold, then room for the pet, and the
// first that fails ends the press with at most one hint.
void HatchPetUI::OnGetPet() {
  HOTFIX_VOID(HatchPetUI, OnGetPet);
  if (hatchPetPos == 0) {
    pet_ui::Hint(MsgCfgTool::GetMsgByMsgId("HatchPetUI_SelectPet"));
    return;
  }
  const PetHatchMgr& hatch = PetHatchMgr::Instance();
  // The pet may have left its place since the screen was filled; the press then does nothing.
  if ((hatchPetPos == 1 ? hatch.GetHatchPetInfo1() : hatch.GetHatchPetInfo2()) == nullptr) return;
  const ConstValueConfig* cost = ConstValueConfigMgr::Instance().GetConfig(kCostKey);
  const std::uint64_t price = cost != nullptr ? cost->GetUIntValue() : 0u;
  // Gold equal to the price is enough: at 200, a player with 200 passes and one with 199 does not.
  // A missing price row counts as 0.
  if (CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Gold) < price) {
    pet_ui::Hint(MsgCfgTool::GetMsgByMsgId("LackGold"));
    return;
  }
  if (PetMgr::Instance().IsPetFull()) {
    pet_ui::Hint(MsgCfgTool::GetMsgByMsgId("HatchPetUI_GetPetFull"));
    return;
  }
  pb::MsgHatchPetGetPetReq req;
  // The request carries the place and not the pet, and the screen closes without waiting for the
  // answer.
  req.set_hatchpos(hatchPetPos);
  NetMgr::Instance().SendMsg(MSG_HATCHPET_GETPET_REQ, req);
  SetVisible(false, false);
}
