/*
 * Fills the species panel from one config row and turns its buttons into requests for another row
 * or another screen. Refresh is the entry point: it takes the row, looks up the met and caught
 * state, and from that sets texts, model, form data and buttons, in that order because the later
 * steps read what the earlier ones stored. The form buttons do not call Refresh themselves; they
 * go through PetDexInfoUI, so that the list follows the change. Which form button is selected is
 * kept nowhere but in its sprites, which the click handlers read back.
 */
#include "pet/ui/dex/pet_dex_left_container.h"

#include <algorithm>

#include "config/tables/scene_config.h"
#include "config/tables/world_map_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/composite_format.h"
#include "core/util/engine_extends.h"
#include "pet/dex/pet_dex_mgr.h"
#include "pet/tools/pet_tool.h"
#include "pet/ui/dex/pet_all_dex_info_ui.h"
#include "pet/ui/dex/pet_dex_hosts.h"
#include "pet/ui/dex/pet_dex_info_ui.h"
#include "pet/ui/dex/pet_dex_pet_form_container.h"
#include "pet/ui/pet_ui_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "world/map/world_map_ui.h"
#include "world/preview/model_preview_widget.h"

namespace {

constexpr float kModelScale = 1.2f;

// Turns a raw table row into the shared pointer that the panel keeps, by asking the table for the
// same ID again. No row gives null.
std::shared_ptr<const PetConfig> Shared(const PetConfig* _row) {
  return _row != nullptr ? PetConfigMgr::Instance().GetSharedConfig(_row->ID) : nullptr;
}

}  // namespace

// Looks up the widgets once, by paths relative to the panel's root; the names must match the
// layout. The references are then used for the panel's whole life.
PetDexLeftContainer::PetDexLeftContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  engine::GameObject* root = _parentGO;
  const auto label = [root](const char* path) { return EngineExtends::GetChildControl<engine::UILabel>(root, path); };
  descLabel = label("PetInfoContainer/PetDescLabel");
  nameLabel = label("PetInfoContainer/PetNameLabel");
  dexNumberLabel = label("PetInfoContainer/PetDexNumberLabel");
  typeLabel = label("PetInfoContainer/PetTypeLabel");
  attrSprite1 = EngineExtends::GetChildControl<engine::UISprite>(root, "PetInfoContainer/PetAttr/AttrSprite1");
  attrLabel1 = label("PetInfoContainer/PetAttr/AttrSprite1/AttrLabel");
  attrSprite2 = EngineExtends::GetChildControl<engine::UISprite>(root, "PetInfoContainer/PetAttr/AttrSprite2");
  attrLabel2 = label("PetInfoContainer/PetAttr/AttrSprite2/AttrLabel");
  contentLabel = EngineExtends::FindChildWithPath(root, "PetInfoContainer/PetAttr/ContentLabel");
  heightLabel = label("PetInfoContainer/PetHeightLabel");
  weightLabel = label("PetInfoContainer/PetWeightLabel");
  areaButton = EngineExtends::FindChildWithPath(root, "ButtonContainer/AreaButton");
  petInfoButton = EngineExtends::FindChildWithPath(root, "ButtonContainer/PetInfoButton");
  surgeButton = EngineExtends::FindChildWithPath(root, "ButtonContainer/SurgeButton");
  surgeXButton = EngineExtends::FindChildWithPath(root, "ButtonContainer/SurgeXButton");
  surgeYButton = EngineExtends::FindChildWithPath(root, "ButtonContainer/SurgeYButton");
  regionalButton = EngineExtends::FindChildWithPath(root, "ButtonContainer/RegionalButton");
  flashLightButton = EngineExtends::FindChildWithPath(root, "ButtonContainer/FlashLightButton");
  upButton = EngineExtends::FindChildWithPath(root, "PetContainer/UpButton");
  downButton = EngineExtends::FindChildWithPath(root, "PetContainer/DownButton");
  petTexture = EngineExtends::GetChildControl<engine::UITexture>(root, "PetContainer/PetTexture");
  // Needs petTexture, so the lookup above has to come first.
  previewWidget = std::make_unique<ModelPreviewWidget>(petTexture.Get());
  petFormContainer = std::make_unique<PetDexPetFormContainer>(EngineExtends::FindChildWithPath(root, "PetForm"));

  // The handlers capture this, so the panel must stay at its address for as long as the buttons
  // can be clicked.
  UILogicToolMgr& buttons = UILogicToolMgr::Instance();
  buttons.SetButtonEvent(root, "ButtonContainer/AllPetDexButton", [this] { OnClickAllPetDex(); });
  buttons.SetButtonEvent(root, "ButtonContainer/AreaButton", [this] { OnClickArea(); });
  buttons.SetButtonEvent(root, "ButtonContainer/PetInfoButton", [this] { OnClickPetInfo(); });
  buttons.SetButtonEvent(root, "ButtonContainer/SurgeButton", [this] { OnClickSurge(0); });
  buttons.SetButtonEvent(root, "ButtonContainer/SurgeXButton", [this] { OnClickSurge(1); });
  buttons.SetButtonEvent(root, "ButtonContainer/SurgeYButton", [this] { OnClickSurge(2); });
  buttons.SetButtonEvent(root, "ButtonContainer/RegionalButton", [this] { OnClickRegional(); });
  buttons.SetButtonEvent(root, "ButtonContainer/FlashLightButton", [this] { OnClickFlashLight(); });
}

