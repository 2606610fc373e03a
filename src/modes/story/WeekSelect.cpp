#include "modes/story/WeekSelect.h"

void WeekSelect::Awake() { ins = engine::Ref<WeekSelect>(this); }
