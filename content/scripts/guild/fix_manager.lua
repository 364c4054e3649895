-- The function screens the compiled client asks the script to open: every one goes through the
-- client's own map of function screens, so there is one road whichever side is asked.
local Fix = hot.class("Hot.FixManager", { static = { Instance = hot.null } })

function Fix:OpenUIByFunctionTokenType(functionTokenType)
  client.guild.OpenFunctionScreen(functionTokenType)
end

Fix.Instance = hot.new("Hot.FixManager")
return Fix.Instance
