/*
 * Fills the detail screen of one starter from its config row. ShowByPetCfgId makes the screen
 * visible, clears it, looks up the row and hands the same pointer to the left and right
 * containers; the right one passes it on to the evolution line and the stat panel. The containers
 * borrow the row from the config table and don't own it. Opening and closing travel the same way
 * down to the model preview widgets, with a clear before each close. The way out is the confirm
 * button, which sends the species id and hides the screen.
 */
#include "pet/select/select_pet_new_ui.h"

#include <algorithm>
#include <string>

#include "config/tables/pet_config.h"
#include "config/tables/pet_evolution_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_widget.h"
#include "net/manager/net_mgr.h"
#include "proto/msg_types.h"
#include "proto/pet.pb.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/widget_tools.h"
#include "world/preview/model_preview_mgr.h"

namespace {

constexpr std::uint32_t kMaleSex = 1;

using widget_tools::Child;
using widget_tools::Control;
using widget_tools::SetText;

// The caller owns the returned info and keeps it in a member next to the widget that uses it. The
// texture is a plain pointer to a control of the screen and isn't owned.
std::unique_ptr<CreateModelPreviewInfo> PetPreviewInfo(std::int32_t petCfgId, engine::UITexture* texture) {
  auto info = std::make_unique<CreateModelPreviewInfo>(ePMT_Pet, static_cast<std::uint32_t>(petCfgId), kMaleSex, 0u);
  info->uiTexture = texture;
  return info;
}

}  // namespace

// ---- left: model and confirm ----

SelectPetNewLeftContainer::SelectPetNewLeftContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  previewWidget = std::make_unique<ModelPreviewWidget>(Control<engine::UITexture>(_parentGO, "PetTexture"));
  // The button's callback holds this, so the container must stay at one address while the button
  // can be clicked. The screen keeps it in a unique_ptr, which ensures that even if the pointer
  // itself is moved.
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "ConfirmButton", [this] { onConfirm(); });
}

void SelectPetNewLeftContainer::Refresh(const PetConfig* _petCfg) {
  petCfg = _petCfg;
  if (petCfg == nullptr) return;
  previewInfo = PetPreviewInfo(petCfg->ID, Control<engine::UITexture>(parentGO.Get(), "PetTexture"));
  previewWidget->Refresh(*previewInfo, kPreviewScale);
}

void SelectPetNewLeftContainer::Clear() { previewWidget->Clear(); }
void SelectPetNewLeftContainer::OnPreOpen() { previewWidget->OnPreOpen(); }
void SelectPetNewLeftContainer::OnPreClose() { previewWidget->OnPreClose(); }

void SelectPetNewLeftContainer::onConfirm() {
  // Before a first species has been shown there is nothing to choose, and the click is ignored.
  if (petCfg == nullptr) return;
  pb::MsgPetTeamSelectStartPetReq req;
  req.set_petcfgid(static_cast<std::uint32_t>(petCfg->ID));
  NetMgr::Instance().SendMsg(MSG_PET_TEAM_SELECT_START_PET_REQ, req);
  // Hides at once instead of waiting for the answer. The answer goes to SelectPetMgr, which closes
  // the overlay and leaves the stage.
  if (SelectPetNewUI* ui = SelectPetNewUI::Instance()) ui->SetVisible(false, false);
}

// ---- right: evolution line ----

SelectPetNewRightPreviewContainer::SelectPetNewRightPreviewContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  // Counts from 1 because the controls are named that way: index 0 in the vectors is PetTexture1,
  // LevelLabel1 and NameLabel1. Each pass adds one entry to all four vectors, so an index means
  // the same slot in each. The infos start as null and are made in Refresh.
  for (std::size_t i = 1; i <= kSlots; ++i) {
    const std::string n = std::to_string(i);
    previewWidgets.push_back(std::make_unique<ModelPreviewWidget>(Control<engine::UITexture>(_parentGO, "ModelContainer/PetTexture" + n)));
    previewInfos.emplace_back();
    levelLabels.emplace_back(Control<engine::UILabel>(_parentGO, "ModelContainer/LevelLabel" + n));
    nameLabels.emplace_back(Control<engine::UILabel>(_parentGO, "ModelContainer/NameLabel" + n));
  }
  titleContainer = Child(_parentGO, "TitleContainer");
  bgContainer = Child(_parentGO, "BgContainer");
  arrowContainer = Child(_parentGO, "ArrowContainer");
}

