/*
 * Opens bundle files at once or in steps and hands out their entries as shared assets. Both file
 * paths canonicalise the name, read the bytes and end in AssetBundle::Open, which parses them and
 * claims the path in a process-wide set of open files. Lookups then go through Find to LoadEntry,
 * which copies an entry's bytes out on first use and caches the asset. Unload or the destructor
 * gives the path back, after which the file can be opened again.
 */
#include "engine/assets/asset_bundle.h"

#include <filesystem>
#include <fstream>
#include <unordered_set>

#include "engine/core/instance_registry.h"
#include "engine/log/log.h"

namespace engine {
namespace {

// Canonical paths of the bundle files open now.
std::unordered_set<std::string>*& OpenFilesPtr() {
  static std::unordered_set<std::string>* files = nullptr;
  return files;
}

// Builds the set on first use and records a cleanup for it. The cleanup also nulls the pointer, so
// a later call builds and records a new set and does not touch the deleted one.
std::unordered_set<std::string>& OpenFiles() {
  auto*& files = OpenFilesPtr();
  if (files == nullptr) {
    files = new std::unordered_set<std::string>();
    InstanceRegistry::Record([] {
      delete OpenFilesPtr();
      OpenFilesPtr() = nullptr;
    });
  }
  return *files;
}

// Different spellings of one path must give one key, or the check for a second open would miss
// them. The weak form also accepts a path whose last parts do not exist; on an error the path is
// used as given.
std::string CanonicalPath(const std::string& path) {
  std::error_code ec;
  std::filesystem::path canonical = std::filesystem::weakly_canonical(path, ec);
  return ec ? path : canonical.string();
}

// Read at its size in one go: grown a character at a time, a bundle's string would hold up to
// twice its bytes for as long as the bundle is open.
std::optional<std::string> ReadWholeFile(const std::string& path) {
  // Opening at the end makes tellg return the file's size, so the read must first seek back to the
  // start.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  const std::streamoff size = in.tellg();
  if (size < 0) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(size), '\0');
  in.seekg(0);
  in.read(bytes.data(), size);
  // A file that shrank while being read keeps what was there.
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  // A short read sets the eof and fail bits but not the bad bit, so only a real I/O error is
  // refused here. Shortened contents go on to the parser.
  if (in.bad()) return std::nullopt;
  return bytes;
}

}  // namespace

// The map holds positions in index_.entries, so the entries must keep their order while the bundle
// is open. The parser has already refused repeated names, so each emplace takes effect.
AssetBundle::AssetBundle(std::string source, std::string bytes, BundleIndex index, bool registered)
    : source_(std::move(source)), bytes_(std::move(bytes)), index_(std::move(index)), registered_(registered) {
  for (std::size_t i = 0; i < index_.entries.size(); ++i) byName_.emplace(index_.entries[i].name, i);
}

AssetBundle::~AssetBundle() { ReleaseFile(); }

void AssetBundle::ReleaseFile() {
  if (registered_) {
    // Asks for the pointer and not OpenFiles(), so a bundle destroyed after the set's cleanup does
    // not create the set again. Clearing registered_ makes a second release do nothing, which
    // matters when the destructor follows Unload: by then another bundle may have claimed the
    // path.
    if (OpenFilesPtr() != nullptr) OpenFilesPtr()->erase(source_);
    registered_ = false;
  }
}

// Parsing comes before the path is claimed, so a malformed file leaves nothing in the set. The
// insert both tests and claims; it copies source, which is moved only afterwards.
std::shared_ptr<AssetBundle> AssetBundle::Open(std::string source, std::string bytes, bool fromFile) {
  std::optional<BundleIndex> index = ParseBundleFile(bytes, source);
  if (!index) return nullptr;
  if (fromFile && !OpenFiles().insert(source).second) {
    ELOG_ERROR("bundle '{}' is already open; the second open is refused", source);
    return nullptr;
  }
  return std::shared_ptr<AssetBundle>(new AssetBundle(std::move(source), std::move(bytes), std::move(*index), fromFile));
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path) {
  std::string canonical = CanonicalPath(path);
  // Checked before reading so that a refused second open costs no file read. Open makes the claim
  // itself.
  if (OpenFiles().contains(canonical)) {
    ELOG_ERROR("bundle '{}' is already open; the second open is refused", canonical);
    return nullptr;
  }
  std::optional<std::string> bytes = ReadWholeFile(canonical);
  if (!bytes) {
    ELOG_WARN("bundle '{}' cannot be read", canonical);
    return nullptr;
  }
  return Open(std::move(canonical), std::move(*bytes), true);
}

bool AssetBundle::IsFileOpen(const std::string& path) { return OpenFiles().contains(CanonicalPath(path)); }

// Claims no path, so several memory bundles may share one source name, even that of an open file.
std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::string bytes, std::string source) {
  return Open(std::move(source), std::move(bytes), false);
}

// Whether the file is already open is tested in the request's last step, not here. Of two requests
// queued for one file, both read it and the first to finish gets the bundle.
std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(const std::string& path) {
  auto request = std::make_shared<AssetBundleCreateRequest>(CanonicalPath(path));
  AsyncOperationQueue::Enqueue(request);
  return request;
}

