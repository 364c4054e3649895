/*
 * Fills the screen for a newly caught pet from the server's pet message and keeps copies of that
 * message and of the battle's end message for the buttons. The controls are looked up once by
 * path, and RefreshUI then writes to them. The stored end message decides where Next leads, and
 * the stored pet tells the dex button which species to open. Closing the screen drops both copies,
 * so handlers take what they need before hiding it.
 */
#include "battle/catch/fight_catch_pet_ui.h"

#include <string>

#include "battle/catch/fight_catch_ports.h"
#include "battle/manager/fight_mgr.h"
#include "battle/tools/fight_tool.h"
#include "config/tables/pet_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/engine_extends.h"
#include "pet/pet_define.h"
#include "pet/tools/pet_tool.h"
#include "ui/dialog/common_ui_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/widget_tools.h"
#include "world/preview/create_model_preview_info.h"
#include "world/preview/e_model_preview_type.h"
#include "world/preview/model_preview_widget.h"

namespace {

using widget_tools::SetText;

// The sprite name is built from the enum's number, so renumbering ePetAttributeType would also
// require renaming the atlas sprites. A missing sprite does not stop the label from being set.
void SetAttr(const engine::ObjectRef<engine::UISprite>& sprite, const engine::ObjectRef<engine::UILabel>& label,
             ePetAttributeType type) {
  if (engine::UISprite* s = sprite.Get()) s->spriteName = "PetAttr" + std::to_string(static_cast<std::int32_t>(type));
  SetText(label, MsgCfgTool::GetAttributeTypeName(type));
}

}  // namespace

FightCatchPetUI::FightCatchPetUI() = default;
FightCatchPetUI::~FightCatchPetUI() = default;

void FightCatchPetUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  const auto label = [root](std::string_view path) { return EngineExtends::GetChildControl<engine::UILabel>(root, path); };
  const auto sprite = [root](std::string_view path) { return EngineExtends::GetChildControl<engine::UISprite>(root, path); };
  petNameLabel = label("PetNameLabel");
  previewWidget = std::make_unique<ModelPreviewWidget>(EngineExtends::GetChildControl<engine::UITexture>(root, "Container/PetTexture"));
  lvLabel = label("Container/PetInfoContainer/LvSprite/ContentLabel");
  sexSprite = sprite("Container/PetInfoContainer/SexSprite/SexSprite");
  petAttr1Sprite = sprite("Container/PetInfoContainer/AttrSprite/AttrSprite1");
  petAttr1Label = label("Container/PetInfoContainer/AttrSprite/AttrSprite1/AttrLabel");
  petAttr2Sprite = sprite("Container/PetInfoContainer/AttrSprite/AttrSprite2");
  petAttr2Label = label("Container/PetInfoContainer/AttrSprite/AttrSprite2/AttrLabel");
  characteristcLabel = label("Container/PetInfoContainer/CharacteristicSprite/ContentLabel");
  // Labels in the layout are numbered from 1 while the array starts at 0, so index 0 holds
  // IndividualTitleLabel1.
  for (std::size_t i = 0; i < individualLabelDict.size(); ++i) {
    individualLabelDict[i] =
        label("Container/PetIndividualContainer/IndividualTitleLabel" + std::to_string(i + 1) + "/ValueLabel");
  }
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(root, "NextButton", [this] { OnNextButton(); });
  tools.SetButtonEvent(root, "Container/PetInfoContainer/PetDexButton", [this] { OnPetDexButton(); });
}

void FightCatchPetUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  if (previewWidget) previewWidget->OnPreOpen();
}

void FightCatchPetUI::OnPreClose() {
  BaseUI::OnPreClose();
  if (previewWidget) previewWidget->OnPreClose();
  catchPetInfo.reset();
  msgFinished.reset();
}

