/*
 * Keeps `instance` on the newest object, so an older one's destruction does not clear it.
 */
#include "store/stubs/MissionsWindowCtrl.hpp"

MissionsWindowCtrl* MissionsWindowCtrl::instance = nullptr;

MissionsWindowCtrl::MissionsWindowCtrl() {
    instance = this;
}

MissionsWindowCtrl::~MissionsWindowCtrl() {
    if (instance == this) instance = nullptr;
}
