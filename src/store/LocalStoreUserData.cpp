/*
 * Forwards both user-data calls to SaveGame, passing this store by reference.
 */
#include "store/LocalStore.hpp"
#include "store/SaveGame.hpp"

JsonValue LocalStore::GetUserData() {
    return SaveGame::GetUserData(*this);
}

void LocalStore::SetUserData(const JsonValue& data) {
    SaveGame::SetUserData(*this, data);
}
