// The battle text log stepping 100 queued batches of 5 texts over 10,000 frames of the manual
// clock, beside a bare loop over the same queue of plain structs reading a clock. The log should
// cost at most 3x the bare loop.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

#include "assets/path/asset_bundles_utility.h"
#include "battle/ui/fight_info_ui.h"
#include "battle/ui/fight_screens.h"
#include "core/services/co_delegator.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/time/clock.h"
#include "engine/time/time.h"
#include "ui/ui_mgr.h"

namespace {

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

FightInfoUI* LoadedLog(engine::ManualClock& clock) {
  engine::log::Logger().set_level(spdlog::level::off);
  const char* dir = std::getenv("CLIENT_SOURCE_DIR");
  AssetBundles::AssetBundleManager::SetSimulateAssetBundleFolder(std::string(dir != nullptr ? dir : ".") + "/content");
  engine::GameObject::Create("CoDelegator")->AddComponent<CoDelegator>();
  engine::GameObject::Create("UI Root");
  RegisterFightScreens(UIMgr::Instance());
  UIMgr::Instance().Init();
  UIMgr::Instance().SetInited();
  FightInfoUI* ui = FightInfoUI::Instance();
  ui->LoadResource();
  for (int i = 0; i < 100 && ui->GetParentGO() == nullptr; ++i) clock.Step(kFrame);
  return ui;
}

void BM_FightInfoUIRun(benchmark::State& state) {
  // Google Benchmark calls this more than once; the screen is loaded once.
  static engine::ManualClock clock(kFrame);
  static FightInfoUI* ui = LoadedLog(clock);
  const std::vector<std::string> texts = Texts();
  for (auto _ : state) {
    for (int b = 0; b < kBatches; ++b) ui->AddText(texts, nullptr, kSeconds);
    for (int f = 0; f < kFrames; ++f) {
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
      clock.Step(kFrame);
      if (queue.empty()) continue;
      PlainBatch& batch = queue.front();
      const float now = engine::Time::time();
      if (batch.next > 0 && now < batch.texts[batch.next - 1].startTime + batch.texts[batch.next - 1].lastTime) continue;
      if (batch.next < static_cast<int>(batch.texts.size())) {
        batch.texts[batch.next].startTime = now;
        shown = batch.texts[batch.next].content;
        ++batch.next;
      } else {
        queue.pop_front();
      }
    }
    benchmark::DoNotOptimize(shown);
  }
}
BENCHMARK(BM_BareTextQueue)->Unit(benchmark::kMillisecond);

}  // namespace
