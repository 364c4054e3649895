/*
 * Draws a debug overlay as a column of buttons towards the right of the screen: a menu of
 * registered pages, and the rows of an opened page. Start works out the column's place and size,
 * which the manager and the pages share through static fields, so it has to run before anything is
 * drawn. A press in the menu opens a page and closes the menu; the first row of a page reverses
 * that.
 */
#include "login/debug/game_debug_mgr.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "config/tools/msg_cfg_tool.h"
#include "core/services/type_name.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/screen.h"
#include "engine/storage/storage.h"

void IGameDebugModule::DrawGUI(IDebugGui& gui) {
  HOTFIX_VOID(IGameDebugModule, DrawGUI);
  if (!isOpen) return;
  // Drawing rows only advances posY, so it must restart at 0 on each pass or the column would
  // creep down the screen.
  posY = 0;
  const engine::Rect rect(static_cast<float>(GameDebugMgr::UI_POSX), static_cast<float>(posY),
                          static_cast<float>(GameDebugMgr::UI_WIDTH), static_cast<float>(GameDebugMgr::UI_HEIGHT));
  if (gui.Button(rect, "back main menu")) {
    // isOpen is tested only on entry, so the page's own rows are still drawn in this pass.
    isOpen = false;
    if (GameDebugMgr* mgr = GameDebugMgr::Instance()) mgr->SetIsOpen(true);
  }
  posY += GameDebugMgr::UI_HEIGHT;
  DrawFuncGUI(gui);
}

std::string IGameDebugModule::GetMenuName() {
  HOTFIX_RET(IGameDebugModule, GetMenuName);
  std::string name = DemangledTypeName(typeid(*this));
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  // Lower case comes first so that "Debug" matches too: AssetBundleDebug becomes assetbundle.
  for (std::size_t at; (at = name.find("debug")) != std::string::npos;) name.erase(at, 5);
  return name;
}

void IGameDebugModule::DrawFuncGUI(IDebugGui&) { HOTFIX_VOID(IGameDebugModule, DrawFuncGUI); }

void IGameDebugModule::DebugFunc(IDebugGui& gui, const std::string& name, const std::function<void()>& action) {
  const engine::Rect rect(static_cast<float>(GameDebugMgr::UI_POSX), static_cast<float>(posY),
                          static_cast<float>(GameDebugMgr::UI_WIDTH), static_cast<float>(GameDebugMgr::UI_HEIGHT));
  if (gui.Button(rect, name) && action) action();
  posY += GameDebugMgr::UI_HEIGHT;
}

void LogDebug::DrawFuncGUI(IDebugGui& gui) {
  HOTFIX_VOID(LogDebug, DrawFuncGUI);
  DebugFunc(gui, "close log", [] { engine::storage::Storage::Settings().SetInt(IS_SHOW_LOG, 0); });
  DebugFunc(gui, "open log", [] { engine::storage::Storage::Settings().SetInt(IS_SHOW_LOG, 1); });
}

void AssetBundleDebug::DrawFuncGUI(IDebugGui& gui) {
  HOTFIX_VOID(AssetBundleDebug, DrawFuncGUI);
  DebugFunc(gui, MsgCfgTool::GetMessage("AssetBundleDebug_0"), [] {
    if (auto& clear = DebugHooks::Instance().clearBundleCache) clear();
  });
}

engine::Routine GameDebugMgr::TestCO() { co_await engine::NextFrame(); }

void GameDebugMgr::Start() {
  const std::int32_t w = engine::Screen::width();
  UI_POSX = w - static_cast<std::int32_t>(std::trunc(static_cast<float>(w) * 0.15f));
  UI_POSY = 50;
  UI_WIDTH = 120;
  // The order matters in integer arithmetic: 1280 * 40 / 640 is 80, while 40 / 640 on its own
  // would be 0.
  UI_HEIGHT = engine::Screen::height() * 40 / 640;
}

void GameDebugMgr::Update() {}

void GameDebugMgr::RegisterModule(IGameDebugModule* _mdl) {
  if (_mdl == nullptr || std::find(gameDebugMdlList.begin(), gameDebugMdlList.end(), _mdl) != gameDebugMdlList.end()) return;
  gameDebugMdlList.push_back(_mdl);
}

void GameDebugMgr::DrawGUI(IDebugGui& gui) {
  HOTFIX_VOID(GameDebugMgr, DrawGUI);
  if (isOpen) {
    posY = UI_POSY;
    for (IGameDebugModule* mdl : gameDebugMdlList) {
      const engine::Rect rect(static_cast<float>(UI_POSX), static_cast<float>(posY), static_cast<float>(UI_WIDTH),
                              static_cast<float>(UI_HEIGHT));
      if (gui.Button(rect, mdl->GetMenuName())) {
        // The loop runs on after a press, so the remaining menu buttons are still drawn in this
        // pass.
        isOpen = false;
        mdl->SetIsOpen(true);
      }
      posY += UI_HEIGHT;
    }
  }
  // A snapshot: a page's button may change the list's pages' state, never the list.
  const std::vector<IGameDebugModule*> pages = gameDebugMdlList;
  // Comes after the menu so that a page opened above draws in the same pass; a closed page returns
  // at once.
  for (IGameDebugModule* mdl : pages) mdl->DrawGUI(gui);
}
