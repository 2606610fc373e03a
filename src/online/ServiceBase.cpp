#include "online/ServiceBase.h"

#include "online/WebRequestClient.h"

ServiceBase::ServiceBase(engine::Component* host) : host_(host), webRequestClient_(std::make_unique<WebRequestClient>()) {}

ServiceBase::~ServiceBase() = default;
