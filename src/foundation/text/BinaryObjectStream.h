/*
 * Turns a graph of values into bytes and back, choosing the layout at compile time from the type
 * of each value. Writer and reader walk the same branches in the same order and the stream names
 * no types, so a reader must be asked for the same sequence of types that was written. Each side
 * keeps a table of shared objects for its whole life, from address to id when writing and from id
 * to object when reading.
 */
#pragma once
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "foundation/collections/EqualityComparer.h"
#include "foundation/text/Reflection.h"
#include "foundation/text/TextForm.h"

// A binary serialiser of object graphs held in memory: numbers, enums, text, vectors, optionals,
// reflected classes (by value or by shared_ptr) and the shared_ptrs between them. Shared
// references come back shared and cycles come back as cycles. Types it cannot write are
// refused when the code is built. Reading past the end throws std::runtime_error.
namespace kit_detail {
template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};
// Declared without a body, so using it on anything but a shared_ptr does not compile.
template <typename T>
struct SharedElem;
template <typename T>
struct SharedElem<std::shared_ptr<T>> {
  using type = T;
};
}  // namespace kit_detail

class BinaryObjectWriter {
 public:
  template <typename T>
  void Write(const T& v) {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_arithmetic_v<U> || std::is_enum_v<U>) {
      // Copies the value as it lies in memory, so the bytes depend on the platform's sizes and
      // byte order.
      Raw(&v, sizeof(U));
    } else if constexpr (std::is_same_v<U, std::string>) {
      Write(static_cast<uint64_t>(v.size()));
      Raw(v.data(), v.size());
    } else if constexpr (kit_detail::IsVector<U>::value) {
      Write(static_cast<uint64_t>(v.size()));
      for (const auto& e : v) Write(e);
    } else if constexpr (kit_detail::IsOptional<U>::value) {
      Write(v.has_value());
      if (v) Write(*v);
    } else if constexpr (kit_detail::IsSharedPtr<U>::value) {
      WriteShared(v);
    } else {
      static_assert(Reflected<U>, "the binary serialiser needs a Reflect specialisation of this type");
      ForEachField<U>([&](const auto& f) { Write(f.Get(v)); });
    }
  }
  // Ends the use of this writer: ids_ keeps its entries, so a later Write could refer by id to
  // objects whose fields went into the bytes already taken.
  std::vector<uint8_t> TakeBytes() { return std::move(bytes_); }

 private:
  template <typename P>
  void WriteShared(const P& p) {
    if (!p) {
      Write(uint64_t{0});
      return;
    }
    const void* key = p.get();
    if (auto it = ids_.find(key); it != ids_.end()) {
      Write(it->second);
      return;
    }
    // Ids count up from 1 because 0 stands for null. The first object gets 1 and is followed by
    // its fields; a second pointer to it writes just the 1.
    const uint64_t id = ids_.size() + 1;
    // Must come before the fields are written, or a cycle back to this object would recurse
    // without end.
    ids_.emplace(key, id);
    Write(id);
    Write(*p);
  }
  void Raw(const void* data, size_t n) {
    const auto* b = static_cast<const uint8_t*>(data);
    bytes_.insert(bytes_.end(), b, b + n);
  }
  std::vector<uint8_t> bytes_;
  std::unordered_map<const void*, uint64_t> ids_;
};

class BinaryObjectReader {
 public:
  // Keeps a reference to bytes, which must outlive the reader and stay unchanged while it is in
  // use.
  explicit BinaryObjectReader(const std::vector<uint8_t>& bytes) : bytes_(bytes) {}

  template <typename T>
  void Read(T& v) {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_arithmetic_v<U> || std::is_enum_v<U>) {
      Raw(&v, sizeof(U));
    } else if constexpr (std::is_same_v<U, std::string>) {
      const uint64_t n = Size();
      v.assign(reinterpret_cast<const char*>(Take(n)), n);
    } else if constexpr (kit_detail::IsVector<U>::value) {
      const uint64_t n = Size();
      v.clear();
      v.resize(n);
      for (auto& e : v) Read(e);
    } else if constexpr (kit_detail::IsOptional<U>::value) {
      bool has = false;
      Read(has);
      if (!has) {
        v.reset();
        return;
      }
      v.emplace();
      Read(*v);
    } else if constexpr (kit_detail::IsSharedPtr<U>::value) {
      ReadShared(v);
    } else {
      static_assert(Reflected<U>, "the binary serialiser needs a Reflect specialisation of this type");
      ForEachField<U>([&](const auto& f) { Read(f.Ref(v)); });
    }
  }

 private:
  template <typename P>
  void ReadShared(P& p) {
    using E = typename kit_detail::SharedElem<P>::type;
    uint64_t id = 0;
    Read(id);
    if (id == 0) {
      p.reset();
      return;
    }
    if (auto it = objects_.find(id); it != objects_.end()) {
      // The stored pointer carries no type, so the cast is right only when E is the type this id
      // was first read as.
      p = std::static_pointer_cast<E>(it->second);
      return;
    }
    // Registered before its fields are read, so a cycle back to it finds it.
    auto made = std::make_shared<E>();
    objects_.emplace(id, made);
    p = made;
    Read(*made);
  }
  uint64_t Size() {
    uint64_t n = 0;
    Read(n);
    // pos_ never passes the end, so the subtraction cannot wrap, while pos_ + n could. For a
    // vector n counts elements but is still held against the bytes left, which refuses an
    // oversized count before the resize.
    if (n > bytes_.size() - pos_) throw std::runtime_error("binary object stream: length beyond the end");
    return n;
  }
  const uint8_t* Take(size_t n) {
    if (n > bytes_.size() - pos_) throw std::runtime_error("binary object stream: read beyond the end");
    const uint8_t* p = bytes_.data() + pos_;
    pos_ += n;
    return p;
  }
  void Raw(void* out, size_t n) { std::memcpy(out, Take(n), n); }

  const std::vector<uint8_t>& bytes_;
  size_t pos_ = 0;
  std::unordered_map<uint64_t, std::shared_ptr<void>> objects_;
};
