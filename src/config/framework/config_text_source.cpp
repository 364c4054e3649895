/*
 * Serves table texts from a folder that is scanned once, at construction. The constructor maps
 * lower-case relative paths to the .txt files it finds, and LoadConfig looks names up in that map
 * alone. A file added later is therefore not found, while a known file is read afresh on every
 * request.
 */
#include "config/framework/config_text_source.h"
#include "core/util/hotfix_hook.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "core/util/utf8.h"
#include "engine/log/log.h"

namespace fs = std::filesystem;

namespace {

std::string_view BaseName(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

DirConfigTextSource::DirConfigTextSource(fs::path root) : root_(std::move(root)) {
  std::error_code ec;
  fs::recursive_directory_iterator it(root_, fs::directory_options::skip_permission_denied, ec);
  if (ec) {
    ELOG_WARN("table folder {} cannot be read: {}", root_.string(), ec.message());
    return;
  }
  for (const fs::recursive_directory_iterator end; it != end; it.increment(ec)) {
    if (ec) break;
    if (!it->is_regular_file(ec) || it->path().extension() != ".txt") continue;
    fs::path rel = it->path().lexically_relative(root_);
    // The key has no extension and uses forward slashes on every platform: "<root>/Sub/Names.txt"
    // is stored as "sub/names".
    rel.replace_extension();
    files_.emplace(Utf8::ToLowerAscii(rel.generic_string()), it->path());
  }
  HOTFIX_CTOR(DirConfigTextSource, ctor, root);
}

std::optional<std::string> DirConfigTextSource::LoadConfig(std::string_view configTextName,
                                                           std::string_view assetName) {
  const auto found = files_.find(Utf8::ToLowerAscii(configTextName));
  if (found == files_.end()) return std::nullopt;
  const std::string_view asset = assetName.empty() ? configTextName : assetName;
  // The bundle holds one asset, so an explicit asset name must end in the file's own name. With an
  // empty one the bundle name is compared with itself and passes.
  if (Utf8::ToLowerAscii(BaseName(asset)) != Utf8::ToLowerAscii(BaseName(found->first))) return std::nullopt;
  std::ifstream in(found->second, std::ios::binary);
  if (!in) {
    ELOG_WARN("table file {} cannot be opened", found->second.string());
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return std::move(text).str();
}
