/*
 * Answers play commands against the running client: it turns the state of the manager singletons
 * into text lines and starts actions through those same managers. A command that needs a reply
 * subscribes its listener on first use, clears the stored answer and returns; the listener fills
 * the answer in, and a later query reads it. Helpers in the unnamed namespaces print one feature
 * or record each, and State picks among them by name. The listeners capture this object, so their
 * tokens are kept and handed back in the destructor.
 */
#include "play/client_play_world.h"

#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <system_error>

#include "assets/path/resource_path.h"
#include "engine/render/image_size.h"
#include "activity/luckpool/luck_wheel_mgr.h"
#include "activity/daily/daily_mgr.h"
#include "activity/openserv/open_serv_mgr.h"
#include "activity/openserv/open_serv_tool.h"
#include "activity/openserv/seven_day_activity_ui.h"
#include "activity/stamina/fatigue_mgr.h"
#include "activity/stamina/power_mgr.h"
#include "config/tables/activity_reward_config.h"
#include "config/tables/charge_config.h"
#include "config/tables/npc_config.h"
#include "npc/fight/npc_fight_mgr.h"
#include "npc/manager/npc_mgr.h"
#include "quest/achievement/achievement_mgr.h"
#include "quest/guide/guide_mgr.h"
#include "quest/guide/ui/guide_ui.h"
#include "quest/manager/quest_mgr.h"
#include "quest/talk/quest_tool.h"
#include "quest/walk/quest_auto_walk_mgr.h"
#include "npc/talk/npc_talk_ui.h"
#include "world/objects/npc_object.h"
#include "login/debug/game_debug_mgr.h"
#include "engine/core/clipboard.h"
#include "engine/time/time.h"
#include "world/objects/player_robot_navigate.h"
#include "world/objects/player_walk_control.h"


#include "core/loop/game_show_mgr.h"
#include "pet/growth/evolution/pet_evolution_show_module.h"
#include "pet/growth/hatch/pet_egg_hatch_show_module.h"

#include <cctype>

#include "config/tables/scene_config.h"
#include "world/objects/current_scene_host.h"
#include "core/util/hotfix_hook.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <array>
#include <charconv>
#include <map>
#include <optional>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "battle/performance/performance_trace.h"
#include "battle/show/npc_battle_show_ctrl.h"
#include "battle/command/fight_send_command_tool.h"
#include "battle/catch/fight_jl_ball_room_module.h"
#include "battle/catch/jl_ball.h"
#include "battle/catch/jl_ball_info.h"
#include "battle/ui/fight_select_item_container.h"
#include "config/tables/item_config.h"
#include "activity/manager/activity_info_mgr.h"
#include "engine/physics/physics.h"
#include "mainui/hud/screen_shake.h"
#include "world/camera/top_down_camera.h"
#include "world/fx/motion_components.h"
#include "world/fx/sprite_blink.h"
#include "engine/ui/ui_follow_target.h"
#include "ui/dialog/ui_tool.h"
#include "world/objects/scene_object_name_widget.h"
#include "world/objects/scene_object_title_widget.h"
#include "battle/manager/fight_mgr.h"
#include "battle/room/fight_auto_room_module.h"
#include "battle/room/fight_room.h"
#include "battle/staging/fight_command_show_room_module.h"
#include "battle/room/fight_room_report.h"
#include "battle/ui/fight_ui_report.h"
#include "config/tables/pet_config.h"
#include "config/tables/pet_item_config.h"
#include "core/loop/stage_mgr.h"
#include "engine/core/game_object.h"
#include "engine/native/native_sdk.h"
#include "net/web/php_url_mgr.h"
#include "engine/net/http_client.h"
#include "engine/nav/nav_mesh.h"
#include "item/manager/item_mgr.h"
#include "store/card/month_card_mgr.h"
#include "store/currency/currency_mgr.h"
#include "store/vip/vip_mgr.h"
#include "config/tables/gym_config.h"
#include "mainui/hud/icons/main_icon_ui.h"
#include "mainui/hud/main_icon_types.h"
#include "mainui/hud/main_scene_ui_mgr.h"
#include "net/manager/net_mgr.h"
#include "proto/friend.pb.h"
#include "proto/invite_pvp.pb.h"
#include "proto/msg_types.h"
#include "rune/manager/rune_local_save.h"
#include "rune/manager/rune_mgr.h"
#include "rune/tower/rune_tower_fight_mgr.h"
#include "rune/tower/rune_tower_mgr.h"
#include "rune/tower/rune_tower_scene_actions.h"
#include "rune/tower/rune_tower_scene_mgr.h"
#include "config/tables/rune_tower_config.h"
#include "rune/tools/rune_tool.h"
#include "proto/gm_command.pb.h"
#include "mainui/hud/icons/main_item_button_mgr.h"
#include "pet/growth/zone/evolve_stone_zone_mgr.h"
#include "modes/goldzone/gold_zone_mgr.h"
#include "modes/gym/gym_mgr.h"
#include "modes/hunting/enter/hunting_zone_enter.h"
#include "modes/hunting/manager/hunting_zone_mgr.h"
#include "modes/hunting/ui/hunting_zone_ui.h"
#include "world/walk/walk_mgr.h"
#include "item/use/item_carry_mgr.h"
#include "item/use/item_use_mgr.h"
#include "item/use/item_use_ports.h"
#include "guild/script/consortia_scripts.h"
#include "modes/berry/berry_mgr.h"
#include "config/tables/text_config.h"
#include "pvp/arena/arena_mgr.h"
#include "pvp/rank/rank_mgr.h"
#include "pvp/rank/rank_modules.h"
#include "pvp/cross/cross_pvp_league_mgr.h"
#include "pvp/league/pvp_league_mgr.h"
#include "pvp/duel/invite_pvp_mgr.h"
#include "pvp/duel/ui/invite_pvp_ui.h"
#include "modes/berry/berry_soft_soil_object.h"
#include "modes/fishing/fish_mgr.h"
#include "modes/train/manager/expedition_mgr.h"
#include "pet/heal/heal_mgr.h"
#include "pet/manager/line_up_mgr.h"
#include "pet/manager/pet_mgr.h"
#include "pet/ui/pet_new_ui.h"
#include "pet/manager/pet_name_rule.h"
#include "pet/math/pet_math.h"
#include "pet/tools/pet_logic_tool.h"
#include "pet/tools/pet_tool.h"
#include "sdk/framework/tirq_singleton.h"
#include "sdk/logic/tirq_sdk_api_pay_mgr.h"
#include "sdk/logic/tirq_sdk_logic_host.h"
#include "sdk/protocol/tirq_sdk_main_id003_protocol_mgr.h"
#include "config/tables/pet_evolution_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "social/chat/chat_tool.h"
#include "social/chat/manager/chat_mgr.h"
#include "social/friend/manager/friend_mgr.h"
#include "social/mail/manager/mail_mgr.h"
#include "ui/base_ui.h"
#include "ui/tools/player_text.h"
#include "ui/dialog/redpoint_mgr.h"
#include "ui/ui_mgr.h"
#include "core/util/engine_extends.h"
#include "engine/core/transform.h"
#include "engine/ui/rotate.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_widget.h"
#include "engine/render/camera.h"
#include "engine/render/smooth_follow.h"
#include "world/actor/actor_view.h"
#include "world/map/map_ui.h"
#include "world/player/player_mgr.h"
#include "world/objects/player_base_object.h"
#include "world/objects/scene_object_mgr.h"
#include "world/walk/auto_walk_mgr.h"
#include "world/walk/walk_check_npc_in_the_way_mgr.h"
#include "mainui/hud/hud_utility.h"
#include "world/walk/walk_hosts.h"
#include "world/walk/walk_mgr.h"

// Gives the resource names, the key ScreenRoot matches on. With no UI manager the list is empty,
// which a caller cannot tell from a client that has no screen open.
std::vector<std::string> ClientPlayWorld::OpenScreens() {
  HOTFIX_RET(ClientPlayWorld, OpenScreens);
  std::vector<std::string> names;
  if (!UIMgr::HasInstance()) return names;
  for (BaseUI* ui : UIMgr::Instance().GetAllOpenUIList()) {
    if (ui != nullptr) names.push_back(ui->ResourceName());
  }
  return names;
}

// Takes the first open screen of that resource name. A null result can mean that no such screen is
// open or that the screen has no parent object; the two are not told apart.
engine::GameObject* ClientPlayWorld::ScreenRoot(const std::string& name) {
  HOTFIX_RET(ClientPlayWorld, ScreenRoot, name);
  if (!UIMgr::HasInstance()) return nullptr;
  for (BaseUI* ui : UIMgr::Instance().GetAllOpenUIList()) {
    if (ui != nullptr && ui->ResourceName() == name) return ui->GetParentGO();
  }
  return nullptr;
}

// Returns nothing on success and the reason as text on refusal. The checks run from general to
// special: an unknown name first, then the map, which needs a world map row, then a screen asked
// for by page, and last the plain show. Each refusal on the map and page paths comes before its
// show call, so a refused request puts nothing on the screen.
std::optional<std::string> ClientPlayWorld::OpenScreen(const std::string& name, std::optional<std::int32_t> tab) {
  if (!UIMgr::HasInstance()) return "no screen class named " + name;
  // A script screen has no native class: the screen manager makes it from the script's class.
  if (!UIMgr::Instance().IsRegisteredUIType(name) && UIMgr::Instance().GetUI(name) == nullptr) return "no screen class named " + name;
  // The map opens on the world map of the player's scene, as the main screen's map button does.
  if (name == "MapUI") {
    const SceneConfig* scene = WalkMgr::Instance().GetSceneConfig();
    if (scene == nullptr) return std::string("the player is in no scene");
    // Goes through the scene's id because the world map rows list the scenes they cover. A scene
    // that no row lists is refused with its number, so the message tells which row is missing.
    const WorldMapConfig* map = WorldMapConfigMgr::Instance().GetConfigBySceneId(static_cast<std::uint32_t>(scene->ID));
    if (map == nullptr) return "no world map lists scene " + std::to_string(scene->ID);
    MapUI::Instance()->ShowUI(map, engine::Vector3(), nullptr);
    return std::nullopt;
  }
  BaseUI* ui = UIMgr::Instance().GetUI(name);
  if (ui == nullptr) return "no screen class named " + name;
  if (tab) {
    // A page number has a meaning just for screens that implement IShowByTabUI. The cast finds
    // that out at run time; a screen without pages is refused instead of being opened on its
    // default page, which would hide a mistake in the play file.
    auto* paged = dynamic_cast<IShowByTabUI*>(ui);
    if (paged == nullptr) return name + " has no pages to open on";
    paged->ShowUIByTabType(*tab);
    return std::nullopt;
  }
  ui->SetVisible(true, false);
  return std::nullopt;
}

namespace {

// Falls back to the number when the table has no such row or the row has no name, so a line built
// from it still tells which species is meant, as in "species 12".
std::string SpeciesName(std::uint32_t id) {
  const PetConfig* species = PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(id));
  return species != nullptr && species->Name ? *species->Name : fmt::format("species {}", id);
}

// An item as the bag names it; an item that holds a pet or an egg goes by the pet's name.
std::string ItemName(std::uint32_t id) {
  // The item table is asked first, so an id present in both tables goes by its item name. An id in
  // neither still gives a text with the number in it.
  if (ItemConfigMgr::Instance().GetConfig(id) != nullptr) return ItemConfigMgr::GetItemName(id);
  if (const PetItemConfig* pet = PetItemConfigMgr::Instance().GetConfig(id)) {
    return pet->IsEgg ? SpeciesName(pet->PetId) + " egg" : SpeciesName(pet->PetId);
  }
  return fmt::format("item {} (no row)", id);
}

// The enumeration's names, as the play files write them.
constexpr std::array<const char*, eGS_Cnt> kStageNames{"eGS_Launch", "eGS_Login",      "eGS_Main",     "eGS_Fight",
                                                       "eGS_Lottery", "eGS_SelectRole", "eGS_SelectPet"};

}  // namespace

// Three answers: nothing for a name that is not in the list, true when the client stands in that
// stage, false otherwise. A caller must tell "no such stage" from "not there yet", because waiting
// on a misspelt name would not end.
std::optional<bool> ClientPlayWorld::InStage(const std::string& name) {
  for (int s = eGS_Launch; s < eGS_Cnt; ++s) {
    const auto stage = static_cast<eGameStage>(s);
    // The stage's number is the index into kStageNames, so the names have to stay in the
    // enumeration's order.
    if (name != kStageNames[static_cast<std::size_t>(s)]) continue;
    const StageMgr& stages = StageMgr::Instance();
    // While a switch is under way the answer is false even for the stage that IsInGameStage
    // reports, so a play step that waits for a stage goes on only after the switch is over.
    return stages.IsInGameStage(stage) && !stages.IsInSwitchStage();
  }
  return std::nullopt;
}

namespace {

// Indexed by the kind's number, so the order must follow the enumeration. The array is sized by
// eGOT_Cnt: a kind added there without a name here would leave a null pointer at the end, which
// IsKindName compares and measures as a string. Each name needs the five-character prefix "eGOT_",
// which IsKindName cuts off.
constexpr std::array<const char*, eGOT_Cnt> kKindNames{"eGOT_Player", "eGOT_Npc", "eGOT_ScenePet", "eGOT_DropItem",
                                                       "eGOT_BerrySoftSoil"};

// A kind by its name ("eGOT_Npc") or its short name in any case ("npc", "scenepet"; a drop is
// also "drop").
bool IsKindName(const std::string& given, const char* name) {
  if (given == name) return true;
  // The short name of a drop is "DropItem", eight letters, so the general comparison below cannot
  // match "drop". The length test keeps the copy to words that could match.
  if (std::string_view(name) == "eGOT_DropItem" && given.size() == 4) {
    std::string lower = given;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "drop") return true;
  }
  // Cutting five characters turns "eGOT_ScenePet" into "ScenePet". "scenepet" then matches letter
  // by letter, while "scene" fails on the length before any letter is compared.
  const std::string_view shortName = std::string_view(name).substr(5);
  if (given.size() != shortName.size()) return false;
  for (std::size_t i = 0; i < given.size(); ++i) {
    // The casts to unsigned char are needed because std::tolower is undefined for negative values,
    // which a plain char can hold for bytes above 127.
    if (std::tolower(static_cast<unsigned char>(given[i])) != std::tolower(static_cast<unsigned char>(shortName[i]))) return false;
  }
  return true;
}

// Where the head sits on the screen through the main camera, and where the name and the title
// stand there: " head (x, y) name (x, y) shown title hidden", "off" for a point not on the
// screen. Nothing for an object without a name widget node.
std::string HeadWidgetPlaces(SceneObject& object) {
  // The head point is taken from the name widget's follow object, so without that widget or its
  // node there is nothing to measure and the caller's line gets no addition.
  const SceneObjectNameWidget* nameWidget = object.GetNameWidget();
  if (nameWidget == nullptr || nameWidget->GetParentGO() == nullptr) return {};
  std::string out = " head ";
  const engine::Camera* camera = UITool::GetMainCamera();
  const engine::GameObject* head = nameWidget->GetFollowGO();
  // Empty when there is no main camera, no follow object, or when the projection itself gives no
  // point. All three are printed as "off" below.
  const std::optional<engine::Vector2> at =
      camera != nullptr && head != nullptr ? engine::Physics::WorldToScreenPoint(*camera, head->transform()->position()) : std::nullopt;
  out += at ? fmt::format("({:.0f}, {:.0f})", at->x, at->y) : std::string("off");
  const auto place = [&out](const char* what, const engine::GameObject* node) {
    if (node == nullptr) return;
    const auto* follow = node->GetComponent<engine::UIFollowTarget>();
    const engine::Vector2 p = engine::UIFollowTarget::ScreenPointOf(*node);
    // A hidden widget is not placed: only a shown one has a point to give.
    if (!node->activeInHierarchy()) {
      out += fmt::format(" {} hidden", what);
      return;
    }
    out += fmt::format(" {} ", what);
    // A node without a follow component counts as placed and prints its point. With one, the
    // component decides: when it reports itself not visible the text is "off", although the node
    // is active. So "hidden" means switched off, and "off" means switched on without a place on
    // the screen.
    out += follow == nullptr || follow->isVisible() ? fmt::format("({:.0f}, {:.0f}) shown", p.x, p.y) : std::string("off");
  };
  place("name", nameWidget->GetParentGO());
  if (const SceneObjectTitleWidget* title = object.GetTitleWidget()) place("title", title->GetParentGO());
  return out;
}

}  // namespace

// An empty kind lists every kind; a given one is matched by IsKindName. Each listed kind gets a
// header with its count, even when the count is zero, so "eGOT_Npc: 0 objects" is an answer while
// an empty result means the kind itself is unknown.
std::optional<std::vector<std::string>> ClientPlayWorld::SceneObjects(const std::string& kind) {
  std::vector<std::string> lines;
  // Starts true for the empty kind, which matches no name in the loop and still is a valid
  // request.
  bool known = kind.empty();
  for (int k = eGOT_Player; k < eGOT_Cnt; ++k) {
    const char* name = kKindNames[static_cast<std::size_t>(k)];
    if (!kind.empty() && !IsKindName(kind, name)) continue;
    known = true;
    const std::vector<SceneObject*> objects =
        SceneObjectMgr::HasInstance() ? SceneObjectMgr::Instance().GetObjectList(static_cast<eGameObjectType>(k))
                                      : std::vector<SceneObject*>{};
    lines.push_back(fmt::format("{}: {} objects", name, objects.size()));
    for (SceneObject* o : objects) {
      const engine::GameObject* go = o->GetGameObject();
      // The position comes from the scene object and not from its node, so an object whose model
      // is not there yet still prints its place, with "-" for the node's name and "hidden" for its
      // state.
      const engine::Vector3 p = o->GetPosition();
      std::string line = fmt::format("  {} {} {} ({:.2f}, {:.2f}, {:.2f}) {}", name, o->GetID(), go != nullptr ? go->name() : "-",
                                     p.x, p.y, p.z, go != nullptr && go->activeInHierarchy() ? "visible" : "hidden");
      line += HeadWidgetPlaces(*o);
      lines.push_back(std::move(line));
    }
  }
  if (!known) return std::nullopt;
  return lines;
}

// Two levels of absence: no value means the kind is unknown, a held null means the kind is fine
// but there is no object of that id, or the object has no node. Callers have to test both before
// they use the pointer.
std::optional<engine::GameObject*> ClientPlayWorld::SceneObjectNode(const std::string& kind, std::uint32_t id) {
  for (int k = eGOT_Player; k < eGOT_Cnt; ++k) {
    if (!IsKindName(kind, kKindNames[static_cast<std::size_t>(k)])) continue;
    SceneObject* object =
        SceneObjectMgr::HasInstance() ? SceneObjectMgr::Instance().GetObject(static_cast<eGameObjectType>(k), id) : nullptr;
    return object != nullptr ? object->GetGameObject() : nullptr;
  }
  return std::nullopt;
}

// Points on the ground are given as two numbers; the second one becomes the world's z. From (3, 8)
// the query starts at (3, 0, 8).
std::vector<engine::Vector3> ClientPlayWorld::NavPath(engine::Vector2 from, engine::Vector2 to) {
  // Ground points stand at height 0; the query finds the mesh a little above or below.
  return engine::NavMesh::CalculatePath({from.x, 0.0f, from.y}, {to.x, 0.0f, to.y}, engine::NavMesh::kWalkableMask);
}

