/*
 * Gives the local-save keys one shared spelling, so that code writing a value and code reading it
 * name the same entry. The texts are the names under which values are stored, and LocalSave also
 * compares three of them to pick the protected store. They carry no value kind: the reader has to
 * use the getter that matches the setter.
 */
#pragma once
// Names of the client's own local-save keys. All keys are per device, not per account.
#include <string_view>

// Texts must differ from one another, and none may equal another key followed by
// "_encryption_check" or "_used_key", since LocalSave stores its check entries under those names.
class LocalSaveDef {
 public:
  static constexpr std::string_view CLIENT_STATE = "CLIENT_STATE";
  static constexpr std::string_view WEB_PHP_URL = "WEB_PHP_URL";
  // The spelling is the stored name; with a letter changed, values already saved would read as
  // their defaults.
  static constexpr std::string_view WEB_LANGUAGUE_TYPE = "WEB_LANGUAGUE_TYPE";
  static constexpr std::string_view WEB_GAME_ID = "WEB_GAME_ID";
  // One of the three names IsCredentialKey matches, with LOGIN_ACCESSTOKEN and LOGIN_PASSWORD;
  // their entries go to the protected store.
  static constexpr std::string_view WEB_SDK_SECRET = "WEB_SDK_SECRET";
  static constexpr std::string_view SDK_ACCOUNT_ID = "SDK_ACCOUNT_ID";
  static constexpr std::string_view SDK_SESSION_ID = "SDK_SESSION_ID";
  static constexpr std::string_view ACCEPT_AGREEMENT_SIGN = "ACCEPT_AGREEMENT_SIGN";
  static constexpr std::string_view LOGINUI_LASTREPAIR_TIME = "LOGINUI_LASTREPAIR_TIME";
  static constexpr std::string_view RES_VERSION = "RES_VERSION";
  // No "_" after "HOTFIX" in the stored name.
  static constexpr std::string_view HOTFIX_CLIENTVERSION = "HOTFIXCLIENTVERSION";
  static constexpr std::string_view HOTFIX_IL_CLIENTVERSION = "HOTFIX_IL_CLIENTVERSION";
  static constexpr std::string_view CANCEL_NPC_FORCE_FIGHT = "CANCEL_NPC_FORCE_FIGHT";
  static constexpr std::string_view DEFAULT_TIME_SCALE = "DEFAULT_TIME_SCALE";
  static constexpr std::string_view NEW_PLAYER_PREFIX = "NEW_PLAYER_PREFIX";
  static constexpr std::string_view INNER_SERVER_IP = "INNER_SERVER_IP";
  static constexpr std::string_view WEB_ACCOUNTID = "WEB_ACCOUNTID";
  static constexpr std::string_view LOGIN_ACCOUNTID = "LOGIN_ACCOUNTID";
  static constexpr std::string_view LOGIN_ACCESSTOKEN = "LOGIN_ACCESSTOKEN";
  static constexpr std::string_view LOGIN_ACCOUNT_CREATETIME = "LOGIN_ACCOUNT_CREATETIME";
  // Stays after LocalSaveTool::DeleteRestarGameCache, as the tests check.
  static constexpr std::string_view LOGIN_SERVERID = "LOGIN_SERVERID";
  static constexpr std::string_view LOGIN_SERVERNAME = "LOGIN_SERVERNAME";
  static constexpr std::string_view LOGIN_ACCOUNT = "LOGIN_ACCOUNT";
  static constexpr std::string_view LOGIN_PASSWORD = "LOGIN_PASSWORD";
  static constexpr std::string_view IS_OPEN_QUEST_TRACE_UI = "IS_OPEN_QUEST_TRACE_UI";
  static constexpr std::string_view IS_OPEN_CHAT_MINI_UI = "IS_OPEN_CHAT_MINI_UI";
  static constexpr std::string_view IS_OPEN_MAINICON_BOTTOM_UI = "IS_OPEN_MAINICON_BOTTOM_UI";
  static constexpr std::string_view IS_OPEN_MAINICON_TOP_UI = "IS_OPEN_MAINICON_TOP_UI";
  static constexpr std::string_view IS_EXPAND_PROXYPLAYER_BUTTON = "IS_EXPAND_PROXYPLAYER_BUTTON";
  static constexpr std::string_view GRAPHICS_QUALITY = "GRAPHICS_QUALITY";
  // Removed by LocalSaveTool::DeleteRestarGameCache, so readers must supply a sensible default.
  static constexpr std::string_view SFX_VOLUME = "SFX_VOLUME";
  // Keep the spelling as it is, since it names the stored entry.
  static constexpr std::string_view BACKGOUND_MUSIC_VOLUNE = "BACKGOUND_MUSIC_VOLUNE";
  static constexpr std::string_view FIGHT_AUTO_MODE = "FIGHT_AUTO_MODE";
  static constexpr std::string_view FIGHT_ADD_SPEED_VALUE = "FIGHT_ADD_SPEED_VALUE";
  static constexpr std::string_view CURRENT_RESOURCE_VERSION = "CURRENT_RESOURCE_VERSION";
  static constexpr std::string_view REMOTE_AB_FILE_INFO_RES_VERSION = "REMOTE_AB_FILE_INFO_RES_VERSION";
  static constexpr std::string_view FOLLOW_PET_CNT = "FOLLOW_PET_CNT";
  static constexpr std::string_view PVPLEAGUE_RESC_RULE_TYPE = "PVPLEAGUE_RESC_RULE_TYPE";
  static constexpr std::string_view CROSS_PVPLEAGUE_RESC_RULE_TYPE = "CROSS_PVPLEAGUE_RESC_RULE_TYPE";
  static constexpr std::string_view GRASSHINT_SELECT_ROD = "GRASSHINT_SELECT_ROD";
  static constexpr std::string_view WORLD_NPC_NEW_UI_ELITE_TOGGLE = "WORLD_NPC_NEW_UI_ELITE_TOGGLE";
  static constexpr std::string_view GRASSHINT_UI_TOGGLE = "GRASSHINT_UI_TOGGLE";
};
