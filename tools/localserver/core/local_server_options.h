#pragma once
// What the local server is told at start: its ports (0 picks a free one), its data folder, the
// resource folder it serves, its content tables, the backend cipher pair, the developer switch and
// random seed, and the one game server it stands for.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "net/web/lumo_http_mgr.h"

struct LocalServerOptions {
  // Every listener binds this address only; it is not a flag.
  static constexpr const char* LOOPBACK = "127.0.0.1";

  std::uint16_t httpPort = 18600;
  std::uint16_t loginPort = 18601;
  std::uint16_t gatePort = 18602;
  // Holds "localserver.db" (accounts and roles) and "settings.db" (the cipher settings).
  std::filesystem::path dataFolder = "localserver-data";
  // The bundle packer's output root, served below "/res/"; empty serves nothing.
  std::filesystem::path resFolder;
  // The resource version the backend announces; 0 takes the highest version folder found in the
  // resource folder (1 when there is none).
  std::int32_t resVersion = 0;
  // The content sources whose tables ("<content>/tables") the server reads.
  std::filesystem::path contentFolder = "content";
  // What only the server may see (the activity schedule "activities.json"); never shipped to clients.
  std::filesystem::path serverDataFolder = "tools/localserver/data";
  // Developer commands (the developer-command record) are accepted only with this set.
  bool developer = false;
  // Not empty: developer commands are accepted only on a connection that presented it first (the
  // line "developer <token>"), so only the client handed the token may use them.
  std::string developerToken;
  // Every role's random sequence starts from this and the role's id.
  std::uint64_t seed = 1;

  std::string aesKey = std::string(LumoHttpMgr::DEFAULT_AES_KEY);
  std::string aesIv = std::string(LumoHttpMgr::DEFAULT_AES_IV);

  // The clock's source, seconds since 1970; empty reads the machine's time. A test that counts
  // seconds itself holds it still, so real time passing cannot move a deadline under it.
  std::function<std::uint32_t()> clockSource;

  // The server's time zone as seconds east of UTC: the hour that day-time conditions read.
  std::int32_t timeZoneSeconds = 0;
  // The seven-day activity's first day (days since 1970 in that zone); none takes the day the data
  // folder first ran it.
  std::optional<std::int64_t> openServDay;

  std::uint32_t serverId = 1;
  std::string serverName = "Local 1";
  // Off: the backend offers no game server to a player (every list empty), as when all are closed.
  bool serverListed = true;
  std::string clientVersion = "1.0.0";

  // Where a new role stands when it first enters the world.
  std::uint32_t startSceneId = 101;
  float startX = 12.0f;
  float startY = 0.0f;
  float startZ = 10.0f;
  float moveSpeed = 5.0f;

  // The bike a role owns from its first entry into the world: none takes the bike table's first
  // row, 0 gives none.
  std::optional<std::uint32_t> starterBike;

  // Gold added on every entry into the world and announced for the fly-out; 0 is off.
  std::uint32_t entryGiftGold = 10;

  // A gold purchase is critical with goldCritChance in 100 and then gives goldCritFactor times the
  // gold; a factor below 2 is off (the default).
  std::uint32_t goldCritChance = 0;
  std::uint32_t goldCritFactor = 0;

  // A role below this level is raised to it on entering the world; 0 is off.
  std::uint32_t demoRoleLevel = 0;

