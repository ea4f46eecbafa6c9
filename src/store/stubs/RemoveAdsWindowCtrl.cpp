/*
 * A new object replaces `instance`, and the destructor nulls it only for the current holder.
 */
#include "store/stubs/RemoveAdsWindowCtrl.hpp"

RemoveAdsWindowCtrl* RemoveAdsWindowCtrl::instance = nullptr;

RemoveAdsWindowCtrl::RemoveAdsWindowCtrl() {
    instance = this;
}

RemoveAdsWindowCtrl::~RemoveAdsWindowCtrl() {
    if (instance == this) instance = nullptr;
}
