// A chat window panel redrawn over a full channel of 50 lines after one new line came in (the
// oldest row removed, every row updated or added and named, one reposition), beside the bare work:
// sorting 50 name strings and setting 50 label texts. Rows whose line is unchanged are not redrawn
// and keep their measured size, so the layout measures the new row only.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <deque>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "bench_source.h"
#include "config/tables/text_config.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_template.h"
#include "engine/ui/ui_widget.h"
#include "proto/chat.pb.h"
#include "social/chat/manager/chat_mgr.h"
#include "social/chat/ui/chat_ui_modules.h"
#include "ui/base_ui.h"

namespace {

constexpr int kLines = 50;

std::shared_ptr<pb::MsgTalkContent> Line(int i) {
  auto l = std::make_shared<pb::MsgTalkContent>();
  l->set_chatid(std::to_string(100000 + i));
  l->set_type(pb::eCCT_ThisServer);
  l->set_chattalktype(pb::eCTT_Txt);
  l->set_time(1'800'000'000u + static_cast<std::uint32_t>(i));
  pb::MsgTalkPlayerInfo& p = *l->mutable_srcplayerinfo();
  p.set_playerid(2 + static_cast<std::uint64_t>(i % 3));
  p.set_playername("Moss");
  p.set_headimage(1);  // atlas row 60001
  p.set_lv(12);
  l->set_talkcontent("a line of chat that is about as long as players type them " + std::to_string(i));
  return l;
}

// The own-server panel of the shipped window template, its list redrawn from a given list.
class Panel : public ChatServerUIModule {
 public:
  using ChatServerUIModule::ChatServerUIModule;
  void Show(const ChatMgr::TalkList& list) { RefreshList(list); }
};

engine::GameObject* Window() {
  // The senders' heads come from an atlas of the content folder, built once and kept as in the game
  // (the content has no head atlas yet, and a missing atlas is looked for again at every row).
  auto head = std::make_shared<AtlasConfig>();
  head->Id = 60001;
  head->AtlasName = "UI1Atlas";
  head->SpriteName = "Mark";
  AtlasConfigMgr::Instance().config.Set(head->Id, head);
  bench_source::UseSourceContent();
  BaseUIInfo::RegisterTemplateComponent();
  std::ifstream in(bench_source::SourcePath("content/ui/ChatUI.tpl"), std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return engine::UITemplate::Instantiate(text, nullptr, "ChatUI");
}

void BM_ChatPanelRefreshAfterOneNewLine(benchmark::State& state) {
  engine::GameObject* window = Window();
  engine::GameObject* root = window->transform()->Find("Container/ContentContainer/ServerContainer")->gameObject();
  Panel panel(root);
  std::deque<std::shared_ptr<pb::MsgTalkContent>> kept;
  int next = 0;
  for (; next < kLines; ++next) kept.push_back(Line(next));
  ChatMgr::TalkList list(kept.begin(), kept.end());
  panel.Show(list);
  for (auto _ : state) {
    kept.pop_front();
    kept.push_back(Line(next++));
    list.assign(kept.begin(), kept.end());
    panel.Show(list);
    benchmark::DoNotOptimize(panel.GetItemContainer()->GetChatTable()->GetAllGridItem().Count());
  }
}
BENCHMARK(BM_ChatPanelRefreshAfterOneNewLine);

void BM_BareNameSortAndLabelTexts(benchmark::State& state) {
  engine::GameObject* root = engine::GameObject::Create("Labels");
  std::vector<engine::UILabel*> labels;
  for (int i = 0; i < kLines; ++i) labels.push_back(engine::GameObject::Create("Label", root)->AddComponent<engine::UILabel>());
  int next = 0;
  for (auto _ : state) {
    std::vector<std::string> names;
    names.reserve(kLines);
    for (int i = 0; i < kLines; ++i) names.push_back(std::to_string(1'800'000'000 + (next + i * 7919) % 100000));
    std::sort(names.begin(), names.end());
    for (int i = 0; i < kLines; ++i) labels[static_cast<std::size_t>(i)]->SetText(names[static_cast<std::size_t>(i)]);
    ++next;
    benchmark::DoNotOptimize(labels.front()->text().size());
  }
}
BENCHMARK(BM_BareNameSortAndLabelTexts);

}  // namespace
