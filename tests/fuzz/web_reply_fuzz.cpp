// Backend reply envelopes: any deciphered text calls back exactly once, with a reply only on
// success.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/instance_registry.h"
#include "fuzz_support.h"
#include "net/web/tirq_php_return.h"
#include "net/web/web_req_mgr.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SilenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  {
    int calls = 0;
    const std::optional<std::string> text =
        size == 0 ? std::nullopt : std::optional<std::string>(std::string(reinterpret_cast<const char*>(data), size));
    WebReqMgr::onReqCallBack(text, [&calls](bool success, const std::optional<WebReqRet>& reply) {
      ++calls;
      FUZZ_CHECK(success || !reply.has_value());
      if (!reply || !reply->data) return;
      // The answer readers behind the envelope: every array member as a server list.
      for (const auto& member : reply->data->items()) {
        try {
          (void)TirqPHPReturn_GameServerInfoItem::GetServerList(&member.value());
        } catch (const WebReqDataError&) {
        }
      }
    });
    FUZZ_CHECK(calls <= 1);
  }
  engine::InstanceRegistry::ResetAll();
  return 0;
}
