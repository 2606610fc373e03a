/*
 * Hands out the body text by reference, logging it on every call.
 */
#include "online/RequestContentResult.h"

#include "engine/log/Log.h"

const std::string& RequestContentResult::GetText() const {
  engine::Log::Debug(text_);
  return text_;
}
