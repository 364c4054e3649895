-- The guild's small services: membership for other features, the guild lookup of other screens,
-- and the static tool the compiled client calls.
local Common = hot.class("Hot.ConsortiaCommonModule", { static = { Instance = hot.null } })
function Common:IsJoinConsortia() return require("guild/consortia_mgr"):IsJoinedConsortia() end
Common.Instance = hot.new("Hot.ConsortiaCommonModule")

-- Another guild's information arrives with the guild information messages; until they exist the
-- request is only noted.
local Proxy = hot.class("Hot.ConsortiaProxyModule", { static = { Instance = hot.null } })
function Proxy:GetConsortiaInfoReq(consortiaId)
  client.guild.Log("guild " .. tostring(consortiaId) .. " asked for; the guild information is not offered yet")
end
Proxy.Instance = hot.new("Hot.ConsortiaProxyModule")

local Tool = hot.class("Hot.ConsortiaTool", {})
function Tool.EnterConsorita() client.guild.OpenScreen("ConsortiaUI", true) end
function Tool.GetDutyString(duty) return client.guild.Msg("Consortia_Duty_" .. tostring(duty)) end

hot.enum("Hot.eConsortiaTabType", { "Info", "Members", "Applications" })

return { Common.Instance, Proxy.Instance }
