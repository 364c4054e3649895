/*
 * Looks up the card's controls once, at construction, by their paths under the screen's root, and
 * later only writes through the stored references. RefreshPlayer and Refresh both start with Clear
 * and then feed the same setters, so they differ mainly in where the values come from. The role
 * type, the outfit and the team list stay behind as state, because a later tap on a slot builds
 * its preview from them. The team therefore has to be stored before a slot is selected or the
 * pets' power is added up.
 */
#include "world/player/player_info_container.h"

#include <string>

#include "config/tables/character_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/composite_format.h"
#include "core/util/engine_extends.h"
#include "engine/log/log.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_controls.h"
#include "login/setting/setting_mgr.h"
#include "mainui/main_ui_ports.h"
#include "proto/proxy_player.pb.h"
#include "ui/dialog/common_ui_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/widget_tools.h"
#include "world/player/player_mgr.h"

namespace {

constexpr const char* kTop = "RightContainer/TopContainer/";
constexpr const char* kVip = "RightContainer/TopContainer/VipSprite/";

engine::UILabel* Label(engine::GameObject* root, const std::string& path) {
  return EngineExtends::GetChildControl<engine::UILabel>(root, path);
}

using widget_tools::SetActive;
using widget_tools::SetText;

// Expects a single decimal digit: 7 gives "HDT_7". Callers split larger numbers first.
std::string VipDigitSprite(std::uint32_t digit) { return "HDT_" + std::to_string(digit); }

// An empty name counts as having no guild and is replaced by a configured message, so the guild
// line is not left blank by missing data.
std::string GuildText(const std::string& name) {
  return name.empty() ? MsgCfgTool::GetMessage("PlayerInfo_NoInConsortia") : name;
}

}  // namespace

