#pragma once
// Where an assembly comes from: the copy that ships with the client, or a file fetched earlier.
// Both give the plain assembly bytes (deciphered), or none when it cannot be had.
#include <optional>
#include <string>
#include <string_view>

class IILResLoad {
 public:
  virtual ~IILResLoad() = default;
  virtual std::optional<std::string> GetStream(std::string_view name) = 0;
};

// The built-in assembly: shipped content, trusted as it is.
class RuntimeResLoad : public IILResLoad {
 public:
  RuntimeResLoad();
  std::optional<std::string> GetStream(std::string_view name) override;
  std::string RootPath;
};

// A fetched assembly file: its signature is checked with the public key before it is deciphered.
class FileSystemResLoad : public IILResLoad {
 public:
  FileSystemResLoad(std::string _path, std::string publicKeyPem);
  std::optional<std::string> GetStream(std::string_view name) override;
  std::string path;

 private:
  std::string publicKey;
};
