#pragma once
// LayoutRebuilder: the call UI code makes after editing a layout and before
// reading rectangles back. Rectangles here are computed on demand from the
// current fields (see RectTransform), so a following read is already
// consistent; the call stays so code written against a layout cache reads
// the same, and a cache can later live behind it.
namespace hush {

class RectTransform;

class LayoutRebuilder {
 public:
  static void ForceRebuildLayoutImmediate(RectTransform& root);
  static void MarkLayoutForRebuild(RectTransform& root) { ForceRebuildLayoutImmediate(root); }
};

}  // namespace hush