namespace {

// Entry t - 1 names value type t. PetLine's loop runs from 2 to 6 and so prints "atk" to "spe";
// "hp" keeps the places aligned, as hit points are printed before the loop together with their
// current amount.
constexpr std::array<const char*, 6> kAttrNames{"hp", "atk", "def", "spa", "spd", "spe"};

// One line per pet, used by both the plain listing and the digest listing, so a wording changed
// here changes both. The values after the hit points are computed by PetMath from the record
// instead of being read from it. A species without a row or name prints as "?", and an egg ends
// with its hatch time.
std::string PetLine(const char* container, std::uint32_t pos, const pb::MsgPetInfo& pet) {
  const PetConfig* species = PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(pet.petcfgid()));
  std::string line = fmt::format("{} {}: id {} {} lv {}", container, pos, pet.petobjid(),
                                 species != nullptr && species->Name ? *species->Name : std::string("?"), pet.level());
  line += fmt::format(" hp {}/{}", pet.hp(), PetMath::GetAttrValue(ePetValueType::ePVT_Hp, pet));
  for (std::int32_t t = 2; t <= 6; ++t) {
    line += fmt::format(" {} {}", kAttrNames[static_cast<std::size_t>(t - 1)], PetMath::GetAttrValue(static_cast<ePetValueType>(t), pet));
  }
  line += fmt::format(" fp {}", PetMath::GetPetFightPower(&pet));
  line += fmt::format(" nature {}", pet.characterstictype());
  line += pet.islock() ? " locked" : " unlocked";
  line += " name \"" + pet.petname() + "\"";
  line += " pp";
  // One "current/maximum" pair for each skill, in the record's order; a pet without skills leaves
  // the bare word "pp".
  for (const auto& skill : pet.skillinfo()) line += fmt::format(" {}/{}", skill.curentpp(), skill.maxpp());
  line += fmt::format(" degree {}", pet.degree());
  if (pet.isegg()) line += " egg " + PetTool::GetHatchTimeString(&pet);
  return line;
}

// Each held pet: the team in position order, then the bag, whatever order the syncs filled them in.
void ForEachHeldPet(const std::function<void(bool inTeam, std::uint32_t pos, const pb::MsgPetInfo&)>& visit) {
  const PetMgr& store = PetMgr::Instance();
  // Team positions count from 1 and the last one is included. An empty position is skipped, so the
  // positions visited may have gaps.
  for (std::uint32_t pos = 1; pos <= ePetConstDef::ePCD_PetTeamMaxNumbers; ++pos) {
    if (const auto pet = store.GetPetInfo(ePCT_TeamContainer, pos)) visit(true, pos, *pet);
  }
  std::vector<std::uint32_t> bag;
  // Just the positions are collected and sorted; each pet is then looked up by its position. That
  // gives a stable order for the listing without copying the records.
  for (const auto& [pos, pet] : store.GetBagAllPetInfo()) bag.push_back(pos);
  std::sort(bag.begin(), bag.end());
  for (const std::uint32_t pos : bag) visit(false, pos, *store.GetPetInfo(ePCT_BagContainer, pos));
}

// Reads the digits at the start of the word: "12ab" gives 12. A word without leading digits, one
// with a minus sign or a number too large for 32 bits leaves n at 0, as std::from_chars does not
// touch the value on failure. So callers meet a bad word as id 0 and have to refuse it by their
// own lookup.
std::uint32_t Number(const std::string& word) {
  std::uint32_t n = 0;
  std::from_chars(word.data(), word.data() + word.size(), n);
  return n;
}

}  // namespace

// Every listener added by this class captures this object, so each must be removed before it goes.
// A token of 0 means the listener was not added. The HasInstance tests cover a manager that is
// gone before this object, in which case there is nothing left to unsubscribe from.
ClientPlayWorld::~ClientPlayWorld() {
  if (fightStateToken != 0 && FightMgr::HasInstance()) FightMgr::Instance().OnSwitchRoomStateAction.Remove(fightStateToken);
  if (ItemMgr::HasInstance()) {
    if (useToken != 0) ItemMgr::Instance().OnUseItemResAction.Remove(useToken);
    if (carryToken != 0) ItemMgr::Instance().OnCarryItemResAction.Remove(carryToken);
  }
  if (DailyMgr::HasInstance()) {
    if (dailyTaskToken != 0) DailyMgr::Instance().OnRewardResAction.Remove(dailyTaskToken);
    if (dailyBoxToken != 0) DailyMgr::Instance().OnDailyRewardResAction.Remove(dailyBoxToken);
  }
  if (duelSearchToken != 0 && FriendMgr::HasInstance()) FriendMgr::Instance().OnSearchOnePlayerInfoAction.Remove(duelSearchToken);
  if (duelInviteToken != 0 && InvitePvpMgr::HasInstance()) InvitePvpMgr::Instance().OnInviteResAction.Remove(duelInviteToken);
  // Leaves the destructor early, which is fine for the two pet tokens after it. The removal for
  // any further manager has to stand above this line, or it would be skipped whenever the pet
  // manager is gone.
  if (!PetMgr::HasInstance()) return;
  if (teamToken != 0) PetMgr::Instance().OnTeamPetInfoSyncAction.Remove(teamToken);
  if (bagToken != 0) PetMgr::Instance().OnBagPetInfoSyncAction.Remove(bagToken);
}

// Lists each NPC the server announced, whether or not an object for it stands in the scene. The
// state tells how far its creation has come, and the status is the separate visibility push, so
// the two can differ.
std::vector<std::string> ClientPlayWorld::Npcs() {
  const NpcObjectMgr& npcs = NpcMgr::Instance().GetNpcObjectMgr();
  std::vector<std::string> lines;
  lines.push_back(fmt::format("npcs: {} announced", npcs.GetNpcObjectDict().Count()));
  for (const auto& [id, info] : npcs.GetNpcObjectDict()) {
    const pb::NpcObject& r = info->msgNpcObject;
    const NpcConfig* row = NpcConfigMgr::Instance().GetConfig(r.cfgid());
    // Three values: "none" while no status push has come for this NPC, which is not the same as a
    // push that says hidden.
    const char* status = !info->npcStatusSync ? "none" : info->npcStatusSync->isvisible() ? "visible" : "hidden";
    const char* state = "announced";
    switch (npcs.GetState(id)) {
      case NpcObjectMgr::eNpcState::Queued: state = "queued"; break;
      case NpcObjectMgr::eNpcState::InScene: state = "in scene"; break;
      case NpcObjectMgr::eNpcState::PendingRemoval: state = "pending removal"; break;
      case NpcObjectMgr::eNpcState::Announced: break;
    }
    std::string line = fmt::format("npc {} table {} {} status {} state {} at ({:.2f}, {:.2f}, {:.2f})", id, r.cfgid(),
                                   row != nullptr ? row->Name.value_or("") : std::string("(no row)"), status, state, r.x(), r.y(), r.z());
    // Printed just for an NPC that has a creation time, so a play step can wait for "made at".
    if (const std::optional<float> made = npcs.GetCreateTime(id)) line += fmt::format(" made at {:.2f}s", *made);
    lines.push_back(std::move(line));
  }
  return lines;
}

// "no record" means the manager holds no answer for this NPC; a record with an empty list prints
// "0 difficulties". The lines after the first follow the order in which the record lists them.
std::vector<std::string> ClientPlayWorld::NpcFight(std::uint32_t _npcCfgId) {
  const pb::MsgNpcFightInfoRes* res = NpcFightMgr::Instance().GetFightInfoRes(_npcCfgId);
  if (res == nullptr) return {fmt::format("npcfight {}: no record", _npcCfgId)};
  std::vector<std::string> lines{fmt::format("npcfight {}: {} difficulties", _npcCfgId, res->npcfightinfo_size())};
  for (const pb::MsgNpcFightInfo& i : res->npcfightinfo()) {
    lines.push_back(fmt::format("difficulty {} stars {} won {} today {} bought {}", i.diffcultytype(), i.starnumber(), i.iswined() ? "yes" : "no",
                                i.todayfightcnt(), i.buyfightcnt()));
  }
  return lines;
}