// Old state is cleared before either argument is checked, so a failed refresh cannot leave the
// previous pet behind the dex button. Both messages are copied, so the caller may discard its own
// after the call.
void FightCatchPetUI::RefreshUI(const pb::MsgPetInfo* _petInfo, const pb::FightFinished* _msgFinished) {
  CheckLoadResource();
  SetVisible(true, false);
  catchPetInfo.reset();
  msgFinished.reset();
  // Clearing comes before previewInfo is replaced further down, because the widget reads the old
  // info while it shows a model.
  if (previewWidget) previewWidget->Clear();
  // Stored ahead of the pet checks, so Next can still reach the rewards when the pet is missing or
  // has no row.
  if (_msgFinished != nullptr) msgFinished = *_msgFinished;
  if (_petInfo == nullptr) return;
  const PetConfig* petCfg = PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(_petInfo->petcfgid()));
  if (petCfg == nullptr) return;
  catchPetInfo = *_petInfo;
  previewInfo = std::make_unique<CreateModelPreviewInfo>(ePMT_Pet, _petInfo->petcfgid(), _petInfo->sex(),
                                                         _petInfo->isshiny() ? 1u : 0u);
  if (previewWidget) previewWidget->Refresh(*previewInfo, kPreviewScale);
  SetText(petNameLabel, PetTool::GetPetName(&*catchPetInfo, false));
  // Entries beyond the six labels are not shown; labels beyond the entries stay empty.
  for (std::size_t i = 0; i < individualLabelDict.size(); ++i) {
    const bool has = i < static_cast<std::size_t>(_petInfo->individualvalue_size());
    SetText(individualLabelDict[i], has ? std::to_string(_petInfo->individualvalue(static_cast<int>(i))) : "");
  }
  SetText(lvLabel, std::to_string(_petInfo->level()));
  CommonUITool::SetPetSexSprite(sexSprite.Get(), static_cast<std::int32_t>(_petInfo->sex()));
  const auto& types = petCfg->Type;
  // A second type takes the first slot: a pet listed as Normal;Flying shows Flying in slot 1 and
  // Normal in slot 2. A single type goes in slot 1 and hides slot 2.
  if (types.size() >= 2) {
    SetAttr(petAttr1Sprite, petAttr1Label, types[1]);
    SetAttr(petAttr2Sprite, petAttr2Label, types[0]);
    // An earlier pet with one type may have switched this slot off, so it has to be switched on
    // again.
    if (engine::UISprite* s = petAttr2Sprite.Get()) s->gameObject()->SetActive(true);
  } else if (types.size() == 1) {
    SetAttr(petAttr1Sprite, petAttr1Label, types[0]);
    if (engine::UISprite* s = petAttr2Sprite.Get()) s->gameObject()->SetActive(false);
  }
  SetText(characteristcLabel, MsgCfgTool::GetCharacteristicsTypeName(static_cast<ePetCharacteristicsType>(_petInfo->characterstictype())));
}

// The result screen needs a stored message, rewards in it and a filled port. If one of these is
// lacking, the battle is finished directly from here.
void FightCatchPetUI::OnNextButton() {
  if (msgFinished && FightTool::IsHaveRwd(&*msgFinished) && FightCatchPorts::Instance().showFightResult) {
    // A local copy is passed on because closing or refreshing this screen resets msgFinished,
    // which would leave the callback with a dangling reference.
    const pb::FightFinished finished = *msgFinished;
    FightCatchPorts::Instance().showFightResult(finished);
    SetVisible(false, false);
    return;
  }
  SetVisible(false, false);
  FightMgr::Instance().FightFinshed();
}

void FightCatchPetUI::OnPetDexButton() {
  if (!catchPetInfo) return;
  // The id is read before hiding, since closing resets catchPetInfo. The row is also checked
  // first, so a species without one leaves the screen open.
  const std::int32_t petCfgId = static_cast<std::int32_t>(catchPetInfo->petcfgid());
  if (PetConfigMgr::Instance().GetConfig(petCfgId) == nullptr) return;
  SetVisible(false, false);
  if (FightCatchPorts::Instance().showPetDexInfo) FightCatchPorts::Instance().showPetDexInfo(petCfgId);
}
