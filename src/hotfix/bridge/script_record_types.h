#pragma once
// The record files that only hot-loaded code uses. No compiled feature names their records, so
// the bridge names each file here to keep it in the client and its records creatable by name
// (hot.record, hot.parse, client.net.RegMsgAction).
#include <vector>

namespace google::protobuf {
class FileDescriptor;
}

class ScriptRecordTypes {
 public:
  static const std::vector<const google::protobuf::FileDescriptor*>& Files();
};
