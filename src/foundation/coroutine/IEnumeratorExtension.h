#pragma once
#include <stdexcept>
#include <vector>

// Null-safe views over lists of pointer-like elements.
struct IEnumeratorExtension {
  // A lazy view yielding, in order, each element that is not null. A null source fails only when
  // enumeration starts.
  template <typename T>
  class NotNullView {
   public:
    explicit NotNullView(const std::vector<T>* source) : source_(source) {}
    class iterator {
     public:
      iterator(const std::vector<T>* s, size_t i) : s_(s), i_(i) { Skip(); }
      const T& operator*() const { return (*s_)[i_]; }
      iterator& operator++() {
        ++i_;
        Skip();
        return *this;
      }
      bool operator==(const iterator& o) const { return i_ == o.i_; }

     private:
      void Skip() {
        while (i_ < s_->size() && !(*s_)[i_]) ++i_;
      }
      const std::vector<T>* s_;
      size_t i_;
    };
    iterator begin() const {
      if (!source_) throw std::invalid_argument("source");
      return iterator(source_, 0);
    }
    iterator end() const {
      if (!source_) throw std::invalid_argument("source");
      return iterator(source_, source_->size());
    }

   private:
    const std::vector<T>* source_;
  };

  template <typename T>
  static NotNullView<T> NotNull(const std::vector<T>* source) {
    return NotNullView<T>(source);
  }
  // The source, or an empty list when it is null.
  template <typename T>
  static const std::vector<T>& ToSafe(const std::vector<T>* source) {
    static const std::vector<T> empty;
    return source ? *source : empty;
  }
};
