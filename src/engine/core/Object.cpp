/*
 * Gives each object the next instance id and a shared token, which the destructor clears so that
 * surviving handles read as dead.
 */
#include "engine/core/Object.h"

namespace engine {
namespace {
int gNextInstanceId = 1;
}

Object::Object() : token_(std::make_shared<ObjectToken>()), instanceId_(gNextInstanceId++) {
  token_->object = this;
}

Object::~Object() { token_->object = nullptr; }

}  // namespace engine
