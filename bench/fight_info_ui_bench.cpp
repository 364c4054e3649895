// The battle text log stepping 100 queued batches of 5 texts over 10,000 frames of the manual
// clock, beside a bare loop over the same queue of plain structs reading a clock (the log should
// cost at most 3x the bare loop); and the battle screen's full refresh of a room with three
// players per side, reported per refresh.
#include <benchmark/benchmark.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "bench_source.h"
#include "battle/manager/fight_mgr.h"
#include "battle/room/fight_room.h"
#include "battle/ui/fight_info_ui.h"
#include "battle/ui/fight_ui.h"
#include "battle/ui/fight_screens.h"
#include "core/services/co_delegator.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/time/clock.h"
#include "engine/time/time.h"
#include "ui/ui_mgr.h"

namespace {

// Runs the battle text log and a plain-struct copy of its queue over the same batches and frames,
// then times FightUI's refresh on a prepared room. Time moves only when a ManualClock is stepped,
// so waits cost loop passes and not real seconds. Both screens come from Loaded(), which does the
// shared UI setup once per process and then steps frames until the screen's object exists. Screens
// and their clocks are function statics, because the library calls each benchmark function
// repeatedly.
constexpr int kBatches = 100;
constexpr int kTexts = 5;
constexpr int kFrames = 10000;
// Short enough that every batch is done within the frames.
constexpr float kSeconds = 0.01f;
constexpr float kFrame = 0.01f;

std::vector<std::string> Texts() {
  std::vector<std::string> texts;
  for (int t = 0; t < kTexts; ++t) texts.push_back("The wild pet dodged the throw " + std::to_string(t));
  return texts;
}

// The flag makes later calls return at once, so only the first caller's clock is stepped here.
// Logging is switched off first to keep its cost out of the timings.
void SetUpScreens(engine::ManualClock& clock) {
  static bool done = false;
  if (done) return;
  done = true;
  engine::log::Logger().set_level(spdlog::level::off);
  bench_source::UseSourceContent();
  engine::GameObject::Create("CoDelegator")->AddComponent<CoDelegator>();
  engine::GameObject::Create("UI Root");
  RegisterFightScreens(UIMgr::Instance());
  UIMgr::Instance().Init();
  UIMgr::Instance().SetInited();
  clock.Step(kFrame);
}

template <class T>
T* Loaded(engine::ManualClock& clock) {
  SetUpScreens(clock);
  T* ui = T::Instance();
  ui->LoadResource();
  // Loading may need several frames, so this steps until the screen has its object, for at most
  // 100 frames or one second of clock time.
  for (int i = 0; i < 100 && ui->GetParentGO() == nullptr; ++i) clock.Step(kFrame);
  return ui;
}

void BM_FightInfoUIRun(benchmark::State& state) {
  // Google Benchmark calls this more than once; the screen is loaded once.
  static engine::ManualClock clock(kFrame);
  // Declared after the clock because its initialiser steps that clock.
  static FightInfoUI* ui = Loaded<FightInfoUI>(clock);
  const std::vector<std::string> texts = Texts();
  for (auto _ : state) {
    for (int b = 0; b < kBatches; ++b) ui->AddText(texts, nullptr, kSeconds);
    for (int f = 0; f < kFrames; ++f) {
      // The clock moves before Run(), so each call sees a new time.
      clock.Step(kFrame);
      ui->Run();
    }
    benchmark::DoNotOptimize(ui->GetQueue().size());
  }
}
BENCHMARK(BM_FightInfoUIRun)->Unit(benchmark::kMillisecond);

struct PlainText {
  std::string content;
  float lastTime;
  float startTime;
};
struct PlainBatch {
  std::vector<PlainText> texts;
  // Index of the next text to show. The one on display is next - 1, and next equals the size once
  // all have been shown.
  int next = 0;
};

void BM_BareTextQueue(benchmark::State& state) {
  engine::ManualClock clock(kFrame);
  const std::vector<std::string> texts = Texts();
  std::string shown;
  for (auto _ : state) {
    std::deque<PlainBatch> queue;
    for (int b = 0; b < kBatches; ++b) {
      PlainBatch batch;
      for (const std::string& t : texts) batch.texts.push_back({t, kSeconds, 0.0f});
      queue.push_back(std::move(batch));
    }
    for (int f = 0; f < kFrames; ++f) {
      // Stepped even when the queue is empty, so this loop pays for the same 10,000 clock steps as
      // the log does.
      clock.Step(kFrame);
      if (queue.empty()) continue;
      PlainBatch& batch = queue.front();
      const float now = engine::Time::time();
      // Holds until the text on display has had its time. With kSeconds equal to one frame, a
      // batch takes at best 6 frames: five for its texts and one to drop it. That is about 600
      // frames for 100 batches, and the remaining ones find the queue empty.
      if (batch.next > 0 && now < batch.texts[batch.next - 1].startTime + batch.texts[batch.next - 1].lastTime) continue;
      if (batch.next < static_cast<int>(batch.texts.size())) {
        batch.texts[batch.next].startTime = now;
        shown = batch.texts[batch.next].content;
        ++batch.next;
      } else {
        // Dropping a batch uses up a frame of its own; the next batch starts on the following one.
        queue.pop_front();
      }
    }
    benchmark::DoNotOptimize(shown);
  }
}
BENCHMARK(BM_BareTextQueue)->Unit(benchmark::kMillisecond);

// Three players a side, each with six pets; the first pet of each player stands on the field.
pb::FightBegin ThreeASide() {
  pb::FightBegin begin;
  begin.set_roomtype(101);
  begin.set_battletype(1);
  begin.set_monsternumbertype(1);
  begin.set_playernumbertype(3);
  begin.set_weathertype(1);
  for (int camp = 0; camp < 2; ++camp) {
    pb::FightMsgCampInfo* info = camp == 0 ? begin.mutable_campainfo() : begin.mutable_campbinfo();
    for (int p = 1; p <= 3; ++p) {
      // Gives 101 to 103 for the first camp and 201 to 203 for the second. A pet's id is the
      // player's times 10 plus its bag index, from 1011 to 2036, and stays unique because the
      // index is below 10.
      const std::uint64_t player = static_cast<std::uint64_t>(100 * (camp + 1) + p);
      // The index and id lists run in parallel, so both are added once per player.
      info->mutable_playerpos()->add_index(static_cast<std::uint32_t>(p));
      info->mutable_playerpos()->add_id(player);
      auto* pos = info->add_posmap();
      pos->set_fightpos(static_cast<std::uint32_t>(p));
      pos->set_bagpos(1);
      for (std::uint32_t bag = 1; bag <= 6; ++bag) {
        pb::FightPet* pet = begin.add_fightpets();
        pet->set_ownplayerid(player);
        pet->set_bagpetindex(bag);
        pet->set_petobjid(player * 10 + bag);
        pet->set_petcfgid(1);
        pet->set_hp(60);
        pet->set_maxhp(100);
        pet->set_level(20);
        for (std::uint32_t slot = 1; slot <= 4; ++slot) {
          auto* s = pet->add_skillinfo();
          s->set_skillindex(slot);
          s->set_skillid(1000 + slot);
          s->set_curentpp(10);
          s->set_maxpp(10);
        }
      }
    }
  }
  return begin;
}

void BM_FightUIRefresh(benchmark::State& state) {
  static engine::ManualClock clock(kFrame);
  static FightUI* ui = Loaded<FightUI>(clock);
  // The second argument is a player id: 101 is the first player of camp A in ThreeASide(). Each
  // call installs a fresh room and releases it at the end, while the screen stays loaded.
  FightMgr::Instance().SetFightRoom(std::make_unique<FightRoom>(ThreeASide(), 101));
  FightMgr::Instance().GetFightRoom()->Init();
  // The clock stands still here, so only the work done inside RefreshUI() is timed, not anything
  // left for a later frame.
  for (auto _ : state) ui->RefreshUI();
  FightMgr::Instance().ReleaseFightRoom();
}
BENCHMARK(BM_FightUIRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace
