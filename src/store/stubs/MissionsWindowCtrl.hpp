#pragma once
// Stand-in for the missions window until the meta-game windows are built: only what the progress
// store calls. `instance` is set while such an object exists.

class MissionsWindowCtrl {
public:
    static MissionsWindowCtrl* instance;

    MissionsWindowCtrl();
    virtual ~MissionsWindowCtrl();
    MissionsWindowCtrl(const MissionsWindowCtrl&) = delete;
    MissionsWindowCtrl& operator=(const MissionsWindowCtrl&) = delete;

    // Redraws the current page, locked locations allowed.
    virtual void RenderPage() {}
    // Re-evaluates the remove-ads button.
    virtual void Refresh() {}
};
