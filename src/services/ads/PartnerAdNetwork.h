#pragma once

namespace services {

// The third ad network, which the game only starts.
class PartnerAdNetwork {
 public:
  virtual ~PartnerAdNetwork() = default;
  virtual void Initialize() = 0;
};

}  // namespace services
