#include "achievements/GameActivityBase.h"

#include "util/GuidUtil.h"

GameActivityBase::GameActivityBase() : id_(GuidUtil::NewDeviceGuid()) {}
