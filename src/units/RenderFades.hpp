// The alpha steps a unit's renderer shows while it blinks (hit by a shield or picked) and while its
// corpse fades out. Both sprite renderers run them; each passes its own colour setter.
#pragma once

#include <functional>

#include "engine/core/Math.hpp"
#include "engine/time/Routine.hpp"

namespace unit_fades {

using SetColorFn = std::function<void(engine::Color)>;

// Fifths of full alpha: down to 1/5, back up to 5/5, one step apart; then again, until stopped.
inline engine::Routine Blink(float time, SetColorFn setColor) {
    static constexpr int kFifths[] = {4, 3, 2, 1, 2, 3, 4, 5};
    const float step = time * 0.5f / 5.0f;
    for (;;) {
        for (int fifths : kFifths) {
            co_await engine::WaitForSeconds(step);
            setColor({1, 1, 1, static_cast<float>(fifths) / 5.0f});
        }
    }
}

// Twenty even steps from 19/20 down to fully transparent over `time` seconds.
inline engine::Routine FadeOut(float time, SetColorFn setColor) {
    for (int left = 19; left >= 0; --left) {
        co_await engine::WaitForSeconds(time / 20.0f);
        setColor({1, 1, 1, static_cast<float>(left) / 20.0f});
    }
}

}  // namespace unit_fades