void SelectPetNewRightPreviewContainer::Refresh(const PetConfig* _petCfg) {
  // Reset before the null check, so the count is 0 after a null row as well.
  shown = 0;
  if (_petCfg == nullptr) return;
  const PetEvolutionConfigList& chain =
      PetEvolutionConfigMgr::Instance().GetChainPetEvoCfgListByPetCfgId(static_cast<std::uint32_t>(_petCfg->ID));
  // Shows at most the first three stages; a chain of two fills slots 0 and 1. Slots past the end
  // of the chain aren't touched here, so a caller that changes species has to call Clear first, as
  // ShowByPetCfgId does.
  for (std::size_t i = 0; i < chain.size() && i < kSlots; ++i) {
    const PetEvolutionConfig& stage = *chain[i];
    previewInfos[i] = PetPreviewInfo(static_cast<std::int32_t>(stage.ID),
                                     Control<engine::UITexture>(parentGO.Get(), "ModelContainer/PetTexture" + std::to_string(i + 1)));
    // Has to be set before the Refresh below, which is where the widget gets the info.
    previewInfos[i]->maxSize = kTextureSide;
    previewWidgets[i]->Refresh(*previewInfos[i], kPreviewScale);
    // A stage with no required level holds 0 and is shown as "Lv.1"; a NeedLv of 16 gives "Lv.16".
    SetText(levelLabels[i], "Lv." + std::to_string(std::max<std::uint32_t>(stage.NeedLv, 1)));
    const PetConfig* row = PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(stage.ID));
    // A stage without a species row, or a row without a name, gets an empty label but still counts
    // as shown.
    SetText(nameLabels[i], row != nullptr ? row->Name.value_or("") : "");
    ++shown;
  }
  // Uses the id of the starter, not of the stages: SetColorByPetTheme knows the three starters and
  // ignores other ids.
  for (const auto& go : {titleContainer, bgContainer, arrowContainer}) SelectPetNewUI::SetColorByPetTheme(go.Get(), _petCfg->ID);
}

void SelectPetNewRightPreviewContainer::Clear() {
  shown = 0;
  for (std::size_t i = 0; i < kSlots; ++i) {
    previewWidgets[i]->Clear();
    SetText(levelLabels[i], "");
    SetText(nameLabels[i], "");
  }
}

void SelectPetNewRightPreviewContainer::OnPreOpen() {
  // All three widgets are told, whether or not their slot shows a stage.
  for (auto& w : previewWidgets) w->OnPreOpen();
}

void SelectPetNewRightPreviewContainer::OnPreClose() {
  for (auto& w : previewWidgets) w->OnPreClose();
}

// ---- right: base-stat panel ----

namespace {
// The order must match the labels array in Refresh, since both are walked with one index. The
// radar uses a different order.
constexpr std::array<const char*, 6> kStatObjects{"Life", "Attack", "Defense", "Speed", "SpecialAtt", "SpecialDef"};
constexpr std::uint32_t kAbilityPlaneTextureSize = 512;
constexpr float kAbilityPlaneScale = 310.0f;
}  // namespace

SelectPetNewRightAttrContainer::SelectPetNewRightAttrContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  abilityPlaneTexture = Control<engine::UITexture>(_parentGO, "AttrValueSprite/AbilityTexture");
  for (const char* name : kStatObjects) {
    engine::GameObject* go = Child(_parentGO, std::string("AttrValueSprite/") + name);
    attrGOs.emplace_back(go);
    attrLabels.emplace_back(Control<engine::UILabel>(go, "Value"));
  }
}

