/*
 * Runs the settings screen from tab click to server request. A tab button calls the tab container,
 * which marks the tab and has SettingUI hide all panels and show the matching one. Opening the
 * choice panel fills its controls from the synced record or, before one exists, from the local
 * save. While the panel is open, slider moves change the sound and labels at once, and closing it
 * sends the full record if something changed. The manager's record is not touched here.
 */
#include "login/setting/setting_ui.h"

#include <cmath>
#include <string>

#include "core/services/local_save.h"
#include "core/services/local_save_def.h"
#include "engine/audio/audio.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_widget.h"
#include "login/setting/report_bug_ui.h"
#include "login/setting/setting_mgr.h"
#include "net/manager/net_mgr.h"
#include "proto/msg_types.h"
#include "proto/setting.pb.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/ui_toggle_group.h"
#include "ui/widgets/widget_tools.h"

namespace {

// Sliders run from 0 to 1, so these factors turn a position into a count and back: 12 players sit
// at 12 / 30 = 0.4, and 7 pets at 0.7.
constexpr float kMaxShowPlayer = 30.0f;
constexpr float kFollowPetFactor = 10.0f;

// Volumes go to the nearest whole percent, so a stored volume survives a trip through the slider.
std::uint32_t ToVolume(float sliderValue) {
  // 0.566 gives 56.6 and so 57, while 0.294 gives 29.4 and so 29. Negative results become 0 before
  // the cast, which would otherwise wrap to a huge unsigned number.
  const long n = std::lround(sliderValue * 100.0f);
  return n > 0 ? static_cast<std::uint32_t>(n) : 0u;
}

// Counts truncate; the small allowance keeps a stepped slider value (k / steps in float) from
// landing just under k.
std::uint32_t ToCount(float sliderValue, float factor) {
  // With a factor of 30, 0.25 gives 7.5 and so 7, while 7 / 30 gives 7 even if the float product
  // lands slightly below it.
  const float n = std::floor(sliderValue * factor + 1e-4f);
  return n > 0.0f ? static_cast<std::uint32_t>(n) : 0u;
}

// A control that the template lacks reads as 0, so callers need no null checks of their own.
float SliderValue(const engine::UISlider* slider) { return slider != nullptr ? slider->value() : 0.0f; }

// Setting a value runs the slider's change handler, just as a drag does; OnPreOpen has to allow
// for that.
void SetSlider(engine::UISlider* slider, float value) {
  if (slider != nullptr) slider->SetValue(value);
}

void SetLabel(engine::UILabel* label, std::uint32_t n) {
  if (label != nullptr) label->SetText(std::to_string(n));
}

void SetShown(engine::GameObject* go, bool shown) {
  if (go != nullptr) go->SetActive(shown);
}

using widget_tools::Child;

// Sets the listener together with the effect channel, the same pair that the settings manager sets
// when a record arrives.
void SetEffectVolume(float v) {
  engine::AudioChannel::Effect().SetVolume(v);
  engine::AudioListener::SetVolume(v);
}

}  // namespace

SettingTabWidget::SettingTabWidget(engine::GameObject* _parentGO, eSettingTabType _tabType,
                                   std::function<void(eSettingTabType)> _onTabAction)
    : parentGO(_parentGO), tabType(_tabType), onTabAction(std::move(_onTabAction)) {
  // The handler captures this, so the widget must stay at one address while the button can be
  // clicked; the container keeps it behind a unique_ptr.
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "", [this] {
    if (onTabAction) onTabAction(tabType);
  });
  selectedLabel = Child(_parentGO, "SelectedLabel");
  selectedSprite = Child(_parentGO, "SelectedSprite");
  noSelectedLabel = Child(_parentGO, "NoSelectedLabel");
  noSelectedSprite = Child(_parentGO, "NoSelectedSprite");
  HOTFIX_CTOR(SettingTabWidget, ctor, _parentGO, static_cast<std::int32_t>(_tabType));
}

// Each tab has two looks, and exactly one is switched on. Children missing from the template are
// skipped.
void SettingTabWidget::SetSelected(bool v) {
  HOTFIX_VOID(SettingTabWidget, SetSelected, v);
  SetShown(selectedLabel.Get(), v);
  SetShown(selectedSprite.Get(), v);
  SetShown(noSelectedLabel.Get(), !v);
  SetShown(noSelectedSprite.Get(), !v);
}

