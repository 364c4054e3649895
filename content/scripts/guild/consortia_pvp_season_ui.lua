-- The team panel's season part: the standing, search and match lines, and the buttons that search,
-- call the search back, ask for the ranking and the reports, and claim the season and gym boxes.
local G = client.guild
local function Season() return require("guild/consortia_pvp_season_module") end
local function Pvp() return require("guild/consortia_pvp_module") end

local SeasonUI = {}

local function TeamKey()
  local team = Pvp():GetTeam()
  return team ~= nil and team.teamGuidKey or ""
end

function SeasonUI.Bind(ui, find)
  ui.ctrl.season = find("GuildPanel/PvpTeamPanel/SeasonLabel")
  G.OnClick(find("GuildPanel/PvpTeamPanel/SearchButton"), function() Season():SearchReq(TeamKey()) end)
  G.OnClick(find("GuildPanel/PvpTeamPanel/CancelSearchButton"), function() Season():CancelReq(TeamKey()) end)
  G.OnClick(find("GuildPanel/PvpTeamPanel/SeasonRankButton"), function() Season():RankReq() end)
  G.OnClick(find("GuildPanel/PvpTeamPanel/ReportButton"), function() Season():ReportReq() end)
  G.OnClick(find("GuildPanel/PvpTeamPanel/SeasonBoxButton"), function() Season():BoxReq(Season():NextBox()) end)
  G.OnClick(find("GuildPanel/PvpTeamPanel/GymBoxButton"), function()
    local npc = Season():OpenGymBox()
    if npc ~= nil then Season():GymBoxReq(npc) else Season():NoGymBox() end
  end)
end

function SeasonUI.Refresh(ui)
  if ui.ctrl.season == nil then return end
  G.SetText(ui.ctrl.season, Season():Lines(G.Msg))
end

return SeasonUI
