#pragma once
// IServiceClient: the marker every service-client interface extends and
// every ServiceBase subclass implements.
class IServiceClient {
 public:
  virtual ~IServiceClient() = default;
};