SettingTabContainer::SettingTabContainer(engine::GameObject* _parentGO, SettingUI* _ui) : parentGO(_parentGO), ui(_ui) {
  for (eSettingTabType type : {eSettingTabType::eSTT_Choose, eSettingTabType::eSTT_Other}) {
    // The enum's number is part of the child name: eSTT_Choose is 1 and looks for TabButton1.
    // Renumbering the enum would break the lookup.
    const std::string name = "TabButton" + std::to_string(static_cast<std::int32_t>(type));
    engine::GameObject* tab = Child(_parentGO, name);
    // A tab missing from the template gets no entry, and the other tabs still work.
    if (tab == nullptr) continue;
    settingTabDict[type] = std::make_unique<SettingTabWidget>(tab, type, [this](eSettingTabType t) { ShowTabInfo(t); });
  }
  HOTFIX_CTOR(SettingTabContainer, ctor, _parentGO);
}

// Serves both a tab click and the opening of the screen. All tabs are deselected before the chosen
// one is selected, so at most one stays marked.
void SettingTabContainer::ShowTabInfo(eSettingTabType type) {
  HOTFIX_VOID(SettingTabContainer, ShowTabInfo, static_cast<std::int32_t>(type));
  tabType = type;
  for (auto& [t, tab] : settingTabDict) tab->SetSelected(false);
  if (auto it = settingTabDict.find(type); it != settingTabDict.end()) it->second->SetSelected(true);
  // Without a screen, only the tab marks change.
  if (ui == nullptr) return;
  // The panel is picked by a template argument, which must be known at compile time, hence one
  // branch for each tab type. A new tab needs a branch here, an entry in the constructor's list
  // and a panel in SettingUI::OnInitUICtrl.
  if (type == eSettingTabType::eSTT_Choose) {
    ui->ShowUIInfoModule<ChooseSettingUIModule>();
  } else if (type == eSettingTabType::eSTT_Other) {
    ui->ShowUIInfoModule<OtherSettingUIModule>();
  }
}

ChooseSettingUIModule::ChooseSettingUIModule(engine::GameObject* _parentGO) : ISettingUIModule(_parentGO) {
  // Finds a slider and binds one member function to its changes. It returns null when the slider
  // is missing, and the null-tolerant helpers above then cover later use.
  auto slider = [&](std::string_view path, void (ChooseSettingUIModule::*handler)()) {
    engine::UISlider* s = EngineExtends::GetChildControl<engine::UISlider>(_parentGO, path);
    if (s != nullptr) {
      // Drops handlers already on the control, so a panel built again over the same objects does
      // not run its handler twice.
      s->onChange.Clear();
      s->onChange.Add([this, handler] { (this->*handler)(); });
    }
    return s;
  };
  sfxSlider = slider("SfxWidget/SfxSlider", &ChooseSettingUIModule::OnSfxChange);
  musicSlider = slider("BgWidget/BgSlider", &ChooseSettingUIModule::OnMusicChange);
  playerCntSlider = slider("PlayerCntWidget/PlayerCntSlider", &ChooseSettingUIModule::OnPlayerCntChange);
  followPetCntSlider =
      slider("ProxyPlayerFollowPetCntWidget/FollowPetCntSlider", &ChooseSettingUIModule::OnFollowPetCntChange);
  playerCntLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "PlayerCntWidget/PlayerCntLabel");
  followPetCntLabel =
      EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "ProxyPlayerFollowPetCntWidget/FollowPetCntLabel");
  graphicsQualityToogleGroup = EngineExtends::GetChildControl<UIToggleGroup>(_parentGO, "QualityWidget/Container");
  if (UIToggleGroup* group = graphicsQualityToogleGroup.Get()) {
    group->Init();
    // The index passed in is ignored; the chosen quality is read from the group when the panel
    // closes.
    group->OnValueChangeAction = [this](std::int32_t) { isChanged = true; };
  }
  rideBikeMusicCheck = Child(_parentGO, "OtherWidget/Container/RideBikeMusic/CheckMark");
  proxyPlayerFollowPetCheck = Child(_parentGO, "OtherWidget/Container/ProxyPlayerFollowPet/CheckMark");
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  // The two check buttons flip a flag and its mark without setting isChanged. OnPreClose compares
  // the flags with the manager instead, so flipping one twice counts as no change.
  tools.SetButtonEvent(_parentGO, "OtherWidget/Container/RideBikeMusic", [this] {
    rideBikeMusic = !rideBikeMusic;
    SetShown(rideBikeMusicCheck.Get(), rideBikeMusic);
  });
  tools.SetButtonEvent(_parentGO, "OtherWidget/Container/ProxyPlayerFollowPet", [this] {
    proxyPlayerFollowPet = !proxyPlayerFollowPet;
    SetShown(proxyPlayerFollowPetCheck.Get(), proxyPlayerFollowPet);
  });
  HOTFIX_CTOR(ChooseSettingUIModule, ctor, _parentGO);
}

