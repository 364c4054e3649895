/*
 * Forwards native calls to script objects and turns each answer into a plain value. Most accessors
 * hand their arguments to a ScriptSingleton; screens are first made through the UI manager, the
 * static tool's methods go through CallTool, and rank handlers are built by the adaptor registry.
 * A missing type, method or field ends as a false, empty or null answer and is reported through
 * ScriptSingleton::Missing.
 */
#include "guild/script/consortia_scripts.h"

#include <exception>

#include "engine/log/log.h"
#include "hotfix/adaptor/cross_binding_adaptor.h"
#include "hotfix/adaptor/feature_interfaces/i_common_pvp_rank_ui_handler.h"
#include "hotfix/app/il_app.h"
#include "hotfix/loader/hot_fixed_il_ab_mgr.h"
#include "hotfix/model/il_object_model.h"
#include "ui/ui_mgr.h"

using engine::script::Value;

// The Bool kind is asked for with the call, so a value that comes back can be dereferenced as a
// flag. None is kept apart from false, which is the script's own answer.
std::optional<bool> ConsortiaMgrScript::FindJoinedConsortia() {
  const std::optional<Value> joined = s.Call("IsJoinedConsortia", Value::Kind::Bool);
  if (!joined) return std::nullopt;
  return *joined->get_if<bool>();
}

std::optional<pb::MsgConsortiaMemberItemInfo> ConsortiaMemberModuleScript::GetMember(std::uint64_t playerId) {
  const Value args[] = {Value(playerId)};
  return s.Record<pb::MsgConsortiaMemberItemInfo>("GetMember", args);
}

bool ConsortiaProxyModuleScript::GetConsortiaInfoReq(std::uint64_t consortiaId) {
  const Value args[] = {Value(consortiaId)};
  return s.Run("GetConsortiaInfoReq", args);
}

Value ConsortiaQuestModuleScript::GetQuestInfo(std::uint32_t questId) {
  const Value args[] = {Value(questId)};
  return s.Object("GetQuestInfo", args);
}

// Fetches the boss's row as a script object and reads the field by its name. No row returns none
// without a report from here; a row whose field cannot be read or is no integer is reported as a
// miss. A row with CombatRound 12 gives 12.
std::optional<std::int32_t> ConsortiaBossConfigMgrScript::GetCombatRound(std::uint32_t bossId) {
  const Value args[] = {Value(bossId)};
  const Value row = s.Object("GetConfig", args);
  if (row.IsNil()) return std::nullopt;
  try {
    const Value rounds = ILObjectModelExtensions::AsILModel(row).GetFieldValue("CombatRound");
    if (const auto* n = rounds.get_if<std::int64_t>()) return static_cast<std::int32_t>(*n);
    ScriptSingleton::Missing("ConsortiaBossConfigMgr.GetConfig().CombatRound", "is no integer");
  } catch (const std::exception& e) {
    ScriptSingleton::Missing("ConsortiaBossConfigMgr.GetConfig().CombatRound", "is missing");
  }
  return std::nullopt;
}

bool LendaryComeMgrScript::GotoReq(std::uint32_t petCfgId) {
  const Value args[] = {Value(petCfgId)};
  return s.Run("GotoReq", args);
}

bool FixManagerScript::OpenUIByFunctionTokenType(std::int32_t functionTokenType) {
  const Value args[] = {Value(functionTokenType)};
  return s.Run("OpenUIByFunctionTokenType", args);
}

// Calls a method of a script screen and makes the screen only on demand: GetUI is asked when there
// is no handle yet, so a screen already made is reused.
bool ConsortiaScreensScript::Screen(ScriptSingleton& screen, const char* method, std::span<const Value> args) {
  // The screen manager makes the script screen, whose constructor sets its Instance.
  if (screen.Handle() == nullptr && UIMgr::Instance().GetUI(screen.Name()) == nullptr) return false;
  // The handle is asked for again, since GetUI may just have made the screen. If there is still
  // none, the answer is false and the method is not tried.
  return screen.Handle() != nullptr && screen.Run(method, args);
}

bool ConsortiaScreensScript::ShowConsortiaTab(const std::string& tab) {
  // -1 stands for a tab not found. When the enum lookup throws, the exception is swallowed and the
  // check below reports the miss; a script value below zero would count as missing too.
  std::int32_t value = -1;
  try {
    value = ILEnumModel::Get("eConsortiaTabType").GetValue(tab);
  } catch (const std::exception&) {
  }
  if (value < 0) {
    ScriptSingleton::Missing("Hot.eConsortiaTabType." + tab, "is not loaded");
    return false;
  }
  const Value args[] = {Value(value)};
  return Screen(consortiaUI, "ShowTab", args);
}

bool ConsortiaScreensScript::ShowDonation() {
  // The donation screen is opened with SetVisible and a true flag, where the other screens take
  // Show or ShowTab.
  const Value args[] = {Value(true)};
  return Screen(donationUI, "SetVisible", args);
}

