/*
 * Builds a formation info whose callbacks share one heap copy of the caller's source. The pet list
 * is copied out of the source on each call, while adds and removes are handed to the source and
 * change nothing here. The shown team thus changes only once the source reports it, and that event
 * redraws the screen.
 */
#include "pvp/league/league_formation.h"

#include <utility>

#include "config/tools/msg_cfg_tool.h"
#include "pet/formation/common_formation_info.h"
#include "pet/formation/common_formation_ui.h"
#include "ui/dialog/ui_dialog_hooks.h"

std::shared_ptr<CommonFormationInfo> MakeLeagueFormation(std::size_t _limit, LeagueFormationSource _source) {
  auto info = std::make_shared<CommonFormationInfo>(eFunctionTokenType::eFTT_PvpLeague, eFormationStyle::NormalPvp);
  info->limitCount = static_cast<std::int32_t>(_limit);
  auto source = std::make_shared<LeagueFormationSource>(std::move(_source));
  info->getPvpFormationPetList = [source] {
    CommonFormationInfo::PetList list;
    for (const pb::MsgPetInfo& pet : source->teamPets()) list.push_back(std::make_shared<pb::MsgPetInfo>(pet));
    return list;
  };
  // Both focus callbacks share this token, so unregistering removes the very handler that
  // registering added.
  auto token = std::make_shared<engine::Event<>::Token>(0);
  info->RegisterFocusAction = [source, token] {
    *token = source->teamChanged().Add([] {
      if (CommonFormationUI* ui = CommonFormationUI::Instance()) ui->Refresh(false);
    });
  };
  info->UnRegisterFocusAction = [source, token] {
    source->teamChanged().Remove(*token);
    *token = 0;
  };
  // The info owns this callback, so a strong pointer captured in it would keep the info alive for
  // good.
  std::weak_ptr<CommonFormationInfo> weak = info;
  info->customAddLimit = [weak, source](const CommonFormationInfo::PetInfoPtr& _pet) {
    const auto self = weak.lock();
    if (!self || !_pet) return false;
    for (const auto& member : self->GetPetList()) {
      if (member && member->petcfgid() == _pet->petcfgid()) {
        UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMsgByMsgId("ArenaMgr_0"));
        return false;
      }
    }
    source->add(_pet->petobjid());
    return false;
  };
  info->customRemoveLimit = [source](const CommonFormationInfo::PetInfoPtr& _pet) {
    if (_pet) source->remove(_pet->petobjid());
    return false;
  };
  return info;
}
