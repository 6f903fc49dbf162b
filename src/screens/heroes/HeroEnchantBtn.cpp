/*
 * Each repeat asks the open detail dialog for one enchant.
 */
#include "screens/heroes/HeroEnchantBtn.h"

#include "screens/heroes/DialogHeroInfo.h"

void HeroEnchantBtn::Repeat() {
  if (DialogHeroInfo* dialog = DialogHeroInfo::_Dialog.Get()) dialog->Enchant();
}
