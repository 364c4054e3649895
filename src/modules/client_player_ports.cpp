/*
 * Supplies the player information card, the common PvP rank screen and the head image widget with
 * data and actions from the pet, dex, arena, stylish and SDK managers. Each hook is checked by
 * itself and filled only while empty, so a partly filled set is completed without replacing what
 * is there. Values are fetched from the managers at each call and not cached here.
 */
#include "modules/client_player_ports.h"

#include <memory>

#include "mainui/unlock/function_token_mgr.h"
#include "pet/dex/pet_dex_mgr.h"
#include "pet/manager/pet_mgr.h"
#include "pet/math/pet_math.h"
#include "pet/ui/player_pet_info_ui.h"
#include "pet/ui/widgets/pet_icon_widget.h"
#include "pvp/arena/arena_mgr.h"
#include "pvp/arena/arena_tool.h"
#include "item/stylish/stylish_mgr.h"
#include "sdk/logic/tirq_sdk_logic_mgr.h"
#include "ui/common/common_pvp_rank_hosts.h"
#include "ui/widgets/ui_widget_hooks.h"
#include "world/player/player_info_ports.h"
#include "world/player/select_head_image_ui.h"

namespace {

// Adapts the shared pet icon widget to the interface the player card uses. The widget is a member,
// so it is destroyed together with this adapter.
class PetIcon : public IPlayerPetIcon {
 public:
  explicit PetIcon(engine::GameObject* slot) : widget(slot, false) {}
  // The widget takes a shared pointer, so the record is copied into a new one. Later changes to
  // the caller's record do not show until the next Refresh.
  void Refresh(const pb::MsgPetInfo& _pet) override { widget.Refresh(std::make_shared<pb::MsgPetInfo>(_pet)); }
  void Clear() override { widget.Clear(); }

 private:
  PetIconWidget widget;
};

}  // namespace

void InstallPlayerPorts() {
  PlayerInfoPorts& ports = PlayerInfoPorts::Instance();
  if (!ports.getTeamPets) {
    ports.getTeamPets = [] {
      std::vector<pb::MsgPetInfo> pets;
      // Empty team places are skipped and positions are not kept. With pets at positions 1 and 3
      // and none at 2, the result has two entries, at indexes 0 and 1, so an index into it is not
      // a team position. The entries are copies, and an empty team gives an empty list.
      for (const auto& [pos, pet] : PetMgr::Instance().GetTeamAllPetInfo()) {
        if (pet) pets.push_back(*pet);
      }
      return pets;
    };
  }
  if (!ports.getFightPower) ports.getFightPower = [] { return PetMgr::Instance().GetFightPower(); };
  if (!ports.getPetFightPower) ports.getPetFightPower = [](const pb::MsgPetInfo& pet) { return PetMath::GetPetFightPower(&pet); };
  if (!ports.getCatchedPetDexCnt) ports.getCatchedPetDexCnt = [] { return PetDexMgr::Instance().GetCatchedPetDexCnt(); };
  if (!ports.isOpenSysFunc) {
    ports.isOpenSysFunc = [](std::uint32_t function) {
      // The hook carries a plain number, which is cast back to the token type here; callers must
      // pass values of that enum.
      return FunctionTokenMgr::Instance().IsOpenSysFunc(static_cast<eFunctionTokenType>(function));
    };
  }
  if (!ports.makePetIcon) {
    ports.makePetIcon = [](engine::GameObject* slot) -> std::unique_ptr<IPlayerPetIcon> { return std::make_unique<PetIcon>(slot); };
  }
  if (!ports.getAvatarInfo) {
    // The optional returned here is always filled, with a copy of the avatar information.
    ports.getAvatarInfo = [] { return std::optional<pb::MsgPlayerAvatarInfo>(StylishWearMgr::Instance().GetAvatarInfoCopy()); };
  }
  if (!ports.showPetInfo) {
    ports.showPetInfo = [](const std::vector<pb::MsgPetInfo>& pets, std::int32_t index) {
      if (PlayerPetInfoUI* ui = PlayerPetInfoUI::Instance()) ui->ShowUI(pets, index);
    };
  }
  if (!ports.logout) ports.logout = [] { TirqSDKFrameWork::TirqSDKLogicMgr::Instance().Logout(); };
  if (!ports.getArenaRankIndex) ports.getArenaRankIndex = [] { return ArenaMgr::Instance().GetRankIndex(); };
  if (!ports.getArenaPoint) ports.getArenaPoint = [] { return ArenaMgr::Instance().GetArenaPoint(); };
  if (!ports.getArenaGrade) ports.getArenaGrade = [](std::uint32_t point, std::uint32_t rank) { return ArenaTool::GetArenaGrade(point, rank); };
  if (!ports.setArenaGradeSprite) {
    // The caller passes a finished grade here, for example one from getArenaGrade. The rank
    // screen's hook below takes point and place and works out the grade itself.
    ports.setArenaGradeSprite = [](engine::UISprite* sprite, std::uint32_t grade) { ArenaTool::SetGradeSprite(sprite, grade, true); };
  }
  CommonPvpRankHosts& rank = CommonPvpRankHosts::Instance();
  // The rank screen has its own set of hooks, so these are filled separately even though they read
  // the same arena manager as the card's.
  if (!rank.getArenaRankIndex) rank.getArenaRankIndex = [] { return ArenaMgr::Instance().GetRankIndex(); };
  if (!rank.getArenaPoint) rank.getArenaPoint = [] { return ArenaMgr::Instance().GetArenaPoint(); };
  if (!rank.setArenaGradeSprite) {
    // The rank screen keeps its template's badge size, as its rows do.
    rank.setArenaGradeSprite = [](engine::UISprite* sprite, std::uint32_t point, std::uint32_t place) {
      ArenaTool::SetGradeSprite(sprite, ArenaTool::GetArenaGrade(point, place), false);
    };
  }
  UIWidgetHooks& widgets = UIWidgetHooks::Instance();
  if (!widgets.selectHeadImageIndex) {
    widgets.selectHeadImageIndex = [](std::uint32_t n) {
      // Without the selection screen the picked index is dropped and not kept for later.
      if (SelectHeadImageUI* ui = SelectHeadImageUI::Instance()) ui->SelectIndex(n);
    };
  }
}
