#pragma once
// A box blur on the CPU: each pass replaces every pixel by the mean of the (2*radius+1)^2 square
// around it (edges clamped), done as a horizontal then a vertical running sum. Three passes come
// close to a Gaussian. Channels are blurred independently (straight alpha).

#include "engine/platform/Image.hpp"

namespace engine {

class Texture;

void BoxBlur(Image& image, int radius, int passes = 1);
// Blurs the texture's CPU pixels and applies them.
void BoxBlur(Texture& texture, int radius, int passes = 1);

}  // namespace engine
