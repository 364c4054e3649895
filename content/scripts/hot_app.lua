-- The script application's entry: the host calls HotApp.Init once the assembly is loaded.
local HotApp = hot.class("Hot.HotApp", {
  fields = { IsModuleFinished = false, IsCfgLoadFinished = false, IsUILoadFinished = false, modules = {} },
  static = { Instance = hot.null },
})

function HotApp:ctor()
  self.modules = {}
  for _, m in ipairs(require("guild/guild_modules")) do table.insert(self.modules, m) end
  table.insert(self.modules, require("modes/detective_module"))
  table.insert(self.modules, require("modes/night_pvp_module"))
  require("modes/night_pvp_ui")
  require("modes/detective_ui")
  table.insert(self.modules, require("modes/forest_module"))
  require("modes/forest_ui")
  require("modes/field_modes_ui")
  -- Hands the cross-server league's search replies to the screens (no Init of its own).
  require("cross/cross_pvp_league_mgr")
end

function HotApp.Init()
  local app = hot.new("Hot.HotApp")
  HotApp.Instance = app
  app:InitModules()
end

-- Each module's Init once, in order; a fetched assembly adds its own modules to the list.
function HotApp:InitModules()
  for _, m in ipairs(self.modules) do
    if m.Init then m:Init() end
  end
  self.IsModuleFinished = true
end

-- The tables are loaded: script-side tables would load here.
function HotApp:OnLoadAllConfigFinished()
  self.IsCfgLoadFinished = true
  self.IsUILoadFinished = true
end

return HotApp
