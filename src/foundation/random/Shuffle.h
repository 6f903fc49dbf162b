#pragma once
#include <span>
#include <utility>
#include <vector>

#include "engine/random/Random.h"

// Mixes a sequence in place by n random swaps (n = its length; a swap may pick one position
// twice). Not Fisher-Yates and not uniform: the offered power-ups and drawn quests were tuned on
// this mix.
class Shuffle {
 public:
  template <typename T>
  static std::span<T> ShuffleArray(std::span<T> array) {
    const int n = static_cast<int>(array.size());
    for (int i = 0; i < n; ++i) {
      const int a = engine::Random::Range(0, n);
      const int b = engine::Random::Range(0, n);
      std::swap(array[static_cast<size_t>(a)], array[static_cast<size_t>(b)]);
    }
    return array;
  }

  template <typename T>
  static std::vector<T>& ShuffleList(std::vector<T>& list) {
    ShuffleArray(std::span<T>(list));
    return list;
  }
};
