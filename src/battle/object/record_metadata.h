#pragma once
// Whether a battle record holds fields this build does not know. unknown_fields() answers the
// common empty case through an out-of-line call per record; the metadata tells it inline, and only
// a record that has an unknown-field set is asked whether the set is empty.
#include <google/protobuf/message_lite.h>

struct BattleRecordMetadata : google::protobuf::MessageLite {
  template <class Record>
  static bool HasUnknownFields(const Record& _record) {
    const auto& metadata = _record.*(&BattleRecordMetadata::_internal_metadata_);
    return metadata.have_unknown_fields() && !_record.unknown_fields().empty();
  }
};
