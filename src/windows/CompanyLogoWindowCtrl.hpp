#pragma once
// The studio's logo over the whole screen: a plain window with nothing to choose. A tap anywhere
// closes it (the one window of its name is kept and shown again). `instance` is set when the window
// is made and cleared when it goes.

#include "engine/core/Object.hpp"
#include "ui/ClosableWindowCtrl.hpp"

class CompanyLogoWindowCtrl : public ClosableWindowCtrl {
public:
    static engine::Ref<CompanyLogoWindowCtrl> instance;

    void Awake() override;
    void OnDestroy() override;

    static void RegisterTemplate();
};
