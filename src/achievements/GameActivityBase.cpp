/*
 * Gives activities their ids, at construction and again on reuse.
 */
#include "achievements/GameActivityBase.h"

#include "util/GuidUtil.h"

GameActivityBase::GameActivityBase() : id_(GuidUtil::NewProcessGuid()) {}

void GameActivityBase::RenewId() { GuidUtil::WriteProcessGuid(id_); }
