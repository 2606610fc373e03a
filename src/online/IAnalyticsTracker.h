#pragma once
// IAnalyticsTracker: the marker every analytics tracker interface extends.
class IAnalyticsTracker {
 public:
  virtual ~IAnalyticsTracker() = default;
};