namespace {

// A status without a case of its own prints as "none", so the caller can put the result into a
// line without a check.
const char* QuestStatusName(eQuestStatus _status) {
  switch (_status) {
    case eQuestStatus::eQS_Available: return "available";
    case eQuestStatus::eQS_Unavailable: return "unavailable";
    case eQuestStatus::eQS_Complete: return "complete";
    case eQuestStatus::eQS_InComplete: return "in progress";
    case eQuestStatus::eQS_Failed: return "failed";
    case eQuestStatus::eQS_Over: return "over";
    default: return "none";
  }
}

// Shared by the quests command and State's "quests". A quest or target whose config row is missing
// is still listed, with the type's empty value and a wanted count of 0, so the line shows that the
// quest is held even when the table does not know it.
std::vector<std::string> QuestsState() {
  std::vector<std::string> lines;
  const std::vector<QuestInfoPtr> quests = QuestMgr::Instance().GetAllQuestInfo();
  lines.push_back(fmt::format("quests: {} held", quests.size()));
  for (const QuestInfoPtr& quest : quests) {
    const eQuestType type = quest->questCfg != nullptr ? quest->questCfg->QuestType : eQuestType::eQT_None;
    std::string line = fmt::format("quest {} {} status {} giver {} responder {}", quest->questId, EnumName(type).value_or("?"),
                                   QuestStatusName(quest->questStatus), quest->npcGiverId, quest->npcResponserId);
    for (const auto& slot : quest->targetInfo) {
      // The target slots may be unfilled; an empty one prints nothing instead of a target with
      // zeros.
      if (!slot) continue;
      const std::uint32_t count = slot->questTargetCfg != nullptr ? slot->questTargetCfg->TargetCount : 0;
      const auto targetType = slot->questTargetCfg != nullptr ? slot->questTargetCfg->TargetType : eQuestTargetType::eQTT_None;
      line += fmt::format("; target {} {} {}/{} {}", slot->questTargetId, EnumName(targetType).value_or("?"), slot->currentCount, count,
                          slot->isCompleted ? "done" : "open");
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace

std::vector<std::string> ClientPlayWorld::Quests() { return QuestsState(); }

// Prints a head line with the points and the claimed boxes, then each achievement row, then each
// box again with its own state. The boxes are walked twice because the head line has to name the
// claimed ones before any row is printed.
std::vector<std::string> ClientPlayWorld::Achievements() {
  const AchievementMgr& mgr = AchievementMgr::Instance();
  std::vector<std::string> lines;
  std::string claimed;
  for (const auto& box : AchievementBoxConfigTool::GetSortedConfigs()) {
    if (mgr.IsGetBoxRwd(box->ID)) claimed += fmt::format("{}{}", claimed.empty() ? "" : " ", box->ID);
  }
  lines.push_back(fmt::format("achievements: {} points, boxes claimed: {}", mgr.AchievePoint(), claimed.empty() ? "none" : claimed));
  // Every row of the table by id, not only each chain's current one: a taken row stays listed.
  for (const auto& [id, row] : AchieveQuestInfoWidgetTool::AllConfigs()) {
    const std::uint32_t n = AchieveQuestInfoWidgetTool::GetCurFinishNumber(row);
    // "taken" is tested first, because a row whose reward was taken still has its count at or
    // above the goal and would otherwise read "claimable". For a goal of 10: 9 is "in progress",
    // 10 is "claimable".
    const char* state = mgr.IsGetReward(row->ID) ? "taken" : n >= row->Progress ? "claimable" : "in progress";
    lines.push_back(fmt::format("achievement {} \"{}\" type {} {}/{} {}", row->ID, row->Achievement.value_or(""), row->Action, n, row->Progress, state));
  }
  for (const auto& box : AchievementBoxConfigTool::GetSortedConfigs()) {
    // The same order as for the rows: a claimed box still meets its point limit, so the claim is
    // asked about before the points.
    const char* state = mgr.IsGetBoxRwd(box->ID) ? "claimed" : mgr.AchievePoint() >= box->NeedAchievePoint ? "claimable" : "short";
    lines.push_back(fmt::format("box {} needs {} points: {}", box->ID, box->NeedAchievePoint, state));
  }
  return lines;
}

// Presses the tracker's way to the quest target and then reads back what the walk manager
// recorded. The call itself reports nothing here, so the recorded walk is the one sign of whether
// a place was found.
std::string ClientPlayWorld::QuestGo(std::uint32_t _questId) {
  const QuestInfoPtr quest = QuestMgr::Instance().GetQuestInfo(_questId);
  if (quest == nullptr) return fmt::format("quest go {}: the quest manager holds no such quest", _questId);
  // The tracker's tap.
  QuestTool::GotoQuestTarget(quest);
  const auto& walk = QuestAutoWalkMgr::Instance().GetLastWalkPos();
  if (!walk) return fmt::format("quest go {}: no walk (no place for its next step)", _questId);
  // Prints two points, the walk's originPos as the aim and its pos as the stop, because they can
  // differ. The ending tells whether the automatic walk is under way at the moment of the call.
  return fmt::format("quest go {}: scene {} aim ({:.1f}, {:.1f}, {:.1f}) stop ({:.1f}, {:.1f}, {:.1f}){}", _questId, walk->sceneId,
                     walk->originPos.x, walk->originPos.y, walk->originPos.z, walk->pos.x, walk->pos.y, walk->pos.z,
                     AutoWalkMgr::Instance().IsAutoWalk() ? ", walking" : ", not walking");
}

// Lists the team in position order, then the bag, and ends with the state of the free heal. An
// empty container gets a line that says so, which keeps the output from being read as a missing
// part.
std::vector<std::string> ClientPlayWorld::Pets() {
  HOTFIX_RET(ClientPlayWorld, Pets);
  std::vector<std::string> lines;
  bool team = false;
  bool bag = false;
  ForEachHeldPet([&](bool inTeam, std::uint32_t pos, const pb::MsgPetInfo& pet) {
    // Before the first bag pet, if no team pet was visited, the empty team has to be said here to
    // keep the team above the bag. With an empty team and bag pets at 2 and 5 the lines are "team:
    // empty", then bag 2, then bag 5. The flag for the bag is set afterwards, so this happens
    // once.
    if (!inTeam && !team && !bag) lines.emplace_back("team: empty");
    (inTeam ? team : bag) = true;
    lines.push_back(PetLine(inTeam ? "team" : "bag", pos, pet));
  });
  // Covers the case where no pet was visited at all and the callback had no chance to say it.
  if (!team && !bag) lines.emplace_back("team: empty");
  if (!bag) lines.emplace_back("bag: empty");
  lines.emplace_back(HealMgr::HasInstance() && HealMgr::Instance().GetLeftSeconds() != 0 ? "heal: not free yet" : "heal: free");
  return lines;
}

std::vector<std::string> ClientPlayWorld::PetRecords() {
  // Each held pet with a digest of its whole record: a lock, a wash, fed experience or a new
  // nature all change it. The egg's hatch progress, which moves by itself, is left out. The digest
  // comes first, so a search for a `pets` line ("team 1: ...") never meets these.
  std::vector<std::string> lines;
  ForEachHeldPet([&lines](bool inTeam, std::uint32_t pos, const pb::MsgPetInfo& held) {
    // A copy, since the record belongs to the pet manager and the hatch progress is cleared on it
    // before the digest is taken.
    pb::MsgPetInfo pet = held;
    pet.set_hatchpeteggseconds(0);
    // The digest is meant for comparing two looks within one run: std::hash promises equal results
    // for equal strings only during a single execution, so the number must not be stored and
    // compared later.
    lines.push_back(fmt::format("record {:016x} {}", std::hash<std::string>{}(pet.SerializeAsString()), PetLine(inTeam ? "team" : "bag", pos, pet)));
  });
  if (lines.empty()) lines.emplace_back("pets: none held");
  return lines;
}

namespace {

// Used for runes in the bag and runes worn by pets, so both read alike. The "new" mark is kept
// locally by RuneLocalSave and does not come from the server's record.
std::string RuneLine(const pb::MsgRuneDataInfo& rune) {
  const auto yes = [](bool b) { return b ? "yes" : "no"; };
  return fmt::format("id {} type {} star {} rarity {} lv {} main {} new {} lock {} discard {}", rune.runeid(), rune.runetype(),
                     rune.star(), rune.rarity(), rune.lv(),
                     RuneTool::GetRuneStatsValue(static_cast<eRuneStatsType>(rune.mainstats().statstype()),
                                                 rune.mainstats().statsvalue()),
                     yes(RuneLocalSave::Instance().IsNewRune(rune.runeid())), yes(rune.islock()), yes(rune.isdiscard()));
}

}  // namespace

// Prints the highest layer per tower type and today's automatic fights, then the run in progress.
// Without a run the list ends at "tower run none", so the later fields are not printed with empty
// values.
std::vector<std::string> ClientPlayWorld::Tower() {
  std::vector<std::string> lines;
  const RuneTowerMgr& towers = RuneTowerMgr::Instance();
  for (const auto& [type, info] : towers.GetTowerTypeDict()) lines.push_back(fmt::format("tower type {} layer {}", type, info.maxlayer()));
  lines.push_back(fmt::format("tower auto today {}", towers.GetTodayAutoFightCnt()));
  const RuneTowerFightMgr& fight = RuneTowerFightMgr::Instance();
  const RuneTowerConfig* row = fight.GetRuneTowerCfg();
  if (row == nullptr) {
    lines.emplace_back("tower run none");
    return lines;
  }
  std::string lineup;
  for (const RuneTowerNpcConfig* npc : fight.GetTowerNpcCfgList()) lineup += fmt::format("{}{}", lineup.empty() ? "" : ",", npc->ID);
  std::string busy;
  const RuneTowerSceneMgr& scene = RuneTowerSceneMgr::Instance();
  // Pairs each scene action with the word it prints. An action that the scene manager does not
  // have is a null pointer and is passed over below. More than one may be busy at a time; their
  // words are then joined by commas.
  const std::pair<const IRuneTowerSceneAction*, const char*> actions[] = {
      {scene.GetSceneAction<RuneTowerWalkToTalkNpcAction>(), "walk"},
      {scene.GetSceneAction<RuneTowerWalkLeaveNpcAction>(), "leave"},
      {scene.GetSceneAction<RuneTowerWinNpcTalkAction>(), "win"},
      {scene.GetSceneAction<RuneTowerLoseNpcTalkAction>(), "lose"}};
  for (const auto& [action, name] : actions) {
    if (action != nullptr && action->IsActioning()) busy += fmt::format("{}{}", busy.empty() ? "" : ",", name);
  }
  lines.push_back(fmt::format("tower run tower {} layer {} id {} lineup {} index {} busy {}", row->Type, row->Layer, row->ID,
                              lineup.empty() ? "none" : lineup, fight.GetNpcIndex(), busy.empty() ? "none" : busy));
  return lines;
}

// Prints the bag first and the runes worn by the team after it. Both parts say so when they are
// empty, and runes worn by pets in the bag are not looked at.
std::vector<std::string> ClientPlayWorld::Runes() {
  std::vector<std::string> lines;
  for (const auto& [index, entry] : RuneMgr::Instance().GetAllRuneData()) {
    lines.push_back(fmt::format("rune {} {}", index, RuneLine(entry.runedata())));
  }
  if (lines.empty()) lines.emplace_back("runes: empty bag");
  const PetMgr& store = PetMgr::Instance();
  // Taken after the empty-bag line may have been added, so that line is counted too. Comparing the
  // size with it later tells whether any worn rune was printed.
  const std::size_t bag = lines.size();
  for (std::uint32_t pos = 1; pos <= ePetConstDef::ePCD_PetTeamMaxNumbers; ++pos) {
    const auto pet = store.GetPetInfo(ePCT_TeamContainer, pos);
    if (pet == nullptr) continue;
    for (const auto& rune : pet->runedata()) lines.push_back(fmt::format("worn team {} slot {} {}", pos, rune.pos(), RuneLine(rune)));
  }
  // Said, so a play step can wait for the last rune to come off.
  if (lines.size() == bag) lines.emplace_back("worn none");
  return lines;
}

// On failure it fills the error text and returns an empty list; on success the error is left
// untouched, so the caller must clear it beforehand or look at the list. The container number is
// cast to its type unchecked, and the lookup decides whether a pet is there.
std::vector<std::string> ClientPlayWorld::PetInfo(std::uint32_t container, std::uint32_t pos, std::string& error) {
  const auto pet = PetMgr::Instance().GetPetInfo(static_cast<ePetContainerType>(container), pos);
  if (pet == nullptr) {
    error = "no pet at that position";
    return {};
  }
  // The species the effectiveness lines are measured against.
  constexpr std::int32_t kTarget = 4;
  // Indexed by the number of the skill effect that PetTool returns, so the order of the words has
  // to follow that enumeration.
  static constexpr const char* kEffects[] = {"", "normal", "good", "not good", "none"};
  std::vector<std::string> lines;
  lines.push_back(fmt::format("names \"{}\" \"{}\" \"{}\"", PetTool::GetPetName(pet.get(), false),
                              PetTool::GetPetName(pet.get(), true), PetTool::GetPetName(pet.get(), "", "", "")));
  const PetConfig* species = PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(pet->petcfgid()));
  std::string types = "types";
  // Without a species row the line stays at the bare word "types", which keeps the number and
  // order of the lines the same for each pet.
  if (species != nullptr) {
    for (const ePetAttributeType t : species->Type) types += fmt::format(" {}", MsgCfgTool::GetAttributeTypeName(t));
  }
  lines.push_back(types);
  lines.push_back("nature " + PetTool::GetCharacteristicsStatsString(
                                  CharacteristicsConfigMgr::Instance().GetConfig(pet->characterstictype()), false));
  lines.push_back(fmt::format("star {} rank {}", PetTool::GetPetStarSpriteName(pet->star()),
                              PetTool::GetPetRankSpriteName(PetTool::GetPetRankNumber(species), false)));
  for (const auto& skill : pet->skillinfo()) {
    const auto effect = static_cast<std::size_t>(PetTool::GetPetSkillEffect(static_cast<std::int32_t>(skill.skillid()), kTarget));
    lines.push_back(fmt::format("skill {}: {} against species {}", skill.skillid(), kEffects[effect], kTarget));
  }
  // Each check answers yes, or the tip its refusal shows ("no" when it shows none).
  const auto answer = [](const PetLogicAnswer& a) { return a.can ? std::string("yes") : a.tipId.empty() ? "no" : a.tipId; };
  lines.push_back(fmt::format("can level up {}, star up {}, evolve {}, train {}", answer(PetLogicTool::CheckLvUp(pet.get())),
                              answer(PetLogicTool::CheckUpStar(pet.get())), answer(PetLogicTool::CheckEvolved(pet.get())),
                              PetLogicTool::IsCanTrain(pet.get()) ? "yes" : "no"));
  return lines;
}

// Called again and again after PetRequest until it gives true. Any team or bag sync counts as the
// answer, but such a sync may have another cause. A release therefore also waits until the pet's
// id is no longer held. Once that is seen the id is cleared, so later calls do not look it up
// again.
bool ClientPlayWorld::PetRequestAnswered() {
  if (!petAnswered) return false;
  if (releasedPet != 0) {
    if (PetMgr::Instance().GetPetInfoByPetId(releasedPet) != nullptr) return false;
    releasedPet = 0;
  }
  return true;
}

// Adds the two listeners on the first request and keeps them until the destructor; the team token
// stands for both. The team and the bag each have their own sync, and a request can change either,
// so both set the same flag.
void ClientPlayWorld::ListenToPets() {
  if (teamToken != 0) return;
  teamToken = PetMgr::Instance().OnTeamPetInfoSyncAction.Add([this] { petAnswered = true; });
  bagToken = PetMgr::Instance().OnBagPetInfoSyncAction.Add([this] { petAnswered = true; });
}

// Returns the refusal, or nothing when the request went out. The words stand at fixed places: the
// request, then container and position, then what the request needs further. args.at throws on a
// missing word, so the caller has to check the count for each request. Positions are tested before
// a request is sent wherever an empty one would bring no answer to wait for. A refusal leaves the
// answered flag as it was.
std::optional<std::string> ClientPlayWorld::PetRequest(const std::vector<std::string>& args) {
  ListenToPets();
  releasedPet = 0;
  PetMgr& store = PetMgr::Instance();
  const std::string& request = args.at(0);
  const auto container = [&](std::size_t i) { return static_cast<ePetContainerType>(Number(args.at(i))); };
  const auto held = [&](ePetContainerType c, std::uint32_t pos) { return store.GetPetInfo(c, pos) != nullptr; };
  if (request == "lock") {
    if (!held(container(1), Number(args.at(2)))) return kNoPetAtPosition;
    store.LockPet(container(1), Number(args.at(2)));
  } else if (request == "rename") {
    // The name rule comes before the position check, so a forbidden name is reported even when the
    // position is empty. Nothing is sent in either case.
    if (auto refusal = PetNameRule::GetRenameRefusal(args.at(3))) return "refused: " + *refusal;
    if (!held(container(1), Number(args.at(2)))) return kNoPetAtPosition;
    store.Rename(container(1), Number(args.at(2)), args.at(3));
  } else if (request == "switch") {
    // An exchange needs a pet at both ends; moving a pet to an empty place goes through "toteam"
    // or "tobag".
    if (!held(container(1), Number(args.at(2))) || !held(container(3), Number(args.at(4)))) {
      return "both positions must hold a pet";
    }
    store.SwitchPet(container(1), Number(args.at(2)), container(3), Number(args.at(4)));
  } else if (request == "release") {
    const PetInfoPtr pet = store.GetPetInfo(container(1), Number(args.at(2)));
    if (pet == nullptr) return kNoPetAtPosition;
    // The id is noted before the request goes out, because after the release the position no
    // longer leads to the pet. PetRequestAnswered waits for this id to vanish.
    releasedPet = pet->petobjid();
    store.ReleasePet(container(1), Number(args.at(2)));
  } else if (request == "toteam") {
    store.MovePetToTeam(Number(args.at(1)));
  } else if (request == "tobag") {
    if (!held(ePCT_TeamContainer, Number(args.at(1)))) return kNoPetAtPosition;
    store.MovePetToBag(Number(args.at(1)));
  } else if (request == "screen") {
    // The main screen's pet icon opens the pet screen this way; until that bar is built, here.
    PetNewUI* screen = PetNewUI::Instance();
    if (screen == nullptr) return "no pet screen";
    screen->ShowUIByTabType(ePUITT_BaseInfo);
    // Opening a screen brings no sync, so the flag is set by hand; otherwise the wait that follows
    // the request would run out.
    petAnswered = true;
    return std::nullopt;
  } else if (request == "heal") {
    // The main screen's heal shortcut asks for the free heal this way; until that bar is built,
    // here. A heal that is not due gets no answer, so nothing is waited for: the next lines look.
    HealMgr::Instance().HealReq(false);
    petAnswered = true;
    return std::nullopt;
  } else {
    return "unknown pet request";
  }
  // Reached by the requests that wait for a sync. "screen" and "heal" have returned before this
  // with the flag set.
  petAnswered = false;
  return std::nullopt;
}
// Lists the bag with names and counts, then the two red points about items. The red point line
// comes in each case, so a play step can check it with an empty bag too.
std::vector<std::string> ClientPlayWorld::Items() {
  HOTFIX_RET(ClientPlayWorld, Items);
  std::vector<std::string> lines;
  const ItemInfoDict& bag = ItemMgr::Instance().GetAllItemInfo();
  if (bag.Count() == 0) lines.emplace_back("items: none");
  for (const auto& [id, info] : bag) lines.push_back(fmt::format("item {} {} x{}", id, ItemName(id), info->overlap()));
  // Without a red point manager a point counts as off.
  const auto lit = [](eRedpointType type) { return RedpointMgr::HasInstance() && RedpointMgr::Instance().GetValue(type) ? "on" : "off"; };
  lines.push_back(fmt::format("red points: synthesis {}, fragments {}", lit(eRedpointType::ItemSynthesizable),
                              lit(eRedpointType::FragmentSynthesizable)));
  return lines;
}

// Prints a currency by its number and just when the amount is above zero. A play step that waits
// for a currency's line therefore waits for the first amount of it, and spending the last of it
// removes the line.
std::vector<std::string> ClientPlayWorld::Currency() {
  HOTFIX_RET(ClientPlayWorld, Currency);
  std::vector<std::string> lines;
  const CurrencyMgr& currency = CurrencyMgr::Instance();
  for (auto t = static_cast<std::int32_t>(eCurrencyType::eCT_Gold); t <= static_cast<std::int32_t>(eCurrencyType::eCT_Cnt); ++t) {
    const std::uint64_t amount = currency.GetCurrencyNumber(static_cast<eCurrencyType>(t));
    if (amount > 0) lines.push_back(fmt::format("currency {} {}", t, amount));
  }
  if (lines.empty()) lines.emplace_back("currency: none");
  return lines;
}

namespace {
// Seconds since 1970 as a UTC date and time.
std::string UtcStamp(std::uint32_t seconds) {
  // Whole days give the date and the rest gives the time; seconds are dropped. For 90061 the day
  // is 1, so 1970-01-02, and the rest of 3661 seconds makes 61 minutes, printed as 01:01.
  const std::chrono::sys_days day{std::chrono::days{seconds / 86400}};
  const std::chrono::year_month_day date{day};
  const std::uint32_t minutes = seconds % 86400 / 60;
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                     static_cast<unsigned>(date.day()), minutes / 60, minutes % 60);
}
}  // namespace

// Tells apart a list that has not come yet and a list that came empty, so that a play step can
// wait for the server's answer and then judge it.
std::vector<std::string> ClientPlayWorld::Activities() {
  HOTFIX_RET(ClientPlayWorld, Activities);
  const pb::MsgActivityInfoRes* list = ActivityInfoMgr::Instance().GetActivityInfoRes();
  if (list == nullptr) return {"activities: no list yet"};
  std::vector<std::string> lines;
  for (const pb::MsgActivityInfo& info : list->msgatyinfos()) {
    // Reward entries per group, groups in the order they first appear.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> groups;
    for (const pb::MsgActivityRewardItem& item : info.msgatyrwditem()) {
      // A search over a small vector, since a map would sort the groups. Entries of the groups 3,
      // 1, 3 give "3:2,1:1", with group 3 first because it appeared first.
      auto it = std::find_if(groups.begin(), groups.end(), [&item](const auto& g) { return g.first == item.atyrwdtype(); });
      if (it == groups.end()) {
        groups.emplace_back(item.atyrwdtype(), 1u);
      } else {
        ++it->second;
      }
    }
    std::string rewards;
    for (const auto& [group, count] : groups) rewards += fmt::format("{}{}:{}", rewards.empty() ? "" : ",", group, count);
    lines.push_back(fmt::format("activity {} number {} open {} from {} to {} UTC rewards {}", info.atytype(), info.atyparam(),
                                info.isopen() ? 1 : 0, UtcStamp(info.starttimestamp()), UtcStamp(info.endtimestamp()),
                                rewards.empty() ? "none" : rewards));
  }
  if (lines.empty()) lines.emplace_back("activities: none");
  return lines;
}

// The first and the last line are printed in each case; a month card has a line just while it is
// held. State offers this listing as well, so a payment's effect can be waited for by its words.
std::vector<std::string> ClientPlayWorld::Vip() {
  HOTFIX_RET(ClientPlayWorld, Vip);
  const VipMgr& vip = VipMgr::Instance();
  std::vector<std::string> lines{fmt::format("vip {} paid {}", vip.GetCurVipType(), vip.GetTotalPayNumber())};
  const MonthCardMgr& cards = MonthCardMgr::Instance();
  for (const std::uint32_t type : {1u, 2u}) {
    if (!cards.IsHaveMonthCard(type)) continue;
    // Held by value, so the fields printed next belong to one reading of the card.
    const pb::MsgMonthDiamondInfo card = cards.GetMonthCardInfo(type);
    lines.push_back(fmt::format("card {} days {} claimed {}", type, card.leftday(), card.istodaygetmonthdiamond() ? 1 : 0));
  }
  lines.push_back(fmt::format("forever {}", cards.IsHaveForeverCard() ? 1 : 0));
  return lines;
}

// "power" selects the power manager and any other word the fatigue manager, so the caller has to
// check the word first. Both branches print the same four kinds of line, which lets one play step
// be written for either.
std::vector<std::string> ClientPlayWorld::Stamina(const std::string& kind) {
  HOTFIX_RET(ClientPlayWorld, Stamina, kind);
  std::vector<std::string> lines;
  const auto window = [](std::uint32_t id, bool open, bool passed, bool taken) {
    // The order decides when several flags are true: a window whose gift was taken reads "taken"
    // even while it is open, and "passed" is asked about only when it is not open.
    return fmt::format("window {}: {}", id, taken ? "taken" : open ? "open" : passed ? "passed" : "not yet");
  };
  if (kind == "power") {
    const PowerMgr& mgr = PowerMgr::Instance();
    lines.push_back(fmt::format("power {}/{}", mgr.GetCurPowerValue(), mgr.GetMaxPowerValue()));
    lines.push_back(fmt::format("bought today {}", mgr.GetTodayBuyCnt()));
    lines.push_back(fmt::format("next point in {}", mgr.GetAddPowerLeftTime()));
    for (const auto& [id, row] : PowerConfigMgr::Instance().config) {
      lines.push_back(window(row->ID, mgr.IsInGetPowerTime(row->ID), mgr.IsPassGetPowerTime(row->ID), mgr.IsTimeFreshPowerGet(row->ID)));
    }
  } else {
    const FatigueMgr& mgr = FatigueMgr::Instance();
    lines.push_back(fmt::format("fatigue {}/{}", mgr.GetCurFatigueValue(), mgr.GetMaxFatigueValue()));
    lines.push_back(fmt::format("bought today {}", mgr.GetTodayBuyCnt()));
    lines.push_back(fmt::format("next point in {}", mgr.GetAddFatigueLeftTime()));
    for (const auto& [id, row] : FatigueConfigMgr::Instance().config) {
      // Here the passed flag is worked out from the hour, where the power branch asks its manager.
      // The end hour itself counts as passed: with an EndTime of 14 the window has not passed at
      // 13 and has passed at 14.
      const std::uint32_t hour = StaminaWindowHour();
      lines.push_back(window(row->ID, mgr.IsInGetFatigueTime(row->ID), hour >= row->EndTime, mgr.IsTimeFreshFatigueGet(row->ID)));
    }
  }
  return lines;
}

// Prints the time left, the login count, each of the seven days with its rows, and the points. The
// line with the time left must stay the first one, because State removes the first line to get a
// text that does not change by itself.
std::vector<std::string> ClientPlayWorld::SevenDay() {
  HOTFIX_RET(ClientPlayWorld, SevenDay);
  const OpenServMgr& mgr = OpenServMgr::Instance();
  const std::uint32_t login = OpenServTool::GetLoginCnt();
  std::vector<std::string> lines;
  const std::uint32_t left = mgr.GetLeftTime();
  lines.push_back(fmt::format("time left {} ({}){}", left, SevenDayActivityRightContainer::FormatLeftTime(left), mgr.IsFinish() ? " finished" : ""));
  lines.push_back(fmt::format("login days {}", login));
  for (std::int32_t day = 1; day <= 7; ++day) {
    const auto& rows = OpenServAtyRewardConfigMgr::Instance().GetListByDayIndex(day);
    // Day n opens with the n-th login: with 3 logins the days 1 to 3 read "open" and the days 4 to
    // 7 "locked". The rows of a locked day are listed all the same.
    lines.push_back(fmt::format("day {} {} rows {}", day, login >= static_cast<std::uint32_t>(day) ? "open" : "locked", rows.size()));
    for (const auto& row : rows) {
      const pb::MsgOpenServRwdAtyState* state = mgr.GetAtyRwdState(row->Day, row->ID);
      const std::string kind(EnumName(row->AtyType).value_or("?"));
      // The server pushes a state per row; until it has come there is no count to show, and the
      // row says so instead of printing zeros.
      if (state == nullptr) {
        lines.push_back(fmt::format("  row {} {} not pushed", row->ID, kind));
        continue;
      }
      const std::uint32_t cur = OpenServTool::GetCurCnt(row.get());
      const std::uint32_t finish = OpenServTool::GetFinishCnt(row.get());
      // The taken flag is asked about first, as a finished row stays at its full count. A shop row
      // is then told apart, since its count says nothing about being ready: it is "on sale" until
      // it is bought. What is left is "ready" or "going" by the count.
      const char* what = state->isgetrwd() ? (OpenServTool::IsShopType(row.get()) ? "bought" : "taken")
                         : OpenServTool::IsShopType(row.get()) ? "on sale"
                         : cur >= finish ? "ready" : "going";
      lines.push_back(fmt::format("  row {} {} tab {} {}/{} {}", row->ID, kind, row->TabCategory, cur, finish, what));
    }
  }
  std::string taken;
  for (const auto& [id, row] : OpenServPointRewardConfigMgr::Instance().config) {
    if (mgr.IsGetPointRwd(row->ID)) taken += fmt::format("{}{}", taken.empty() ? "" : ",", row->ID);
  }
  lines.push_back(fmt::format("points {} point rewards taken {}", mgr.GetTotalPoint(), taken.empty() ? std::string("none") : taken));
  return lines;
}

// Lists each row of the daily table, including those the server has not pushed, then the
// activeness and the opened boxes.
std::vector<std::string> ClientPlayWorld::Daily() {
  HOTFIX_RET(ClientPlayWorld, Daily);
  const DailyMgr& mgr = DailyMgr::Instance();
  std::vector<std::string> lines;
  for (const auto& [id, row] : DailyConfigMgr::Instance().config) {
    const pb::DailyMsgInfo* info = mgr.GetDailyMsgInfo(row->Id);
    if (info == nullptr) {
      lines.push_back(fmt::format("task {} {} not pushed", row->Id, EnumName(row->TaskTypeNumber).value_or("?")));
      continue;
    }
    // The count is tested before the reward flag, so a row below its goal reads "going" whatever
    // the flag says. With a goal of 3, a count of 2 is "going"; at 3 the flag decides between
    // "taken" and "ready".
    const char* state = info->curparam1() < row->Param1 ? "going" : info->isgetreward() != 0 ? "taken" : "ready";
    lines.push_back(fmt::format("task {} {} {}/{} {}", row->Id, EnumName(row->TaskTypeNumber).value_or("?"), info->curparam1(), row->Param1, state));
  }
  const auto ids = [](const google::protobuf::RepeatedField<std::uint32_t>& list) {
    std::string text;
    for (const std::uint32_t id : list) text += fmt::format("{}{}", text.empty() ? "" : ",", id);
    return text.empty() ? std::string("none") : text;
  };
  const pb::MsgDailyRwdInfoSync* rwd = mgr.GetDailyRewardInfo();
  lines.push_back(fmt::format("activeness today {} week {}", mgr.GetDayActiveness(), mgr.GetWeekActiveness()));
  // A missing push is told apart from a push without opened boxes, which prints "none" for the day
  // or the week.
  lines.push_back(rwd == nullptr ? std::string("boxes: no push yet")
                                 : fmt::format("boxes opened today {} week {}", ids(rwd->gettodayrwdboxid()), ids(rwd->getweekrwdboxid())));
  return lines;
}

// Works in two steps, because an invitation needs the player's id and the play file gives a name.
// This call sends the search; the listener checks the found player and sends the invitation; a
// second listener stores its result in duelCode and duelInvited. The returned text concerns just
// the sending of the search.
std::optional<std::string> ClientPlayWorld::DuelInvite(const std::string& name, bool first) {
  if (duelSearchToken == 0) {
    duelSearchToken = FriendMgr::Instance().OnSearchOnePlayerInfoAction.Add([this](const pb::MsgFriendSearchOnePlayerRes& res) {
      // An empty name means no invitation was asked for here, so search replies that belong to a
      // screen are let pass.
      if (duelName.empty()) return;
      // The found name has to equal the wanted one exactly. Otherwise the invitation could go to
      // another player whom the search returned.
      if (res.errorcode() != pb::eFE_Error_OK || !res.has_playerinfo() || res.playerinfo().name() != duelName) {
        // A failed search is stored in the field that also takes the invitation's error code.
        // There 0 stands for success, so any other value reports a failure to whoever waits on it.
        duelCode = 1u;
        return;
      }
      InvitePvpMgr::Instance().InvitePlayer(res.playerinfo().friendid());
    });
    duelInviteToken = InvitePvpMgr::Instance().OnInviteResAction.Add([this](const pb::MsgInvitePvpInviteRes& res) {
      if (duelName.empty()) return;
      duelCode = res.errorcode();
      if (res.errorcode() == 0) duelInvited = true;
    });
  }
  // A repeated try passes false and keeps the result of the earlier ones; the first try clears
  // what a previous duel left behind.
  if (first) {
    duelCode.reset();
    duelInvited = false;
  }
  // Set before the search is sent, because the reply is compared with it and is ignored while it
  // is empty.
  duelName = name;
  pb::MsgFriendSearchOnePlayerReq req;
  req.set_playername(name);
  if (!NetMgr::Instance().SendMsg(MSG_FRIEND_SEARCH_ONE_PLAYER_REQ, req)) return "the search could not be sent";
  return std::nullopt;
}

// The ids are copied before anything is cancelled, since a cancel may change the dictionary that
// is being walked. The number in the answer is how many were asked to be withdrawn, not how many
// the server has confirmed.
std::string ClientPlayWorld::DuelCancel() {
  InvitePvpMgr& mgr = InvitePvpMgr::Instance();
  std::vector<std::uint32_t> ids;
  for (const auto& [id, user] : mgr.GetStartIdDict()) ids.push_back(id);
  for (const std::uint32_t id : ids) mgr.CancelPvp(id);
  return fmt::format("duel: withdrawing {} invitations", ids.size());
}

// "claim" takes a task's reward and any other word opens an activeness box. The id is checked
// against its table before anything is sent, because a request for an unknown id would leave the
// play step waiting for an event that has no reason to come.
std::optional<std::string> ClientPlayWorld::DailyRequest(const std::vector<std::string>& args) {
  DailyMgr& mgr = DailyMgr::Instance();
  if (dailyTaskToken == 0) {
    dailyTaskToken = mgr.OnRewardResAction.Add([this](std::uint32_t id) { dailyAnswer = fmt::format("daily: task {} reward taken", id); });
    dailyBoxToken = mgr.OnDailyRewardResAction.Add([this](std::uint32_t id) { dailyAnswer = fmt::format("daily: box {} opened", id); });
  }
  const std::uint32_t id = Number(args.at(1));
  // Cleared before the request goes out, so a text found later belongs to this request and not to
  // an earlier one.
  dailyAnswer.reset();
  if (args.at(0) == "claim") {
    if (DailyConfigMgr::Instance().GetConfig(id) == nullptr) {
      // Set on a refusal too, so the answer does not stay unset and nobody waits for a reply to a
      // request that was not sent.
      dailyAnswer = std::string();
      return fmt::format("no daily task {}", id);
    }
    mgr.GetRewardReq(id);
  } else {
    if (DailyQuestRwdConfigMgr::Instance().GetConfig(id) == nullptr) {
      dailyAnswer = std::string();
      return fmt::format("no activeness box {}", id);
    }
    mgr.GetDailyRewardReq(id);
  }
  return std::nullopt;
}

// Adds the use and the hold listener once; the use token stands for both. Each turns the server's
// reply into the line that the waiting play step prints.
void ClientPlayWorld::ListenToItems() {
  if (useToken != 0) return;
  useToken = ItemMgr::Instance().OnUseItemResAction.Add([this](const pb::MsgUseItemRes& res) {
    itemAnswer = fmt::format("use reply: {} {}", ItemName(res.itemid()), res.issuccess() ? "used" : "refused");
  });
  carryToken = ItemMgr::Instance().OnCarryItemResAction.Add([this](const pb::MsgCarryItemRes& res) {
    // The reply names the holder by container and position. The pet is looked up there when the
    // reply arrives, so a position that has been emptied meanwhile prints its two numbers instead
    // of a name.
    const PetTool::PetInfoPtr pet = PetMgr::Instance().GetPetInfo(static_cast<ePetContainerType>(res.param1()), res.param2());
    itemAnswer = fmt::format("hold reply: {} held by {}", ItemName(res.itemid()),
                             pet != nullptr ? PetTool::GetPetName(pet.get(), false) : fmt::format("no pet at {}:{}", res.param1(), res.param2()));
  });
}

// "use" uses the item and any other word gives it to a pet to hold. A returned text is a refusal.
// Otherwise the answer comes later through the listeners, or at once when the pet picker opens and
// the next move is the player's.
std::optional<std::string> ClientPlayWorld::ItemRequest(const std::vector<std::string>& args) {
  ListenToItems();
  const std::uint32_t id = Number(args.at(1));
  // Comes before the reset, so asking for an item that is not held leaves the previous answer in
  // place.
  if (!ItemMgr::Instance().IsContain(id)) return fmt::format("item {} is not in the bag", id);
  itemAnswer.reset();
  if (args.at(0) == "use") {
    ItemUseMgr::Instance().UseItem(id);
    // A use that waits for the player's choice of a pet has no answer yet: the picker is it.
    const auto& screens = ItemUsePorts::Instance().itemScreens;
    // Asked after UseItem, since it is that call which may open the picker. The picker then serves
    // as the answer, and the server's reply replaces it once a pet has been chosen.
    if (screens != nullptr && screens->IsPetPickerVisible()) itemAnswer = std::string("the pet picker opens");
  } else {
    // Without the pet picker nothing is sent: say so rather than wait for an answer.
    if (ItemUsePorts::Instance().itemScreens == nullptr) {
      itemAnswer = std::string();
      return "no pet picker in this client";
    }
    ItemCarryMgr::Instance().CarryItem(id);
    // The same test as for a use. itemScreens is known to be set here, as the branch above has
    // returned without it.
    if (ItemUsePorts::Instance().itemScreens->IsPetPickerVisible()) itemAnswer = std::string("the pet picker opens");
  }
  return std::nullopt;
}

// Gives the row of the eye texture that is shown, or nothing when the node has no blink component
// or the component is not valid. With an origin of 0.75 and an offset of 0.25 the difference of
// 0.5 makes row 2. Rounding is needed because the division of floats can land just below a whole
// number.
std::optional<std::int32_t> ClientPlayWorld::BlinkRow(const engine::GameObject& node) {
  const auto* blink = node.GetComponent<SpriteBlink>();
  if (blink == nullptr || !blink->isValid) return std::nullopt;
  // Rows stack downwards by quarters of the eye texture.
  return static_cast<std::int32_t>(std::lround((blink->originOffset.y - blink->offset.y) / 0.25f));
}

// Describes a node by the first thing it is recognised as: blinking eyes, a top-down rig, a
// turning object, a following camera and last a scene object. The order matters for a node that
// carries several of these, since the first match returns. Nothing comes back when none fits.
std::optional<std::string> ClientPlayWorld::Actor(const engine::GameObject& node) {
  // Blinking eyes tell the row they show and their texture offset.
  if (const auto* blink = node.GetComponent<SpriteBlink>()) {
    const std::optional<std::int32_t> row = BlinkRow(node);
    if (!row) return std::string("eyes not blinking (an eye is missing)");
    return fmt::format("eyes row {} ({}) offset ({:.2f}, {:.2f})", *row, *row == 0 ? "open" : "blinking", blink->offset.x, blink->offset.y);
  }
  // A top-down rig tells its pivot and the shake running on it.
  if (const auto* rig = node.GetComponent<TopDownCamera>()) {
    const CameraParent* pivot = rig->controller.Get();
    // Without a pivot there is no place and no shake to tell, so just the rig's two settings are
    // printed.
    if (pivot == nullptr) return fmt::format("top-down rig height {:.1f} depth {:.1f}, no target", rig->height, rig->depth);
    const engine::Vector3 p = pivot->transform()->position();
    std::string line = fmt::format("top-down rig height {:.1f} depth {:.1f} pivot ({:.2f}, {:.2f}, {:.2f})", rig->height,
                                   rig->depth, p.x, p.y, p.z);
    const auto* shake = pivot->gameObject()->GetComponent<ScreenShake>();
    // A shake component may stay on the pivot after its shake has run out, so the intensity
    // decides and not the component's presence.
    line += shake != nullptr && shake->shakeIntensity > 0.0f ? fmt::format(" shaking {:.2f}", shake->shakeIntensity) : std::string(" still");
    // The tuning aid sets the rig from the two sliders its scene binds to it.
    if (const auto* tuning = node.GetComponent<ExampleScript>()) {
      line += tuning->heightSlider.Get() != nullptr && tuning->depthSlider.Get() != nullptr ? ", tuned by its sliders"
                                                                                            : ", tuning aid without sliders";
    }
    const engine::GameObject* player = PlayerNode();
    // Compares the transforms themselves, so a rig that follows another object at the same spot is
    // not taken for one that follows the player.
    if (player != nullptr && rig->target.Get() == player->transform()) line += ", follows the player";
    return line;
  }
  // A turning object tells its turn a second and the angles it has reached.
  if (const auto* turn = node.GetComponent<engine::Rotate>()) {
    // Adding zero turns a negative zero into zero.
    const engine::Vector3 at = node.transform()->localEulerAngles();
    return fmt::format("turning ({:g}, {:g}, {:g}) degrees a second x{:g}, now at ({:.1f}, {:.1f}, {:.1f})", turn->axis.x, turn->axis.y,
                       turn->axis.z, turn->rate, at.x + 0.0f, at.y + 0.0f, at.z + 0.0f);
  }
  // A following camera tells the framing it is heading for (what the view areas set).
  if (const auto* follow = node.GetComponent<engine::SmoothFollow>()) {
    return fmt::format("follow distance {:.1f} height {:.1f} target height {:.1f} yaw {:.1f}", follow->framing.distance,
                       follow->framing.height, follow->framing.targetHeight, follow->framing.targetEulerAnglesY);
  }
  if (!SceneObjectMgr::HasInstance()) return std::nullopt;
  const SceneObject* object = nullptr;
  // The node carries no link back to its scene object here, so the lists of all kinds are searched
  // for the object that owns it. The outer loop ends after the kind in which it was found.
  for (int k = eGOT_Player; k < eGOT_Cnt && object == nullptr; ++k) {
    for (SceneObject* o : SceneObjectMgr::Instance().GetObjectList(static_cast<eGameObjectType>(k))) {
      if (o->GetGameObject() == &node) object = o;
    }
  }
  if (object == nullptr) return std::nullopt;
  const engine::Vector3 p = object->GetPosition();
  std::string line = fmt::format("at ({:.1f}, {:.1f}, {:.1f}) speed {:.1f}", p.x, p.y, p.z, object->GetSpeed());
  const IActorView* view = object->GetActorView();
  if (view != nullptr && view->IsAnimState(eAS_Walk)) line += " walking";
  // The ride is asked of ActorView, not of the view interface. A view of another class, like a
  // missing one, is printed as on foot.
  const auto* actor = dynamic_cast<const ActorView*>(view);
  const IActorRide* ride = actor != nullptr ? actor->GetActorRide() : nullptr;
  if (ride != nullptr) {
    line += fmt::format(", ride {} {}", actor->GetRideCfgId(), dynamic_cast<const ActorSkateboard*>(ride) ? "skateboard" : "bike");
  } else {
    line += ", on foot";
  }
  line += ", animator";
  const engine::Animator* animator = view != nullptr ? view->GetAnimator() : nullptr;
  bool any = false;
  if (animator != nullptr && animator->runtimeAnimatorController()) {
    for (const engine::AnimatorParameter& param : animator->runtimeAnimatorController()->parameters) {
      // Just the switches that are on are named; parameters of other types are left out. When none
      // is on, the list is a single "-", so the words after "animator" are not empty.
      if (param.type != engine::AnimatorParameterType::Bool || !animator->GetBool(param.name)) continue;
      line += " " + param.name;
      any = true;
    }
  }
  if (!any) line += " -";
  const engine::Camera* camera = engine::Camera::main();
  const auto* follow = camera != nullptr ? camera->GetComponent<engine::SmoothFollow>() : nullptr;
  // The camera is checked from its side: the words are added when the main camera's follow target
  // is this very node.
  if (follow != nullptr && follow->target() == node.transform()) line += ", camera follows";
  return line;
}

// The node of the local player, or null when there is no player manager, no player object or no
// node yet. Callers test the one pointer for all three.
engine::GameObject* ClientPlayWorld::PlayerNode() {
  const SceneObject* player = PlayerMgr::HasInstance() ? PlayerMgr::Instance().GetPlayerObject() : nullptr;
  return player != nullptr ? player->GetGameObject() : nullptr;
}

// Prints the id, the display name and the scene name in that order; a missing text leaves its
// place empty. No value means there is no current scene.
std::optional<std::string> ClientPlayWorld::CurrentScene() {
  const SceneConfig* scene = CurrentSceneHost::Instance().GetSceneConfig();
  if (scene == nullptr) return std::nullopt;
  return fmt::format("{} {} {}", scene->ID, scene->Name.value_or(""), scene->Scene.value_or(""));
}

namespace {

using TirqSDKFrameWork::TirqSDKLogicHost;
using TirqSDKFrameWork::TirqSDKMainId003ProtocolMgr;

// The buy envelopes (group 3, request 2) the device's native side has received so far.
std::size_t BuyEnvelopes() {
  // The native side keeps the list of what it was sent. This counts the matching requests and
  // removes none, so two counts can be compared to see whether a new one has arrived.
  const std::vector<engine::NativeRequest>& requests = engine::NativeSdk::Instance().Requests();
  return static_cast<std::size_t>(std::count_if(requests.begin(), requests.end(), [](const engine::NativeRequest& r) {
    return r.mainId == TirqSDKMainId003ProtocolMgr::MAINID && r.subId == 2;
  }));
}

}  // namespace

// Starts a purchase and returns at once; BuyOutcome tells how it went. A product without a charge
// row is refused before anything is started, which leaves the state of the previous purchase in
// place.
std::optional<std::string> ClientPlayWorld::Buy(std::uint32_t product) {
  if (!TirqSDKLogicHost::Instance().Host().GetChargeConfig(product)) return fmt::format("no charge row for product {}", product);
  // Each purchase gets a state of its own, shared with the callback. A late callback of an earlier
  // purchase then marks the old state and not the new one, and the state outlives this object if
  // need be.
  buy = std::make_shared<BuyState>();
  // Counted before the buy call, since that call could already send its request. If 2 were sent
  // earlier, the count of 3 is what tells BuyOutcome that this purchase got through.
  buy->envelopesBefore = BuyEnvelopes();
  // A tap inside the pay guard is dropped without a word: the wait then runs out.
  _TirqSingleton<TirqSDKFrameWork::TirqSDKAPIPayMgr>::instance().Buy(product, [state = buy](bool ok) {
    if (!ok) state->failed = true;
  });
  return std::nullopt;
}

// No value while the purchase is still on its way. Otherwise the text is the result, and the flag
// tells whether it is a failure. The flag is written on each call, so the caller need not clear
// it.
std::optional<std::string> ClientPlayWorld::BuyOutcome(bool& failed) {
  failed = false;
  if (buy == nullptr) {
    failed = true;
    return "no purchase was started";
  }
  // Asked before the failure mark, so a request that reached the native side is reported as sent
  // even if the callback has also said no.
  if (BuyEnvelopes() > buy->envelopesBefore) {
    const engine::NativeRequest* sent = engine::NativeSdk::Instance().LastRequest(TirqSDKMainId003ProtocolMgr::MAINID, 2);
    // Parsed with exceptions turned off: broken text gives a value that is not an object, and each
    // field then prints as "-" instead of ending the play.
    const nlohmann::json data = nlohmann::json::parse(sent->data, nullptr, false);
    const auto field = [&data](const char* key) {
      return data.is_object() && data.contains(key) && data[key].is_string() ? data[key].get<std::string>() : std::string("-");
    };
    return fmt::format("buy: order {} of product {} went to the SDK for {} on {}", field("gameOrderId"),
                       field("gameProductId"), PlayScript::Printable(field("gamePlayerName")),
                       PlayScript::Printable(field("gameServerName")));
  }
  if (buy->failed) {
    failed = true;
    return "the purchase failed before reaching the SDK (no game order id)";
  }
  return std::nullopt;
}

// The latest buy request must be the one that is still held. An older one may be held as well
// after a later buy, and comparing the callback numbers tells the two apart.
bool ClientPlayWorld::IsPayHeld() {
  engine::NativeSdk& native = engine::NativeSdk::Instance();
  const engine::NativeRequest* latest = native.LastRequest(TirqSDKMainId003ProtocolMgr::MAINID, 2);
  const engine::NativeRequest* held = native.LatestHeld(TirqSDKMainId003ProtocolMgr::MAINID, 2);
  return latest != nullptr && held != nullptr && held->callback == latest->callback;
}

bool ClientPlayWorld::PurchaseUnderWay() {
  return _TirqSingleton<TirqSDKFrameWork::TirqSDKAPIPayMgr>::instance().IsOrderUnderWay();
}

// Answers the payment sheet: a cancel goes straight to the held native request, a confirm is
// posted to the payment platform first and passed on when it succeeds. A returned text means the
// payment was not started. The result itself is put in payOutcome, for a cancel at once and for a
// confirm when the response comes.
std::optional<std::string> ClientPlayWorld::Pay(bool confirm) {
  engine::NativeSdk& native = engine::NativeSdk::Instance();
  // The sheet shows the latest buy request only: an older one still held was left by a later buy.
  const engine::NativeRequest* latest = native.LastRequest(TirqSDKMainId003ProtocolMgr::MAINID, 2);
  const engine::NativeRequest* held = native.LatestHeld(TirqSDKMainId003ProtocolMgr::MAINID, 2);
  if (latest == nullptr) return "no buy request waits at the payment sheet";
  const nlohmann::json data = nlohmann::json::parse(latest->data, nullptr, false);
  // For data that is not an object the end iterator stands in for "not found", so the next line
  // refuses both cases with one test.
  const auto order = data.is_object() ? data.find("gameOrderId") : data.end();
  if (order == data.end() || !order->is_string()) return "the buy request names no order";
  // Remembered in the object because the texts about this payment name the order again.
  lastPayOrder = order->get<std::string>();
  const auto token = data.find("sdkValue");
  const std::string payToken = token != data.end() && token->is_string() ? token->get<std::string>() : std::string();
  // An answered request's order may be confirmed again (the platform refuses it); not cancelled.
  const std::int32_t callback = held != nullptr && held->callback == latest->callback ? held->callback : -1;
  // A callback of -1 means the latest request is no longer held. A cancel then has nothing to
  // answer, while a confirm may still go on to the platform.
  if (callback == -1 && !confirm) return "no buy request waits at the payment sheet";
  // A new cell for each payment, shared with the response handler. The response to an earlier
  // payment writes to its own cell, so it cannot be taken for the result of this one.
  payOutcome = std::make_shared<std::optional<std::string>>();
  if (!confirm) {
    // The held request is answered with code 1 for a cancel; the confirm path below answers with
    // 0.
    native.AnswerHeld(callback, {1, "{}"});
    *payOutcome = fmt::format("pay: order {} cancelled", lastPayOrder);
    return std::nullopt;
  }
  // The platform's confirm address sits beside the backend's order route.
  const std::string orderUrl = PhpUrlMgr::Instance().GetPhpUrl(eWPUT_GameOrderId);
  const std::string orderPath = "/api/v1/order";
  // Tests that the address ends with the order route, since the confirm address is built by
  // replacing that ending. The length is compared first: subtracting the longer size from the
  // shorter one would wrap round to a huge unsigned number.
  if (orderUrl.size() < orderPath.size() || orderUrl.compare(orderUrl.size() - orderPath.size(), orderPath.size(), orderPath) != 0) {
    return "the backend has no payment platform";
  }
  engine::HttpRequest request;
  request.method = "POST";
  request.url = orderUrl.substr(0, orderUrl.size() - orderPath.size()) + "/pay-platform/confirm";
  request.body = nlohmann::json{{"orderNo", lastPayOrder}, {"payToken", payToken}}.dump();
  request.headers.emplace_back("Content-Type", "application/json");
  engine::HttpClient::Instance().Send(std::move(request), [outcome = payOutcome, callback](const engine::HttpResponse& res) {
    // No response at all is told apart from a refusal, which comes as a response with a text of
    // its own.
    if (!res.transportOk) {
      *outcome = "pay: the payment platform did not answer";
      return;
    }
    // The platform's own line: the confirmation or its refusal.
    *outcome = "pay: " + PlayScript::Printable(res.body);
    // The game's native callback fires after the platform has accepted the payment. A refusal
    // leaves the request held, so it can still be confirmed again or cancelled. With -1 there is
    // no held request, and just the platform's line is reported.
    if (res.Succeeded() && callback != -1) engine::NativeSdk::Instance().AnswerHeld(callback, {0, "{}"});
  });
  return std::nullopt;
}

// A payment that was not started gives a text at once, so nobody waits for it. Otherwise the cell
// is copied out, and it holds no value until the result is known.
std::optional<std::string> ClientPlayWorld::PayOutcome() {
  if (payOutcome == nullptr) return "no payment was started";
  return *payOutcome;
}

// Starts an automatic walk to a ground point and returns; the callback writes walkResult when the
// walk ends. Without a player or a scene the walk is refused, and walkResult keeps its earlier
// text.
std::optional<std::string> ClientPlayWorld::WalkTo(engine::Vector2 point, std::int32_t scene) {
  if (WalkHosts::Instance().GetPlayerObject() == nullptr) return "no local player";
  const SceneConfig* current = WalkMgr::Instance().GetSceneConfig();
  if (current == nullptr) return "no scene";
  walkResult.reset();
  const engine::Vector3 target{point.x, 0.0f, point.y};
  // Runs when the walk ends for whatever reason, possibly many frames later, so it looks the
  // player up again instead of keeping a pointer. If the player is gone by then, the position
  // prints as zero. The two flags are printed as they come, after the words.
  auto done = [this](bool isFinished, bool fromClick) {
    const SceneObject* player = WalkHosts::Instance().GetPlayerObject();
    const engine::Vector3 p = player != nullptr ? player->GetPosition() : engine::Vector3::zero();
    walkResult = fmt::format("{} {} {} at ({:.1f}, {:.1f}, {:.1f})", isFinished ? "walk finished" : "walk ended early",
                             isFinished, fromClick, p.x, p.y, p.z);
    const std::string& why = AutoWalkMgr::Instance().GetEndReason();
    // A walk that reached its goal needs no reason; for one that ended early the walk manager's
    // text is added when it has one.
    if (!isFinished && !why.empty()) *walkResult += ": " + why;
  };
  AutoWalkMgr& autoWalk = AutoWalkMgr::Instance();
  // Scene 0 stands for the scene the player is in.
  autoWalk.WalkToScenePos(scene != 0 ? scene : current->ID, target, done);
  return std::nullopt;
}

// The lines are taken out of the trace, so each performance is told once and the next call starts
// with what came after it.
std::vector<std::string> ClientPlayWorld::Replay() {
  std::vector<std::string> lines = PerformanceTrace::Instance().TakeLines();
  if (lines.empty()) lines.push_back("replay: no performance since the last replay");
  return lines;
}

namespace {

// Lists every button drawn and presses the first of the chosen caption.
class PlayDebugGui final : public IDebugGui {
 public:
  // An empty caption presses nothing, which makes the same class serve for just listing the
  // buttons.
  explicit PlayDebugGui(std::string _press) : press(std::move(_press)) {}
  // Called by the menu once per button while it draws; returning true is what the menu sees as a
  // press. The caption is recorded before the press is decided, so the pressed button is in the
  // list too. After the first press all later calls give false, so a second button of the same
  // caption is not pressed.
  bool Button(const engine::Rect&, const std::string& caption) override {
    drawn.push_back(caption);
    if (pressed || press.empty() || caption != press) return false;
    pressed = true;
    return true;
  }
  std::string press;
  bool pressed = false;
  std::vector<std::string> drawn;
};

}  // namespace

namespace {

// Walks the local player's node through a route's points with the developer walk controller, one
// hop a frame at the controller's speed, straight from point to point.
class RouteReplay final : public engine::Behaviour {
 public:
  // The horizontal distance at which a point counts as reached. Steps do not land exactly on a
  // point, so without it the walk could circle one.
  static constexpr float kReach = 0.2f;

  // Starts over from the first point and clears the old result, so a replay begun during another
  // takes its place. The walk controller is added to the player when it is missing; from then on
  // it stays there.
  void Begin(engine::GameObject* _player, std::vector<engine::Vector3> _points) {
    player = _player;
    points = std::move(_points);
    next = 0;
    result.reset();
    walk = _player->GetComponent<PlayerWalkControl>();
    if (walk.Get() == nullptr) walk = _player->AddComponent<PlayerWalkControl>();
  }
  const std::optional<std::string>& Result() const { return result; }

 protected:
  void Update() override {
    engine::GameObject* node = player.Get();
    PlayerWalkControl* control = walk.Get();
    // Does nothing once there is a result, before the first Begin, and while the controller has no
    // navigation mesh. The references come back empty when the player is destroyed, so the replay
    // then stands still and gives no result.
    if (result || node == nullptr || control == nullptr || control->GetActorNavMesh() == nullptr) return;
    const engine::Vector3 at = node->transform()->position();
    while (next < points.size() && Flat(points[next] - at).magnitude() < kReach) ++next;
    // All points are behind. The result is written once, and the test at the top keeps the
    // following frames from doing anything more.
    if (next == points.size()) {
      control->Stop();
      result = fmt::format("route walked {} points to ({:.1f}, {:.1f}, {:.1f})", points.size(), at.x, at.y, at.z);
      return;
    }
    const engine::Vector3 toward = Flat(points[next] - at);
    // The step is the smaller of the way left and what the speed allows in this frame. At speed 5
    // and a frame of 0.02 s that is 0.1; with 0.3 left the player moves 0.1 and does not run past
    // the point.
    const float step = std::min(toward.magnitude(), static_cast<float>(control->speed) * engine::Time::deltaTime());
    control->Move(toward.normalized() * step);
  }

 private:
  // Drops the height, so a recorded point above or below the ground the player stands on can still
  // be reached.
  static engine::Vector3 Flat(engine::Vector3 v) { return {v.x, 0.0f, v.z}; }

  engine::ObjectRef<engine::GameObject> player;
  engine::ObjectRef<PlayerWalkControl> walk;
  std::vector<engine::Vector3> points;
  // Index of the point being walked to. It equals the number of points when the route is done.
  std::size_t next = 0;
  std::optional<std::string> result;
};

// The recorder's text back as points: "x,y,z" apart by ";"; none for a malformed text.
std::optional<std::vector<engine::Vector3>> ParseRoute(const std::string& text) {
  std::vector<engine::Vector3> points;
  std::size_t from = 0;
  // An empty text gives an empty list and not a malformed one; Route refuses both. For
  // "1,0,2;3,0,4" the first piece ends at 5 and the second starts at 6; after it the start is 12,
  // past the length of 11, and the loop ends. A semicolon at the very end leaves an empty last
  // piece, which fails to scan.
  while (from <= text.size() && !text.empty()) {
    // The last piece has no semicolon after it: find then gives npos, and the minimum turns that
    // into the end of the text.
    const std::size_t end = std::min(text.find(';', from), text.size());
    float v[3] = {};
    if (std::sscanf(text.substr(from, end - from).c_str(), "%f,%f,%f", &v[0], &v[1], &v[2]) != 3) return std::nullopt;
    points.push_back({v[0], v[1], v[2]});
    from = end + 1;
  }
  return points;
}

// Finds or makes the one object that carries the recorder and the replayer. It is kept across
// scene loads, so a recording or a result is not lost when the player changes scene. Looking it up
// by name also means no pointer to it has to be stored.
engine::GameObject* RouteTools() {
  engine::GameObject* go = engine::GameObject::FindRoot("PlayRouteTools");
  if (go != nullptr) return go;
  go = engine::GameObject::Create("PlayRouteTools");
  engine::DontDestroyOnLoad(go);
  go->AddComponent<PlayerRobotNavigate>();
  go->AddComponent<RouteReplay>();
  return go;
}

}  // namespace

// Without a word it reports the recorder's state; "start", "point" and "stop" set the recorder's
// switches, which it acts on by itself; "replay" walks the route found on the clipboard. Other
// words are echoed without any effect, so the caller has to check them.
std::vector<std::string> ClientPlayWorld::Route(const std::vector<std::string>& args, bool& refused) {
  engine::GameObject* node = PlayerNode();
  if (node == nullptr) {
    refused = true;
    return {"no player"};
  }
  engine::GameObject* tools = RouteTools();
  auto* recorder = tools->GetComponent<PlayerRobotNavigate>();
  const std::string verb = args.empty() ? "" : args[0];
  if (verb == "start") recorder->isNavigateEnable = true;
  if (verb == "point") recorder->addPoint = true;
  if (verb == "stop") recorder->isNavigateEnable = false;
  if (verb == "replay") {
    // The clipboard is where the route's text is taken from, so a route copied from elsewhere can
    // be replayed as well. A malformed text and an empty one are refused alike.
    const std::optional<std::vector<engine::Vector3>> points = ParseRoute(engine::Clipboard::GetText());
    if (!points || points->empty()) {
      refused = true;
      return {"no recorded route on the clipboard"};
    }
    tools->GetComponent<RouteReplay>()->Begin(node, *points);
    return {fmt::format("route replay of {} points started", points->size())};
  }
  if (!verb.empty()) return {"route " + verb};
  return {std::string("route: recording ") + (recorder->isNavigateEnable ? "on" : "off") + ", recorded " +
          (engine::Clipboard::GetText().empty() ? std::string("nothing") : engine::Clipboard::GetText())};
}

// Looks for the tools object without making it, so that asking for a result changes nothing in the
// scene. No value means the replay has not reached its end.
std::optional<std::string> ClientPlayWorld::RouteReplayResult() {
  engine::GameObject* tools = engine::GameObject::FindRoot("PlayRouteTools");
  auto* replay = tools != nullptr ? tools->GetComponent<RouteReplay>() : nullptr;
  if (replay == nullptr) return std::string("no route replay");
  return replay->Result();
}

// Joins the words back into a caption, since a button's text may hold spaces, presses that button
// if one was given, and then lists the menu. The press and the listing are two separate draws.
std::vector<std::string> ClientPlayWorld::Debug(const std::vector<std::string>& args, bool& refused) {
  GameDebugMgr* mgr = GameDebugMgr::Instance();
  if (mgr == nullptr) {
    refused = true;
    return {"no debug menu in this client"};
  }
  std::string caption;
  for (const std::string& word : args) caption += fmt::format("{}{}", caption.empty() ? "" : " ", word);
  if (!caption.empty()) {
    PlayDebugGui press(caption);
    mgr->DrawGUI(press);
    // The menu was drawn and no button had this caption. That is refused, because the listing
    // alone would look as if the press had worked.
    if (!press.pressed) {
      refused = true;
      return {"the debug menu shows no button \"" + caption + "\""};
    }
  }
  // Drawn again after the press, so the list shows the menu as the press has left it; a button
  // that opens a submenu is answered with the submenu's buttons.
  PlayDebugGui list("");
  mgr->DrawGUI(list);
  std::vector<std::string> lines{"debug: " + std::to_string(list.drawn.size()) + " buttons"};
  for (const std::string& shown : list.drawn) lines.push_back("  " + shown);
  return lines;
}

// "enter" and "exit" send a request when the zone manager's state allows it, and each answer says
// "sent" or "not sent" with the reason. Without one of these words it prints the scene, the zone
// last reported and the beaten NPCs. "sent" says nothing about the server's answer.
std::vector<std::string> ClientPlayWorld::Zone(const std::vector<std::string>& args) {
  if (!EvolveStoneZoneMgr::HasInstance()) return {"zone: no zone manager in this client"};
  EvolveStoneZoneMgr& zones = EvolveStoneZoneMgr::Instance();
  if (!args.empty() && args[0] == "enter") {
    // std::stoul throws for a word that is not a number, unlike Number, which gives 0; the caller
    // has to pass digits here.
    const auto id = static_cast<std::uint32_t>(std::stoul(args.at(1)));
    if (zones.IsInEvolveStoneZone()) return {fmt::format("zone enter {}: not sent, the scene is a zone's", id)};
    if (EvolveStoneZoneConfigMgr::Instance().GetConfig(id) == nullptr) return {fmt::format("zone enter {}: not sent, no zone row", id)};
    zones.EnterReq(id);
    return {fmt::format("zone enter {}: sent", id)};
  }
  if (!args.empty() && args[0] == "exit") {
    if (!zones.IsInEvolveStoneZone()) return {"zone exit: not sent, the scene is no zone's"};
    zones.Exit();
    return {"zone exit: sent"};
  }
  const SceneConfig* scene = WalkMgr::HasInstance() ? WalkMgr::Instance().GetSceneConfig() : nullptr;
  std::string line = fmt::format("zone: scene {} {}", scene != nullptr ? std::to_string(scene->ID) : std::string("-"),
                                 zones.IsInEvolveStoneZone() ? "is a zone's" : "is no zone's");
  // The zone row comes from the manager's report and the scene from the walk manager. Both are
  // printed, since one can be there without the other while a change of scene is under way.
  if (const EvolveStoneZoneConfig* row = zones.GetEvolveStoneZoneConfig()) {
    line += fmt::format(", report zone {} scene {} cost item {}", row->ID, row->SceneId, row->CostItem);
  } else {
    line += ", no zone reported";
  }
  line += ", beaten NPCs";
  if (zones.GetWinNpcIdList().empty()) line += " none";
  for (const std::uint32_t npc : zones.GetWinNpcIdList()) line += fmt::format(" {}", npc);
  return {line};
}

// "enter" asks to enter the gym of the given id, and any other word asks to leave. Both are
// checked against what the client knows before they are sent, and the answer tells whether a
// request went out, not whether the server granted it.
std::vector<std::string> ClientPlayWorld::Gym(const std::vector<std::string>& args) {
  if (!GymMgr::HasInstance()) return {"gym: no gym manager in this client"};
  GymMgr& gyms = GymMgr::Instance();
  if (args.at(0) == "enter") {
    const auto id = static_cast<std::uint32_t>(std::stoul(args.at(1)));
    if (GymConfigMgr::Instance().GetConfig(id) == nullptr) return {fmt::format("gym enter {}: not sent, no gym row", id)};
    gyms.EnterReq(id);
    return {fmt::format("gym enter {}: sent", id)};
  }
  if (!gyms.IsInGym()) return {"gym quit: not sent, outside every gym"};
  gyms.QuitReq();
  return {"gym quit: sent"};
}

// Built like Gym, with one more word: a third argument, whatever it says, asks to enter with the
// zone's item. Entering is refused while the player is in the zone, and leaving while outside it.
std::vector<std::string> ClientPlayWorld::GoldZone(const std::vector<std::string>& args) {
  if (!GoldZoneMgr::HasInstance()) return {"goldzone: no gold zone manager in this client"};
  GoldZoneMgr& zones = GoldZoneMgr::Instance();
  if (args.at(0) == "enter") {
    const auto id = static_cast<std::uint32_t>(std::stoul(args.at(1)));
    const bool item = args.size() > 2;
    if (zones.IsInGoldStoneZone()) return {fmt::format("goldzone enter {}: not sent, in the zone already", id)};
    if (GoldZoneConfigMgr::Instance().GetConfig(id) == nullptr) return {fmt::format("goldzone enter {}: not sent, no zone row", id)};
    zones.EnterReq(id, item);
    return {fmt::format("goldzone enter {}{}: sent", id, item ? " with its item" : "")};
  }
  if (!zones.IsInGoldStoneZone()) return {"goldzone exit: not sent, outside the zone"};
  zones.Exit();
  return {"goldzone exit: sent"};
}

// Leaves the zone whatever the words are. Outside the zone nothing is sent, and the answer says
// so.
std::vector<std::string> ClientPlayWorld::Hunting(const std::vector<std::string>& /*args*/) {
  if (!HuntingZoneMgr::HasInstance()) return {"hunting: no hunting zone manager in this client"};
  HuntingZoneMgr& zone = HuntingZoneMgr::Instance();
  if (!zone.IsInHuntingZone()) return {"hunting exit: not sent, outside the zone"};
  zone.Exit();
  return {"hunting exit: sent"};
}

// Tells which button a tap on a scene object should go to. No value means the kind is not picked
// up by a button, so the caller may tap the object itself. A null pointer means a button would be
// needed but is not there, and the text says why.
std::optional<engine::GameObject*> ClientPlayWorld::TapButton(const std::string& kind, std::uint32_t id, std::string& why) {
  if (!IsKindName(kind, "eGOT_DropItem")) return std::nullopt;
  SceneObject* drop = SceneObjectMgr::HasInstance() ? SceneObjectMgr::Instance().GetObject(eGOT_DropItem, id) : nullptr;
  if (drop == nullptr) {
    why = fmt::format("no drop {} in the scene", id);
    return nullptr;
  }
  MainIconUI* icons = MainIconUI::Instance();
  MainItemButtonMgr* buttons = icons != nullptr ? icons->GetMainItemBtnMgr() : nullptr;
  // The pick button is shared by all drops and stands for the object nearest to the player.
  // Tapping it for another drop would pick up the wrong one, so the nearest object has to be
  // exactly the wanted one and the button has to be shown for picking.
  if (buttons == nullptr || buttons->GetNearObject() != drop || !buttons->IsShowMainItemButtonType(eMainItemButtonType::eMIBT_PickItem)) {
    why = fmt::format("the pick button does not stand for drop {}: the player is not by it", id);
    return nullptr;
  }
  IMainItemBtnModule* pick = buttons->GetModule(eMainItemButtonType::eMIBT_PickItem);
  engine::GameObject* node = pick != nullptr ? pick->GetParentGO() : nullptr;
  if (node == nullptr) why = "the main screen has no pick button";
  return node;
}

namespace {

// Used for friends and for blacked players, with the first word telling which. "collect" is true
// just when a gift can be taken and has not been taken yet. The name passes through PlayerText
// with the byte limit for role names.
std::string FriendLine(const char* kind, const pb::MsgFriendInfo& e) {
  return fmt::format("{} {} {} {} lv {} sent {} collect {}", kind, e.friendid(), PlayerText::ForLabel(e.name(), PlayerText::kRoleNameBytes),
                     e.isonline() ? "online" : "offline", e.lv(), e.havesendpower(), e.iscangetpower() && !e.isgetpower());
}

// The friend manager's lists: friends, the black list, then the requests waiting for an answer.
std::vector<std::string> FriendsState() {
  const FriendMgr& friends = FriendMgr::Instance();
  std::vector<std::string> lines;
  // Each list is a pointer that may be null; a missing list counts as 0 in the head line and
  // prints no entries.
  const FriendMgr::FriendInfoDict* listed = friends.GetAllFriendInfo(pb::eFT_Friend);
  const FriendMgr::FriendInfoDict* blacked = friends.GetAllFriendInfo(pb::eFT_BlackList);
  lines.push_back(fmt::format("friends: {} friends, {} blacked, {} requests", listed ? listed->Count() : 0,
                              blacked ? blacked->Count() : 0, friends.GetAllApplyUserInfo().Count()));
  if (listed != nullptr) {
    for (const auto& [id, e] : *listed) lines.push_back(FriendLine("friend", e));
  }
  if (blacked != nullptr) {
    for (const auto& [id, e] : *blacked) lines.push_back(FriendLine("blacked", e));
  }
  for (const auto& [id, b] : friends.GetAllApplyUserInfo()) {
    lines.push_back(fmt::format("request {} {} {} lv {}", b.friendid(), PlayerText::ForLabel(b.name(), PlayerText::kRoleNameBytes),
                                b.isonline() ? "online" : "offline", b.lv()));
  }
  return lines;
}

// Each held mail: id, title, read, attachments, taken and time left.
std::vector<std::string> MailState() {
  const MailMgr::MailDict& mails = MailMgr::Instance().GetAllMail();
  std::vector<std::string> lines{fmt::format("mail: {} held", mails.Count())};
  for (const auto& [id, mail] : mails) {
    const pb::MailInfo& info = mail->mailInfo;
    std::string things;
    for (const RewardItem& r : mail->GetRewardItemList()) {
      // Each attachment reads "type:id:number", and several are joined by commas, so the whole
      // list stays one word that a play step can compare.
      things += fmt::format("{}{}:{}:{}", things.empty() ? "" : ",", static_cast<int>(r.rwdType), r.id, r.number);
    }
    const std::string left = mail->GetLeftTimeString();
    lines.push_back(fmt::format("mail {} \"{}\" read {} attachments {} taken {} left {}", id,
                                PlayerText::ForLabel(info.title(), 64), info.isreaded() ? "yes" : "no",
                                things.empty() ? "none" : things, info.isgetthing() ? "yes" : "no", left.empty() ? "none" : left));
  }
  return lines;
}

// Every kept chat line (the public channels, then each conversation) and the recent contacts.
std::vector<std::string> ChatState() {
  ChatMgr& chat = ChatMgr::Instance();
  std::vector<std::string> lines;
  // Prints the lines of one conversation. Names and texts go through the same label handling with
  // a limit each, so one chat line stays one output line.
  const auto add = [&lines](const ChatMgr::TalkList& list) {
    for (const auto& l : list) {
      lines.push_back(fmt::format("line {} {} {}: {}", l->type(), l->chatid(),
                                  PlayerText::ForLabel(l->srcplayerinfo().playername(), PlayerText::kRoleNameBytes),
                                  PlayerText::ForLabel(ChatTool::HandleChatLabel(*l), 509)));
    }
  };
  for (const pb::eChatChannalType channel : ChatMgr::kPublicChannels) add(chat.GetTalkContent(channel));
  for (const auto& [partner, talk] : chat.GetAllWhisperTalkContent()) add(talk);
  // Counted before the contacts are added to the same list; the head line needs the number of chat
  // lines alone.
  const std::size_t kept = lines.size();
  for (const pb::MsgTalkPlayerInfo& p : chat.GetPlayerLeastUser()) {
    lines.push_back(fmt::format("contact {} {}", p.playerid(), PlayerText::ForLabel(p.playername(), PlayerText::kRoleNameBytes)));
  }
  // Put in front at the end, because the count is known just after all conversations have been
  // printed.
  lines.insert(lines.begin(), fmt::format("chat: {} lines, {} contacts", kept, chat.GetPlayerLeastUser().size()));
  return lines;
}

// Each announced plot: its stage, the watering and the berry, as its object shows them.
std::vector<std::string> BerryState() {
  std::vector<std::string> lines;
  for (const auto& [id, record] : BerryMgr::Instance().GetPlots()) {
    const BerrySoftSoilObject* plot = FindBerrySoftSoil(id);
    const pb::MsgBerrySoftSoilInfoSync* info = plot != nullptr ? plot->GetBerrySoftSoilInfo() : nullptr;
    // A plot can be announced before its object stands in the scene or has its information. It is
    // then listed as not shown, so the number of lines still matches the number of plots.
    if (info == nullptr) {
      lines.push_back(fmt::format("plot {} not shown", id));
      continue;
    }
    lines.push_back(fmt::format("plot {} stage {} watered {} berry {}", id, info->berrystage(), info->iswatering() ? "yes" : "no",
                                info->berrycfgid()));
  }
  if (lines.empty()) lines.push_back("no plots");
  return lines;
}

// The cast's state, the fish area, the chosen rod, fishing's own walk block and the ride.
std::vector<std::string> FishingState() {
  FishMgr& fish = FishMgr::Instance();
  static constexpr const char* kStates[] = {"None", "Start", "Hook"};
  const auto state = static_cast<std::size_t>(fish.GetFishingState());
  // Without a player or a view the ride is printed as 0.
  const SceneObject* player = WalkHosts::Instance().GetPlayerObject();
  const IActorView* view = player != nullptr ? player->GetActorView() : nullptr;
  // The state's number picks its word, and a number beyond the three known ones prints "?" instead
  // of reading past the array.
  return {fmt::format("fishing {} area {} rod {} walk {} ride {}", state < 3 ? kStates[state] : "?", fish.GetFishAreaCfgId(),
                      fish.GetSelectRod(), fish.GetShowHandler().IsCanWalk() ? "allowed" : "blocked",
                      view != nullptr ? view->GetRideCfgId() : 0)};
}

// The train challenge as the server pushed it: the information line, the run's pets (team in
// order, then the reserve) and every box.
std::vector<std::string> TrainState() {
  const ExpeditionMgr& train = ExpeditionMgr::Instance();
  const pb::MsgExpeditionInfoSync* info = train.GetExpeditionInfo();
  if (info == nullptr) return {"train no information"};
  std::string best;
  for (const auto layer : info->passmaxlayer()) best += fmt::format("{}{}", best.empty() ? "" : " ", layer);
  // The allowance comes from the constants, the used resets from the server. With 3 allowed and 1
  // used, 2 are left. If more were used than allowed the line says 0, as the unsigned difference
  // would wrap round.
  const std::uint32_t resets = ConstValueTool::GetUInValue("ExpeditionDayResetTimes");
  std::vector<std::string> lines{fmt::format(
      "train period {} difficulty {} layers {} passed {} resets {} left {} best {}", info->timeperiod(), info->diffculty(),
      info->curlevel(), info->passdiffculty(), info->todayresetnumber(),
      resets > info->todayresetnumber() ? resets - info->todayresetnumber() : 0u, best.empty() ? "none" : best)};
  const auto& team = train.GetPetTeamIdList();
  if (const pb::MsgExpeditionPetDataSync* pets = train.GetExpeditionPetData()) {
    for (const std::uint64_t id : team) {
      // A team id without a record in the pushed pets is still listed, with 0 hit points, so the
      // team's order and size are visible.
      const pb::MsgExpeditionPetData* pet = train.GetPetData(id);
      lines.push_back(fmt::format("team pet {} hp {}", id, pet != nullptr ? pet->curhp() : 0u));
    }
    for (const auto& pet : pets->petdata()) {
      // The pushed records hold the team and the reserve together; what is not in the team list is
      // the reserve. The search is linear for each pet, over the few ids of a team.
      if (std::find(team.begin(), team.end(), pet.petid()) == team.end()) {
        lines.push_back(fmt::format("reserve pet {} hp {}", pet.petid(), pet.curhp()));
      }
    }
  }
  for (const auto& box : train.GetBoxInfos()) {
    lines.push_back(fmt::format("box {} free {} bought {} of {}", box.cfgid(), box.isgetfreeboxrwd() ? "taken" : "open",
                                box.buyboxrwdcnt(), train.GetBuyBoxMaxCnt()));
  }
  return lines;
}

// The season, the search counts and the three league teams with their pets' names.
std::vector<std::string> LeagueState() {
  const PvpLeagueMgr& league = PvpLeagueMgr::Instance();
  std::vector<std::string> lines;
  lines.push_back(fmt::format("league season {} {} points {} wins {} losses {} rank {}", league.GetSeasonConfigId(),
                              league.GetSeasonInfoSync() == nullptr ? "none"
                              : league.IsInSeasonTime()             ? "open"
                                                                    : "closed",
                              league.GetPoint(), league.GetWinNumber(), league.GetLoseNumber(), league.GetRankIndex()));
  // As the home screen counts them: the constant's allowance less the fights used today.
  const ConstValueConfig* fights = ConstValueConfigMgr::Instance().GetConfig("PvpLeagueFightNumber", false);
  const std::uint32_t limit = fights != nullptr ? fights->GetUIntValue() : 0u;
  const std::uint32_t used = league.GetTicketNumber();
  // Taking the larger of the two numbers before subtracting keeps the result at 0 or above. With a
  // limit of 5, 2 used leave 3, and 7 used leave 0.
  lines.push_back(fmt::format("league fights today {} left {} of {}", used, std::max(limit, used) - used, limit));
  for (std::int32_t team = 0; team < PvpLeagueMgr::kTeamCount; ++team) {
    const std::vector<pb::MsgPetInfo> pets = league.GetTeamPetList(team);
    // An empty team has a wording of its own, so a play step can wait for either state.
    std::string line = pets.empty() ? fmt::format("team {} empty", team) : fmt::format("team {} holds {}:", team, pets.size());
    for (const pb::MsgPetInfo& pet : pets) line += fmt::format(" {}", SpeciesName(pet.petcfgid()));
    lines.push_back(line);
  }
  return lines;
}

// The cross league's record, both places of each fight type it has a place in, the three teams
// and the fight type of the last search reply.
std::vector<std::string> CrossState() {
  const CrossPvpLeagueMgr& cross = CrossPvpLeagueMgr::Instance();
  std::vector<std::string> lines;
  const pb::MsgCrossPvpLeagueInfoSync* record = cross.GetLeagueInfoSync();
  if (record == nullptr) {
    lines.push_back("cross none");
  } else {
    lines.push_back(fmt::format("cross {} wins {} losses {} today fights {} cross points {} boxes {} best {}",
                                cross.IsInSeasonTime() ? "open" : "closed", record->winnumber(), record->losenumber(),
                                record->todayfightcnt(), record->todaywincrosspoint(), record->todaygetboxcnt(), record->maxrank()));
  }
  for (std::int32_t type = 0; type <= 5; ++type) {
    // A fight type in which the player has no place yet is left out, so the presence of a line is
    // itself the answer.
    if (cross.GetPlayerRankInfo(type, 0) == nullptr) continue;
    lines.push_back(fmt::format("cross type {} points {} place {} server place {}", type, cross.GetLeaguePoint(type, 0),
                                cross.GetRankIndex(type, 0), cross.GetServerRankIndex(type, 0)));
  }
  for (std::int32_t team = 0; team < CrossPvpLeagueMgr::kTeamCount; ++team) {
    const std::vector<pb::MsgPetInfo> pets = cross.GetTeamPetList(team);
    // The team a search takes says so when empty, so a play step can wait for a removal.
    std::string line = !pets.empty() ? fmt::format("cross team {} holds {}:", team, pets.size())
                       : team == 0   ? std::string("cross team 0 empty, nothing to fight with")
                                     : fmt::format("cross team {} empty", team);
    for (const pb::MsgPetInfo& pet : pets) line += fmt::format(" {}", SpeciesName(pet.petcfgid()));
    lines.push_back(line);
  }
  lines.push_back(fmt::format("cross last fight type {}", cross.GetLastCrossFightType()));
  return lines;
}

// The duel invitations as the manager holds them, and the HUD's fight button.
std::vector<std::string> DuelState() {
  const InvitePvpMgr& duels = InvitePvpMgr::Instance();
  std::vector<std::string> lines;
  // Both directions say "none" when they are empty, which lets a play step wait for an invitation
  // to be gone as well as for one to come.
  if (duels.GetStartIdDict().empty()) lines.emplace_back("duel sent none");
  for (const auto& [id, user] : duels.GetStartIdDict()) lines.push_back(fmt::format("duel sent {} to {}", id, user));
  if (duels.GetMsgInviteDict().empty()) lines.emplace_back("duel received none");
  for (const auto& [id, notify] : duels.GetMsgInviteDict()) {
    lines.push_back(fmt::format("duel received {} from {}", id, PlayScript::Printable(notify->inviteplayername())));
  }
  InvitePvpUI* hud = InvitePvpUI::Instance();
  engine::GameObject* button = hud != nullptr ? EngineExtends::FindChildWithPath(hud->GetParentGO(), "FightButton") : nullptr;
  // The button counts as shown when the screen exists and is visible and the button's own object
  // is switched on. The screen's visibility is asked separately because activeSelf does not look
  // at the parents.
  lines.push_back(fmt::format("duel button {}", hud != nullptr && hud->IsVisible() && button != nullptr && button->activeSelf() ? "shown" : "hidden"));
  return lines;
}

// A constant that has no row reads as 0, so the arena lines can still be printed from an
// incomplete table.
std::uint32_t ArenaConstant(const char* key) {
  const ConstValueConfig* row = ConstValueConfigMgr::Instance().GetConfig(key, false);
  return row != nullptr ? row->GetUIntValue() : 0u;
}
std::uint32_t MaxArenaInvites() { return ArenaConstant("Arena_AutoAddMaxArenaInvite"); }

// The arena as the manager holds it: the standing, both teams, the rivals, the last reports and
// the result of the newest.
std::vector<std::string> ArenaState() {
  // Prints the whole arena in a fixed order: the standing, the two teams, the points gained, the
  // title, the badge over the head, the rivals and the reports. Until the server's information has
  // come there is a single line saying so.
  const ArenaMgr& arena = ArenaMgr::Instance();
  const pb::MsgArenaInfoSync* info = arena.GetArenaInfo();
  if (info == nullptr) return {"arena: no info"};
  std::vector<std::string> lines{fmt::format("arena place {} points {} invitations {}/{} next in {}s bought today {}",
                                             info->rankindex(), info->arenapoint(), info->arenainvite(),
                                             MaxArenaInvites(),
                                             arena.GetAddFightCntLeftTime(), info->todaybuyinvitecnt())};
  for (const auto& [type, name] : {std::pair{pb::ePAPTT_Attack, "attack"}, std::pair{pb::ePAPTT_Defend, "defence"}}) {
    const std::vector<pb::MsgPetInfo> pets = arena.GetPetList(type);
    std::string line = pets.empty() ? fmt::format("{} team empty", name) : fmt::format("{} team holds {}:", name, pets.size());
    for (const pb::MsgPetInfo& pet : pets) line += fmt::format(" {}", SpeciesName(pet.petcfgid()));
    lines.push_back(line);
  }
  // The points gained since the first look of this run, beside what a win and a defence add.
  static std::optional<std::pair<std::uint64_t, std::uint32_t>> firstLook;
  const std::uint64_t self = PlayerMgr::Instance().GetDBID();
  // The first look is kept for the rest of the run and belongs to one player id. Another player
  // logging in starts a new base, as the difference between two players' points would mean
  // nothing.
  if (!firstLook || firstLook->first != self) firstLook.emplace(self, info->arenapoint());
  // Widened to a signed 64-bit number before the subtraction, so a loss prints as a negative one:
  // 1200 at the first look and 1180 now give -20.
  lines.push_back(fmt::format("arena points gained {} since the first look, {} a win, {} a defence",
                              static_cast<std::int64_t>(info->arenapoint()) - firstLook->second, ArenaConstant("Arena_WinPoint"),
                              ArenaConstant("Arena_DefendPoint")));
  // "held" only with a title, so a play step can wait for one.
  const auto arenaTitle = static_cast<std::uint32_t>(PlayerMgr::Instance().GetRoleArenaTitleType());
  lines.push_back(fmt::format("arena title {} worn {}", arenaTitle == 0 ? std::string("none") : fmt::format("held {}", arenaTitle),
                              static_cast<std::uint32_t>(PlayerMgr::Instance().GetRoleWearTitleType())));
  // The badge over the player's head: its picture and the size it took from it.
  const SceneObject* playerObject = PlayerMgr::Instance().GetPlayerObject();
  const SceneObjectTitleWidget* badge = playerObject != nullptr ? playerObject->GetTitleWidget() : nullptr;
  const engine::GameObject* badgeNode = badge != nullptr ? badge->GetParentGO() : nullptr;
  const engine::UISprite* badgeSprite = badge != nullptr ? badge->GetTitleSprite() : nullptr;
  // All three have to hold: the widget's node exists, it is switched on, and it has a sprite.
  // Otherwise the badge reads "hidden", whatever title the player holds.
  if (badgeNode != nullptr && badgeNode->activeSelf() && badgeSprite != nullptr) {
    lines.push_back(fmt::format("head badge shows {} {}x{}", badgeSprite->spriteName, badgeSprite->width(), badgeSprite->height()));
  } else {
    lines.push_back("head badge hidden");
  }
  lines.push_back(fmt::format("rivals {}", arena.GetAllFightPlayer().Count()));
  for (const auto& [id, r] : arena.GetAllFightPlayer()) {
    lines.push_back(fmt::format("rival {} \"{}\" place {} grade {} pets {}{}", r.index(), r.name(), r.rankindex(), r.grade(),
                                r.arenapetinfos_size(), r.isdeafeated() ? " beaten" : ""));
  }
  lines.push_back(fmt::format("reports {}", arena.GetArenaReportInfoList().size()));
  for (const pb::MsgArenaReportInfo& r : arena.GetArenaReportInfoList()) {
    lines.push_back(fmt::format("report at {} against \"{}\"", r.timestamp(), r.otherplayername()));
  }
  if (!arena.GetArenaReportInfoList().empty()) {
    // The last report in the list is taken as the newest. It was won when its winner's id is the
    // player's own, whether the player attacked or defended.
    const bool won = arena.GetArenaReportInfoList().back().winuserid() == PlayerMgr::Instance().GetDBID();
    lines.push_back(fmt::format("last report {}", won ? "won" : "lost"));
  }
  return lines;
}

// The guild the script holds: the standing, the guild, the player's office and each member.
std::vector<std::string> GuildState() {
  ConsortiaMgrScript& mgr = ConsortiaMgrScript::Instance();
  if (!mgr.IsJoinedConsortia()) return {"guild: none"};
  static constexpr const char* kOffices[] = {"none", "chairman", "vice-chairman", "elder", "member"};
  // The duty number picks the office's word; a number beyond the known ones is printed as it is.
  const auto office = [](std::uint32_t duty) { return duty < 5 ? std::string(kOffices[duty]) : std::to_string(duty); };
  std::vector<std::string> lines{fmt::format("guild: joined id {} name \"{}\" level {} office {}", mgr.GetConsortiaId(),
                                             mgr.GetConsortiaName(), mgr.GetConsortiaLv(), office(mgr.GetDuty()))};
  const pb::MsgConsortiaMemberListSync list = ConsortiaMemberModuleScript::Instance().GetMemberList();
  lines.push_back(fmt::format("members {}", list.memberlist_size()));
  for (const auto& m : list.memberlist()) lines.push_back(fmt::format("member {} \"{}\" office {}", m.playerid(), m.name(), office(m.duty())));
  // The base information comes apart from the membership, so a joined player can be without it for
  // a while. The guild's own lines are printed in any case.
  if (const auto base = mgr.GetConsortiaBaseInfo()) {
    lines.push_back(fmt::format("guild base: chairman \"{}\" members {} online {} rank {} style {} entry {} from level {}",
                                base->chairmanname(), base->curmembercnt(), base->onlinecnt(), base->rankindex(),
                                base->consortiastyle(), base->entertype(), base->enterlevel()));
  } else {
    lines.push_back("guild base: none");
  }
  if (const auto chat = ConsortiaChatModuleScript::Instance().GetLast()) {
    lines.push_back(fmt::format("guild chat last: \"{}\" from {} \"{}\"", chat->param1(), chat->playerid(), chat->param2()));
  } else {
    lines.push_back("guild chat last: none");
  }
  // The shared funds: the guild's experience, the player's contribution and the packets given.
  const auto base = mgr.GetConsortiaBaseInfo();
  const auto self = ConsortiaMemberModuleScript::Instance().GetMember(PlayerMgr::Instance().GetDBID());
  ConsortiaEconomyModuleScript& economy = ConsortiaEconomyModuleScript::Instance();
  lines.push_back(fmt::format("guild economy: experience {} contribution {} today {} funds {}", base ? base->consortiaexp() : 0u,
                              self ? self->totaldonatevalue() : 0u, self ? self->todaydonatevalue() : 0u, economy.GetFunds()));
  if (const auto packet = economy.GetLatestPacket()) {
    // "last share" only once a take was answered, so a play step can wait for that answer.
    const std::int64_t last = economy.GetLastTaken();
    lines.push_back(fmt::format("guild red packets {}: latest \"{}\" of {} shares, {} taken; {}", economy.GetPacketCount(),
                                packet->msgblessing(), packet->totalpocketnumber(), economy.GetLatestTakerCount(),
                                last < 0 ? std::string("none taken by the player yet") : fmt::format("last share {}", last)));
  } else {
    lines.push_back("guild red packets: none");
  }
  return lines;
}

// One board of the rank manager: asked for as the rank window's tab asks (at most once an hour per
// board), then the player's place and value and each entry held, best place first.
std::vector<std::string> RankState(const std::string& kindText, bool& refused) {
  // Prints one board, or refuses a word that is not a number. A kind without a module is answered
  // but not refused, so a play step that asks for it goes on.
  std::int32_t kind = 0;
  const auto [end, error] = std::from_chars(kindText.data(), kindText.data() + kindText.size(), kind);
  // Both tests are needed: from_chars accepts the digits of "3x" without an error and stops at the
  // x, so the end has to be the end of the word.
  if (error != std::errc() || end != kindText.data() + kindText.size()) {
    refused = true;
    return {"state rank takes a rank kind number, not '" + kindText + "'"};
  }
  RankMgr& ranks = RankMgr::Instance();
  const IRankModule* module = ranks.GetRankModule(kind);
  if (module == nullptr) return {fmt::format("rank {} no module", kind)};
  // The request's answer comes later, so the lines below show what is held now. A play step has to
  // ask again to see the entries this request brings.
  ranks.RankMsgReq(kind);
  std::vector<std::string> entries;
  // The boards keep their entries in different message types, so the module is tried as one class
  // after the other, and each branch brings its entries to the same wording. A further board class
  // needs a branch of its own, or its board prints as empty.
  if (const auto* normal = ranks.GetDetailRankModule<NormalRankModule>(kind)) {
    for (const pb::MsgRankItem& e : normal->GetRankList()) {
      entries.push_back(fmt::format("place {} \"{}\" value {}", e.rankindex(), e.playername(), e.valuenumber()));
    }
  } else if (const auto* guilds = ranks.GetDetailRankModule<ConsortiaRankModule>(kind)) {
    // The guild board ranks by experience, as its rows show it.
    for (const pb::MsgConsortiaRankItem& e : guilds->GetRankList()) {
      entries.push_back(fmt::format("place {} \"{}\" value {}", e.rankindex(), e.baseinfo().name(), e.baseinfo().consortiaexp()));
    }
  } else if (const auto* arena = ranks.GetDetailRankModule<ArenaPvpRankModule>(kind)) {
    for (const pb::MsgArenaRankItem& e : arena->GetRankList()) {
      entries.push_back(fmt::format("place {} \"{}\" value {}", e.rankindex(), e.name(), e.arenapoint()));
    }
  } else if (const auto* cross = ranks.GetDetailRankModule<CrossServPvpRankModule>(kind)) {
    for (const pb::MsgCrossServerRankPlayerInfo& e : cross->GetRankList()) {
      entries.push_back(fmt::format("place {} \"{}\" value {}", e.rankindex(), e.serverplayerinfo().name(), e.pvppoint()));
    }
  }
  // The player's own place and value come from the common interface, so they are printed for an
  // empty board too.
  if (entries.empty()) {
    return {fmt::format("rank {} empty own place {} value {}", kind, module->GetPlayerRankIndex(), module->GetPlayerRankValue())};
  }
  std::vector<std::string> lines{fmt::format("rank {} entries {} own place {} value {}", kind, entries.size(),
                                             module->GetPlayerRankIndex(), module->GetPlayerRankValue())};
  lines.insert(lines.end(), entries.begin(), entries.end());
  return lines;
}

// The detective slots the script keeps from the server's push: a line of totals, then each slot.
std::vector<std::string> DetectiveState() {
  // Held as a copy, so the slots stay the same while they are counted and then printed. No push
  // yet is told apart from a push without slots.
  const std::optional<pb::MsgDetectiveQuestSync> quests = DetectiveModuleScript::Instance().GetQuestInfo();
  if (!quests) return {"detective: no push yet"};
  static constexpr const char* kStates[] = {"offered", "under way", "finished", "rewarded"};
  std::uint32_t sent = 0;
  // State 0 is an offer that has not been taken up; each other state means that somebody was sent,
  // finished ones included.
  for (const auto& q : quests->questinfo()) sent += q.curstate() != 0 ? 1u : 0u;
  std::vector<std::string> lines{fmt::format("detective: {} slots, {} sent out", quests->questinfo_size(), sent)};
  for (const auto& q : quests->questinfo()) {
    lines.push_back(fmt::format("slot {} quest {} {}", q.index(), q.cfgid(),
                                q.curstate() < std::size(kStates) ? kStates[q.curstate()] : std::to_string(q.curstate())));
  }
  return lines;
}

// The battle show of each NPC in the scene whose model carries one.
std::vector<std::string> NpcShowState() {
  std::vector<std::string> lines;
  if (SceneObjectMgr::HasInstance()) {
    for (SceneObject* o : SceneObjectMgr::Instance().GetObjectList(eGOT_Npc)) {
      engine::GameObject* model = o != nullptr ? o->GetGameObject() : nullptr;
      const NPCBattleShowCtrl* show = model != nullptr ? model->GetComponent<NPCBattleShowCtrl>() : nullptr;
      if (show == nullptr) continue;
      const auto* npc = dynamic_cast<const NpcObject*>(o);
      const NpcConfig* row = npc != nullptr ? npc->GetNpcConfig() : nullptr;
      // An NPC whose show has run is told apart from one whose show has not started yet, so a play
      // step can wait for "done". The count tells a second show from the first.
      const char* now = show->IsShowing() ? "playing" : show->GetShowsStarted() > 0 ? "done" : "idle";
      lines.push_back(fmt::format("npc {} shows started {}, last {}", row != nullptr ? row->ID : 0u, show->GetShowsStarted(), now));
    }
  }
  if (lines.empty()) lines.emplace_back("npc show: none");
  return lines;
}

// The NPC-in-the-way check: whether an NPC stops the player or walks him back, and the
// exclamation marks up over NPC heads.
std::vector<std::string> WayState() {
  std::vector<std::string> lines;
  if (!WalkCheckNpcInTheWayMgr::HasInstance()) return {"way: no check"};
  const WalkCheckNpcInTheWayMgr& way = WalkCheckNpcInTheWayMgr::Instance();
  const NpcObject* npc = way.GetInTheWayNpcObj();
  const NpcConfig* row = npc != nullptr ? npc->GetNpcConfig() : nullptr;
  if (npc == nullptr) {
    lines.emplace_back("way: idle");
  } else if (!WalkCheckNpcInTheWayMgr::Instance().IsCanWalk()) {
    lines.push_back(fmt::format("way: npc {} stops the player, walking forbidden", row != nullptr ? row->ID : 0u));
  } else {
    lines.push_back(fmt::format("way: npc {} walks the player back", row != nullptr ? row->ID : 0u));
  }
  std::size_t marks = 0;
  if (engine::GameObject* panel = HudUtility::GetNpcPanelGO()) {
    engine::Transform* t = panel->transform();
    for (std::int32_t i = 0; i < t->childCount(); ++i) {
      const engine::GameObject* child = t->GetChild(i)->gameObject();
      // The marks are recognised by the start of their object's name. Children that are switched
      // off are marks that are not up at present, so they do not count.
      if (child->activeSelf() && child->name().starts_with("ExclamationWidget")) ++marks;
    }
  }
  lines.push_back(fmt::format("way marks up {}", marks));
  return lines;
}

// The gym manager: the gym the player is in with its run, then the server's record of each gym.
std::vector<std::string> GymState() {
  if (!GymMgr::HasInstance()) return {"gym: no gym manager"};
  const GymMgr& gyms = GymMgr::Instance();
  std::string line = "gym: ";
  // The row is there just while the player is in a gym, so its absence is the answer for being
  // outside. The beaten NPCs belong to the present run.
  if (const GymConfig* row = gyms.GetGymConfig()) {
    line += fmt::format("in gym {} scene {}, progress {}, beaten", row->ID, row->SceneId, gyms.GetProgress());
    if (gyms.GetNpcDefeatedList().empty()) line += " none";
    for (const std::uint32_t npc : gyms.GetNpcDefeatedList()) line += fmt::format(" {}", npc);
  } else {
    line += "outside every gym";
  }
  std::vector<std::string> lines{line};
  for (const auto& [id, row] : GymConfigMgr::Instance().config) {
    // The server's record exists for gyms it has told about; the others print no line.
    if (const pb::MsgGymInfo* info = gyms.GetGymInfo(id)) {
      lines.push_back(fmt::format("gym {} today {} finished {}{}", id, info->todaycnt(), info->finishcnt(), info->isthreestar() ? " three stars" : ""));
    }
  }
  return lines;
}

// The gold zone manager: in the zone or not, the beaten NPCs, today's entries and the entered flag,
// and whether the farewell holds the player.
std::vector<std::string> GoldZoneState() {
  if (!GoldZoneMgr::HasInstance()) return {"goldzone: no gold zone manager"};
  const GoldZoneMgr& zones = GoldZoneMgr::Instance();
  std::string line = "goldzone: ";
  // Here too the row stands for being in the zone. The entries of the day are printed either way,
  // since they matter most to a player who is outside.
  if (const GoldZoneConfig* row = zones.GetGoldZoneConfig()) {
    line += fmt::format("in zone {} scene {}, beaten", row->ID, row->SceneId);
    if (zones.GetWinNpcIdList().empty()) line += " none";
    for (const std::uint32_t npc : zones.GetWinNpcIdList()) line += fmt::format(" {}", npc);
  } else {
    line += "outside the zone";
  }
  line += fmt::format(", {} entries today{}", zones.GetTodayFightCnt(), zones.IsEntered() ? ", entered" : "");
  // The leave action may be missing. The words about the farewell are added just while its tip is
  // on the screen, so a play step can wait for them to go.
  const FieldLeaveAction* leave = zones.GetLeaveAction();
  line += leave != nullptr && leave->IsShowingTip() ? ", farewell showing" : "";
  return {line};
}

// The luck wheel: the last push's counts, each box's state and the winners, top first.
std::vector<std::string> WheelState() {
  if (!LuckWheelMgr::HasInstance()) return {"wheel: no luck wheel manager"};
  const LuckWheelMgr& wheel = LuckWheelMgr::Instance();
  // Before the first push the counts would all read as zeros and look like an unused wheel, so the
  // missing push is said instead.
  if (!wheel.HasPush()) return {"wheel: no push yet"};
  std::vector<std::string> lines{fmt::format("wheel: {} draws left, {} luck points, {} draws made, {} got today, {} paid",
                                             wheel.GetLeftDraw(), wheel.GetLuckPoint(), wheel.GetDrawTimes(),
                                             wheel.GetTodayGetDrawTimes(), wheel.GetRealCurrency())};
  for (const pb::MsgActivityRewardItem* box :
       ActivityInfoMgr::Instance().GetMsgAtyRwdItemList(LuckWheelMgr::kActivityType, LuckWheelMgr::kBoxRewardType)) {
    // A claimed box has also reached its count, so the claim is printed first and the count
    // decides for the others. With a condition of 10, 9 draws read "locked" and 10 draws
    // "claimable".
    const bool claimed = wheel.IsGetBoxRwdId(box->atyrwdid());
    const bool reached = static_cast<double>(box->condition1()) <= static_cast<double>(wheel.GetDrawTimes());
    lines.push_back(fmt::format("wheel box {} at {} draws: {}", box->atyrwdid(), box->condition1(),
                                claimed ? "claimed" : reached ? "claimable" : "locked"));
  }
  std::size_t rank = 0;
  // The winners are numbered in the list's order; the counter is raised before it is printed, so
  // the first one is 1.
  for (const auto& winner : wheel.GetPlayerRwdInfo()) {
    lines.push_back(fmt::format("wheel winner {} {} cell {}", ++rank, winner.playername(), winner.atyrwdid()));
  }
  return lines;
}

std::vector<std::string> HuntingState() {
  if (!HuntingZoneMgr::HasInstance()) return {"hunting: no hunting zone manager"};
  const HuntingZoneMgr& zone = HuntingZoneMgr::Instance();
  // The allowance hangs on the player's vip row; without the manager or a row it counts as 0.
  const VipConfig* vip = VipMgr::HasInstance() ? VipMgr::Instance().GetCurVipCfg() : nullptr;
  const std::uint32_t allowance = vip != nullptr ? vip->HuntingCnt : 0u;
  const std::uint32_t met = zone.GetMeetPetCnt();
  std::string line = zone.IsInHuntingZone() ? fmt::format("hunting: in the zone, day {}", zone.GetHuntingDay()) : "hunting: outside the zone";
  // The meets left stop at 0: with 30 allowed, 12 met leave 18 and 31 met leave 0, where the plain
  // unsigned difference would wrap round.
  line += fmt::format(", week day {}, meets left {} of {}", zone.GetWeekDay(), met < allowance ? allowance - met : 0u, allowance);
  const FieldLeaveAction* leave = zone.GetLeaveAction();
  line += leave != nullptr && leave->IsShowingTip() ? ", farewell showing" : "";
  std::vector<std::string> lines{line};
  // The enter button's time checks against the day information the open screen holds, so that a
  // play file can wait for a whole stay before the window closes.
  const HuntingZoneUI* screen = HuntingZoneUI::Instance();
  // The day information is read from the open screen, so it is unknown while that screen is
  // closed, whatever was shown before. Play files have to open the screen first.
  const pb::MsgHuntingFieldDayInfoRes* day = screen != nullptr && screen->IsVisible() ? screen->GetMsgRes() : nullptr;
  if (day == nullptr) {
    lines.emplace_back("entry unknown: no day information shown");
  } else if (!HuntingZoneEnter::IsInTime(day)) {
    lines.emplace_back("entry shut: outside the window");
  } else {
    // Even within the window the entry can be too late, when what is left of it no longer holds a
    // whole stay. The seconds to the close and the length of the stay are printed side by side to
    // show why.
    lines.push_back(fmt::format("entry {} with {} s to the close, a stay of {} s", HuntingZoneEnter::LeavesAStay(day) ? "open" : "too late",
                                HuntingZoneEnter::SecondsBeforeClose(*day), day->huntingseconds()));
  }
  const auto pets = zone.GetPetInfoList();
  if (pets.empty()) lines.emplace_back("one-key: none");
  for (const auto& pet : pets) {
    lines.push_back(fmt::format("one-key {} pet {} lv {}{}{}", pet.index(), pet.petcfgid(), pet.lv(), pet.isbattled() ? " battled" : "",
                                pet.iscatched() ? " caught" : ""));
  }
  return lines;
}

}  // namespace

// Finds the printer for a feature and returns its lines. The features that need this object's
// members or an argument are compared one by one; the plain functions stand in a table and are
// found by name. An unknown feature is refused with the list of known ones.
std::vector<std::string> ClientPlayWorld::State(const std::string& feature, bool& refused) {
  // One row per feature that shows its manager's state.
  static const std::map<std::string, std::vector<std::string> (*)()> kPrinters{
      {"berry", &BerryState},
      {"fishing", &FishingState},
      {"friends", &FriendsState},
      {"mail", &MailState},
      {"chat", &ChatState},
      {"detective", &DetectiveState},
      {"train", &TrainState},
      {"league", &LeagueState},
      {"cross", &CrossState},
      {"duel", &DuelState},
      {"arena", &ArenaState},
      {"guild", &GuildState},
      {"quests", &QuestsState},
      {"gym", &GymState},
      {"npcshow", &NpcShowState},
      {"goldzone", &GoldZoneState},
      {"wheel", &WheelState},
      {"hunting", &HuntingState},
      {"way", &WayState},
  };
  // "rank <kind>": one board.
  if (feature.starts_with("rank ")) return RankState(feature.substr(5), refused);
  // The listings a server push changes, for `wait state vip <word>` after a payment.
  if (feature == "vip") return Vip();
  // These go to the same methods that serve the commands of their own, so both ways print the same
  // text.
  if (feature == "currency") return Currency();
  if (feature == "daily") return Daily();
  if (feature == "power" || feature == "fatigue") return Stamina(feature);
  if (feature == "runes") return Runes();
  // The digest lines and not the plain listing: a play step that waits for the state to change
  // also sees a change that PetLine does not print.
  if (feature == "pets") return PetRecords();
  if (feature == "items") return Items();
  if (feature == "achievements") return Achievements();
  if (feature == "tower") return Tower();
  if (feature == "fight") {
    // The battle room as `fight` shows it, then the lines the latest battle's playback showed.
    std::vector<std::string> lines = Fight();
    for (const std::string& line : staging::FightCommandShowRoomModule::LastBattleLines()) lines.push_back("log " + line);
    return lines;
  }
  if (feature == "sevenday") {
    // Without the time left, which changes by itself.
    std::vector<std::string> lines = SevenDay();
    // The first line is the time left. The check for an empty list is needed because erasing from
    // one is undefined, and a script hook may supply the list.
    if (!lines.empty()) lines.erase(lines.begin());
    return lines;
  }
  const auto it = kPrinters.find(feature);
  if (it == kPrinters.end()) {
    refused = true;
    std::string known;
    // The names of the table are gathered from its keys. The features compared by hand above are
    // written out in the next line, so one added there has to be added to that text as well.
    for (const auto& [name, printer] : kPrinters) known += (known.empty() ? "" : ", ") + name;
    return {"no state of '" + feature + "' (known: " + known + ", rank <kind>, vip, currency, daily, power, fatigue, runes, achievements, tower, fight, sevenday, pets, items)"};
  }
  return it->second();
}

// Lists the two queues of shows that play one after another: the evolutions and the hatchings.
// Each has a line with the number waiting and whether one is running, then a line for each waiting
// entry.
std::vector<std::string> ClientPlayWorld::Shows() {
  HOTFIX_RET(ClientPlayWorld, Shows);
  std::vector<std::string> lines;
  if (!GameShowMgr::HasInstance()) return {"shows: no show queue"};
  const GameShowMgr& shows = GameShowMgr::Instance();
  // The time is printed just for a running show, so an idle one gives a text that does not change.
  const auto state = [](bool running, float elapsed) {
    return running ? fmt::format("running {:.2f} s", elapsed) : std::string("idle");
  };
  if (const auto* evolution = shows.GetShowModule<PetEvolutionShowModule>()) {
    const PetEvolutionShowAction* action = evolution->Action();
    // The action can be missing, so running is worked out first and the elapsed time is asked for
    // only when there is an action that runs.
    const bool running = action != nullptr && action->IsRunning();
    lines.push_back(fmt::format("evolution: {} waiting, {}", evolution->Waiting().size(), state(running, running ? action->Elapsed() : 0.0f)));
    for (const pb::MsgPetEvolutionInfo& info : evolution->Waiting()) {
      lines.push_back(fmt::format("  pet {}: {} into {}", info.petid(), SpeciesName(info.frompetcfgid()), SpeciesName(info.evolvedpetcfgid())));
    }
  }
  if (const auto* hatch = shows.GetShowModule<PetEggHatchShowModule>()) {
    const PetEggHatchShowAction* action = hatch->Action();
    lines.push_back(fmt::format("hatch: {} waiting, {}", hatch->Waiting().size(), action != nullptr && action->IsRunning() ? "running" : "idle"));
    for (const pb::MsgPetEggHatchSync& sync : hatch->Waiting()) {
      lines.push_back(fmt::format("  pet {}: species {}", sync.petinfo().petobjid(), sync.petinfo().petcfgid()));
    }
  }
  if (lines.empty()) lines.emplace_back("shows: no show modules");
  return lines;
}

namespace {
// A screen object's path as play commands name it: from the screen's root, below the UI root.
std::string ScreenPath(const engine::GameObject* _go) {
  // Climbs from the object to the UI root and puts each name in front of the path so far. For an
  // object "Icon" in "Bar" in the screen "MapUI" the path grows from "Icon" to "Bar/Icon" to
  // "MapUI/Bar/Icon". The UI root's own name is left out, and an object that is not below it gives
  // the path from its topmost parent.
  const engine::GameObject* uiRoot = UIMgr::Instance().GetUIRoot();
  std::string path;
  for (const engine::GameObject* at = _go; at != nullptr && at != uiRoot;) {
    path = path.empty() ? at->name() : at->name() + "/" + path;
    const engine::Transform* parent = at->transform()->parent();
    at = parent != nullptr ? parent->gameObject() : nullptr;
  }
  return path;
}
}  // namespace

std::string ClientPlayWorld::CacheFile(const std::string& name) {
  const std::filesystem::path path = ResourcePath::GetTemporaryCachePathFilePath(name);
  // Passing an error code keeps the test from throwing; a path that cannot be looked at counts as
  // missing.
  std::error_code failed;
  if (!std::filesystem::is_regular_file(path, failed)) return "file " + name + ": missing";
  // Opened as binary, so the bytes and their number come out as stored, without any change of line
  // ends.
  std::ifstream in(path, std::ios::binary);
  const std::string data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // The size is all the answer tells: the header gives it without the pixels (a share card's are
  // megabytes, decoded only to be thrown away).
  std::int32_t width = 0, height = 0;
  if (!engine::ReadImageSize(data, width, height)) return fmt::format("file {}: {} bytes, not a picture", name, data.size());
  return fmt::format("file {}: a {}x{} picture", name, width, height);
}

// Tells which guide is running and what it waits for, what the guide screen points at, which guide
// was started last, which ones are queued and which are complete. Each of these lines is printed
// even when there is nothing to name, except the one about what is shown.
std::vector<std::string> ClientPlayWorld::Guide() {
  if (!GuideMgr::HasInstance() || GuideMgr::Instance().GetNormalGuideModule() == nullptr) return {"guide: no guide manager"};
  GuideMgr& mgr = GuideMgr::Instance();
  const NormalGuideModule& normal = *mgr.GetNormalGuideModule();
  std::vector<std::string> lines;
  if (const std::optional<std::uint32_t> type = normal.GetRunningGuideType()) {
    const std::string waiting = normal.GetCurWaitingUIName();
    lines.push_back(fmt::format("guide: type {} running, row {}, {}", *type, normal.GetCurRowId(),
                                waiting.empty() ? std::string("waiting for no screen") : "waiting for " + waiting));
  } else {
    lines.emplace_back("guide: none");
  }
  // The UI manager is asked whether it holds the screen before Instance is called, so that looking
  // at the guide does not bring its screen into being.
  const GuideUI* screen = UIMgr::Instance().IsContainUI("GuideUI") ? GuideUI::Instance() : nullptr;
  const GuideButtonContainer* shown = screen != nullptr ? screen->GetButtonContainer() : nullptr;
  // Both widgets are needed, as the line names the followed object and the guide's own widget for
  // it. Their paths are in the form that play commands take.
  if (shown != nullptr && shown->IsVisible() && shown->GetFollowerWidget() != nullptr && shown->GetGuideWidget() != nullptr) {
    lines.push_back(fmt::format("shown: {} as {}", ScreenPath(shown->GetFollowerWidget()), ScreenPath(shown->GetGuideWidget())));
  }
  const std::uint32_t last = normal.GetLastGuideType();
  lines.push_back("last started: " + (last == NormalGuideModule::kNoGuideType ? std::string("none") : std::to_string(last)));
  std::vector<std::string> queued;
  for (const GuideProcessConfig& process : normal.GetWaitingList()) queued.push_back(std::to_string(process.GuideType));
  lines.push_back("queue: " + (queued.empty() ? std::string("empty") : fmt::format("{}", fmt::join(queued, " "))));
  std::vector<std::string> complete;
  // The list also holds guides that are not done; just those with their flag set are printed.
  for (const auto& [type, done] : mgr.GetGuideInfoList()) {
    if (done) complete.push_back(std::to_string(type));
  }
  lines.push_back("complete: " + (complete.empty() ? std::string("none") : fmt::format("{}", fmt::join(complete, " "))));
  return lines;
}

// The talk screen: its speaker, the line shown, the lines left, and the buttons shown with their
// slots and local positions.
std::vector<std::string> ClientPlayWorld::TalkScreen() {
  // As with the guide, the screen is taken only if the manager holds it. A screen without contents
  // has no talk to describe and answers the same way as a missing screen.
  NpcTalkUI* ui = UIMgr::Instance().IsContainUI("NpcTalkUI") ? NpcTalkUI::Instance() : nullptr;
  if (ui == nullptr || ui->GetContents().empty()) return {"talk: no talk"};
  const NpcTalkContent& content = ui->GetContents().front();
  const NpcObject* npc = content.GetNpcObject();
  const NpcConfig* row = npc != nullptr ? npc->GetNpcConfig() : nullptr;
  std::vector<std::string> lines;
  lines.push_back(fmt::format("talk: npc {} ({}) {}", content.GetNpcId(), row != nullptr ? row->Name.value_or("") : std::string(),
                              ui->IsVisible() ? "shown" : "hidden"));
  const engine::UILabel* label = ui->GetTalkLabel();
  lines.push_back(fmt::format("line {}/{}: {}", content.GetIndex(), content.GetLines().size(), label != nullptr ? label->text() : std::string()));
  // The index can reach or pass the number of lines at the end of a talk. The minimum keeps the
  // unsigned subtraction at 0: with 4 lines, index 1 leaves 3 and index 5 leaves none.
  lines.push_back(fmt::format("lines left: {}", content.GetLines().size() - std::min(content.GetIndex(), content.GetLines().size())));
  const NpcTalkButtonContainer* buttons = ui->GetButtonContainer();
  std::size_t shown = 0;
  // Slots count from 1 and the last one is included. The pointer test stands in the loop's
  // condition, so a screen without a button container runs through no slot and ends with "no
  // buttons".
  for (std::uint32_t slot = 1; buttons != nullptr && slot <= NpcTalkButtonContainer::kSlotCount; ++slot) {
    const engine::UIButton* button = buttons->GetSlotButton(slot);
    if (button == nullptr || !button->gameObject()->activeInHierarchy()) continue;
    const engine::Vector3 p = button->gameObject()->transform()->localPosition();
    const auto* text = EngineExtends::GetChildControl<engine::UILabel>(button->gameObject(), "Label");
    lines.push_back(fmt::format("button {} at ({:.0f}, {:.0f}, {:.0f}): {}", slot, p.x, p.y, p.z, text != nullptr ? text->text() : std::string()));
    ++shown;
  }
  const engine::UIButton* cancel = buttons != nullptr ? buttons->GetCancelButton() : nullptr;
  // Printed apart from the slots and not counted, so "no buttons" can stand beside a cancel
  // button.
  if (cancel != nullptr && cancel->gameObject()->activeInHierarchy()) lines.emplace_back("cancel button");
  if (shown == 0) lines.emplace_back("no buttons");
  return lines;
}

std::vector<std::string> ClientPlayWorld::Talk(const std::vector<std::string>&, bool&) { return TalkScreen(); }

// Passes the place to whoever listens to the line-up manager's wait action. The answer repeats the
// place and says nothing about whether anybody listened.
std::string ClientPlayWorld::LineUp(std::uint32_t place) {
  LineUpMgr::Instance().OnWaitAction.Invoke(place);
  return "lineup: place " + std::to_string(place);
}

std::string ClientPlayWorld::Player() {
  const SceneObject* player = WalkHosts::Instance().GetPlayerObject();
  if (player == nullptr) return "no player";
  // The role's id is known to PlayerBaseObject and not to SceneObject; a player object of another
  // class prints role 0.
  const auto* base = dynamic_cast<const PlayerBaseObject*>(player);
  const SceneConfig* scene = WalkMgr::Instance().GetSceneConfig();
  const engine::Vector3 p = player->GetPosition();
  const IActorView* view = player->GetActorView();
  return fmt::format("player {} role {} scene {} at ({:.1f}, {:.1f}, {:.1f}) speed {:.1f} {}", player->GetID(),
                     base != nullptr ? base->GetDBID() : 0, scene != nullptr ? scene->ID : 0, p.x, p.y, p.z,
                     player->GetSpeed(), view != nullptr && view->IsAnimState(eAS_Walk) ? "walking" : "idle");
}

// Puts the description of the room and that of the battle screen into one list. The room may be
// null here; its description is asked for all the same, so outside a battle the answer comes from
// there.
std::vector<std::string> ClientPlayWorld::Fight() {
  std::vector<std::string> lines = DescribeFightRoom(FightMgr::Instance().GetFightRoom());
  for (std::string& line : DescribeFightUI()) lines.push_back(std::move(line));
  return lines;
}

// Sends one battle command and tells in words what was sent. The flag is written on each call. A
// battle that is missing or not set up yet refuses all actions, and a battle in another phase
// refuses all but the switch for automatic play.
std::string ClientPlayWorld::FightAction(const std::vector<std::string>& args, bool& refused) {
  FightRoom* room = FightMgr::Instance().GetFightRoom();
  refused = room == nullptr || !room->IsInited();
  if (refused) return "no battle";
  const std::string& action = args.at(0);
  // Throws for a word that is missing or not a number, so the caller checks the words first.
  const auto number = [&](std::size_t i) { return static_cast<std::uint32_t>(std::stoul(args.at(i))); };
  // Stands before the phase test on purpose: automatic play can be turned on or off while a round
  // is being shown. Any word but "on" turns it off.
  if (action == "auto") {
    auto* autoBattle = room->GetRoomModule<FightAutoRoomModule>();
    autoBattle->SetIsAuto(args.at(1) == "on");
    return fmt::format("fight: auto {}", args.at(1));
  }
  if (room->GetRoomState() != eFightRoomState::eFRS_SelectCommand) {
    refused = true;
    return "the battle is not choosing commands";
  }
  // A double battle's second pet is named by its battle position; the battle screen's selection
  // otherwise.
  if (action == "skill") {
    // A target or position that is not given is taken from what is selected on the battle screen
    // at the moment, so a short command acts as the player's tap would.
    const std::uint32_t target = args.size() > 2 ? number(2) : FightMgr::Instance().GetSelectTargetFightIndex();
    const std::uint32_t pos = args.size() > 3 ? number(3) : FightMgr::Instance().GetSelectOurFightIndex();
    FightSendCommandTool::UseBattleCommand(pos, number(1), target);
    // The position is named in the answer just when it is not the first, which keeps the line for
    // a single battle short.
    return pos == 1 ? fmt::format("fight: skill {} at {} sent", number(1), target)
                    : fmt::format("fight: skill {} of position {} at {} sent", number(1), pos, target);
  }
  if (action == "switch") {
    const std::uint32_t pos = args.size() > 2 ? number(2) : FightMgr::Instance().GetSelectOurFightIndex();
    FightSendCommandTool::ChangePetCommand(pos, number(1));
    return pos == 1 ? fmt::format("fight: switch to bag index {} sent", number(1))
                    : fmt::format("fight: switch of position {} to bag index {} sent", pos, number(1));
  }
  if (action == "ball") {
    auto* balls = room->GetRoomModule<FightJLBallRoomModule>();
    // The refusal covers two cases, a battle without the ball module and a ball that the module
    // did not accept.
    refused = balls == nullptr || !balls->StartUseBallCatch(number(1));
    return refused ? fmt::format("fight: item {} has no row", number(1)) : fmt::format("fight: ball {} used", number(1));
  }
  // Any other action ends up here and runs away, so unknown words have to be refused by the
  // caller.
  FightSendCommandTool::RunAway();
  return "fight: run sent";
}

// Picks a ball as the battle's list would, puts it up for throwing and returns where it stands on
// the screen, so that a drag can start there. An item id of 0 means the first ball of the list. On
// refusal it returns nothing and gives the reason.
std::optional<engine::Vector2> ClientPlayWorld::OfferThrowBall(std::uint32_t itemId, std::string& why) {
  FightRoom* room = FightMgr::Instance().GetFightRoom();
  if (room == nullptr || !room->IsInited()) {
    why = "no battle";
    return std::nullopt;
  }
  if (room->GetFightRoomType() != eFightRoomType::eFRT_FieldPet) {
    why = "balls are thrown only in a wild battle";
    return std::nullopt;
  }
  if (room->GetRoomState() != eFightRoomState::eFRS_SelectCommand) {
    why = "the battle is not choosing commands";
    return std::nullopt;
  }
  // The ball the list shows first: the practice ball alone while it is held.
  const ItemMgr& items = ItemMgr::Instance();
  // While the practice ball is held, the other balls are passed over below, so asking for another
  // one by its id finds nothing.
  const bool guide = items.GetItemNumber(FightItemUI::kGuideBallId) > 0;
  const ItemConfig* first = nullptr;
  std::string firstName;
  for (const auto& [id, info] : items.GetAllItemInfo()) {
    const ItemConfig* row = info != nullptr && info->overlap() > 0 ? ItemConfigMgr::Instance().GetConfig(info->itemid()) : nullptr;
    if (row == nullptr || row->ItemType != eItemType::eIT_Ball || (guide && row->ID != FightItemUI::kGuideBallId)) continue;
    if (itemId != 0 && row->ID != itemId) continue;
    std::string name = FightItemCellName(*row);
    // Keeps the ball with the smallest cell name, which is the one the sorted list shows on top.
    // The bag's own order plays no part, and no list has to be built for it.
    if (first == nullptr || name < firstName) {
      first = row;
      firstName = std::move(name);
    }
  }
  if (first == nullptr) {
    why = itemId != 0 ? fmt::format("the ball list holds no ball {}", itemId) : "the player holds no ball";
    return std::nullopt;
  }
  auto* balls = room->GetRoomModule<FightJLBallRoomModule>();
  JLBallInfo* ball = balls != nullptr ? balls->OfferThrowBall(first->ID) : nullptr;
  engine::GameObject* go = ball != nullptr ? ball->GetBallGO() : nullptr;
  engine::Camera* camera = engine::Camera::main();
  std::optional<engine::Vector2> at;
  if (go != nullptr && camera != nullptr) {
    const engine::Vector3 p = go->transform()->position();
    const std::optional<engine::Vector2> view = engine::Physics::WorldToViewportPoint(*camera, p);
    // The ball has to be inside the camera's view, where both coordinates run from 0 to 1. A point
    // outside would still project to a screen position, but a drag could not begin there.
    if (view && view->x >= 0.0f && view->x <= 1.0f && view->y >= 0.0f && view->y <= 1.0f) at = engine::Physics::WorldToScreenPoint(*camera, p);
  }
  if (!at) {
    // The ball was already put up by the module, so it is taken back; otherwise a ball nobody can
    // reach would stay on offer.
    if (ball != nullptr) balls->RemoveThrowBallInfo();
    why = "no ball in sight of the battle camera";
    return std::nullopt;
  }
  // Kept for ThrownBall, which names the ball after the drag, when the item is no longer known
  // from the command.
  throwItemId = first->ID;
  return at;
}

// Asked after the drag to tell whether the ball flew. If the battle or its module is gone, that is
// the answer.
std::string ClientPlayWorld::ThrownBall() {
  FightRoom* room = FightMgr::Instance().GetFightRoom();
  const auto* balls = room != nullptr ? room->GetRoomModule<FightJLBallRoomModule>() : nullptr;
  if (balls == nullptr) return "fight: the battle has ended";
  const JLBallInfo* ball = balls->GetJLBallInfo();
  const JLBall* jl = ball != nullptr ? ball->GetJLBall() : nullptr;
  // A ball that still exists and was not thrown has gone back to its place. When the ball object
  // is already gone, it counts as thrown.
  if (jl != nullptr && !jl->IsThrowed()) return fmt::format("fight: ball {} went back (the flick was too slow or not upward)", throwItemId);
  return fmt::format("fight: ball {} thrown", throwItemId);
}

namespace {

// The frames a return from battle waits for the main-scene screens (they show 0.2 s after the
// world is idle, then open).
constexpr std::int32_t kMainScreensFrames = 120;

// The world is back for the next step once the main-scene screens stand shown (the first of them,
// the head panel, open and still), or a screen that keeps them away is open (a step of its own).
bool MainSceneScreensBack() {
  const MainSceneUIMgr& mgr = MainSceneUIMgr::Instance();
  // A screen that keeps the main ones away is open, so waiting for them would not end; the world
  // counts as back.
  if (!mgr.IsAllRepedUIClose()) return true;
  const std::vector<BaseUI*>& screens = mgr.GetMainSceneUI();
  // The first screen stands for all of them. It has to be visible and its opening animation over,
  // since a click on a moving screen could miss.
  return !screens.empty() && screens.front()->IsVisible() && !screens.front()->IsUIAnimating();
}

}  // namespace

// Asked once a frame while a play step waits for "select", "use", "finished" or "end". It returns
// a line when the wait is over, also when the battle has ended or finished without reaching the
// wanted state, so that no step waits for something that can no longer come.
std::optional<std::string> ClientPlayWorld::FightReached(const std::string& state) {
  FightMgr& fights = FightMgr::Instance();
  // One bit per state. The shift by one more place gives a state numbered -1 the lowest bit, as
  // shifting by a negative number is undefined; state 2 gets bit 3, the value 8.
  const auto bit = [](eFightRoomState s) { return 1u << (static_cast<std::int32_t>(s) + 1); };
  if (fightStateToken == 0) {
    // The room can pass through a state between two questions. The listener collects each state it
    // enters, so such a state still counts as reached. It is added on the first question, and
    // states passed before that are not known.
    fightStateToken = fights.OnSwitchRoomStateAction.Add([this, bit](eFightRoomState s) { passedFightStates |= bit(s); });
  }
  // Every way out with a line goes through here, so the states seen and the frames counted start
  // afresh for the next wait.
  const auto reached = [this](std::string line) {
    passedFightStates = 0;
    framesHeldBack = 0;
    return std::optional<std::string>(std::move(line));
  };
  FightRoom* room = fights.GetFightRoom();
  const StageMgr& stages = StageMgr::Instance();
  if (room == nullptr) {
    // The room is already gone, but the client is still in the battle stage or on its way out of
    // it, so the world is not back yet.
    if (stages.IsInGameStage(eGS_Fight) || stages.IsInSwitchStage()) return std::nullopt;
    if (state != "end") return reached("fight " + state + ": the battle has ended");
    // Back in the world once the main-scene screens stand shown again, so a click finds them; a
    // screen the battle left for the player (a function opened) may hold them back for good.
    if (MainSceneScreensBack()) return reached("fight end: back in the world");
    // Counted just while the client is back in the world and the screens are not. After 120 such
    // frames the wait ends with a line that says so.
    if (++framesHeldBack > kMainScreensFrames) return reached("fight end: back in the world, the main-scene screens held back");
    return std::nullopt;
  }
  // A room exists, so the count for the return starts from nothing when this battle ends.
  framesHeldBack = 0;
  if (!room->IsInited()) return std::nullopt;
  const eFightRoomState now = room->GetRoomState();
  // A finished room opens no command phase: the wait ends and says so.
  if (state == "select" && now == eFightRoomState::eFRS_Finished) return reached("fight select: the battle has finished");
  const auto inOrPassed = [&](eFightRoomState s) { return now == s || (passedFightStates & bit(s)) != 0; };
  // "select" has to hold at this very moment and the manager has to accept commands, since the
  // next step sends one; a command phase that has gone by is of no use. "use" and "finished" are
  // also met by having been passed.
  if ((state == "select" && now == eFightRoomState::eFRS_SelectCommand && fights.IsReadyUseCommand()) ||
      (state == "use" && inOrPassed(eFightRoomState::eFRS_UseCommand)) ||
      (state == "finished" && inOrPassed(eFightRoomState::eFRS_Finished))) {
    return reached("fight " + state + " reached");
  }
  return std::nullopt;
}

// Sends a developer command as a chat-independent message of its own type. No value means that it
// was sent; what the server does with it has to be seen from the state afterwards.
std::optional<std::string> ClientPlayWorld::DevCommand(const std::string& line) {
  NetMgr& net = NetMgr::Instance();
  if (!net.IsConnected()) return "no game server connection";
  pb::GMCommandMsg msg;
  // When a developer token is set, it goes out ahead of each command on the same connection. If
  // that fails, the command itself is not sent.
  if (!developerToken.empty()) {
    msg.set_gmcommand("developer " + developerToken);
    if (!net.SendMsg(MSG_GM_COMMAND, msg)) return "the developer token was not sent";
  }
  // The same message is used again; setting the text replaces the token's line, so the command
  // goes out alone.
  msg.set_gmcommand(line);
  if (!net.SendMsg(MSG_GM_COMMAND, msg)) return "the developer command was not sent";
  return std::nullopt;
}
