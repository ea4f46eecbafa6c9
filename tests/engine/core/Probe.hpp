/*
 * Each hook appends its tag and hook name, such as "main.Awake", to a journal owned by the test,
 * so entries from several probes interleave in call order.
 */
#pragma once
// A component that records its hooks into a shared journal, for ordering tests.
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"

namespace enginetest {

using Journal = std::vector<std::string>;

class Probe : public engine::Component {
public:
    Probe(Journal& journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}
    void Awake() override { journal_.push_back(tag_ + ".Awake"); }
    void OnEnable() override { journal_.push_back(tag_ + ".OnEnable"); }
    void Start() override { journal_.push_back(tag_ + ".Start"); }
    void Update() override {
        if (recordUpdates) journal_.push_back(tag_ + ".Update");
    }
    void LateUpdate() override {
        if (recordUpdates) journal_.push_back(tag_ + ".LateUpdate");
    }
    void OnDisable() override { journal_.push_back(tag_ + ".OnDisable"); }
    void OnDestroy() override { journal_.push_back(tag_ + ".OnDestroy"); }
    bool recordUpdates = true;

private:
    // Held by reference, so the journal must outlive the probe: OnDestroy still writes to it when
    // the object is torn down.
    Journal& journal_;
    std::string tag_;
};

}  // namespace enginetest