PetDexLeftContainer::~PetDexLeftContainer() = default;

void PetDexLeftContainer::SetVisable(bool _visible) { pet_ui::Shown(parentGO, _visible); }

bool PetDexLeftContainer::IsVisible() const { return parentGO && parentGO->activeSelf(); }

// Rebuilds the model of the species remembered from the last opening, since closing clears it. On
// the first opening there is no species yet and RefreshModel returns at once.
void PetDexLeftContainer::OnPreOpen() {
  previewWidget->OnPreOpen();
  RefreshModel();
}

// Drops the model and the shiny look but keeps petCfg and the area data, which OnPreOpen and
// OnClickArea still use afterwards.
void PetDexLeftContainer::OnPreClose() {
  previewWidget->OnPreClose();
  previewWidget->Clear();
  isShowFlash = false;
}

// Walks the species' scenes in the table's order and returns the first area row of the first scene
// that has one, without comparing that row with the species. Scenes without a config row are
// passed over. The pointer is not owned: it points into the scene's config. Null means no area,
// and the area button then stays hidden.
const PetAreaConfig* PetDexLeftContainer::FindPetAreaConfig(std::uint32_t _petId) {
  for (const std::uint32_t sceneId : PetAreaPetConfigMgr::Instance().GetSceneIdListByPetId(_petId)) {
    if (sceneId == kSkippedAreaSceneId) continue;
    const SceneConfig* scene = SceneConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(sceneId));
    if (scene == nullptr) continue;
    for (const auto& [areaId, area] : scene->PetAreaCfgMgr.config) {
      if (area) return area.get();
    }
  }
  return nullptr;
}

// Keeps the order in which the maps first turn up. A map id of 0 stands for a scene on no world
// map. Scenes 210, 11 and 12, with 11 and 12 both on map 6, give just {6}.
std::vector<std::uint32_t> PetDexLeftContainer::FindWorldMapIds(std::uint32_t _petId) {
  std::vector<std::uint32_t> ids;
  for (const std::uint32_t sceneId : PetAreaPetConfigMgr::Instance().GetSceneIdListByPetId(_petId)) {
    if (sceneId == kSkippedAreaSceneId) continue;
    const std::uint32_t mapId = WorldMapConfigMgr::Instance().GetIDBySceneId(sceneId);
    if (mapId == 0) continue;
    if (std::find(ids.begin(), ids.end(), mapId) == ids.end()) ids.push_back(mapId);
  }
  return ids;
}

// A null row is ignored and the panel keeps its present species. Otherwise everything is replaced,
// so nothing of the previous species survives.
void PetDexLeftContainer::Refresh(std::shared_ptr<const PetConfig> _petCfg) {
  if (!_petCfg) return;
  petCfg = std::move(_petCfg);
  pet_ui::Shown(upButton, false);
  pet_ui::Shown(downButton, false);
  // Reset before RefreshModel, which reads it for the request; each newly shown species starts
  // without the shiny look.
  isShowFlash = false;
  PetDexConfigMgr& dex = PetDexConfigMgr::Instance();
  // A negative index, from a number the list does not hold, becomes 0.
  petDexIndex = std::max(0, dex.GetIndexByPetDex(petCfg->PetDex));
  pet_ui::Text(dexNumberLabel, StringFormat("{0:D3}", petCfg->PetDex));
  // The lookup takes the row's ID, not its dex number. No record means never met; a record without
  // the caught flag means met only. Both flags must be set before the texts, the model and the
  // buttons are refreshed.
  const pb::MsgPetDexInfo* info = PetDexMgr::Instance().GetPetDexInfo(static_cast<std::uint32_t>(petCfg->ID));
  isMeet = info != nullptr;
  isCatch = info != nullptr && info->iscatched();
  RefreshTexts();
  RefreshModel();

  // Form data for the buttons: the row to return to, and the forms to step to. A species without
  // forms gets empty lists, so the code below can test sizes without a further check.
  basePetRow = Shared(dex.GetBasePetCfgBySuperPetId(petCfg->ID));
  surgePetCfgList = dex.GetMagePetCfgByPetId(petCfg->ID).value_or(PetConfigList{});
  regionalPetCfgList = dex.GetVeyraPetCfgByPetId(petCfg->ID).value_or(PetConfigList{});
  // A species with no form group gets a null list, and the drop-down is hidden.
  if (const PetConfigList* group = dex.GetSameDexPetListByPetCfgId(static_cast<std::uint32_t>(petCfg->ID))) {
    petFormContainer->SetVisible(true);
    petFormContainer->Refresh(*petCfg, *group);
  } else {
    petFormContainer->SetVisible(false);
  }
  const auto petId = static_cast<std::uint32_t>(petCfg->ID);
  petAreaConfig = FindPetAreaConfig(petId);
  worldMapIdList = FindWorldMapIds(petId);
  // Comes last, because it reads the caught flag, both form lists and the area found above.
  RefreshButtons();
}

