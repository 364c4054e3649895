/*
 * Holds one NPC's table values on its model node and answers whether a ground point lies in its
 * fight radar. FillDataWithCfg copies the row, records the node's position and builds the rotated
 * polygon from both; IsInFightRadar uses that polygon, or IsInRoundRadar when there is none. The
 * polygon stays where the node stood at the fill, while the circle follows the node.
 */
#include "npc/object/npc_config_info.h"

#include "config/tables/npc_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "npc/object/npc_rect_area.h"

NpcConfigInfo::NpcConfigInfo()
    : normalTalk(MsgCfgTool::GetMessage("NpcConfigInfo_0")),
      fightTalk(MsgCfgTool::GetMessage("NpcConfigInfo_1")),
      defeatedTalk(MsgCfgTool::GetMessage("NpcConfigInfo_2")) {}

void NpcConfigInfo::Awake() { initPos = gameObject()->transform()->position(); }

void NpcConfigInfo::FillDataWithCfg(const NpcConfig* _cfg) {
  if (_cfg == nullptr) return;
  npcName = _cfg->Name.value_or("");
  talkRange = _cfg->TalkRange;
  range = _cfg->Range;
  walkSpeed = _cfg->WalkSpeed;
  walkRange = _cfg->WalkRange;
  fightRadar = _cfg->FightRadar;
  fightRadarRectRotationY = _cfg->FightRadarRectRotationY;
  fightRadarRect = _cfg->FightRadarRect;
  // Taken before the polygon is built, since the rectangle is offset from and turned about this
  // point.
  initPos = gameObject()->transform()->position();
  retctRadarPloygon2 = npc_area::Polygon(initPos, fightRadarRect, fightRadarRectRotationY);
}

std::array<engine::Vector3, 4> NpcConfigInfo::GetFightRadarRect() const {
  return npc_area::Corners(initPos, fightRadarRect, fightRadarRectRotationY);
}

bool NpcConfigInfo::IsInRoundRadar(engine::Vector3 _playerPos) const {
  // Written as a negation so that a NaN radius is refused along with zero and negative ones.
  if (!(fightRadar > 0.0f)) return false;
  const engine::Vector3 npc = gameObject()->transform()->position();
  const float dx = _playerPos.x - npc.x;
  const float dz = _playerPos.z - npc.z;
  return dx * dx + dz * dz <= fightRadar * fightRadar;
}
