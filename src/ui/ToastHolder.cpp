/*
 * Makes the holder that woke last the current toast parent.
 */
#include "ui/ToastHolder.h"

void ToastHolder::Awake() { Instance = engine::Ref<ToastHolder>(this); }
