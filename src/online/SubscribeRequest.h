#pragma once
// SubscribeRequest: body of "/supporter/subscribe"; nothing beyond the common head.
#include "online/ExtendedRequest.h"

struct SubscribeRequest : ExtendedRequest {};
