/*
 * Gives each backend client a WebRequestClient of its own, held through the transport interface.
 */
#include "online/ServiceBase.h"

#include "online/WebRequestClient.h"

ServiceBase::ServiceBase(engine::Component* host, std::string what)
    : host_(host), webRequestClient_(std::make_unique<WebRequestClient>()), what_(std::move(what)) {}

ServiceBase::~ServiceBase() = default;
