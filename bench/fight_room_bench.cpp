// A three-against-three battle room (six players, 36 pets) built from its begin message and
// initialised, then 1,000 round updates through SwitchRoomState (hit points, skill records,
// lasting and battle statuses of the six pets on the field, both camps' statuses, the terrain),
// beside a bare loop writing the same hit points and skill records into plain structs. The room
// should cost at most 5x the bare loop; the second benchmark reports the ratio as "ratio".
#include <benchmark/benchmark.h>

#include <array>
#include <ctime>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>


#include "bench_source.h"
#include "battle/room/fight_room.h"
#include "engine/log/log.h"
#include "engine/time/clock.h"
#include "proto/fight.pb.h"

namespace {

constexpr int kPlayersPerCamp = 3;
constexpr int kPetsPerPlayer = 6;
constexpr int kRounds = 1000;

std::uint64_t PlayerId(int camp, int p) { return static_cast<std::uint64_t>(100 * (camp + 1) + p); }
std::uint64_t PetId(int camp, int p, int bag) { return PlayerId(camp, p) * 10 + static_cast<std::uint64_t>(bag); }

pb::FightBegin Begin() {
  pb::FightBegin begin;
  begin.set_roomtype(3);
  begin.set_battletype(1);
  begin.set_monsternumbertype(1);
  begin.set_playernumbertype(kPlayersPerCamp);
  begin.set_weathertype(1);
  for (int camp = 0; camp < 2; ++camp) {
    pb::FightMsgCampInfo* info = camp == 0 ? begin.mutable_campainfo() : begin.mutable_campbinfo();
    for (int p = 1; p <= kPlayersPerCamp; ++p) {
      info->mutable_playerpos()->add_index(static_cast<std::uint32_t>(p));
      info->mutable_playerpos()->add_id(PlayerId(camp, p));
      auto* pos = info->add_posmap();
      pos->set_fightpos(static_cast<std::uint32_t>(p));
      pos->set_bagpos(1);
      for (int bag = 1; bag <= kPetsPerPlayer; ++bag) {
        pb::FightPet* pet = begin.add_fightpets();
        pet->set_ownplayerid(PlayerId(camp, p));
        pet->set_bagpetindex(static_cast<std::uint32_t>(bag));
        pet->set_petobjid(PetId(camp, p, bag));
        pet->set_petcfgid(0);
        pet->set_hp(100);
        pet->set_maxhp(100);
        for (std::uint32_t slot = 1; slot <= 4; ++slot) {
          auto* s = pet->add_skillinfo();
          s->set_skillindex(slot);
          s->set_skillid(1000 + slot);
          s->set_curentpp(20);
          s->set_maxpp(20);
        }
      }
    }
  }
  return begin;
}

// A command-choice state for round r: the six pets on the field lose hit points and power points.
pb::FightSwitchStateSync Round(int r) {
  pb::FightSwitchStateSync sync;
  sync.set_roomstate(0);
  sync.set_leftseconds(30);
  pb::FightRoundInfo* round = sync.mutable_roundinfo();
  round->set_weather(1);
  round->set_roundnumber(static_cast<std::uint32_t>(r));
  round->add_roomstatus(4);
  for (std::uint32_t camp = 1; camp <= 2; ++camp) {
    auto* c = round->add_campinfo();
    c->set_camptype(camp);
    c->add_campstatus(104);
  }
  for (int camp = 0; camp < 2; ++camp) {
    for (int p = 1; p <= kPlayersPerCamp; ++p) {
      auto* pet = round->add_petinfo();
      pet->set_petid(PetId(camp, p, 1));
      pet->set_hp(static_cast<std::uint32_t>(100 - r % 100));
      pet->set_petstatus(0);
      pet->set_ispassselectcommand(false);
      for (std::uint32_t slot = 1; slot <= 4; ++slot) {
        auto* s = pet->add_petskill();
        s->set_skillindex(slot);
        s->set_skillid(1000 + slot);
        s->set_curentpp(static_cast<std::uint32_t>(20 - r % 20));
        s->set_maxpp(20);
      }
      auto* st = pet->add_statusinfos();
      st->set_statustype(10);
      st->set_statusvalue(1);
      st->set_roundnumber(1);
    }
  }
  return sync;
}

std::vector<pb::FightSwitchStateSync> Rounds() {
  std::vector<pb::FightSwitchStateSync> rounds;
  for (int r = 0; r < kRounds; ++r) rounds.push_back(Round(r));
  return rounds;
}

// The ratio is taken on processor time: on a shared machine the wall clock counts other work too.
double CpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

double roomSeconds = 0.0;

void BM_FightRoomRounds(benchmark::State& state) {
  engine::log::Logger().set_level(spdlog::level::off);  // the species-less models log once per room
  // The room's parent takes the scene anchors from the content folder.
  bench_source::UseSourceContent();
  const pb::FightBegin begin = Begin();
  const std::vector<pb::FightSwitchStateSync> rounds = Rounds();
  engine::ManualClock clock(0.02f);
  const double start = CpuSeconds();
  for (auto _ : state) {
    FightRoom room(begin, PlayerId(0, 1));
    room.Init();
    for (const pb::FightSwitchStateSync& round : rounds) room.SwitchRoomState(round);
    benchmark::DoNotOptimize(room.GetRoundNumber());
    room.Release();
    clock.Step();  // the frame that destroys what the room let go
  }
  roomSeconds = (CpuSeconds() - start) /
                static_cast<double>(state.iterations());
}
BENCHMARK(BM_FightRoomRounds)->Unit(benchmark::kMillisecond);

struct PlainSkill {
  std::uint32_t slot = 0;
  std::uint32_t id = 0;
  std::uint32_t pp = 0;
  std::uint32_t maxPP = 0;
};
struct PlainPet {
  std::uint64_t id = 0;
  std::uint32_t hp = 0;
  std::array<PlainSkill, 4> skills;
};

void BM_BareRoundLoop(benchmark::State& state) {
  const std::vector<pb::FightSwitchStateSync> rounds = Rounds();
  const double start = CpuSeconds();
  for (auto _ : state) {
    std::vector<PlainPet> pets(2 * kPlayersPerCamp * kPetsPerPlayer);
    for (const pb::FightSwitchStateSync& round : rounds) {
      for (const pb::FightRoundPetInfo& info : round.roundinfo().petinfo()) {
        PlainPet* pet = nullptr;
        for (PlainPet& p : pets) {
          if (p.id == info.petid() || p.id == 0) {
            pet = &p;
            break;
          }
        }
        pet->id = info.petid();
        pet->hp = info.hp();
        for (int i = 0; i < info.petskill_size() && i < 4; ++i) {
          const pb::FightPetSkill& s = info.petskill(i);
          pet->skills[static_cast<std::size_t>(i)] = {s.skillindex(), s.skillid(), s.curentpp(), s.maxpp()};
        }
      }
    }
    benchmark::DoNotOptimize(pets.data());
  }
  const double bare = (CpuSeconds() - start) /
                      static_cast<double>(state.iterations());
  if (roomSeconds > 0.0 && bare > 0.0) state.counters["ratio"] = roomSeconds / bare;
}
BENCHMARK(BM_BareRoundLoop)->Unit(benchmark::kMillisecond);

}  // namespace
