/*
 * Gives script code three native functions: two open and hide the shared match waiting screen, one
 * shows a hint. Install subscribes Register to the creation of script domains, and Register puts
 * the functions into the domain it is handed.
 */
#include "pvp/cross/cross_pvp_league_script_host.h"

#include <string>

#include "config/tools/msg_cfg_tool.h"
#include "core/loop/singleton.h"
#include "hotfix/loader/hot_fixed_il_ab_mgr.h"
#include "pvp/cross/cross_pvp_league_handlers.h"
#include "pvp/league/ui/pvp_league_match_ui.h"
#include "ui/dialog/ui_dialog_hooks.h"

namespace es = engine::script;
using es::Value;

namespace {

// Made by the first Install; a test's reset of every singleton lets the next one install again.
struct CrossPvpScriptHostInstalled : Singleton<CrossPvpScriptHostInstalled> {};

// The count must match exactly. Hint called without arguments throws "client.pvp.Hint takes 1
// arguments".
void CrossNeed(std::span<const Value> args, std::size_t n, const char* what) {
  if (args.size() != n) throw es::ScriptError(std::string("client.pvp.") + what + " takes " + std::to_string(n) + " arguments");
}

}  // namespace

void CrossPvpLeagueScriptHost::Install() {
  // A second subscription would register the same names twice on each new domain.
  if (CrossPvpScriptHostInstalled::HasInstance()) return;
  (void)CrossPvpScriptHostInstalled::Instance();
  HotFixedILABMgr::Instance().onAppDomainCreateAction.Add([](es::ScriptDomain& d) { Register(d); });
}

void CrossPvpLeagueScriptHost::Register(es::ScriptDomain& domain) {
  domain.RegisterNative("pvp", "ShowCrossWaiting", [](std::span<const Value> args) -> Value {
    CrossNeed(args, 0, "ShowCrossWaiting");
    // With no screen instance the call does nothing, and the script gets the same empty value.
    if (PvpLeagueMatchWaitingUI* waiting = PvpLeagueMatchWaitingUI::Instance()) waiting->ShowUI<CrossPvpLeagueWaitingHandler>();
    return Value();
  });
  domain.RegisterNative("pvp", "HideCrossWaiting", [](std::span<const Value> args) -> Value {
    CrossNeed(args, 0, "HideCrossWaiting");
    if (PvpLeagueMatchWaitingUI* waiting = PvpLeagueMatchWaitingUI::Instance()) waiting->SetVisible(false, false);
    return Value();
  });
  domain.RegisterNative("pvp", "Hint", [](std::span<const Value> args) -> Value {
    CrossNeed(args, 1, "Hint");
    // args[0] can be read because CrossNeed has already insisted on one argument.
    UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMsgCfgFormat(es::FromValue<std::string>(args[0])));
    return Value();
  });
}