PlayerInfoContainer::PlayerInfoContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  const std::string top = kTop;
  nameLabel = Label(_parentGO, top + "NameLabel");
  headSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, top + "HeadBgSprite/HeadSprite");
  lvLabel = Label(_parentGO, top + "LvTitleLabel/LvLabel");
  progressBar = EngineExtends::GetChildControl<engine::UIProgressBar>(_parentGO, top + "ExpProgressBar");
  idLabel = Label(_parentGO, top + "IDContainer/ValueLabel");
  consortiaLabel = Label(_parentGO, top + "ConsortiaContainer/ValueLabel");
  playerMaxLvLabel = Label(_parentGO, top + "MaxLvTitleLabel/LvLabel");
  petMaxLvLabel = Label(_parentGO, top + "PetMaxLvTitleLabel/PetMaxLabel");
  wearTitleSprite = EngineExtends::FindChildWithPath(_parentGO, top + "PlayerTitleWidget/WearTitleSprite");
  unWearTitleLabel = EngineExtends::FindChildWithPath(_parentGO, top + "PlayerTitleWidget/UnWearTitleLabel");
  expLabel = Label(_parentGO, top + "ExpProgressBar/Label");
  descLabel = Label(_parentGO, "RightContainer/DownContainer/DescLabel");
  petDexNumberLabel = Label(_parentGO, "LeftContainer/PetDexButton/NumberLabel");
  fightPowerContainer = EngineExtends::FindChildWithPath(_parentGO, "LeftContainer/PlayerFightPowerContainer");
  fightPowerLabel = Label(_parentGO, "LeftContainer/PlayerFightPowerContainer/ValueLabel");
  // Hidden until the first fight-power value.
  SetActive(fightPowerContainer, false);
  // Nothing in this class shows these two again. This WearTitleSprite lies under LeftContainer and
  // is a different object from the title sprite under TopContainer that setTitle switches.
  for (const char* hidden : {"LeftContainer/LikeButton", "LeftContainer/WearTitleSprite"}) {
    if (engine::GameObject* go = EngineExtends::FindChildWithPath(_parentGO, hidden)) go->SetActive(false);
  }
  // Both rank widgets are created whatever the lookup returns, which is why the refresh methods
  // call them without testing the pointers.
  arenaInfoWidget = std::make_unique<PlayerArenaInfoWidget>(
      EngineExtends::FindChildWithPath(_parentGO, "RightContainer/MiddleContainer/ArenaContainer"));
  leagueInfoWidget = std::make_unique<PlayerPvpLeagueInfoWidget>(
      EngineExtends::FindChildWithPath(_parentGO, "RightContainer/MiddleContainer/PvpLeagueContainer"));
  const std::string vip = kVip;
  vipNumSprite1 = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, vip + "Sprite1");
  vipNumSprite2 = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, vip + "Sprite2");
  grayMonthCardSprite = EngineExtends::FindChildWithPath(_parentGO, vip + "EntButton/NoSprite");
  grayGoodMonthCardSprite = EngineExtends::FindChildWithPath(_parentGO, vip + "HonorableButton/NoSprite");
  grayForeverCardSprite = EngineExtends::FindChildWithPath(_parentGO, vip + "PerpetualButton/NoSprite");
  grayGrowFundingSprite = EngineExtends::FindChildWithPath(_parentGO, vip + "FundEntButton/NoSprite");
  grayTongXingZhengSprite = EngineExtends::FindChildWithPath(_parentGO, vip + "GoButton/NoSprite");
  // Without the texture there is no preview widget, so each use of previewWidget has to test it
  // first.
  if (auto* texture = EngineExtends::GetChildControl<engine::UITexture>(_parentGO, "LeftContainer/PlayerPetTexture")) {
    previewWidget = std::make_unique<ModelPreviewWidget>(texture);
  }
  // Counts from 1 to match the layout's names, PetButton1 to PetButton6. A missing slot still adds
  // an entry to both lists, so the icon of slot n stays at position n - 1 and lines up with pet n
  // - 1 in SetTeam.
  for (std::uint32_t i = 1; i <= kTeamSlots; ++i) {
    engine::GameObject* slot = EngineExtends::FindChildWithPath(_parentGO, "LeftContainer/PetContainer/PetButton" + std::to_string(i));
    petSlots.emplace_back(slot);
    petIcons.push_back(slot != nullptr ? PlayerInfoPorts::Instance().MakePetIcon(slot) : nullptr);
    if (engine::UIButton* button = slot != nullptr ? slot->GetComponent<engine::UIButton>() : nullptr) {
      // The slot number is captured by value, so each button keeps its own. The handler also holds
      // this card, which must outlive any tap on the button.
      UILogicToolMgr::Instance().SetButtonEvent(button, [this, i] { onSelctPetIconWidgetAction(i, true); });
    }
  }
}

PlayerInfoContainer::~PlayerInfoContainer() = default;

void PlayerInfoContainer::OnPreOpen() {
  if (previewWidget) previewWidget->OnPreOpen();
}

void PlayerInfoContainer::OnPreClose() {
  if (previewWidget) previewWidget->OnPreClose();
}

// The title is stored as an object because it is switched on and off as a whole; the sprite on it
// is fetched when needed. Returns null when the object is gone or carries no sprite.
engine::UISprite* PlayerInfoContainer::GetWearTitleSprite() const {
  engine::GameObject* go = wearTitleSprite.Get();
  return go != nullptr ? go->GetComponent<engine::UISprite>() : nullptr;
}

// Empties what one player could leave behind for the next. Dropping the outfit also disables slot
// taps until a new one is set. The title, VIP digits and badges are not touched here, since both
// refreshes write them every time.
void PlayerInfoContainer::Clear() {
  for (const auto* label : {&nameLabel, &lvLabel, &idLabel, &consortiaLabel, &expLabel, &descLabel}) SetText(*label, "");
  roleType = 0;
  avatarInfo.reset();
  SetTeam({});
  previewRequest.reset();
  if (previewWidget) previewWidget->Clear();
}