bool ConsortiaScreensScript::ShowForestBattle() { return Screen(forestBattleUI, "Show", {}); }
bool ConsortiaScreensScript::ShowDetective() { return Screen(detectiveUI, "Show", {}); }
bool ConsortiaScreensScript::ShowHonorPvp() { return Screen(honorPvpUI, "Show", {}); }
bool ConsortiaScreensScript::ShowAttrTrial() { return Screen(attrTrialUI, "Show", {}); }

// The names repeat those given to the ScriptSingleton members of the class, so a renamed script
// screen has to change in both places. A number outside the enum gives the empty text.
const char* ConsortiaScreensScript::TypeName(eConsortiaScreen screen) {
  switch (screen) {
    case eConsortiaScreen::eCS_Info: return "ConsortiaUI";
    case eConsortiaScreen::eCS_Donation: return "ConsortiaDonationUI";
    case eConsortiaScreen::eCS_ForestBattle: return "ForestBattleUI";
    case eConsortiaScreen::eCS_Detective: return "DetectiveUI";
    case eConsortiaScreen::eCS_HonorPvp: return "HonorPvpUI";
    case eConsortiaScreen::eCS_AttrTrial: return "AttrTrialUI";
  }
  return "";
}

bool ConsortiaScreensScript::Show(eConsortiaScreen screen) {
  switch (screen) {
    case eConsortiaScreen::eCS_Info: return ShowConsortiaTab();
    case eConsortiaScreen::eCS_Donation: return ShowDonation();
    case eConsortiaScreen::eCS_ForestBattle: return ShowForestBattle();
    case eConsortiaScreen::eCS_Detective: return ShowDetective();
    case eConsortiaScreen::eCS_HonorPvp: return ShowHonorPvp();
    case eConsortiaScreen::eCS_AttrTrial: return ShowAttrTrial();
  }
  return false;
}

namespace {

// The static methods of Hot.ConsortiaTool; false (logged once) when it or the method is missing.
bool CallTool(const char* method, std::span<const Value> args, Value* result) {
  try {
    ILStaticClassModel& tool = ILStaticClassModel::Get("ConsortiaTool");
    Value out;
    // Invoke answers false when the script has no such method, which is reported as a miss. An
    // error raised while the method runs arrives as an exception instead, and the last handler
    // warns about it each time.
    if (!tool.Invoke<Value>(method, out, args)) {
      ScriptSingleton::Missing(std::string("ConsortiaTool.") + method, "is no method of the script");
      return false;
    }
    // The caller's value is written only after a call that worked; a failed one leaves it
    // untouched.
    if (result != nullptr) *result = out;
    return true;
  } catch (const engine::script::ScriptNotFound&) {
    ScriptSingleton::Missing("Hot.ConsortiaTool", "is not loaded");
  } catch (const std::exception& e) {
    ELOG_WARN("guild script: ConsortiaTool.{} failed: {}", method, e.what());
  }
  return false;
}

}  // namespace

bool ConsortiaToolScript::EnterConsorita() { return CallTool("EnterConsorita", {}, nullptr); }

std::string ConsortiaToolScript::GetDutyString(std::uint32_t duty) {
  const Value args[] = {Value(duty)};
  Value out;
  if (!CallTool("GetDutyString", args, &out)) return {};
  if (const auto* text = out.get_if<std::string>()) return *text;
  // Nil ends as the empty text without a report, while an answer of another kind is reported
  // first.
  if (!out.IsNil()) ScriptSingleton::Missing("ConsortiaTool.GetDutyString", "answered no text");
  return {};
}

bool ConsortiaToolScript::SetDadgeIcon(engine::UISprite* sprite, std::int32_t badge) {
  const Value args[] = {engine::script::ToValue(sprite), Value(badge)};
  return CallTool("SetDadgeIcon", args, nullptr);
}

void ConsortiaToolScript::GetConsortiaHonor(const pb::MsgConsortiaBaseInfo& info) {
  const Value args[] = {engine::script::ToValue(info)};
  (void)CallTool("GetConsortiaHonor", args, nullptr);
}

std::unique_ptr<ICommonPvpRankUIHandler> ConsortiaRankHandlers::Create(const char* type, std::span<const Value> args) {
  // Made through its adaptor, so the screen holds a native handler that forwards to the script.
  const std::string full = std::string("Hot.") + type;
  try {
    engine::script::ScriptDomain* domain = HotFixedILABMgr::Instance().AppDomain();
    if (domain != nullptr && domain->HasType(full)) {
      // No domain, no such type, a null handler and an exception all fall through to the same miss
      // report and a null result.
      if (auto handler = ILAdaptorRegistry::Instance().CreateInstance<ICommonPvpRankUIHandler>(full, args)) return handler;
    }
  } catch (const std::exception& e) {
    ELOG_INFO("guild script: no rank handler {} ({})", type, e.what());
  }
  ScriptSingleton::Missing(full, "is not loaded");
  return nullptr;
}
