#pragma once
// Script assemblies as the release tool makes them: every .lua file below a folder becomes one
// module (named by its path without the extension), the modules form an engine bundle, and the
// bundle is enciphered under the assembly file name. Downloadable files are also signed.
#include <string>

class ScriptAssemblyPacker {
 public:
  // The plain assembly of the folder's scripts; throws std::runtime_error when unreadable.
  static std::string PackFolder(const std::string& folder);
  // The file that ships inside the client.
  static std::string Encipher(const std::string& plainAssembly);
  // The file that is published for download.
  static std::string Signed(const std::string& plainAssembly, const std::string& privateKeyPem);
};