// Takes over the outfit and the team together and draws the first pet's preview. After Clear, a
// call without an outfit leaves the role type at 0 and the preview request empty.
void PlayerInfoContainer::SetPlayerAndPetTeam(std::uint32_t _roleType, std::optional<pb::MsgPlayerAvatarInfo> _avatarInfo,
                                              const std::vector<pb::MsgPetInfo>& _pets) {
  // Without an outfit the slots still show; only the preview and the slot taps wait for one.
  if (!_avatarInfo) {
    SetTeam(_pets);
    return;
  }
  roleType = _roleType;
  avatarInfo = std::move(_avatarInfo);
  // Must come before the selection below, which checks its slot number against the stored list.
  // With an empty team that selection returns at once and no preview is requested.
  SetTeam(_pets);
  onSelctPetIconWidgetAction(1, false);
}

void PlayerInfoContainer::onSelctPetIconWidgetAction(std::uint32_t _index, bool _fromSelect) {
  // Slots count from 1, so 0 has to be refused before 1 is subtracted. With three pets, slots 1 to
  // 3 pass and a tap on slot 4 changes nothing, not even the remembered index.
  if (!avatarInfo || _index == 0 || _index > petInfoList.size()) return;
  index = _index;
  const pb::MsgPetInfo& pet = petInfoList[_index - 1];
  // The player preview takes its role from the first parameter; the pair preview from the fourth.
  previewRequest = pet.isegg() ? CreateModelPreviewInfo(ePMT_Player, roleType, 0, 0, roleType)
                               : CreateModelPreviewInfo(ePMT_PlayerAndPet, pet.petcfgid(), pet.sex(), pet.isshiny() ? 1u : 0u, roleType);
  // The outfit has to be in the request before it reaches the widget. An egg is left out of the
  // picture: the player stands alone at scale 1.2, while a hatched pet gives the pair at 0.8.
  previewRequest->avatarInfo = avatarInfo;
  previewScale = pet.isegg() ? kPlayerScale : kPlayerAndPetScale;
  // The request and scale are stored even when there is no widget, so the getters still report
  // what was last asked for.
  if (previewWidget) previewWidget->Refresh(*previewRequest, previewScale);
  if (_fromSelect) {
    // Passes the card's own list, so another player's card opens that player's pets. The receiver
    // counts from 0: slot 3 becomes position 2.
    if (const auto& show = PlayerInfoPorts::Instance().showPetInfo) show(petInfoList, static_cast<std::int32_t>(_index) - 1);
  }
}

// Does nothing unless both sprites exist. For 7 the first sprite becomes "HDT_7" and the second is
// emptied; for 12 they become "HDT_1" and "HDT_2".
void PlayerInfoContainer::SetVipDigits(engine::UISprite* _first, engine::UISprite* _second, std::uint32_t _vip) {
  if (_first == nullptr || _second == nullptr) return;
  if (_vip < 10) {
    _first->spriteName = VipDigitSprite(_vip);
    _first->MakePixelPerfect();
    // Needed when the sprite still holds the units of an earlier two-digit value, which would
    // otherwise stay beside the single digit.
    _second->spriteName.clear();
    return;
  }
  // The final remainder keeps this to one digit, as the sprite name requires.
  _first->spriteName = VipDigitSprite(_vip / 10 % 10);
  _second->spriteName = VipDigitSprite(_vip % 10);
  _first->MakePixelPerfect();
  _second->MakePixelPerfect();
}

void PlayerInfoContainer::SetVip(std::uint32_t _vip) { SetVipDigits(vipNumSprite1.Get(), vipNumSprite2.Get(), _vip); }

// The stored objects are the gray overlays, so each flag is inverted: owning a privilege hides its
// overlay, lacking it shows the overlay.
void PlayerInfoContainer::SetPrivileges(bool _monthCard, bool _goodMonthCard, bool _foreverCard, bool _growFunding) {
  SetActive(grayMonthCardSprite, !_monthCard);
  SetActive(grayGoodMonthCardSprite, !_goodMonthCard);
  SetActive(grayForeverCardSprite, !_foreverCard);
  SetActive(grayGrowFundingSprite, !_growFunding);
  // The pass badge is not offered.
  if (engine::GameObject* pass = grayTongXingZhengSprite.Get()) {
    // Goes up from the overlay to its parent, so the whole button disappears and not just the gray
    // layer.
    if (engine::Transform* parent = pass->transform()->parent()) parent->gameObject()->SetActive(false);
  }
}

