#include "online/AnalyticsHub.h"

AnalyticsHub& AnalyticsHub::Instance() {
  static AnalyticsHub hub;
  return hub;
}
