/*
 * Brings one bundle file into memory, from the web or from disk, behind one interface. The
 * constructor picks the route, and from then on a null web_ marks the disk one, so the other
 * methods branch on that pointer. Callers wait with IsDone or Block, then read Body if Succeeded
 * holds and ErrorText if it does not.
 */
#include "assets/update/bundle_fetch.h"
#include "core/util/hotfix_hook.h"

#include <chrono>
#include <fstream>
#include <iterator>

// address_ keeps only the redacted form, because it ends up in log lines; the request itself gets
// the full address.
BundleFetch::BundleFetch(const std::string& address, int64_t timeoutMs) : address_(engine::HttpClient::RedactUrl(address)) {
  if (IsWebAddress(address)) {
    engine::HttpRequest request;
    request.url = address;
    request.timeoutMs = timeoutMs;
    request.maxBodyBytes = engine::HttpRequest::kLargeReplyLimit;
    web_ = std::make_unique<engine::WebRequest>(std::move(request));
    return;
  }
  std::string_view path = address;
  if (path.starts_with("file://")) path.remove_prefix(7);
  std::ifstream in{std::string(path), std::ios::binary};
  if (!in) {
    fileError_ = "cannot open file";
    return;
  }
  fileBody_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad()) {
    // A read that broke off leaves no partial body behind.
    fileBody_.clear();
    fileError_ = "read error";
    return;
  }
  fileOk_ = true;
  HOTFIX_CTOR(BundleFetch, ctor_0, address, timeoutMs);
}

bool BundleFetch::IsWebAddress(std::string_view address) {
  HOTFIX_STATIC_RET(BundleFetch, IsWebAddress, address);
  return address.starts_with("http://") || address.starts_with("https://");
}

bool BundleFetch::IsDone() const {
  HOTFIX_RET(BundleFetch, IsDone);
  // A disk fetch has ended by the time the constructor returns, whether it worked or not.
  return web_ == nullptr || web_->IsDone();
}

bool BundleFetch::Succeeded() const {
  HOTFIX_RET(BundleFetch, Succeeded);
  if (web_ == nullptr) return fileOk_;
  return web_->IsDone() && web_->Response().Succeeded();
}

const std::string& BundleFetch::Body() const { return web_ == nullptr ? fileBody_ : web_->Response().body; }

std::string BundleFetch::ErrorText() const {
  HOTFIX_RET(BundleFetch, ErrorText);
  if (web_ == nullptr) return address_ + ": " + fileError_;
  const engine::HttpResponse& r = web_->Response();
  if (!web_->IsDone()) return address_ + ": not done";
  if (!r.transportOk) return address_ + ": " + (r.timedOut ? std::string("timed out") : r.error);
  return address_ + ": HTTP " + std::to_string(r.status);
}

void BundleFetch::Block() {
  HOTFIX_VOID(BundleFetch, Block);
  while (!IsDone()) engine::HttpClient::Instance().WaitAndPoll(std::chrono::milliseconds(10));
}