// Applies the volume during the drag, so the user hears it before anything is sent. Moving the
// slider back to where it was still leaves the panel marked as changed.
void ChooseSettingUIModule::OnSfxChange() {
  SetEffectVolume(SliderValue(sfxSlider.Get()));
  isChanged = true;
}

void ChooseSettingUIModule::OnMusicChange() {
  engine::AudioChannel::Music().SetVolume(SliderValue(musicSlider.Get()));
  isChanged = true;
}

void ChooseSettingUIModule::OnPlayerCntChange() {
  SetLabel(playerCntLabel.Get(), ToCount(SliderValue(playerCntSlider.Get()), kMaxShowPlayer));
  isChanged = true;
}

// The pet count lives only in the local save and is written on each move. It leaves isChanged
// alone, so moving this slider by itself sends no request.
void ChooseSettingUIModule::OnFollowPetCntChange() {
  const std::uint32_t n = ToCount(SliderValue(followPetCntSlider.Get()), kFollowPetFactor);
  SetLabel(followPetCntLabel.Get(), n);
  LocalSave::SetInt(LocalSaveDef::FOLLOW_PET_CNT, static_cast<std::int32_t>(n));
}

// Fills every control before the panel counts as open. Setting the sliders runs their handlers, so
// this also applies the volumes, rewrites the stored pet count and marks the panel changed; the
// last lines reset that mark.
void ChooseSettingUIModule::OnPreOpen() {
  HOTFIX_VOID(ChooseSettingUIModule, OnPreOpen);
  ISettingUIModule::OnPreOpen();
  SettingMgr& mgr = SettingMgr::Instance();
  rideBikeMusic = mgr.IsPlayBikeSound();
  proxyPlayerFollowPet = mgr.IsOtherShowPlayerPet();
  if (const pb::MsgSettingInfo* info = mgr.GetSettingInfo()) {
    SetSlider(sfxSlider.Get(), static_cast<float>(info->effectvolume()) / 100.0f);
    SetSlider(musicSlider.Get(), static_cast<float>(info->musicvolume()) / 100.0f);
    SetSlider(playerCntSlider.Get(), static_cast<float>(info->showplayercnt()) / kMaxShowPlayer);
    if (UIToggleGroup* group = graphicsQualityToogleGroup.Get()) {
      group->SetToggle(static_cast<std::int32_t>(info->graphicsquality()));
    }
    // Comes after the slider, whose handler also writes this label, so the record's own number is
    // the one that stays.
    SetLabel(playerCntLabel.Get(), info->showplayercnt());
  } else {
    // Before the first record: what the local save applies.
    SetSlider(sfxSlider.Get(),
              static_cast<float>(LocalSave::GetInt(LocalSaveDef::SFX_VOLUME, SettingMgr::kDefaultVolume)) / 100.0f);
    SetSlider(musicSlider.Get(),
              static_cast<float>(LocalSave::GetInt(LocalSaveDef::BACKGOUND_MUSIC_VOLUNE, SettingMgr::kDefaultVolume)) /
                  100.0f);
    if (UIToggleGroup* group = graphicsQualityToogleGroup.Get()) {
      group->SetToggle(LocalSave::GetInt(LocalSaveDef::GRAPHICS_QUALITY, SettingMgr::kDefaultQuality));
    }
    // The save holds no player count, so the label is worked out from the position the slider
    // already has.
    SetLabel(playerCntLabel.Get(), ToCount(SliderValue(playerCntSlider.Get()), kMaxShowPlayer));
  }
  SetShown(rideBikeMusicCheck.Get(), rideBikeMusic);
  SetShown(proxyPlayerFollowPetCheck.Get(), proxyPlayerFollowPet);
  // The pet count is not part of the record, so it comes from the local save in both cases: 7
  // gives 0.7, which the label turns back into 7.
  SetSlider(followPetCntSlider.Get(),
            static_cast<float>(LocalSave::GetInt(LocalSaveDef::FOLLOW_PET_CNT, SettingMgr::kDefaultFollowPetCnt)) /
                kFollowPetFactor);
  SetLabel(followPetCntLabel.Get(), ToCount(SliderValue(followPetCntSlider.Get()), kFollowPetFactor));
  // Must follow all the filling above; cleared any earlier, the handlers would set it again and
  // each close would send a request.
  isChanged = false;
  isOpen = true;
}

