/*
 * Names the results of a request and closes it once with its answer.
 */
#include "engine/device/HttpRequest.h"

namespace engine {

std::string HttpRequest::NameOf(HttpResult r) {
  switch (r) {
    case HttpResult::InProgress: return "InProgress";
    case HttpResult::Success: return "Success";
    case HttpResult::ConnectionError: return "ConnectionError";
    case HttpResult::ProtocolError: return "ProtocolError";
    case HttpResult::DataProcessingError: return "DataProcessingError";
  }
  return "?";
}

void HttpRequest::Complete(HttpResult result, long code, std::string text, std::string error) {
  // The first completion wins: after a Success with code 200, a later ConnectionError changes
  // nothing, so a finished result stays stable for its readers.
  if (isDone()) return;
  result_ = result;
  code_ = code;
  text_ = std::move(text);
  error_ = std::move(error);
}

}  // namespace engine