  // (item id, count) pairs every role's bag is topped up to on entering the world; empty is off.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> demoItems;
  // (item id, count) pairs a new role's bag is given once, on its first entry into the world (the
  // quick start passes its starter bundle of star and training items); empty is off.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> starterItems;
  // (rune table row, count) pairs a new role's rune bag is given once, on its first entry into the
  // world; empty is off.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> starterRunes;
  // A rune table row put into the rune bag on each world entry while the bag holds no rune of its
  // set, slot and star, so that a rune to exchange and convert is there again once one is
  // converted; 0 is off.
  std::uint32_t demoSpareRune = 0;
  // (currency type, amount) pairs every role is topped up to on entering the world; empty is off.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> demoCurrency;
  // A role owning no pet chooses a starter before its first world entry. Off, such a role enters
  // the world with an empty team (the feature tests that give pets by developer command).
  bool askStarterPet = false;
  // The pet-area walk reports with steps that meet a wild pet (every this many).
  std::uint32_t encounterReports = 3;
  // Fatigue a wild battle spends (the last points when fewer are held).
  std::uint32_t encounterFatigue = 1;
  // (species, level) pairs a role holding no pet at all is given on entering the world, the first
  // as its lead; empty is off.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> demoPets;
  // Demo roles no client plays, per walkable scene (at most 99); 0 is off.
  std::uint32_t wanderers = 0;
  // With wanderers: the start scene's first wanderer asks each new role to be friends, and
  // wanderers accept requests at once and give each friend a gift a day.
  bool demoFriends = true;
  // With wanderers: each stands on the arena ladder with its team as its defence.
  bool demoArena = true;
  // A new role's first entry files the welcome mail (--no-welcome-mail turns it off).
  bool welcomeMail = true;
  // Days a month card bought with real money adds.
  std::uint32_t monthCardDays = 30;
  // Seconds from a free heal until the next one is free.
  std::uint32_t healIntervalSeconds = 600;
  // Off, the once-a-second work runs only when a test calls GameServer::RunSecond.
  bool secondTimer = true;
  // A gateway connection not verified this many seconds after it came is closed, and so is a
  // connection on either listener holding a frame begun this long ago and not finished (the
  // client sends each frame whole). Counted on the server clock by the once-a-second work.
  std::uint32_t verifySeconds = 5;
  // A login server connection that sent no whole frame for this long is closed; the client's
  // heartbeat comes every 8 s. 0 is off.
  std::uint32_t loginIdleSeconds = 60;
  // Bytes of answers queued for one connection that its socket has not taken: past this the
  // server reads no more of its requests until they drain to half; past twice this (pushes it
  // does not read) the connection is closed.
  std::size_t outboxBytes = 4u << 20;
  // Seconds from a breeding pair filling both hatch places until its egg waits.
  std::uint32_t eggSeconds = 300;
  // Seconds a watered berry plant takes to grow one stage.
  std::uint32_t berryStageSeconds = 120;
  // A bite comes between 1 and fishBiteSeconds after a cast; it waits fishHookSeconds for the pull.
  std::uint32_t fishBiteSeconds = 8;
  std::uint32_t fishHookSeconds = 5;
  // Seconds a picked drop stays hidden for the role that picked it.
  std::uint32_t dropRespawnSeconds = 300;
  // Egg steps counted per second are multiplied by this.
  std::uint32_t hatchSpeed = 1;
  // Two species a role is given once in its pet storage, male then female, so the hatch has a
  // pair; empty is off.
  std::vector<std::uint32_t> demoHatchPair;
  // Each role's luck wheel draws are topped up to this on entering the world; 0 is off.
  std::uint32_t demoWheelDraws = 0;
  // Functions open for every role whatever its level (the function-unlock table's ids).
  std::vector<std::uint32_t> openFunctions;
  // (species, level) of each spare pet put into the pet storage of a role that has a team, on each
  // entry after its first while the storage has room, so a nature draw finds a material pet and
  // the pay rank's exchange a pet it takes; empty is off.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> demoSparePets;
  // The league's daily windows, seconds of the server day with both ends included; empty is open
  // all day.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> leagueWindows;
  // The cross points a role starts the cross-server league with; the cross league keeps the
  // same daily windows as the league.
  std::uint32_t crossStartPoint = 1000;
  // A side of a battle between two roles: seconds to give its command before its first usable
  // skill is played for it, and seconds its connection may be away before it loses.
  std::uint32_t pvpRoundSeconds = 30;
  std::uint32_t pvpReconnectGrace = 30;
  // Seconds both sides have to enter such a battle once it began; a side not in by then loses.
  std::uint32_t pvpEnterSeconds = 60;
  // The hunting zone's daily opening window (hour and minute of the server's zone, both ends
  // whole minutes; an end of 24:00 is the day's end) and the seconds a role may stay there each day.
  std::pair<std::uint32_t, std::uint32_t> huntingBegin{0, 0};
  std::pair<std::uint32_t, std::uint32_t> huntingEnd{23, 59};
  std::uint32_t huntingSeconds = 1800;
  // Each world entry gives the role the whole day's hunting seconds and meets again, so that runs
  // one after another on a day each get a full stay.
  bool demoHuntingRefill = false;
  // A legendary pet comes into the hunting zone at the start of every huntingLegendaryEvery
  // seconds of the day (0: only by the developer command) while the window is open, and flees
  // after huntingLegendaryStay seconds (at most the period) unless beaten first.
  std::uint32_t huntingLegendaryEvery = 0;
  std::uint32_t huntingLegendaryStay = 300;
};
