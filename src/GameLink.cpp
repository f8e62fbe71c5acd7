// Anchors the game library so it always has at least one object file.
namespace hush { void GameLinkAnchor() {} }