void SelectPetNewRightAttrContainer::Refresh(const PetConfig* _petCfg) {
  // Comes before the null check, so a null row also drops the radar values and the preview.
  // Without it the push_back calls below would add to the old list, leaving 12 values after a
  // second Refresh.
  Clear();
  if (_petCfg == nullptr) return;
  // Frees the previous info. By now Clear has closed the preview that was created from it.
  abilityPlaneInfo = std::make_unique<CreateModelPreviewInfo>(ePMT_AbilityPlane, 1u);
  abilityPlaneInfo->uiTexture = abilityPlaneTexture.Get();
  abilityPlaneInfo->maxSize = kAbilityPlaneTextureSize;
  // The radar drawing comes with the ability-plane preview class; until then the values are kept.
  abilityPlanePreview = ModelPreviewMgr::Instance().CreateModelPreview(abilityPlaneInfo.get(), kAbilityPlaneScale);
  // Starts at HP and runs through the other five in the reverse of the usual attack-first order. A
  // stat of 75 becomes 0.5; nothing is clamped, so a stat above 150 gives a value above 1.
  for (const std::uint32_t stat : {_petCfg->HP, _petCfg->SpecialDefense, _petCfg->SpecialAttack, _petCfg->Speed,
                                   _petCfg->Defense, _petCfg->Attack}) {
    radarValues.push_back(static_cast<float>(stat) / kStatScale);
  }
  // The labels show the raw stats, not the scaled ones. Index 1 is attack here but special defense
  // in radarValues, so the two lists can't share an index.
  const std::array<std::uint32_t, 6> labels{_petCfg->HP,    _petCfg->Attack,        _petCfg->Defense,
                                            _petCfg->Speed, _petCfg->SpecialAttack, _petCfg->SpecialDefense};
  for (std::size_t i = 0; i < labels.size(); ++i) {
    SetText(attrLabels[i], std::to_string(labels[i]));
    SelectPetNewUI::SetColorByPetTheme(attrGOs[i].Get(), _petCfg->ID);
  }
}

void SelectPetNewRightAttrContainer::Clear() {
  radarValues.clear();
  // The manager closes the preview, and this class keeps only a plain pointer to it. Setting that
  // to null afterwards stops a second Clear from closing it again.
  if (abilityPlanePreview != nullptr) ModelPreviewMgr::Instance().Close(abilityPlanePreview);
  abilityPlanePreview = nullptr;
}

// ---- right: name, description, badges ----

SelectPetNewRightContainer::SelectPetNewRightContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  whiteSprite = Child(_parentGO, "WhiteSprite");
  petNameLabel = Control<engine::UILabel>(_parentGO, "WhiteSprite/PetNameLabel");
  titleContainer = Child(_parentGO, "DescContainer/TitleContainer");
  descLabel = Control<engine::UILabel>(_parentGO, "DescContainer/DescLabel");
  for (std::size_t i = 0; i < 2; ++i) {
    // Each label is a child of its sprite, so hiding the second sprite's object hides its text
    // too.
    const std::string sprite = "AttrSprite" + std::to_string(i + 1);
    attrSprites[i] = Control<engine::UISprite>(_parentGO, sprite);
    attrLabels[i] = Control<engine::UILabel>(_parentGO, sprite + "/AttrLabel");
  }
  bgContainer = Child(_parentGO, "BgContainer");
  previewContainer = std::make_unique<SelectPetNewRightPreviewContainer>(Child(_parentGO, "PreviewContainer"));
  attrContainer = std::make_unique<SelectPetNewRightAttrContainer>(Child(_parentGO, "AttrContainer"));
}

void SelectPetNewRightContainer::Refresh(const PetConfig* _petCfg) {
  petCfg = _petCfg;
  // A null row leaves the panel and its two sub-containers as they are; emptying them is the job
  // of Clear.
  if (petCfg == nullptr) return;
  SetText(petNameLabel, petCfg->Name.value_or(""));
  SetText(descLabel, petCfg->PetDexIntro.value_or(""));
  SelectPetNewUI::SetTypeBadges(*petCfg, attrSprites[0].Get(), attrLabels[0].Get(), attrSprites[1].Get(), attrLabels[1].Get());
  for (const auto& go : {whiteSprite, bgContainer, titleContainer}) SelectPetNewUI::SetColorByPetTheme(go.Get(), petCfg->ID);
  previewContainer->Refresh(petCfg);
  attrContainer->Refresh(petCfg);
}

void SelectPetNewRightContainer::Clear() {
  previewContainer->Clear();
  attrContainer->Clear();
}

// Only the evolution line needs the open and close steps, as it holds preview widgets. The stat
// panel's preview is created in Refresh and closed in Clear.
void SelectPetNewRightContainer::OnPreOpen() { previewContainer->OnPreOpen(); }
void SelectPetNewRightContainer::OnPreClose() { previewContainer->OnPreClose(); }

// ---- the screen ----

