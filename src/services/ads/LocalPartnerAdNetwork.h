#pragma once
#include "services/ads/PartnerAdNetwork.h"

namespace services {

// On the desktop starting the third network does nothing but say so.
class LocalPartnerAdNetwork : public PartnerAdNetwork {
 public:
  void Initialize() override;
};

}  // namespace services
