#pragma once
// Which character a UI stage builds: the role's model dressed with the avatar record.
#include "config/tables/store_config.h"
#include "proto/player.pb.h"

struct UICreatePlayerInfo {
  ePlayerRoleType roleType = ePlayerRoleType::ePST_RoleMale;
  pb::MsgPlayerAvatarInfo avatarInfo;
};
