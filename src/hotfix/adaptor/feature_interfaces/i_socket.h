#pragma once
// A socket layer script code can implement; no client code holds one.
#include <cstdint>
#include <string>

class ISocket {
 public:
  virtual ~ISocket() = default;
  virtual void Run() = 0;
  virtual void Send(const std::string& _bytes, std::int32_t _length) = 0;
};