// The returned pointer goes into index_.entries and is valid only until Unload clears them.
const BundleEntryInfo* AssetBundle::Find(std::string_view assetName) const {
  if (unloaded_) return nullptr;
  auto it = byName_.find(ToLowerName(assetName));
  return it == byName_.end() ? nullptr : &index_.entries[it->second];
}

bool AssetBundle::Contains(std::string_view assetName) const { return Find(assetName) != nullptr; }

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
  std::vector<std::string> names;
  if (unloaded_) return names;
  names.reserve(index_.entries.size());
  for (const BundleEntryInfo& e : index_.entries) names.push_back(e.name);
  return names;
}

std::shared_ptr<Asset> AssetBundle::LoadAsset(std::string_view assetName) {
  const BundleEntryInfo* entry = Find(assetName);
  return entry == nullptr ? nullptr : LoadEntry(*entry);
}

// The cache must be asked first: once all entries are loaded bytes_ is empty, and copying from it
// at an offset past its end would throw. The asset owns its copy, so it outlives both bytes_ and
// the bundle.
std::shared_ptr<Asset> AssetBundle::LoadEntry(const BundleEntryInfo& entry) {
  auto it = loaded_.find(entry.name);
  if (it != loaded_.end()) return it->second;
  auto data = std::make_shared<const std::string>(bytes_, index_.dataStart + entry.offset, entry.size);
  std::shared_ptr<Asset> asset = MakeAsset(entry.name, entry.kind, std::move(data));
  loaded_.emplace(entry.name, asset);
  // Every entry now has its own copy, and a loaded entry is never read again: the file's bytes
  // would only be held twice.
  if (loaded_.size() == index_.entries.size()) {
    bytes_.clear();
    bytes_.shrink_to_fit();
  }
  return asset;
}

// shared_from_this works because Open hands each bundle out in a shared_ptr. The request keeps the
// bundle alive until its step; if Unload comes first, the request finishes with a null asset.
std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(std::string_view assetName) {
  auto request = std::make_shared<AssetBundleRequest>(shared_from_this(), std::string(assetName));
  AsyncOperationQueue::Enqueue(request);
  return request;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
  // Only the first call counts: Unload(true) after Unload(false) marks nothing, as loaded_ is
  // already empty.
  if (unloaded_) return;
  unloaded_ = true;
  if (unloadAllLoadedObjects) {
    // Marking must come before loaded_ is cleared, since the bundle has no other record of what it
    // handed out.
    for (auto& [name, asset] : loaded_) asset->MarkDestroyed();
  }
  loaded_.clear();
  byName_.clear();
  index_.entries.clear();
  bytes_.clear();
  bytes_.shrink_to_fit();
  ReleaseFile();
}

struct AssetBundleCreateRequest::File {
  std::ifstream in;
};

AssetBundleCreateRequest::AssetBundleCreateRequest(std::string path) : path_(std::move(path)) {}
// Defined here, where File is complete, because destroying the unique_ptr needs the full type and
// the header only declares it.
AssetBundleCreateRequest::~AssetBundleCreateRequest() = default;

// The first step opens the file and also reads the first chunk. The step that reaches total_ also
// parses and finishes, so a file of up to one chunk completes in a single step.
void AssetBundleCreateRequest::Advance() {
  if (!opened_) {
    opened_ = true;
    std::error_code ec;
    const auto size = std::filesystem::file_size(path_, ec);
    file_ = std::make_unique<File>();
    file_->in.open(path_, std::ios::binary);
    if (ec || !file_->in) {
      ELOG_WARN("bundle '{}' cannot be read", path_);
      file_.reset();
      Finish();
      return;
    }
    total_ = size;
    bytes_.reserve(static_cast<std::size_t>(total_));
  }
  const uint64_t want = std::min<uint64_t>(AssetBundle::kAsyncReadChunk, total_ - bytes_.size());
  if (want > 0) {
    const std::size_t old = bytes_.size();
    bytes_.resize(old + static_cast<std::size_t>(want));
    file_->in.read(bytes_.data() + old, static_cast<std::streamsize>(want));
    const auto got = static_cast<std::size_t>(file_->in.gcount());
    bytes_.resize(old + got);
    // Without this, total_ could never be reached and the request would stay queued forever.
    if (got == 0) total_ = bytes_.size();  // the file shrank while being read
  }
  if (bytes_.size() < total_) {
    // Reading is most of the work; the last step, the index check, takes the rest.
    SetProgress(0.9f * static_cast<float>(bytes_.size()) / static_cast<float>(total_));
    return;
  }
  file_.reset();
  // Tested before Open so that a refused request skips the parse and its CRC pass. bundle_ is set
  // before Finish because completion handlers run inside Finish and may read it.
  if (OpenFiles().contains(path_)) {
    ELOG_ERROR("bundle '{}' is already open; the second open is refused", path_);
  } else {
    bundle_ = AssetBundle::Open(path_, std::move(bytes_), true);
  }
  Finish();
}

AssetBundleRequest::AssetBundleRequest(std::shared_ptr<AssetBundle> bundle, std::string assetName)
    : bundle_(std::move(bundle)), assetName_(std::move(assetName)) {}

void AssetBundleRequest::Advance() {
  asset_ = bundle_->LoadAsset(assetName_);
  // Dropped before Finish so that a finished request, however long it is held, does not keep the
  // bundle alive.
  bundle_.reset();
  Finish();
}

}  // namespace engine
