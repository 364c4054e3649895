-- The script application's entry: the host calls HotApp.Init once the assembly is loaded.
local HotApp = hot.class("Hot.HotApp", {
  fields = { IsModuleFinished = false, IsCfgLoadFinished = false, IsUILoadFinished = false, modules = {} },
  static = { Instance = hot.null },
})

function HotApp:ctor()
  self.modules = {}
end

function HotApp.Init()
  local app = hot.new("Hot.HotApp")
  HotApp.Instance = app
  app:InitModules()
end

-- The built-in assembly carries no feature modules of its own; a fetched one adds them here.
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
