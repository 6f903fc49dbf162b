#pragma once
#include <string>

namespace services {

enum class FallbackInitError { Unknown, InternalError, InvalidArgument, AdBlockerDetected };
enum class FallbackLoadError { Unknown, NotInitialized, InternalError, InvalidArgument, NoFill, Timeout };

const char* ToString(FallbackInitError error);
const char* ToString(FallbackLoadError error);

// Told how the fallback network's start-up ended; called on the main thread in a later frame.
class FallbackInitListener {
 public:
  virtual ~FallbackInitListener() = default;
  virtual void OnInitializationComplete() = 0;
  virtual void OnInitializationFailed(FallbackInitError error, const std::string& message) = 0;
};

// Told how a placement's load ended; called on the main thread in a later frame.
class FallbackLoadListener {
 public:
  virtual ~FallbackLoadListener() = default;
  virtual void OnAdLoaded(const std::string& placementId) = 0;
  virtual void OnAdFailedToLoad(const std::string& placementId, FallbackLoadError error, const std::string& message) = 0;
};

// The fallback ad network: started with the game's id, then placements loaded by id. A listener
// that is an engine component and is destroyed before the answer gets none; a null listener
// gets none either.
class FallbackAdNetwork {
 public:
  virtual ~FallbackAdNetwork() = default;
  virtual void Initialize(const std::string& gameId, bool testMode, FallbackInitListener* listener) = 0;
  virtual void Load(const std::string& placementId, FallbackLoadListener* listener) = 0;
};

}  // namespace services
