/*
 * Starting this network only writes one line to the debug log.
 */
#include "services/ads/LocalPartnerAdNetwork.h"

#include "engine/log/Debug.h"

namespace services {

void LocalPartnerAdNetwork::Initialize() { engine::Debug::Log("Services: partner ad network started"); }

}  // namespace services