void ChooseSettingUIModule::OnPreClose() {
  HOTFIX_VOID(ChooseSettingUIModule, OnPreClose);
  ISettingUIModule::OnPreClose();
  // Panels are also hidden when they are not showing: switching tabs hides all of them, and so
  // does closing the screen. This guard keeps such calls from sending a request.
  if (!isOpen) return;
  isOpen = false;
  SettingMgr& mgr = SettingMgr::Instance();
  // Before the first record the manager reads both flags as true, so an untouched panel compares
  // as equal then too.
  const bool changed =
      isChanged || rideBikeMusic != mgr.IsPlayBikeSound() || proxyPlayerFollowPet != mgr.IsOtherShowPlayerPet();
  if (changed) {
    pb::MsgSettingChangeReq req;
    // The request carries the whole set of choices even if one control moved. The personal note is
    // not edited here and stays unset.
    pb::MsgSettingInfo* info = req.mutable_msgsettinginfo();
    info->set_effectvolume(ToVolume(SliderValue(sfxSlider.Get())));
    info->set_musicvolume(ToVolume(SliderValue(musicSlider.Get())));
    info->set_showplayercnt(ToCount(SliderValue(playerCntSlider.Get()), kMaxShowPlayer));
    // A missing group or a negative index is sent as 0, so the cast below never sees a negative
    // number.
    const std::int32_t quality = graphicsQualityToogleGroup ? graphicsQualityToogleGroup->GetToogleIndex() : 0;
    info->set_graphicsquality(static_cast<std::uint32_t>(quality > 0 ? quality : 0));
    info->set_isplaybikesound(rideBikeMusic);
    info->set_isshowotherplayerpet(proxyPlayerFollowPet);
    // This panel has no control for the notify flag, so it is sent as true each time.
    info->set_isnotify(true);
    NetMgr::Instance().SendMsg(MSG_SETTING_CHANGE_REQ, req);
    // Pets follow only if the flag is on and the count shown is above 0: 0.1 on the slider gives 1
    // and so on, 0.0 gives off. The hook is reached only when a request was sent.
    const bool follow = proxyPlayerFollowPet && ToCount(SliderValue(followPetCntSlider.Get()), kFollowPetFactor) != 0;
    if (auto& enable = SettingHooks::Instance().enableFollowPet) enable(follow);
  }
  isChanged = false;
}

OtherSettingUIModule::OtherSettingUIModule(engine::GameObject* _parentGO) : ISettingUIModule(_parentGO) {
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(_parentGO, "RedeemCodeContainer/RedeemCodeButton", [] {
    // The redeem screen is reached through a hook, and with the hook empty the button does
    // nothing.
    if (auto& open = SettingHooks::Instance().openRedeemCodeUI) open();
  });
  tools.SetButtonEvent(_parentGO, "ReportBugContainer/ReportBugButton",
                       [] { ReportBugUI::Instance()->SetVisible(true, false); });
  HOTFIX_CTOR(OtherSettingUIModule, ctor, _parentGO);
}

void SettingUI::OnInitUICtrl() {
  HOTFIX_VOID(SettingUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  // Drops panels from an earlier initialisation before new ones are bound to the controls.
  settingUIModuleDict.clear();
  if (engine::GameObject* go = Child(root, "InfoContainer/SettingContainer")) {
    // Keyed by the concrete class, which is how ShowUIInfoModule finds a panel. A container
    // missing from the template leaves no entry, and showing that panel then only hides the
    // others.
    settingUIModuleDict[std::type_index(typeid(ChooseSettingUIModule))] = std::make_unique<ChooseSettingUIModule>(go);
  }
  if (engine::GameObject* go = Child(root, "InfoContainer/OtherContainer")) {
    settingUIModuleDict[std::type_index(typeid(OtherSettingUIModule))] = std::make_unique<OtherSettingUIModule>(go);
  }
  if (engine::GameObject* tabs = Child(root, "TabContainer")) {
    settingTabContainer = std::make_unique<SettingTabContainer>(tabs, this);
  }
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  // The blurred background closes the screen just as the close button does.
  for (std::string_view path : {"BgContainer/BlurButton", "BgContainer/CloseButton"}) {
    tools.SetButtonEvent(root, path, [this] { SetVisible(false, false); });
  }
}

void SettingUI::OnPreOpen() {
  HOTFIX_VOID(SettingUI, OnPreOpen);
  BaseUI::OnPreOpen();
  // Each opening starts on the first tab, whichever was shown last. This is also what opens the
  // choice panel and fills its controls.
  if (settingTabContainer) settingTabContainer->ShowTabInfo(eSettingTabType::eSTT_Choose);
}

void SettingUI::OnPreClose() {
  HOTFIX_VOID(SettingUI, OnPreClose);
  BaseUI::OnPreClose();
  // Hiding the panels runs their own close step, and that is where the choice panel sends its
  // pending change.
  for (auto& [type, panel] : settingUIModuleDict) panel->SetVisible(false);
}
