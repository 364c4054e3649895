/*
 * Deletes a fixed set of saved entries, one LocalSave::DeleteKey call per LocalSaveDef key, with
 * no condition and no result to report.
 */
#include "core/services/local_save_tool.h"
#include "core/util/hotfix_hook.h"

#include "core/services/local_save.h"
#include "core/services/local_save_def.h"

void LocalSaveTool::DeleteRestarGameCache() {
  HOTFIX_STATIC_VOID(LocalSaveTool, DeleteRestarGameCache);
  // The list is written out by hand, so a new LocalSaveDef key outlives this call until it gets a
  // line of its own here.
  LocalSave::DeleteKey(LocalSaveDef::IS_OPEN_QUEST_TRACE_UI);
  LocalSave::DeleteKey(LocalSaveDef::IS_OPEN_CHAT_MINI_UI);
  LocalSave::DeleteKey(LocalSaveDef::IS_OPEN_MAINICON_BOTTOM_UI);
  LocalSave::DeleteKey(LocalSaveDef::IS_OPEN_MAINICON_TOP_UI);
  LocalSave::DeleteKey(LocalSaveDef::IS_EXPAND_PROXYPLAYER_BUTTON);
  LocalSave::DeleteKey(LocalSaveDef::GRAPHICS_QUALITY);
  LocalSave::DeleteKey(LocalSaveDef::SFX_VOLUME);
  LocalSave::DeleteKey(LocalSaveDef::BACKGOUND_MUSIC_VOLUNE);
  LocalSave::DeleteKey(LocalSaveDef::FIGHT_AUTO_MODE);
  LocalSave::DeleteKey(LocalSaveDef::FIGHT_ADD_SPEED_VALUE);
  LocalSave::DeleteKey(LocalSaveDef::FOLLOW_PET_CNT);
  LocalSave::DeleteKey(LocalSaveDef::PVPLEAGUE_RESC_RULE_TYPE);
  LocalSave::DeleteKey(LocalSaveDef::CROSS_PVPLEAGUE_RESC_RULE_TYPE);
}