void PetDexLeftContainer::RefreshTexts() {
  if (isCatch) {
    // A missing text becomes an empty one, so the label does not keep the previous species' words.
    pet_ui::Text(descLabel, petCfg->PetDexIntro.value_or(""));
    pet_ui::Text(nameLabel, petCfg->Name.value_or(""));
    pet_ui::Text(typeLabel, petCfg->JLType.value_or(""));
    pet_ui::Shown(contentLabel, false);
    const std::vector<ePetAttributeType>& types = petCfg->Type;
    // With two types the second stands first.
    const bool two = types.size() >= 2;
    pet_ui::Shown(attrSprite1, !types.empty());
    pet_ui::Shown(attrSprite2, two);
    if (!types.empty()) {
      const ePetAttributeType first = two ? types[1] : types[0];
      PetTool::SetAttrSprite(attrSprite1.Get(), first);
      PetTool::SetAttrLabel(attrLabel1.Get(), first);
    }
    if (two) {
      PetTool::SetAttrSprite(attrSprite2.Get(), types[0]);
      PetTool::SetAttrLabel(attrLabel2.Get(), types[0]);
    }
    pet_ui::Text(heightLabel, StringFormat("{0}m", petCfg->Height));
    pet_ui::Text(weightLabel, StringFormat("{0:.0}kg", petCfg->Weight));
  } else {
    // The type labels need no "?", as they are children of the sprites hidden below.
    for (const auto* label : {&descLabel, &nameLabel, &typeLabel, &heightLabel, &weightLabel}) pet_ui::Text(*label, "?");
    pet_ui::Shown(attrSprite1, false);
    pet_ui::Shown(attrSprite2, false);
    pet_ui::Shown(contentLabel, true);
  }
}

void PetDexLeftContainer::RefreshModel() {
  if (!petCfg) return;
  // The old model goes before its request is replaced below, since it may still read that request.
  previewWidget->Clear();
  // The preview keeps the request it was built from, so the request lives as long as the model.
  previewInfo = std::make_unique<CreateModelPreviewInfo>(ePMT_Pet, static_cast<std::uint32_t>(petCfg->ID), 1,
                                                         isShowFlash ? 1u : 0u, 0);
  previewInfo->uiTexture = petTexture.Get();
  // The black tint leaves only the outline of a species that was never met. Met but not caught is
  // enough for full colours.
  previewInfo->color = isMeet ? engine::Color::white() : engine::Color::black();
  previewWidget->Refresh(*previewInfo, kModelScale);
  // The colour is also set on the preview itself, if the widget has built one.
  if (ModelBasePreview* preview = previewWidget->GetModleBasePreview()) preview->SetColor(previewInfo->color);
}

// Exactly one of the two state sprites is active after this. SelectSprite is also what IsSelected
// reads, so it decides what the next click does.
void PetDexLeftContainer::SetButton(const engine::ObjectRef<engine::GameObject>& _button, bool _shown, bool _selected) {
  pet_ui::Shown(_button, _shown);
  if (!_button) return;
  if (engine::GameObject* on = EngineExtends::FindChildWithPath(_button.Get(), "SelectSprite")) on->SetActive(_selected);
  if (engine::GameObject* off = EngineExtends::FindChildWithPath(_button.Get(), "UnSelectSprite")) off->SetActive(!_selected);
}