void SelectPetNewUI::OnInitUICtrl() {
  HOTFIX_VOID(SelectPetNewUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  leftContainer = std::make_unique<SelectPetNewLeftContainer>(Child(root, "LeftContainer"));
  rightContainer = std::make_unique<SelectPetNewRightContainer>(Child(root, "RightContainer"));
  // Leaves the screen without sending a choice, so the player can look at another starter.
  UILogicToolMgr::Instance().SetButtonEvent(root, "BgContainer/NextButton", [this] { SetVisible(false, false); });
}

void SelectPetNewUI::OnPreOpen() {
  HOTFIX_VOID(SelectPetNewUI, OnPreOpen);
  BaseUI::OnPreOpen();
  if (leftContainer) leftContainer->OnPreOpen();
  if (rightContainer) rightContainer->OnPreOpen();
}

void SelectPetNewUI::OnPreClose() {
  HOTFIX_VOID(SelectPetNewUI, OnPreClose);
  BaseUI::OnPreClose();
  // Clears while the widgets are still open, before they get their own OnPreClose.
  clear();
  if (leftContainer) leftContainer->OnPreClose();
  if (rightContainer) rightContainer->OnPreClose();
}

void SelectPetNewUI::clear() {
  if (leftContainer) leftContainer->Clear();
  if (rightContainer) rightContainer->Clear();
}

void SelectPetNewUI::ShowByPetCfgId(std::int32_t _petCfgId) {
  HOTFIX_VOID(SelectPetNewUI, ShowByPetCfgId, _petCfgId);
  // The containers are made in OnInitUICtrl, so they are tested for null only after this call.
  SetVisible(true, false);
  // Needed although closing clears too: going from 101 to 104 while the screen is open doesn't
  // pass through OnPreClose, and the old models and labels would remain.
  clear();
  const PetConfig* row = PetConfigMgr::Instance().GetConfig(_petCfgId, true);
  if (row == nullptr || !leftContainer || !rightContainer) return;
  leftContainer->Refresh(row);
  rightContainer->Refresh(row);
}

void SelectPetNewUI::SetColorByPetTheme(engine::GameObject* _go, std::int32_t _petCfgId) {
  HOTFIX_STATIC_VOID(SelectPetNewUI, SetColorByPetTheme, _go, _petCfgId);
  if (_go == nullptr) return;
  // These ids also appear in the buttons of SelectPetMainUI and in kStarters; a new starter has to
  // be added in all three places.
  const char* theme = _petCfgId == 101 ? "Green" : _petCfgId == 104 ? "Red" : _petCfgId == 107 ? "Blue" : nullptr;
  if (theme == nullptr) return;
  for (engine::Transform* child : _go->transform()->children()) {
    const std::string& name = child->gameObject()->name();
    // Compares by prefix. For 104 a child "RedLine" is switched on and "GreenLine" off, while a
    // child named "Icon" keeps its state.
    if (name.starts_with("Green") || name.starts_with("Red") || name.starts_with("Blue")) {
      child->gameObject()->SetActive(name.starts_with(theme));
    }
  }
}

void SelectPetNewUI::SetTypeBadges(const PetConfig& _petCfg, engine::UISprite* _badge1, engine::UILabel* _label1,
                                   engine::UISprite* _badge2, engine::UILabel* _label2) {
  HOTFIX_STATIC_VOID(SelectPetNewUI, SetTypeBadges, &_petCfg, _badge1, _label1, _badge2, _label2);
  const auto show = [](engine::UISprite* badge, engine::UILabel* label, ePetAttributeType type) {
    // One number picks both picture and text: a type with value 3 gives "PetAttr3" and
    // "AttributeNameType_3".
    const std::string n = std::to_string(static_cast<std::int32_t>(type));
    if (badge != nullptr) badge->spriteName = "PetAttr" + n;
    if (label != nullptr) label->SetText(MsgCfgTool::GetMsgByMsgId("AttributeNameType_" + n));
  };
  const std::vector<ePetAttributeType>& types = _petCfg.Type;
  // With no types the badges stay exactly as they were, including whether the second is visible.
  if (types.empty()) return;
  const bool two = types.size() >= 2;
  // A single type goes to badge 1, and badge 2 is hidden below. Of three or more types, only the
  // first two are used.
  show(_badge1, _label1, two ? types[1] : types[0]);
  if (two) show(_badge2, _label2, types[0]);
  // Set on each call in both directions, so a badge hidden for a one-type species comes back for a
  // two-type one.
  if (_badge2 != nullptr) _badge2->gameObject()->SetActive(two);
}
