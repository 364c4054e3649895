/*
 * Keeps the blocking area and conditions of an NPC on its model node. FillDataWithCfg copies the
 * row and builds the ground polygon that IsInCheckRect tests, and Start builds it again from the
 * node's position at that time.
 */
#include "npc/object/npc_in_the_way.h"

#include "config/tables/npc_config.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "npc/object/npc_rect_area.h"

void NpcInTheWay::FillDataWithCfg(const NpcInTheWayConfig* _cfg) {
  if (_cfg == nullptr) return;
  checkRectRotationY = _cfg->CheckRectRotationY;
  checkRect = _cfg->CheckRect;
  returnPos = _cfg->ReturnPos;
  lv = _cfg->Level;
  accptedQuestId = _cfg->AccptedQuestId;
  unfinishedQuestId = _cfg->UnfinishedQuestId;
  ownItemId = _cfg->OwnItemId;
  actualTalkContent = _cfg->TalkContent;
  initPos = gameObject()->transform()->position();
  retctPloygon2 = npc_area::Polygon(initPos, checkRect, checkRectRotationY);
}

void NpcInTheWay::Start() {
  // An empty rectangle skips the rebuild and leaves initPos as the fill recorded it.
  if (checkRect.width > 0.0f && checkRect.height > 0.0f) {
    initPos = gameObject()->transform()->position();
    retctPloygon2 = npc_area::Polygon(initPos, checkRect, checkRectRotationY);
  }
}

std::array<engine::Vector3, 4> NpcInTheWay::GetCheckRect() {
  // Moves initPos but not the stored polygon, so after the node has moved these corners can differ
  // from the area IsInCheckRect tests.
  initPos = gameObject()->transform()->position();
  return npc_area::Corners(initPos, checkRect, checkRectRotationY);
}
