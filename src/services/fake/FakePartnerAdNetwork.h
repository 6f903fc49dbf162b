#pragma once
#include "services/ads/PartnerAdNetwork.h"
#include "services/fake/CallLog.h"

namespace services {

// The third network for tests: counts its starts ("Initialize").
class FakePartnerAdNetwork : public PartnerAdNetwork {
 public:
  CallLog log;
  void Initialize() override { log.Add("Initialize"); }
};

}  // namespace services
