#pragma once
// CoroutineFunction: a process-lived component for routines of plain objects
// that have no component of their own (object pools putting items back
// after a delay). CoroutineFunction::Instance() finds or creates it and keeps
// it across scene changes, so a routine started on it survives them.
#include "app/SingletonComponent.h"

class CoroutineFunction : public SingletonComponent<CoroutineFunction> {
  ENGINE_COMPONENT(CoroutineFunction)
};
