#pragma once
// Stand-in for the remove-ads offer window until the meta-game windows are built: only what the
// progress store calls (the window's close operation and its open test). `instance` is set while such
// an object exists.

class RemoveAdsWindowCtrl {
public:
    static RemoveAdsWindowCtrl* instance;

    RemoveAdsWindowCtrl();
    virtual ~RemoveAdsWindowCtrl();
    RemoveAdsWindowCtrl(const RemoveAdsWindowCtrl&) = delete;
    RemoveAdsWindowCtrl& operator=(const RemoveAdsWindowCtrl&) = delete;

    virtual void Close() {}
    // Whether the window is open.
    virtual bool IsActive() const { return false; }
};