// Stores at most kTeamSlots pets and redraws the icons. The list is emptied before the argument is
// read, so petInfoList itself must not be passed in.
void PlayerInfoContainer::SetTeam(const std::vector<pb::MsgPetInfo>& _pets) {
  petInfoList.clear();
  for (const pb::MsgPetInfo& pet : _pets) {
    // Tested before adding: with eight pets the seventh finds six stored, logs one warning and
    // ends the loop.
    if (petInfoList.size() == kTeamSlots) {
      ELOG_WARN("world: a team of {} pets on a player card; the pets past the sixth are not shown", _pets.size());
      break;
    }
    petInfoList.push_back(pet);
  }
  // Runs over the icons rather than the pets, so slots beyond the team are wiped too. With two
  // pets, the first two icons are redrawn and the other four only cleared. Slots without an icon
  // hold null and are skipped.
  for (std::size_t i = 0; i < petIcons.size(); ++i) {
    if (!petIcons[i]) continue;
    petIcons[i]->Clear();
    if (i < petInfoList.size()) petIcons[i]->Refresh(petInfoList[i]);
  }
}

// A value of 0 is shown like any other, and the container stays visible from then on.
void PlayerInfoContainer::SetFightPower(std::uint32_t _value) {
  SetText(fightPowerLabel, std::to_string(_value));
  SetActive(fightPowerContainer, true);
}

// Chooses the atlas and sprite name from the title's number range. Title 3 gives "pvp_chenghao03"
// and title 105 gives "arena_title_105". Any other number, such as 0 or 50, leaves the name empty
// and shows the label for no title instead.
void PlayerInfoContainer::setTitle(std::uint32_t _titleType) {
  engine::UISprite* sprite = GetWearTitleSprite();
  std::string atlas;
  std::string name;
  if (_titleType >= 1 && _titleType <= 10) {
    atlas = "Pvp3Atals";
    name = StringFormat("pvp_chenghao{0:D2}", _titleType);
  } else if (_titleType >= 101 && _titleType <= 107) {
    atlas = "FightAtlas";
    name = StringFormat("arena_title_{0}", _titleType);
  }
  if (name.empty() || sprite == nullptr) {
    SetActive(wearTitleSprite, false);
    SetActive(unWearTitleLabel, true);
    return;
  }
  UILogicToolMgr::Instance().SetSpriteWithAtlasName(sprite, atlas, name);
  sprite->spriteName = name;
  sprite->atlasName = atlas;
  // Runs after the new name and atlas are in place, so that it works on the new sprite; the 0.9
  // scale is then applied to the object.
  sprite->MakePixelPerfect();
  sprite->gameObject()->transform()->SetLocalScale({0.9f, 0.9f, 0.9f});
  SetActive(unWearTitleLabel, false);
  SetActive(wearTitleSprite, true);
}

