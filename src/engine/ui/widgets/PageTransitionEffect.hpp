#pragma once
// Put on a page of a PageScroller to follow how close the page is to the front: OnTransition gets,
// every frame, 1 when the page is centred in the view, falling linearly to 0 at one page away.
// PageTransitionEffectBase<T> passes the component T of the page along.

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"

namespace engine {

class PageTransitionEffect : public Component {
public:
    virtual void OnTransition(float closeness) = 0;
};

template <class T>
class PageTransitionEffectBase : public PageTransitionEffect {
public:
    void OnTransition(float closeness) override {
        if (T* item = gameObject().template GetComponent<T>()) OnTransition(*item, closeness);
    }
    virtual void OnTransition(T& item, float closeness) = 0;
};

}  // namespace engine
