#pragma once
// One fetch of a bundle-delivery file. An http(s) address goes through the engine's web request
// (done once its completion has been polled); any other address is a package or device path
// ("file://" allowed) and is read from disk at once.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/net/http_client.h"

class BundleFetch {
 public:
  // timeoutMs 0: no limit.
  BundleFetch(const std::string& address, int64_t timeoutMs);
  BundleFetch(const BundleFetch&) = delete;
  BundleFetch& operator=(const BundleFetch&) = delete;

  bool IsDone() const;
  // The body arrived: a 2xx answer, or the file was read.
  bool Succeeded() const;
  const std::string& Body() const;
  // Why the fetch failed, for log lines.
  std::string ErrorText() const;
  // Waits for the answer on the calling thread, handing finished transfers to their callbacks.
  void Block();

  static bool IsWebAddress(std::string_view address);

 private:
  std::string address_;
  std::unique_ptr<engine::WebRequest> web_;
  bool fileOk_ = false;
  std::string fileBody_;
  std::string fileError_;
};
