/*
 * Copies the environment name at construction, and from Start a coroutine sends it on, so a change
 * to the field before then counts.
 */
#include "shell/platform/GameServicesInit.h"

#include "engine/device/Settings.h"
#include "services/Services.h"

GameServicesInit::GameServicesInit() : environment(engine::Settings::Current().gameServicesEnvironment) {}

void GameServicesInit::Start() { StartCoroutine(Initialize()); }

engine::Routine GameServicesInit::Initialize() {
  services::GameServicesOptions options;
  options.environment = environment;
  co_await services::Services::GameServices().Initialize(options);
}
