#pragma once

// The shell's managers that belong to the main scene ("FallbackAdsManager", "NotifyManager"),
// created as root objects of the scene being built. The main scene's builder calls it.
void AddShellManagersToMain();
