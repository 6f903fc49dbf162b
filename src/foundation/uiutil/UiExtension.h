#pragma once
#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/log/Debug.h"
#include "foundation/collections/Error.h"
#include "foundation/reuse/ObjectManager.h"
#include "foundation/vectors/WrapInt.h"

// Filling a list container (a rectangle whose direct children are the rows) from data or to a
// count, reusing the rows already there and taking missing ones from ObjectManager; and lazy
// walks over the code points of a text and over runs of consecutive integers.
//
// A row is a direct child carrying a TObj. Every direct child must be a rect transform
// (InvalidCastException otherwise). The fillers return the rows in use, in order; the index
// handed to the initializer is the row's place in that list, which already holds the row.
struct UiExtension {
  template <typename TDada, typename TObj>
  using DataInitializer = std::function<void(const TDada&, std::vector<TObj*>&, TObj*, int)>;
  template <typename TObj>
  using ItemInitializer = std::function<void(std::vector<TObj*>&, TObj*, int)>;

  // Rows beyond the data are hidden; reused rows keep their active state; new rows (active) are
  // made from the template templateSelector picks for their element. `data` is read twice.
  template <typename TDada, typename TObj>
  static std::vector<TObj*> SetDataToList(engine::RectTransform* objectHolder, const std::vector<TDada>& data,
                                          const std::function<TObj*(const TDada&)>& templateSelector,
                                          const DataInitializer<TDada, TObj>& initalizer) {
    std::vector<TObj*> result;
    size_t i = 0;
    const auto rows = Rows<TObj>(objectHolder);
    for (TObj* row : rows) {
      if (i < data.size()) {
        result.push_back(row);
        initalizer(data[i], result, row, static_cast<int>(result.size() - 1));
        ++i;
      } else {
        row->gameObject()->SetActive(false);
      }
    }
    if (data.empty()) {
      for (TObj* row : rows) row->gameObject()->SetActive(false);
      return result;
    }
    for (size_t k = i; k < data.size(); ++k) {
      TObj* row = NewRow(objectHolder, templateSelector(data[k]), true);
      if (!row) continue;
      result.push_back(row);
      initalizer(data[k], result, row, static_cast<int>(result.size() - 1));
    }
    return result;
  }

  // The same with one template for every new row.
  template <typename TDada, typename TObj>
  static std::vector<TObj*> SetDataToList(engine::RectTransform* objectHolder, const std::vector<TDada>& data,
                                          TObj* templateSelector, const DataInitializer<TDada, TObj>& initalizer) {
    return SetDataToList<TDada, TObj>(
        objectHolder, data, [templateSelector](const TDada&) { return templateSelector; }, initalizer);
  }

  // Shows targetCount rows: the first ones already there (activated), then new ones from the
  // template; rows beyond the count are hidden.
  template <typename TObj>
  static std::vector<TObj*> SetItemsToList(engine::RectTransform* objectHolder, int targetCount,
                                           TObj* templateSelector, const ItemInitializer<TObj>& initalizer) {
    std::vector<TObj*> result;
    int i = 0;
    for (TObj* row : Rows<TObj>(objectHolder)) {
      if (i < targetCount) {
        result.push_back(row);
        initalizer(result, row, static_cast<int>(result.size() - 1));
        ++i;
        row->gameObject()->SetActive(true);
      } else {
        row->gameObject()->SetActive(false);
      }
    }
    if (targetCount < 1 || i >= targetCount) return result;
    for (int k = i; k < targetCount; ++k) {
      TObj* row = NewRow(objectHolder, templateSelector, false);
      if (!row) continue;
      result.push_back(row);
      initalizer(result, row, static_cast<int>(result.size() - 1));
      row->gameObject()->SetActive(true);
    }
    return result;
  }

  // The code points of a UTF-8 text, decoded as they are read. Malformed text (a lone surrogate
  // half, a broken sequence) throws ArgumentException when the walk reaches it.
  class CodePoints;
  static CodePoints GetUnicodeCodePoints(std::string s);
  // The same over UTF-16 units: a surrogate pair gives one code point above 0xFFFF.
  class CodePoints16;
  static CodePoints16 GetUnicodeCodePoints(std::u16string s);

  // Runs of consecutive integers (each exactly the previous + 1), each run a list, made as the
  // walk advances to it.
  class Runs;
  static Runs GroupConsecutive(std::vector<int32_t> src);

 private:
  template <typename TObj>
  static std::vector<TObj*> Rows(engine::RectTransform* objectHolder) {
    std::vector<TObj*> rows;
    const auto children = objectHolder->gameObject()->children();  // rows may be re-parented meanwhile
    for (engine::GameObject* child : children) {
      if (!child->rectTransform())
        throw InvalidCastException("UiExtension: '" + child->name() + "' in a list container is not a rect transform");
      if (auto* row = child->GetComponent<TObj>()) rows.push_back(row);
    }
    return rows;
  }

  template <typename TObj>
  static TObj* NewRow(engine::RectTransform* objectHolder, TObj* templ, bool active) {
    auto* manager = ObjectManager::Ins();
    TObj* row = manager ? manager->Pop(templ, active) : nullptr;
    if (!row) {
      engine::Debug::LogError("UiExtension: no row could be made for '" + objectHolder->name() + "'");
      return nullptr;
    }
    row->transform()->SetParent(objectHolder, true);
    return row;
  }
};

// A lazy walk that pulls values from a step function until it gives none.
template <typename T, typename State>
class PulledSequence {
 public:
  class iterator {
   public:
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    iterator() = default;
    explicit iterator(State* state) : state_(state) { Advance(); }
    const T& operator*() const { return *value_; }
    iterator& operator++() {
      Advance();
      return *this;
    }
    void operator++(int) { Advance(); }
    bool operator==(std::default_sentinel_t) const { return !value_; }

   private:
    void Advance() { value_ = state_->Next(); }
    State* state_ = nullptr;
    std::optional<T> value_;
  };

  explicit PulledSequence(State state) : state_(std::move(state)) {}
  // Starts the walk from the beginning.
  iterator begin() {
    state_.Rewind();
    return iterator(&state_);
  }
  std::default_sentinel_t end() const { return {}; }

 private:
  State state_;
};

namespace ui_extension_detail {
struct Utf8Walk {
  std::string text;
  size_t at = 0;
  void Rewind() { at = 0; }
  std::optional<int32_t> Next();
};
struct Utf16Walk {
  std::u16string text;
  size_t at = 0;
  void Rewind() { at = 0; }
  std::optional<int32_t> Next();
};
struct RunWalk {
  std::vector<int32_t> src;
  size_t at = 0;
  void Rewind() { at = 0; }
  std::optional<std::vector<int32_t>> Next();
};
}  // namespace ui_extension_detail

class UiExtension::CodePoints : public PulledSequence<int32_t, ui_extension_detail::Utf8Walk> {
  using PulledSequence::PulledSequence;
};
class UiExtension::CodePoints16 : public PulledSequence<int32_t, ui_extension_detail::Utf16Walk> {
  using PulledSequence::PulledSequence;
};
class UiExtension::Runs : public PulledSequence<std::vector<int32_t>, ui_extension_detail::RunWalk> {
  using PulledSequence::PulledSequence;
};
