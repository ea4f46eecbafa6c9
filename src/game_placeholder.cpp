// Keeps the game library non-empty while its areas are being filled in.
namespace game {
int placeholder() { return 0; }
}  // namespace game
