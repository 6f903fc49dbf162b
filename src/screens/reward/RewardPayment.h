#pragma once
#include <functional>

#include "data/tables/TableEnums.h"
#include "shell/ads/AdType.h"

class DialogController;
class PlayerData;
class PlayerStat;

// What the reward screens share: the live records they read, paying one reward kind, and the
// rewarded ad behind every bonus button.
namespace RewardPayment {

// The live player record and stat sheet of the main scene, or null when none is live.
PlayerData* LivePlayer();
PlayerStat* LiveStat();

// Pays amount of a reward kind: gold and soul stones through the currency changes (with their
// events), the three buffs as timed player buffs of that many minutes, enchant stones into the
// equipment record. None pays nothing.
void Pay(RewardType type, double amount);

// Shows the rewarded ad of that purpose for the dialog's bonus. onWatched runs only when the ad
// was watched to the end, onRefused otherwise (after the caution "cant_play_ad"); neither runs
// once the dialog has closed.
void ShowBonusAd(DialogController* dialog, AdType type, std::function<void()> onWatched,
                 std::function<void()> onRefused);

}  // namespace RewardPayment
