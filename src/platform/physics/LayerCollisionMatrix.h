#pragma once
// LayerCollisionMatrix: which of the 32 object layers touch each other, for
// contacts and triggers alike. Every pair collides until told otherwise.
#include <array>
#include <cstdint>

namespace hush {

class LayerCollisionMatrix {
 public:
  static constexpr int LAYERS = 32;

  LayerCollisionMatrix() { _rows.fill(~0u); }

  void Ignore(int a, int b, bool ignore) {
    if (!Valid(a) || !Valid(b)) return;
    Set(a, b, !ignore);
    Set(b, a, !ignore);
  }
  // Layers outside 0..31 collide with everything: a bad layer should not make an object a ghost.
  bool Collides(int a, int b) const { return !Valid(a) || !Valid(b) || (_rows[a] >> b & 1u) != 0; }

 private:
  static bool Valid(int layer) { return layer >= 0 && layer < LAYERS; }
  void Set(int row, int column, bool on) {
    if (on)
      _rows[row] |= 1u << column;
    else
      _rows[row] &= ~(1u << column);
  }
  std::array<uint32_t, LAYERS> _rows{};
};

}  // namespace hush