bool PetDexLeftContainer::IsSelected(const engine::ObjectRef<engine::GameObject>& _button) const {
  engine::GameObject* on = _button ? EngineExtends::FindChildWithPath(_button.Get(), "SelectSprite") : nullptr;
  return on != nullptr && on->activeSelf();
}

// Derives every button from the fields that Refresh has set. The form buttons are first all hidden
// and unselected, so a selection left from the previous species cannot steer a click.
void PetDexLeftContainer::RefreshButtons() {
  pet_ui::Shown(petInfoButton, isCatch);
  pet_ui::Shown(areaButton, isCatch && petAreaConfig != nullptr);
  for (const auto* button : {&surgeButton, &surgeXButton, &surgeYButton, &regionalButton}) SetButton(*button, false, false);
  // A surge form shows the plain button as selected, whatever its base offers, and a click on it
  // leads back. On a base row one form shows the plain button and two show X and Y; with any other
  // number all three stay hidden.
  if (petCfg->IsSurge) {
    SetButton(surgeButton, true, true);
  } else if (surgePetCfgList.size() == 1) {
    SetButton(surgeButton, true, false);
  } else if (surgePetCfgList.size() == 2) {
    SetButton(surgeXButton, true, false);
    SetButton(surgeYButton, true, false);
  }
  SetButton(flashLightButton, true, isShowFlash);
  // Independent of the surge choice, so a surge button and the regional button can be shown
  // together.
  if (petCfg->IsVeyra) {
    SetButton(regionalButton, true, true);
  } else if (!regionalPetCfgList.empty()) {
    SetButton(regionalButton, true, false);
  }
}

// Goes through the screen instead of Refresh, so that the list on the right is updated too.
// Refresh then comes back to this panel from there.
void PetDexLeftContainer::ShowRow(const std::shared_ptr<const PetConfig>& _row) const {
  if (PetDexInfoUI* ui = PetDexInfoUI::Instance()) ui->ShowUI(_row, false);
}

void PetDexLeftContainer::OnClickAllPetDex() {
  if (PetAllDexInfoUI* ui = PetAllDexInfoUI::Instance()) ui->ShowUI(petCfg);
}

// Closes the dex before the map opens. The map gets the address of the member list and the area
// pointer; both still describe the shown species, because OnPreClose leaves them alone.
void PetDexLeftContainer::OnClickArea() {
  if (PetDexInfoUI* dex = PetDexInfoUI::Instance()) dex->SetVisible(false, false);
  if (WorldMapUI* map = WorldMapUI::Instance()) map->ShowUI(true, &worldMapIdList, petAreaConfig);
}

// The callback is supplied from outside and may be unset; the click then does nothing.
void PetDexLeftContainer::OnClickPetInfo() {
  const auto& show = PetDexHosts::Instance().showPetInfo;
  if (petCfg && show) show(*petCfg, isShowFlash, isCatch);
}

// A selected button leads back to the base row, an unselected one to the form at the index, and
// the hint appears if there is no such form. With one form, index 1 fails the size test (1 > 1)
// and gives the hint. A selected button without a base row falls through to the list.
void PetDexLeftContainer::OnClickForm(const engine::ObjectRef<engine::GameObject>& _button, const PetConfigList& _forms,
                                      std::size_t _index, const char* _hintKey) {
  if (IsSelected(_button) && basePetRow) {
    ShowRow(basePetRow);
  } else if (_forms.size() > _index) {
    ShowRow(_forms[_index]);
  } else {
    pet_ui::Hint(MsgCfgTool::GetMsgByMsgId(_hintKey));
  }
}

void PetDexLeftContainer::OnClickSurge(std::uint32_t _which) {
  static constexpr const char* kHint = "PetDexLeftContainer_0";
  // The plain and the X button both take the first form; they are never shown together. Y takes
  // the second. Other values do nothing.
  if (_which == 0) OnClickForm(surgeButton, surgePetCfgList, 0, kHint);
  if (_which == 1) OnClickForm(surgeXButton, surgePetCfgList, 0, kHint);
  if (_which == 2) OnClickForm(surgeYButton, surgePetCfgList, 1, kHint);
}

void PetDexLeftContainer::OnClickRegional() { OnClickForm(regionalButton, regionalPetCfgList, 0, "PetDexLeftContainer_3"); }

// The flag is flipped first, as both the button and the model request read it. Texts and the other
// buttons do not depend on it, so a full Refresh is not needed; that would also reset the flag.
void PetDexLeftContainer::OnClickFlashLight() {
  isShowFlash = !isShowFlash;
  SetButton(flashLightButton, true, isShowFlash);
  RefreshModel();
}
