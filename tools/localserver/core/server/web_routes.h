#pragma once
// Backend routes a feature of the game server answers, added while the server is assembled and
// installed by the backend before its own (so a feature's route takes the path). Handlers run on
// the backend's threads: they reach the stores, never a session.
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

// A request the backend turns down: the client's envelope carries the message.
class WebRefusal : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct WebRoutes {
  // The client's enciphered envelope: the request's parameters in, the answer's data out.
  using Handler = std::function<nlohmann::json(const nlohmann::json& params)>;
  // A plain body in, a status and a plain body out (the payment platform's own wire).
  struct PlainAnswer {
    int status = 200;
    std::string body;
  };
  using PlainHandler = std::function<PlainAnswer(const std::string& body)>;

  std::vector<std::pair<std::string, Handler>> enveloped;
  std::vector<std::pair<std::string, PlainHandler>> plain;
};
