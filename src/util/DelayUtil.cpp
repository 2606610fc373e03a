/*
 * Waits, then calls an action the coroutine owns, having taken it by value.
 */
#include "util/DelayUtil.h"

engine::Routine DelayUtil::WaitAndInvoke(float seconds, std::function<void()> action) {
  co_await engine::WaitForSeconds(seconds);
  if (action) action();
}
