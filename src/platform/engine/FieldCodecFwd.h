#pragma once
// Declares FieldCodec<T> (platform/engine/FieldCodec.h) so a header can
// specialise it for its own type without pulling in the JSON library.
namespace hush {

template <class T, class Enable = void> struct FieldCodec;

}  // namespace hush
