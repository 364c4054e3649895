// Record decoding: the first byte picks a record of the protocol, the rest is its body. A body
// that decodes must encode and decode again to the same bytes.
#include <google/protobuf/descriptor.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/message.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "net/protocol_tools.h"
#include "proto/login.pb.h"

namespace {

const std::vector<const google::protobuf::Descriptor*>& Records() {
  static const std::vector<const google::protobuf::Descriptor*> records = [] {
    std::vector<const google::protobuf::Descriptor*> out;
    const auto* pool = google::protobuf::DescriptorPool::generated_pool();
    std::stringstream names(FUZZ_PROTO_FILES);
    std::string name;
    while (std::getline(names, name, ',')) {
      const google::protobuf::FileDescriptor* file = pool->FindFileByName(name);
      if (file == nullptr) continue;
      for (int i = 0; i < file->message_type_count(); ++i) out.push_back(file->message_type(i));
    }
    return out;
  }();
  return records;
}

std::vector<std::uint8_t> Frame(std::span<const std::uint8_t> body) { return ProtocolTools::MakeFrame(1, body); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SilenceLog();
  FUZZ_CHECK(!Records().empty());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const auto& records = Records();
  const google::protobuf::Descriptor* descriptor = records[data[0] % records.size()];
  const std::vector<std::uint8_t> frame = Frame({data + 1, size - 1});

  // The typed path, through one record with nested ones.
  (void)ProtocolTools::ParseFrom<pb::MsgClientLoginSuccessSync>(frame);

  // The same steps ParseFrom takes, for any record.
  const google::protobuf::Message* prototype =
      google::protobuf::MessageFactory::generated_factory()->GetPrototype(descriptor);
  FUZZ_CHECK(prototype != nullptr);
  std::unique_ptr<google::protobuf::Message> record(prototype->New());
  if (!ProtocolTools::ParseFresh(frame, *record) || ProtocolTools::HasMistypedField(*record)) return 0;

  const std::vector<std::uint8_t> once = ProtocolTools::Encode(*record);
  std::unique_ptr<google::protobuf::Message> again(prototype->New());
  FUZZ_CHECK(ProtocolTools::ParseFresh(Frame(once), *again));
  FUZZ_CHECK(!ProtocolTools::HasMistypedField(*again));
  FUZZ_CHECK(ProtocolTools::Encode(*again) == once);
  return 0;
}
