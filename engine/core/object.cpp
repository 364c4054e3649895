/*
 * Gives every object, copies included, its own id and lifeline, and clears the lifeline's pointer
 * when the object is destructed.
 */
#include "engine/core/object.h"

namespace engine {
namespace {
std::int32_t NextInstanceId() {
  static std::int32_t last = 0;
  return ++last;
}
}  // namespace

Object::Object() : life_(std::make_shared<detail::Lifeline>()), id_(NextInstanceId()) { life_->object = this; }

Object::Object(const Object&) : Object() {}

Object::~Object() {
  life_->object = nullptr;
  MarkDestroyed();
}

}  // namespace engine