void PlayerInfoContainer::RefreshPlayer() {
  // Comes first so that a text skipped further down for lack of data ends up empty instead of
  // showing an old value.
  Clear();
  const PlayerInfoPorts& ports = PlayerInfoPorts::Instance();
  const PlayerMgr& player = PlayerMgr::Instance();
  SetFightPower(ports.FightPower());
  SetPlayerAndPetTeam(static_cast<std::uint32_t>(player.GetRoleType()), ports.AvatarInfo(), ports.TeamPets());
  SetText(petDexNumberLabel, std::to_string(ports.CatchedPetDexCnt()));
  SetText(nameLabel, player.GetRoleName());
  CommonUITool::SetPlayerHeadSprite(headSprite.Get(), player.GetHeadImage());
  const std::int32_t level = player.GetLevel();
  SetText(lvLabel, std::to_string(level));
  // The sign is tested before the cast, because -1 would turn into 4294967295 and count as the top
  // level.
  const bool atTop = level >= 0 && static_cast<std::uint32_t>(level) >= CharacterConfig::MAX_LV;
  // Progress is measured against the row of the next level, so no row is looked up at the top or
  // for a negative level.
  const CharacterConfig* next =
      !atTop && level >= 0 ? CharacterConfigMgr::Instance().GetConfig(static_cast<std::uint32_t>(level) + 1) : nullptr;
  if (atTop) {
    if (engine::UIProgressBar* bar = progressBar.Get()) bar->SetValue(1.0f);
    SetText(expLabel, "MAX");
  } else if (next != nullptr && next->Exp != 0) {
    if (engine::UIProgressBar* bar = progressBar.Get()) {
      bar->SetValue(static_cast<float>(player.GetExp()) / static_cast<float>(next->Exp));
    }
    SetText(expLabel, std::to_string(player.GetExp()) + "/" + std::to_string(next->Exp));
  }
  SetText(idLabel, std::to_string(player.GetDBID()));
  SetText(consortiaLabel, GuildText(ports.ConsortiaName()));
  SetText(playerMaxLvLabel, std::to_string(CharacterConfig::MAX_LV));
  if (const CharacterConfig* row = player.GetCharacterConfig()) SetText(petMaxLvLabel, std::to_string(row->SpriteMaxLv));
  setTitle(static_cast<std::uint32_t>(player.GetRoleWearTitleType()));
  arenaInfoWidget->RefreshPlayer();
  leagueInfoWidget->RefreshPlayer();
  SetText(descLabel, SettingMgr::Instance().GetPersonalNote());
  SetVip(MainUIPorts::Instance().GetCurVipType());
  // Card type 1 drives the month card badge and type 2 the good month card badge, by argument
  // order.
  SetPrivileges(ports.IsHaveMonthCard(1), ports.IsHaveMonthCard(2), ports.IsHaveForeverCard(), ports.IsGrowthFundBuyed());
}

void PlayerInfoContainer::Refresh(const pb::MsgProxyPlayerInfoRes& _msg) {
  Clear();
  const PlayerInfoPorts& ports = PlayerInfoPorts::Instance();
  // Copied into a vector because the team setters take one, not the message's repeated field.
  std::vector<pb::MsgPetInfo> team(_msg.teampetinfos().begin(), _msg.teampetinfos().end());
  SetPlayerAndPetTeam(_msg.roletype(), _msg.has_avatarinfo() ? std::optional(_msg.avatarinfo()) : std::nullopt, team);
  std::uint32_t power = 0;
  // Adds up the stored list, not the message's, so it must follow SetPlayerAndPetTeam and counts
  // only the pets the card shows. Pets of 300 and 450 give 750.
  for (const pb::MsgPetInfo& pet : petInfoList) power += ports.PetFightPower(pet);
  SetFightPower(power);
  SetText(petDexNumberLabel, std::to_string(_msg.petdexnumber()));
  SetText(nameLabel, _msg.name());
  CommonUITool::SetPlayerHeadSprite(headSprite.Get(), _msg.headimage());
  SetText(lvLabel, std::to_string(_msg.lv()));
  SetText(idLabel, std::to_string(_msg.playerid()));
  SetText(consortiaLabel, GuildText(_msg.consortianame()));
  SetText(playerMaxLvLabel, std::to_string(CharacterConfig::MAX_LV));
  // A level without a table row leaves this label unwritten.
  if (const auto row = CharacterConfigMgr::Instance().GetConfig(_msg.lv())) SetText(petMaxLvLabel, std::to_string(row->SpriteMaxLv));
  // The title is set to None rather than read from the record.
  setTitle(static_cast<std::uint32_t>(ePlayerTitleType::ePTT_None));
  // A block absent from the record is passed as null instead of a default message, so the widget
  // can tell it from a real one full of zeros.
  arenaInfoWidget->Refresh(_msg.has_arenainfo() ? &_msg.arenainfo() : nullptr);
  leagueInfoWidget->Refresh(_msg.has_pvpleague() ? &_msg.pvpleague() : nullptr);
  SetText(descLabel, _msg.personalnote());
  SetVip(_msg.viptype());
  SetPrivileges(_msg.ishavemonthcard(), _msg.ishavegoodmonthcard(), _msg.ishaveforevercard(), _msg.ishavegrowfunding());
}
