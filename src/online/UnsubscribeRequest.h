#pragma once
// UnsubscribeRequest: body of "/supporter/unsubscribe"; nothing beyond the common head.
#include "online/ExtendedRequest.h"

struct UnsubscribeRequest : ExtendedRequest {};
