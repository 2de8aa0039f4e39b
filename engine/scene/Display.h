#pragma once

#include "engine/base/Math.h"
#include "engine/base/Service.h"

/// The size of the picture in pixels. Screen points count from its bottom-left corner.
class Display : public Service<Display> {
public:
    explicit Display(Vec2Int size) : size(size) {}

    int Width() const { return size.x; }
    int Height() const { return size.y; }
    Vec2 Size() const { return size; }
    float Aspect() const { return Ratio(size.x, size.y); }
    void Resize(Vec2Int newSize) { size = newSize; }

private:
    Vec2Int size;
};
