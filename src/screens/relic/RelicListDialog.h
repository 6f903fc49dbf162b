#pragma once
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "screens/dialog/DialogController.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine
class PlayerData;
class RelicData;

// What the relic and the castle dialogs share: a title over a list with one row (RelicBar) per
// item of a list of the player record. Self is the dialog class, so that each kind keeps its own
// open dialog.
template <class Self>
class RelicListDialog : public DialogController {
 public:
  // The open dialog, for the rows' handlers; cleared when a dialog of this kind is disabled.
  static inline engine::Ref<Self> _Dialog;

  engine::Ref<engine::Text> TitleText;
  engine::Ref<engine::Transform> ListTrf;

  void OnDisable() override { _Dialog.Reset(); }
};

namespace relic_rows {

using Rows = std::vector<engine::Ref<engine::GameObject>>;
using Items = std::vector<std::unique_ptr<RelicData>> PlayerData::*;

// Replaces rows by one row under parent per item of the live player record's list; owner names
// the dialog in the warning when no record is live.
void Build(Rows& rows, engine::Transform* parent, Items items, const char* owner);
// Refreshes the picture, texts and button of every row.
void Refresh(const Rows& rows);

}  // namespace relic_rows
